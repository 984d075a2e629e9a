/*
 * Runs the candidate set-up window. It places two candidate frames on either side of a picture and
 * a start button, and writes every control change straight into the matching clsCandidate. Each
 * frame is paired with its candidate in a CandidateSide, and the handlers take that side, so one
 * set of handlers serves both candidates. Form_Load resets both candidates to a default governor.
 * Profession, issue-bar and name handlers then update the candidate and its labels. Start Campaign
 * sets up the clock, the states and the journal, shows frmCampaign, and closes without the quit
 * question that any other close asks.
 */
#include "campaign/screens/frmCandidateStatus.h"

#include "assets/Pictures.h"
#include "campaign/GameState.h"
#include "campaign/UiPort.h"
#include "campaign/modCampaignSubRoutines.h"
#include "model/StateInformation.h"
#include "toolkit/ControlEvents.h"
#include "toolkit/Controls.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/StretchedPicture.h"
#include "toolkit/Toolkit.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdint>

namespace {

// Painted over the whole window by paintEvent.
constexpr QRgb BackgroundColor = qRgb(64, 0, 0);
constexpr QRgb TitleWordColor = qRgb(255, 255, 192);
// The profession combo index that LoadCandidate selects after the default set-up.
constexpr int GovernorItem = 3;
// Names are cut to this many characters before they are stored.
constexpr int NameLength = clsCandidate::MaximumNameLength;

// The five issues of a candidate, in issue-number order, as the bars of a
// frame write and read them.
struct IssueAccess {
    // Member-function pointers, so that loops over the issue number can read or write any issue.
    std::uint8_t (clsCandidate::*Read)() const;
    void (clsCandidate::*Write)(std::uint8_t);
};
// Indexed by the same issue number as a frame's bars, value labels and titles.
constexpr IssueAccess Issues[CandidateFrameControls::IssueCount] = {
    {&clsCandidate::Unemployment, &clsCandidate::SetUnemployment}, {&clsCandidate::Taxes, &clsCandidate::SetTaxes},
    {&clsCandidate::NationalDebt, &clsCandidate::SetNationalDebt}, {&clsCandidate::DrugWar, &clsCandidate::SetDrugWar},
    {&clsCandidate::Education, &clsCandidate::SetEducation},
};

// Every new set-up starts from a governor who costs himself nothing, with a
// full treasury and health, in Washington D.C.
void SetUpDefaultCandidate(clsCandidate& candidate)
{
    // LoadCandidate calls this before choosing the profession, and that profession change then
    // resets the issues.
    candidate.InitializeCandidateValues(QStringLiteral("Your Name Here"), QStringLiteral("Gov."), 8, 0, 0, 3, 0, 0, 500,
                                        1, 4, 8, 3, 5'000'000, WashingtonDC, 0, 0, 0);
}

// Only the space character counts as a blank here.
QString WithoutOuterBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // For example, "  Ann  " yields "Ann". A text made only of spaces moves begin up to end and
    // yields an empty string. Tabs are kept.
    while (begin < end && text[begin] == QLatin1Char(' ')) {
        ++begin;
    }
    while (end > begin && text[end - 1] == QLatin1Char(' ')) {
        --end;
    }
    return text.mid(begin, end - begin);
}

QLabel* MakeTitleLabel(const QString& text, QRgb color, int pointSize, QWidget* parent)
{
    // Title words and letters are bold serif in the given colour and size.
    QLabel* label = MakeColoredLabel(text, color, parent);
    label->setFont(SerifFont(pointSize, true));
    return label;
}

QLabel* MakeMark(const char* picture, QWidget* parent)
{
    auto* mark = new QLabel(parent);
    // Loads the picture at the given path. The label is aligned top-left.
    mark->setPixmap(QPixmap(QString::fromLatin1(picture)));
    mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return mark;
}

