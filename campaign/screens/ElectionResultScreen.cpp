/*
 * Lays out and fills the part that every election result screen shares. A derived screen supplies
 * the texts and, as it loads, calls AnnounceWinner. AnnounceWinner writes the winner's name, fills
 * the table from the candidates in GameState, and enters the win through
 * ElectionRecords::AddWinner, keeping the outcome in m_record. Form_Unload later reads m_record to
 * decide whether to retry, ask or report, and then hands the campaign length to ShowCharts.
 */
#include "campaign/screens/ElectionResultScreen.h"
#include "campaign/screens/ScreenLook.h"

#include "campaign/ElectionCount.h"
#include "campaign/GameState.h"
#include "model/NumberFormats.h"
#include "toolkit/Controls.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/ScreenPicture.h"
#include "toolkit/Toolkit.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Every control is made in the initialiser list, so the const pointers are set before LayOut
// places them. The headline and the line under it take both their object names and their texts
// from the derived screen's Texts.
ElectionResultScreen::ElectionResultScreen(Toolkit& tools, GameState& game, ElectionRecords records, const Texts& texts)
    : Screen(tools), picDemocratElect(Named(NewPictureBox(this, texts.Picture, 1), "picDemocratElect")),
      lblCandidatePartyTitle(NewLabel(this, "lblCandidatePartyTitle", QStringLiteral("Candidate Party"))),
      lblElectoralVotesTitle(NewLabel(this, "lblElectoralVotesTitle", QStringLiteral("Electoral Votes"))),
      lblPopularVotesTitle(NewLabel(this, "lblPopularVotesTitle", QStringLiteral("Popular Votes"))),
      lblStatesCarried(NewLabel(this, "lblStatesCarried", QStringLiteral("States Carried"))),
      lblDemocrat(NewLabel(this, "lblDemocrat", QStringLiteral("Democrat"))),
      lblRepublican(NewLabel(this, "lblRepublican", QStringLiteral("Republican"))),
      lblDemocraticElectoralVotes(NewLabel(this, "lblDemocraticElectoralVotes")),
      lblDemocraticPopularVotes(NewLabel(this, "lblDemocraticPopularVotes")),
      lblDemocraticStatesCarried(NewLabel(this, "lblDemocraticStatesCarried")),
      lblRepublicanElectoralVotes(NewLabel(this, "lblRepublicanElectoralVotes")),
      lblRepublicanPopularVotes(NewLabel(this, "lblRepublicanPopularVotes")),
      lblRepublicanStatesCarried(NewLabel(this, "lblRepublicanStatesCarried")),
      linDivision(Named(new QFrame(this), "linDivision")),
      cmdOk(Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk")),
      m_headline(NewLabel(this, texts.HeadlineName, texts.Headline)),
      m_line(NewLabel(this, texts.LineName, texts.Line)), m_game(game), m_records(std::move(records))
{
    setWindowTitle(texts.Caption);
    ScreenLook::UseGameLook(*this);
    LayOut();
    // OK does nothing but close the window; the chart entry retries and the charts themselves
    // happen in Form_Unload.
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}

void ElectionResultScreen::LayOut()
{
    m_headline->setFont(SerifFont(18, true));
    m_headline->setAlignment(Qt::AlignCenter);
    m_line->setFont(SerifFont(13));
    m_line->setAlignment(Qt::AlignCenter);
    m_line->setWordWrap(true);
    linDivision->setFrameShape(QFrame::HLine);
    linDivision->setFrameShadow(QFrame::Sunken);

    // Row 0 holds the bold titles, row 1 the dividing line across all four columns, and rows 2 and
    // 3 the Democratic and Republican figures. Column 0 names the party and is left-aligned; the
    // three number columns are centred.
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(24);
    table->setVerticalSpacing(6);
    QLabel* titles[] = {lblCandidatePartyTitle, lblElectoralVotesTitle, lblPopularVotesTitle, lblStatesCarried};
    QLabel* democratic[] = {lblDemocrat, lblDemocraticElectoralVotes, lblDemocraticPopularVotes,
                            lblDemocraticStatesCarried};
    QLabel* republican[] = {lblRepublican, lblRepublicanElectoralVotes, lblRepublicanPopularVotes,
                            lblRepublicanStatesCarried};
    for (int column = 0; column < 4; ++column) {
        const Qt::Alignment alignment = column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        QFont bold = titles[column]->font();
        bold.setBold(true);
        titles[column]->setFont(bold);
        for (QLabel* label : {titles[column], democratic[column], republican[column]})
            label->setAlignment(alignment);
        table->addWidget(titles[column], 0, column);
        table->addWidget(democratic[column], 2, column);
        table->addWidget(republican[column], 3, column);
    }
    table->addWidget(linDivision, 1, 0, 1, 4);

    SetKeys(cmdOk, EscapeKey::Ignored);
    cmdOk->setMinimumWidth(100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(picDemocratElect, 0, Qt::AlignHCenter);
    layout->addWidget(m_headline);
    layout->addWidget(m_line);
    layout->addSpacing(4);
    layout->addLayout(table);
    layout->addSpacing(4);
    layout->addLayout(CenteredRow(cmdOk));
    // The window is fixed at the size its contents ask for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Shows only the figures each candidate already holds; nothing is counted here. Popular votes pass
// through FormatVotes, while electoral votes and states carried are plain integers.
void ElectionResultScreen::FillResultTable()
{
    const clsCandidate& democrat = m_game.DemocraticCandidate;
    const clsCandidate& republican = m_game.RepublicanCandidate;
    lblDemocraticElectoralVotes->setText(QString::number(democrat.ElectoralVotes()));
    lblDemocraticPopularVotes->setText(FormatVotes(democrat.PopularVotes()));
    lblDemocraticStatesCarried->setText(QString::number(democrat.StatesCarriedInElection()));
    lblRepublicanElectoralVotes->setText(QString::number(republican.ElectoralVotes()));
    lblRepublicanPopularVotes->setText(FormatVotes(republican.PopularVotes()));
    lblRepublicanStatesCarried->setText(QString::number(republican.StatesCarriedInElection()));
}

void ElectionResultScreen::AnnounceWinner(ElectionResult winner)
{
    // Any result other than DemocraticCandidateWins names the Republican, so a caller must pass
    // only a real win.
    const clsCandidate& c =
        winner == ElectionResult::DemocraticCandidateWins ? m_game.DemocraticCandidate : m_game.RepublicanCandidate;
    m_line->setText(c.TitledName() + QStringLiteral(" is our new President-Elect"));
    FillResultTable();
    // Kept so that Form_Unload can enter the same winner again if the folder was busy this time.
    m_winner = winner;
    // The first attempt happens as the screen loads; its outcome decides everything Form_Unload
    // does.
    m_record = m_records.AddWinner(m_game, winner);
}

void ElectionResultScreen::Form_Unload(bool& /*Cancel*/)
{
    // A win comes once per campaign, and another copy of the game holds the
    // folder only while it writes: by now it is most likely done, and the
    // players may try as often as they like before the win is given up.
    const auto enterAgain = [this] {
        // The hourglass covers only the write itself, not the question put to the players.
        SetHourglass(true);
        m_record = m_records.AddWinner(m_game, m_winner);
        SetHourglass(false);
    };
    // A folder found busy at load gets one retry at once without asking. Only when that retry also
    // finds it busy are the players asked. Example: busy at load, busy on the silent retry, then
    // free after one Yes: the loop ends and no message shows.
    if (m_record.FolderBusy)
        enterAgain();
    // Each Yes tries again; No, or a free folder, ends the loop. A No while the folder is still
    // busy leaves the win out with no further message, because the report below covers only
    // failures other than a busy folder.
    while (m_record.FolderBusy &&
           AskYesNo(Tools().Answerer(), this,
                    QStringLiteral("This win is not in the President-Elect chart yet:\nanother copy of QOR is "
                                   "writing into the folder\n%1\nTry again?")
                        .arg(QDir::toNativeSeparators(Tools().ProgramFolder())),
                    QStringLiteral("President-Elect Chart"), MessageAnswer::Yes))
        enterAgain();
    // A player's win is not dropped without a word.
    if (!m_record.FolderBusy && !m_record.WhyLost.isEmpty())
        ShowMessage(Tools().Answerer(), this,
                    QStringLiteral("This win could not be written into the President-Elect chart: QOR cannot write "
                                   "its files into the folder\n%1\n(%2)")
                        .arg(QDir::toNativeSeparators(Tools().ProgramFolder()), m_record.WhyLost),
                    QStringLiteral("President-Elect Chart"));
    // Runs on every close, after any retries or message, so the charts already show an entry that
    // went in.
    m_records.ShowCharts(m_game.Clock.GetTotalWeeks());
}
