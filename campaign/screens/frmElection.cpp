/*
 * Runs the election count on screen. Each state in turn is described, blinked on the map and
 * counted, while the running totals fill a candidate table. The constructor only builds and lays
 * out three framed panels; all counting happens in the first Form_Activate, which m_counted limits
 * to one pass. CountState handles one state: it fills the state labels, flashes the map and passes
 * the shared ElectionTotals to CountStateInElection, then ShowTotals redraws the table. After the
 * last state the totals go into the game, the result picks one of four result screens, and this
 * screen closes.
 */
#include "campaign/screens/frmElection.h"
#include "campaign/screens/ScreenLook.h"

#include "campaign/ElectionCount.h"
#include "campaign/GameState.h"
#include "campaign/screens/PictureBoxElectionMap.h"
#include "campaign/screens/frmDemocraticCandidateWinsElection.h"
#include "campaign/screens/frmNeitherCandidateWinsElection.h"
#include "campaign/screens/frmRepublicanCandidateWinsElection.h"
#include "campaign/screens/frmSenatePicksPresidentElect.h"
#include "model/NumberFormats.h"
#include "model/PartyColors.h"
#include "model/modStateColorFill.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Toolkit.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A named, sunken rule, vertical or horizontal, used for the borders inside both data frames.
QFrame* NewLine(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* line = Named(new QFrame(parent), name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Values change all through the count: a fixed width keeps the table still.
void ShowAsValue(QLabel* label, int minimumWidth, Qt::Alignment alignment)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setMinimumWidth(minimumWidth);
    label->setAlignment(alignment | Qt::AlignVCenter);
}

// Whole-number percentage text: Percent(12) gives "12%".
QString Percent(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

} // namespace

// Every widget is created in the initializer list with its frame as parent, so the layout methods
// below only place widgets that already exist.
frmElection::frmElection(Toolkit& tools, GameState& game)
    : Screen(tools), fraElectionMap(Named(new QGroupBox(QStringLiteral("Election Map"), this), "fraElectionMap")),
      picElectionMap(Named(new PictureBox(fraElectionMap, 2), "picElectionMap")),
      fraElectionData(Named(new QGroupBox(QStringLiteral("Election Data"), this), "fraElectionData")),
      lblCurrentStateTitle(NewLabel(fraElectionData, "lblCurrentStateTitle", QStringLiteral("State"))),
      lblHasBeenSupportingTitle(
          NewLabel(fraElectionData, "lblHasBeenSupportingTitle", QStringLiteral("Has Been Supporting"))),
      lblTendencyToSupportTitle(
          NewLabel(fraElectionData, "lblTendencyToSupportTitle", QStringLiteral("Tendency To Support"))),
      lblElectoralValueTitle(NewLabel(fraElectionData, "lblElectoralValueTitle", QStringLiteral("Electoral Value"))),
      lblCurrentState(NewLabel(fraElectionData, "lblCurrentState")),
      lblHasBeenSupporting(NewLabel(fraElectionData, "lblHasBeenSupporting")),
      lblPoliticalTendency(NewLabel(fraElectionData, "lblPoliticalTendency")),
      lblElectoralValue(NewLabel(fraElectionData, "lblElectoralValue")),
      linCurrentStateBorder(NewLine(fraElectionData, "linCurrentStateBorder", QFrame::VLine)),
      fraCandidateElectionStatus(
          Named(new QGroupBox(QStringLiteral("Candidate Election Status"), this), "fraCandidateElectionStatus")),
      lblCandidate(NewLabel(fraCandidateElectionStatus, "lblCandidate", QStringLiteral("Candidate"))),
      lblElectoralVotesTitle(
          NewLabel(fraCandidateElectionStatus, "lblElectoralVotesTitle", QStringLiteral("Electoral Votes"))),
      lblPopularVotesTitle(
          NewLabel(fraCandidateElectionStatus, "lblPopularVotesTitle", QStringLiteral("Popular Votes"))),
      lblStatesCarried(NewLabel(fraCandidateElectionStatus, "lblStatesCarried", QStringLiteral("States Carried"))),
      lblUnpopularity(NewLabel(fraCandidateElectionStatus, "lblUnpopularity", QStringLiteral("Unpopularity"))),
      lblDemocraticCandidate(
          NewLabel(fraCandidateElectionStatus, "lblDemocraticCandidate", QStringLiteral("Democrat"))),
      lblRepublicanCandidate(
          NewLabel(fraCandidateElectionStatus, "lblRepublicanCandidate", QStringLiteral("Republican"))),
      lblDemocraticElectoralVotes(NewLabel(fraCandidateElectionStatus, "lblDemocraticElectoralVotes")),
      lblDemocraticPopularVotes(NewLabel(fraCandidateElectionStatus, "lblDemocraticPopularVotes")),
      lblDemocraticStatesCarried(NewLabel(fraCandidateElectionStatus, "lblDemocraticStatesCarried")),
      lblDemocraticUnpopularity(NewLabel(fraCandidateElectionStatus, "lblDemocraticUnpopularity")),
      lblRepublicanElectoralVotes(NewLabel(fraCandidateElectionStatus, "lblRepublicanElectoralVotes")),
      lblRepublicanPopularVotes(NewLabel(fraCandidateElectionStatus, "lblRepublicanPopularVotes")),
      lblRepublicanStatesCarried(NewLabel(fraCandidateElectionStatus, "lblRepublicanStatesCarried")),
      lblRepublicanUnpopularity(NewLabel(fraCandidateElectionStatus, "lblRepublicanUnpopularity")),
      Line1(NewLine(fraCandidateElectionStatus, "Line1", QFrame::VLine)),
      linCandidateElectionStatusHorizontalBorder(
          NewLine(fraCandidateElectionStatus, "linCandidateElectionStatusHorizontalBorder", QFrame::HLine)),
      m_game(game)
{
    setWindowTitle(QStringLiteral("Election"));
    SetWindowFrame(WindowFrame::MainWindow);
    ScreenLook::UseGameLook(*this);
    for (QGroupBox* frame : {fraElectionMap, fraElectionData, fraCandidateElectionStatus})
        ScreenLook::UseLineFrame(*frame);

    // The map picture is loaded once here; the count later fills states on top of it through
    // picElectionMap.
    picElectionMap->SetPicture(LoadStateMap());
    auto* mapLayout = new QVBoxLayout(fraElectionMap);
    mapLayout->addWidget(picElectionMap, 0, Qt::AlignCenter);

    LayOutElectionData();
    LayOutCandidateElectionStatus();

    // The two frames share the map's height, so no empty band is left under
    // the table.
    auto* right = new QVBoxLayout;
    right->addWidget(fraElectionData, 1);
    right->addWidget(fraCandidateElectionStatus, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(fraElectionMap);
    layout->addLayout(right);
    // SetFixedSize locks the window to its layout's size, and the minimum widths set on the value
    // labels keep that size from shifting as the count runs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Four rows of title and value. Titles are right-aligned in column 0, one vertical rule spans all
// four rows in column 1, and values sit in column 2, the only column that stretches.
void frmElection::LayOutElectionData()
{
    auto* grid = new QGridLayout(fraElectionData);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    QLabel* titles[] = {lblCurrentStateTitle, lblHasBeenSupportingTitle, lblTendencyToSupportTitle,
                        lblElectoralValueTitle};
    QLabel* values[] = {lblCurrentState, lblHasBeenSupporting, lblPoliticalTendency, lblElectoralValue};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(titles[row], row, 0, Qt::AlignRight | Qt::AlignVCenter);
        ShowAsValue(values[row], 150, Qt::AlignLeft);
        grid->addWidget(values[row], row, 2);
    }
    grid->addWidget(linCurrentStateBorder, 0, 1, 4, 1);
    grid->setColumnStretch(2, 1);
}

// A grid of 4 rows by 6 columns. Row 0 holds the headings, row 1 a horizontal rule across all six
// columns, and rows 2 and 3 the Democrat and the Republican. Line1 fills column 1 from row 0 to
// row 3, and the figures sit in columns 2 to 5.
void frmElection::LayOutCandidateElectionStatus()
{
    auto* grid = new QGridLayout(fraCandidateElectionStatus);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    QLabel* titles[] = {lblElectoralVotesTitle, lblPopularVotesTitle, lblStatesCarried, lblUnpopularity};
    grid->addWidget(lblCandidate, 0, 0);
    for (int column = 0; column < 4; ++column) {
        titles[column]->setAlignment(Qt::AlignCenter);
        grid->addWidget(titles[column], 0, column + 2);
    }
    grid->addWidget(linCandidateElectionStatusHorizontalBorder, 1, 0, 1, 6);
    grid->addWidget(Line1, 0, 1, 4, 1);

    QLabel* democratic[] = {lblDemocraticElectoralVotes, lblDemocraticPopularVotes, lblDemocraticStatesCarried,
                            lblDemocraticUnpopularity};
    QLabel* republican[] = {lblRepublicanElectoralVotes, lblRepublicanPopularVotes, lblRepublicanStatesCarried,
                            lblRepublicanUnpopularity};
    grid->addWidget(lblDemocraticCandidate, 2, 0);
    grid->addWidget(lblRepublicanCandidate, 3, 0);
    for (int column = 0; column < 4; ++column) {
        // The popular-vote column (index 1 of the arrays, grid column 3) gets a 90-pixel minimum
        // for its longer text; the other three figures get 40.
        const int width = column == 1 ? 90 : 40;
        ShowAsValue(democratic[column], width, Qt::AlignCenter);
        ShowAsValue(republican[column], width, Qt::AlignCenter);
        grid->addWidget(democratic[column], 2, column + 2);
        grid->addWidget(republican[column], 3, column + 2);
    }
}

void frmElection::Form_Activate()
{
    // One count per showing: the screen closes itself at the end of it.
    if (m_counted)
        return;
    m_counted = true;

    // The hourglass stays up for the whole count, including every blink pause, and is cleared just
    // before the final wait.
    SetHourglass(true);
    // Blank state labels and a table built from a default ElectionTotals are painted by Refresh
    // before the first state is taken up.
    ClearStateLabels();
    ShowStartingTable();
    // This one object collects every state's result; CountState passes it on to
    // CountStateInElection.
    ElectionTotals totals;
    Refresh();

    // The picture's pen colour and solid fill are set before any state is painted through the map
    // wrapper.
    picElectionMap->SetForeColor(StateBorderColor);
    picElectionMap->SetFillStyle(PictureBox::FillStyle::Solid);
    PictureBoxElectionMap map(*picElectionMap);
    // States go in index order, 0 to StateCount - 1, and each one is finished, table included,
    // before the next begins.
    for (int i = 0; i < StateCount; ++i)
        CountState(i, map, totals);

    Refresh();
    SetHourglass(false);
    // The final map and table stay in view for ElectionResultDelayMs before the result screen
    // opens.
    Tools().Pause(ElectionResultDelayMs);

    // The totals must be stored first, because the result is decided from the candidates'
    // ElectoralVotes(), which the next line reads from m_game.
    StoreElectionTotals(m_game, totals);
    ShowResultScreen(DetermineElectionResult(m_game.DemocraticCandidate.ElectoralVotes(),
                                             m_game.RepublicanCandidate.ElectoralVotes()));
    // The count screen closes once the result screen has been asked to show.
    close();
}

void frmElection::ClearStateLabels()
{
    lblCurrentState->setText(QString());
    lblHasBeenSupporting->setText(QString());
    lblElectoralValue->setText(QString());
    lblPoliticalTendency->setText(QString());
}

void frmElection::ShowStartingTable()
{
    // Unpopularity is set only here; ShowTotals never touches these two labels, so they keep their
    // starting values for the whole count.
    lblDemocraticUnpopularity->setText(Percent(m_game.DemocraticCandidate.Unpopularity()));
    lblRepublicanUnpopularity->setText(Percent(m_game.RepublicanCandidate.Unpopularity()));
    ShowTotals(ElectionTotals{});
}

void frmElection::CountState(int stateIndex, ElectionMap& map, ElectionTotals& totals)
{
    // All four texts come from DescribeStateForElection, and Refresh paints them before the
    // blinking starts.
    const ElectionStateLabels labels = DescribeStateForElection(m_game.States, stateIndex);
    lblCurrentState->setText(labels.CurrentState);
    lblHasBeenSupporting->setText(labels.HasBeenSupporting);
    lblElectoralValue->setText(labels.ElectoralValue);
    lblPoliticalTendency->setText(labels.PoliticalTendency);
    Refresh();

    // Each blink paints the state in ElectionBlinkColor(blink) and then waits
    // ElectionFlashIntervalMs, so a state flashes for ElectionBlinksPerState times that interval.
    for (int blink = 0; blink < ElectionBlinksPerState; ++blink) {
        map.FillState(stateIndex, ElectionBlinkColor(blink), StateBorderColor);
        Tools().Pause(ElectionFlashIntervalMs);
    }

    // The real count of the state, which also takes the map, comes only after the blinks; the
    // table then shows the new running totals.
    CountStateInElection(m_game, map, stateIndex, totals);
    ShowTotals(totals);
}

// Electoral votes and states carried are shown as plain numbers; popular votes go through
// FormatVotes.
void frmElection::ShowTotals(const ElectionTotals& totals)
{
    lblDemocraticElectoralVotes->setText(QString::number(totals.DemocraticElectoralVotes));
    lblDemocraticPopularVotes->setText(FormatVotes(totals.DemocraticPopularVotes));
    lblDemocraticStatesCarried->setText(QString::number(totals.DemocraticStatesCarried));
    lblRepublicanElectoralVotes->setText(QString::number(totals.RepublicanElectoralVotes));
    lblRepublicanPopularVotes->setText(FormatVotes(totals.RepublicanPopularVotes));
    lblRepublicanStatesCarried->setText(QString::number(totals.RepublicanStatesCarried));
}

void frmElection::ShowResultScreen(ElectionResult result)
{
    ScreenRegistry& screens = Tools().Screens();
    // Each of the four results opens its own screen. A value outside these cases opens none, and
    // Form_Activate still closes the count.
    switch (result) {
    case ElectionResult::DemocraticCandidateWins:
        screens.Show<frmDemocraticCandidateWinsElection>();
        break;
    case ElectionResult::RepublicanCandidateWins:
        screens.Show<frmRepublicanCandidateWinsElection>();
        break;
    case ElectionResult::SenatePicksPresidentElect:
        screens.Show<frmSenatePicksPresidentElect>();
        break;
    case ElectionResult::NeitherCandidateWins:
        screens.Show<frmNeitherCandidateWinsElection>();
        break;
    }
}