// A row of labels centred across the window, with a mark at its top right.
QHBoxLayout* CentredRow(std::initializer_list<QLabel*> labels, QLabel* mark)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    // Equal stretches on both sides centre the row. The mark is top-aligned, so it sits high
    // beside the last label.
    row->addStretch(1);
    for (QLabel* label : labels) {
        row->addWidget(label);
    }
    row->addWidget(mark, 0, Qt::AlignTop);
    row->addStretch(1);
    return row;
}

} // namespace

// Each side starts with empty controls, a pointer to its candidate in the game, and the name
// restored when its name box is left blank.
frmCandidateStatus::frmCandidateStatus(Toolkit& tools, GameState& game)
    : Screen(tools), m_game(game), m_democratic{{}, &game.DemocraticCandidate, QStringLiteral("Democratic Candidate")},
      m_republican{{}, &game.RepublicanCandidate, QStringLiteral("Republican Candidate")}
{
    setWindowTitle(QStringLiteral("Candidate Status"));
    // A titled window with minimize and close buttons and a fixed-size frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Before the controls are built, so the number labels measure this font.
    setFont(QFont(QStringLiteral("Liberation Sans"), 11));
    // Each frame is drawn in its side's colour.
    m_democratic.Controls = BuildCandidateFrame(this, QStringLiteral("Democratic Candidate"), qRgb(255, 128, 128));
    m_republican.Controls = BuildCandidateFrame(this, QStringLiteral("Republican Candidate"), qRgb(255, 255, 255));

    BuildTitleBlock();
    // Must follow BuildCandidateFrame, since it copies pointers out of the controls that call
    // filled in.
    NameDemocraticControls();
    NameRepublicanControls();

    // The picture is stretched to 300 by 320 and placed above the start button.
    Image1 = new StretchedPicture(QImage(QString::fromLatin1(Pictures::QorIllustration)), QSize(300, 320), this);
    cmdStartCampaign = new QPushButton(QStringLiteral("&START CAMPAIGN"), this);
    cmdStartCampaign->setObjectName(QStringLiteral("cmdStartCampaign"));
    cmdStartCampaign->setMinimumHeight(36);

    auto* middle = new QVBoxLayout;
    middle->addWidget(Image1, 1);
    middle->addWidget(cmdStartCampaign);
    auto* candidates = new QHBoxLayout;
    candidates->setSpacing(14);
    candidates->addWidget(fraDemocraticCandidate);
    // The middle column takes the spare width between the two frames.
    candidates->addLayout(middle, 1);
    candidates->addWidget(fraRepublicanCandidate);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(14, 10, 14, 14);
    window->setSpacing(8);
    window->addLayout(CentredRow({lblQ, lblO, lblR}, imgTrademarkIndicator1));
    window->addLayout(CentredRow({lblTheTitle, lblBallotrixTitle, lblGameTitle}, imgTrademarkIndicator2));
    window->addWidget(linTitleStatusBorder);
    window->addWidget(lblInstructions);
    window->addLayout(candidates, 1);
    // A fixed single border: the window keeps the size its contents ask for.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // Connections are made only after every control exists. The lambdas hold references to the
    // side members, which live as long as the window.
    ConnectSide(m_democratic);
    ConnectSide(m_republican);
    connect(cmdStartCampaign, &QPushButton::clicked, this, [this] { cmdStartCampaign_Click(); });
    // Tab order: Democratic profession, name and five bars; then the Republican ones in the same
    // order; then the start button.
    SetFocusOrder();
}

void frmCandidateStatus::BuildTitleBlock()
{
    lblQ = MakeTitleLabel(QStringLiteral("Q"), qRgb(255, 128, 128), 24, this);
    lblO = MakeTitleLabel(QStringLiteral("O"), qRgb(255, 255, 255), 24, this);
    lblR = MakeTitleLabel(QStringLiteral("R"), qRgb(128, 128, 255), 24, this);
    lblTheTitle = MakeTitleLabel(QStringLiteral("The"), TitleWordColor, 12, this);
    lblBallotrixTitle = MakeTitleLabel(QStringLiteral("Ballotrix"), TitleWordColor, 12, this);
    lblGameTitle = MakeTitleLabel(QStringLiteral("Game"), TitleWordColor, 12, this);
    imgTrademarkIndicator1 = MakeMark(Pictures::TrademarkMarkLetters, this);
    imgTrademarkIndicator2 = MakeMark(Pictures::TrademarkMarkTitle, this);

    linTitleStatusBorder = new QFrame(this);
    // A one-pixel line. Its background is filled from the palette's Window colour set below.
    linTitleStatusBorder->setFixedHeight(1);
    linTitleStatusBorder->setAutoFillBackground(true);
    QPalette line;
    line.setColor(QPalette::Window, QColor(qRgb(255, 192, 192)));
    linTitleStatusBorder->setPalette(line);

    lblInstructions =
        MakeColoredLabel(QStringLiteral("Enter the information below for each candidate.  Status amounts may total no "
                                        "more than 32.  When finished, press START GAME button."),
                         qRgb(128, 255, 255), this);
    // The instructions are shown as plain text, never as markup.
    lblInstructions->setTextFormat(Qt::PlainText);
    lblInstructions->setAlignment(Qt::AlignCenter);
}

void frmCandidateStatus::NameDemocraticControls()
{
    // Fields follow FrameControlNames' declaration order. Each entry binds to, or points at, the
    // member that will receive the pointer.
    NameFrameControls(m_democratic.Controls,
                      {fraDemocraticCandidate,
                       cboDemocraticCandidateProfession,
                       txtDemocraticCandidateName,
                       lblDemocraticUnpopularityTitle,
                       lblDemocraticUnpopularity,
                       fraDemocraticIssues,
                       {&hsbDemocraticUnemployment, &hsbDemocraticTaxes, &hsbDemocraticNationalDebt,
                        &hsbDemocraticDrugWar, &hsbDemocraticEducation},
                       {&lblDemocraticUnemployment, &lblDemocraticTaxes, &lblDemocraticNationalDebt,
                        &lblDemocraticDrugWar, &lblDemocraticEducation},
                       {&lblDemocraticUnemploymentTitle, &lblDemocraticTaxesTitle, &lblDemocraticNationalDebtTitle,
                        &lblDemocraticDrugWarTitle, &lblDemocraticEducationTitle},
                       lblDemocraticTotalIssuePointsTitle,
                       lblDemocraticTotalIssuePoints,
                       lblDemocraticOf32});
}

void frmCandidateStatus::NameRepublicanControls()
{
    NameFrameControls(m_republican.Controls,
                      {fraRepublicanCandidate,
                       cboRepublicanCandidateProfession,
                       txtRepublicanCandidateName,
                       lblRepublicanUnpopularityTitle,
                       lblRepublicanUnpopularity,
                       fraRepublicanIssues,
                       {&hsbRepublicanUnemployment, &hsbRepublicanTaxes, &hsbRepublicanNationalDebt,
                        &hsbRepublicanDrugWar, &hsbRepublicanEducation},
                       {&lblRepublicanUnemployment, &lblRepublicanTaxes, &lblRepublicanNationalDebt,
                        &lblRepublicanDrugWar, &lblRepublicanEducation},
                       {&lblRepublicanUnemploymentTitle, &lblRepublicanTaxesTitle, &lblRepublicanNationalDebtTitle,
                        &lblRepublicanDrugWarTitle, &lblRepublicanEducationTitle},
                       lblRepublicanTotalIssuePointsTitle,
                       lblRepublicanTotalIssuePoints,
                       lblRepublicanOf32});
}

void frmCandidateStatus::NameFrameControls(const CandidateFrameControls& c, const FrameControlNames& names)
{
    // names is const, but its members are references to the window's fields, so these assignments
    // store into those fields.
    names.Frame = c.Frame;
    names.Profession = c.Profession;
    names.Name = c.Name;
    names.UnpopularityTitle = c.UnpopularityTitle;
    names.Unpopularity = c.Unpopularity;
    names.Issues = c.Issues;
    // The issue arrays hold addresses of fields, so each one is written through a dereference.
    for (int issue = 0; issue < CandidateFrameControls::IssueCount; ++issue) {
        *names.IssueBars[issue] = c.IssueBars[issue];
        *names.IssueValues[issue] = c.IssueValues[issue];
        *names.IssueTitles[issue] = c.IssueTitles[issue];
    }
    names.TotalIssuePointsTitle = c.TotalIssuePointsTitle;
    names.TotalIssuePoints = c.TotalIssuePoints;
    names.Of32 = c.Of32;
}

void frmCandidateStatus::ConnectSide(CandidateSide& side)
{
    CandidateFrameControls& c = side.Controls;
    // Captures the side by reference; both sides are members, so the reference stays valid while
    // the window exists.
    OnChoose(c.Profession, [this, &side] { cboCandidateProfession_Click(side); });
    for (int issue = 0; issue < CandidateFrameControls::IssueCount; ++issue) {
        OnChange(c.IssueBars[issue], [this, &side, issue] { hsbIssue_Change(side, issue); });
    }
    OnChange(c.Name, [this, &side] { txtCandidateName_Change(side); });
    // Lets eventFilter see this name box lose focus, which applies the default-name rule.
    c.Name->installEventFilter(this);
}

void frmCandidateStatus::SetFocusOrder()
{
    QWidget* previous = nullptr;
    for (const CandidateSide* side : {&m_democratic, &m_republican}) {
        const CandidateFrameControls& c = side->Controls;
        for (QWidget* next : {static_cast<QWidget*>(c.Profession), static_cast<QWidget*>(c.Name)}) {
            // Skipped only for the first control, when there is nothing to link it to.
            if (previous) {
                setTabOrder(previous, next);
            }
            previous = next;
        }
        // By this point previous is always set, because the name box came before.
        for (QScrollBar* bar : c.IssueBars) {
            setTabOrder(previous, bar);
            previous = bar;
        }
    }
    setTabOrder(previous, cmdStartCampaign);
}

void frmCandidateStatus::Form_Load()
{
    // Clears the flag, so a close before the next start asks the quit question again.
    m_SkipQuitQuestion = false;
    LoadCandidate(m_democratic);
    LoadCandidate(m_republican);
    cboDemocraticCandidateProfession->setFocus();
}

// Order: default values, profession, name, labels, then the bars moved to the candidate's issue
// values.
void frmCandidateStatus::LoadCandidate(CandidateSide& side)
{
    clsCandidate& candidate = *side.Candidate;
    CandidateFrameControls& c = side.Controls;
    SetUpDefaultCandidate(candidate);
    // Runs the profession's change, which moves the bars to the preset and so
    // fills the total.
    c.Profession->setCurrentIndex(GovernorItem);
    c.Name->setText(candidate.Name());
    ShowIssueValues(side);
    ShowUnpopularity(side, candidate.Unpopularity());
    for (int issue = 0; issue < CandidateFrameControls::IssueCount; ++issue) {
        // Each bar whose value changes runs hsbIssue_Change, which writes the value back and
        // updates the labels.
        c.IssueBars[issue]->setValue((candidate.*Issues[issue].Read)());
    }
}

void frmCandidateStatus::cboCandidateProfession_Click(CandidateSide& side)
{
    clsCandidate& candidate = *side.Candidate;
    CandidateFrameControls& c = side.Controls;
    // Stores the chosen text first; ChangeProfession then applies it, before the labels read the
    // candidate back.
    candidate.SetProfession(c.Profession->currentText());
    candidate.ChangeProfession();
    ShowIssueValues(side);
    // Each bar that moves runs its own change before the next is set.
    for (int issue = 0; issue < CandidateFrameControls::IssueCount; ++issue) {
        c.IssueBars[issue]->setValue((candidate.*Issues[issue].Read)());
    }
    // The bar changes showed a calculated unpopularity. Here the stored value is set to 0 and
    // shown, so the label ends at 0%.
    candidate.SetUnpopularity(0);
    ShowUnpopularity(side, candidate.Unpopularity());
}

void frmCandidateStatus::hsbIssue_Change(CandidateSide& side, int issue)
{
    clsCandidate& candidate = *side.Candidate;
    CandidateFrameControls& c = side.Controls;
    const IssueAccess& access = Issues[issue];
    (candidate.*access.Write)(static_cast<std::uint8_t>(c.IssueBars[issue]->value()));
    // When the 32-point rule stored less, the bar moves back and this change
    // runs once more, nested, before the labels below are set.
    c.IssueBars[issue]->setValue((candidate.*access.Read)());
    // Shows the value the candidate holds, not the bar's value.
    c.IssueValues[issue]->setText(QString::number((candidate.*access.Read)()));
    // The calculated unpopularity is only shown here; it is not stored on the candidate.
    ShowUnpopularity(side, candidate.CalculateUnpopularityFromCandidateStatus());
    // Sums the five value labels. For example, labels 10, 6, 6, 5 and 5 give a total of 32.
    int total = 0;
    for (const QLabel* value : c.IssueValues) {
        total += value->text().toInt();
    }
    c.TotalIssuePoints->setText(QString::number(total));
}

void frmCandidateStatus::txtCandidateName_Change(CandidateSide& side)
{
    // The text is cut to NameLength characters and then its outer spaces are removed. The box
    // itself keeps what was typed.
    side.Candidate->SetName(WithoutOuterBlanks(side.Controls.Name->text().left(NameLength)));
}

void frmCandidateStatus::txtCandidateName_LostFocus(CandidateSide& side)
{
    // Applies only when the box is blank after trimming. For example, "   " is replaced by the
    // side's DefaultName.
    if (WithoutOuterBlanks(side.Controls.Name->text()).isEmpty()) {
        // Runs the text's change, which names the candidate.
        side.Controls.Name->setText(side.DefaultName);
    }
}

void frmCandidateStatus::cmdStartCampaign_Click()
{
    // The access key clicks without taking the focus from a name box: the
    // box's default name rule runs here first, as on any other way here.
    for (CandidateSide* side : {&m_democratic, &m_republican}) {
        // Only the side whose name box holds the focus needs this step.
        if (focusWidget() == side->Controls.Name) {
            txtCandidateName_LostFocus(*side);
        }
    }
    // The clock, the states and the journal are set up before frmCampaign is shown.
    InitializeCampaignClock(m_game);
    m_game.States.InitializeStateInformation();
    m_game.Ui().ClearWeeklyJournal();
    Tools().Screens().Show(QStringLiteral("frmCampaign"));
    // Set before close, so Form_QueryUnload skips the quit question.
    m_SkipQuitQuestion = true;
    close();
}

void frmCandidateStatus::Form_QueryUnload(bool& Cancel)
{
    if (!m_SkipQuitQuestion) {
        // Cancels the close when QuitQuestion returns false.
        Cancel = !QuitQuestion(Tools().Answerer(), this);
    }
}

bool frmCandidateStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // The box keeps the focus while another window or a menu is in front:
        // only a move to another control of this window counts.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Reasons other than these two mean the focus moved to another control.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (CandidateSide* side : {&m_democratic, &m_republican}) {
                if (watched == side->Controls.Name) {
                    txtCandidateName_LostFocus(*side);
                }
            }
        }
    }
    // The event is always passed on to the base filter, never consumed here.
    return Screen::eventFilter(watched, event);
}

void frmCandidateStatus::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Fills the whole window; the child controls draw over this colour.
    painter.fillRect(rect(), QColor(BackgroundColor));
}

void frmCandidateStatus::ShowIssueValues(CandidateSide& side)
{
    for (int issue = 0; issue < CandidateFrameControls::IssueCount; ++issue) {
        // Each value label shows what the candidate holds for that issue.
        side.Controls.IssueValues[issue]->setText(QString::number((side.Candidate->*Issues[issue].Read)()));
    }
}

void frmCandidateStatus::ShowUnpopularity(CandidateSide& side, int unpopularity)
{
    // For example, 12 is shown as "12%".
    side.Controls.Unpopularity->setText(QString::number(unpopularity) + QLatin1Char('%'));
}
