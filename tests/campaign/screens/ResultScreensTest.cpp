/*
 * Tests for the election result screens, each run against a fixture that sets up a 72-week
 * campaign and both candidates' results. A winner screen names the winner, shows both candidates'
 * table, and adds the winner to a chart file as soon as it loads. The "neither" screen writes
 * nothing. Closing any result screen opens the chart screen on the campaign length just played.
 * The Senate screen flips its coin only when closed and then shows the chosen winner's screen.
 * Each test loads or shows a screen, then clicks or closes it, then calls Settle so that deferred
 * work runs before anything is checked.
 */
#include "campaign/screens/frmDemocraticCandidateWinsElection.h"
#include "campaign/screens/frmNeitherCandidateWinsElection.h"
#include "campaign/screens/frmRepublicanCandidateWinsElection.h"
#include "campaign/screens/frmSenatePicksPresidentElect.h"
#include "frontend/PresidentElectChartFile.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "tests/support/FolderLockHolder.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ScriptedRandomSource.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

namespace {

// The candidates as an election left them, in a 72-week campaign; no draw is
// expected unless a test scripts one.
class ResultScreens : public ::testing::Test {
protected:
    // Only the 72-week length and these two results are shared; a test changes the clock or the
    // votes itself before it loads a screen.
    ResultScreens()
    {
        Game().Clock.SetTotalWeeks(72);
        Game().DemocraticCandidate.InitializeCandidateValues("Your Name Here", "Gov.", 0, 0, 0, 0, 0, 0, 500, 0, 0, 0,
                                                             0, 5'000'000, 1, 306, 45'123'456, 28);
        Game().RepublicanCandidate.InitializeCandidateValues("Jane Roe", "Sen.", 0, 0, 0, 0, 0, 0, 500, 0, 0, 0, 0,
                                                             5'000'000, 2, 232, 40'000'000, 23);
    }
    // Each draw a test scripts must be used by the time the fixture is destroyed, so a test that
    // expects a draw the screen never makes fails here.
    ~ResultScreens() override { EXPECT_EQ(S.Rnd.Remaining(), 0) << "scripted draws never made"; }

    GameState& Game() { return S.Game; }
    ScreenRegistry& Screens() { return S.Screens(); }

    // Returns an empty array when the file is missing or cannot be opened, including when a folder
    // sits where the file should be.
    QByteArray ChartBytes(const char* file) const
    {
        QFile chart(QDir(S.T.Folder.path()).filePath(QLatin1String(file)));
        return chart.open(QIODevice::ReadOnly) ? chart.readAll() : QByteArray();
    }

    // Holds the game, the screen registry, the scripted random source, the test folder and the
    // message answerer that every test works through.
    GameOnScreens<ScriptedRandomSource> S;
};

// The table every result screen shows: both candidates, the loser too.
void ExpectResultTable(const ElectionResultScreen& screen)
{
    // The table groups popular votes with commas, e.g. 45123456 is shown as "45,123,456", while
    // the chart file stores the bare digits.
    EXPECT_EQ(screen.lblDemocraticElectoralVotes->text(), QStringLiteral("306"));
    EXPECT_EQ(screen.lblDemocraticPopularVotes->text(), QStringLiteral("45,123,456"));
    EXPECT_EQ(screen.lblDemocraticStatesCarried->text(), QStringLiteral("28"));
    EXPECT_EQ(screen.lblRepublicanElectoralVotes->text(), QStringLiteral("232"));
    EXPECT_EQ(screen.lblRepublicanPopularVotes->text(), QStringLiteral("40,000,000"));
    EXPECT_EQ(screen.lblRepublicanStatesCarried->text(), QStringLiteral("23"));
}

TEST_F(ResultScreens, TheDemocraticWinnerIsNamedAndEntersTheChartAsTheScreenLoads)
{
    // Loading alone writes the entry, with no click. The first line holds the entry count, then
    // comes the quoted title and name, the party letter, the electoral votes, the popular votes
    // and the states carried, each line ending in CRLF.
    auto& screen = Screens().Load<frmDemocraticCandidateWinsElection>();

    EXPECT_EQ(screen.lblCandidateNameIsOurNewPresidentElect->text(),
              QStringLiteral("Gov. Your Name Here is our new President-Elect"));
    ExpectResultTable(screen);
    EXPECT_EQ(ChartBytes("QORCHRTE.QOR"), QByteArray("1\r\n\"Gov. Your Name Here\",\"D\",306,45123456,28\r\n"));
}

TEST_F(ResultScreens, TheRepublicanWinnerIsNamedAndEntersTheChartAsTheScreenLoads)
{
    // At 4 weeks the entry goes to QORCHRTA.QOR instead of the 72-week QORCHRTE.QOR, so each
    // length has its own file.
    Game().Clock.SetTotalWeeks(4);
    auto& screen = Screens().Load<frmRepublicanCandidateWinsElection>();

    EXPECT_EQ(screen.lblCandidateNameIsOurNewPresidentElect->text(),
              QStringLiteral("Sen. Jane Roe is our new President-Elect"));
    ExpectResultTable(screen);
    EXPECT_EQ(ChartBytes("QORCHRTA.QOR"), QByteArray("1\r\n\"Sen. Jane Roe\",\"R\",232,40000000,23\r\n"));
}

TEST_F(ResultScreens, NeitherCandidateShowsTheTableAndEntersNoOne)
{
    auto& screen = Screens().Load<frmNeitherCandidateWinsElection>();

    ExpectResultTable(screen);
    // An empty folder also shows that no lock or temporary file is left behind.
    EXPECT_TRUE(QDir(S.T.Folder.path()).isEmpty()) << "no chart file written";
}

TEST_F(ResultScreens, AWinnerShowingAgainEntersTheChartAgain)
{
    Screens().Load<frmDemocraticCandidateWinsElection>().close();
    // Settle lets the closed screen go, so the next Load builds a new screen, whose own load adds
    // a second entry and raises the count line to 2.
    Settle();
    Screens().Load<frmDemocraticCandidateWinsElection>();

    EXPECT_TRUE(ChartBytes("QORCHRTE.QOR").startsWith("2\r\n"));
}

TEST_F(ResultScreens, AWinThatCannotBeWrittenIsToldAfterTheScreenAndTheGameGoesOn)
{
    // A folder where the chart file should be: no file can take its place.
    ASSERT_TRUE(QDir(S.T.Folder.path()).mkdir(QStringLiteral("QORCHRTE.QOR")));
    auto& screen = Screens().Load<frmDemocraticCandidateWinsElection>();
    // The failed write is kept quiet until the screen closes.
    EXPECT_TRUE(S.T.Answerer.Asked.empty()) << "nothing said while the winner is announced";

    // Answers are consumed in order: this one is for the write failure and the next one is for the
    // chart screen.
    S.T.Answerer.Expect(MessageAnswer::Ok);
    // The chart screen then says that it cannot read the chart either.
    S.T.Answerer.Expect(MessageAnswer::Ok);
    QTest::mouseClick(screen.cmdOk, Qt::LeftButton);
    Settle();

    // Asked[0] is the write failure and Asked[1] is the chart screen's read failure, in the order
    // they were raised.
    ASSERT_EQ(S.T.Answerer.Asked.size(), 2U);
    EXPECT_TRUE(S.T.Answerer.Asked[1].Text.startsWith(QStringLiteral("This chart cannot be shown")));
    EXPECT_EQ(S.T.Answerer.Asked[0].Title, QStringLiteral("President-Elect Chart"));
    EXPECT_TRUE(S.T.Answerer.Asked[0].Text.contains(S.T.Folder.path())) << S.T.Answerer.Asked[0].Text.toStdString();
    // Why, as a failed save says it.
    EXPECT_TRUE(S.T.Answerer.Asked[0].Text.endsWith(
        QStringLiteral("\n(%1 cannot be read)")
            .arg(QDir::toNativeSeparators(QDir(S.T.Folder.path()).filePath(QStringLiteral("QORCHRTE.QOR"))))))
        << S.T.Answerer.Asked[0].Text.toStdString();
    EXPECT_TRUE(Screens().IsLoaded<frmPresidentElectCharts>()) << "the charts follow as always";
}

// Another copy of the game writes into the folder for longer than the entry
// waits as the screen loads. A win comes once: it is entered again as the
// screen closes, and while the folder is still taken the players are asked
// whether to try again, until it goes in or they give up.
TEST_F(ResultScreens, AWinMetByAnotherCopyWritingGoesInOnceTheFolderIsFree)
{
    // The folder and the chart file carry over from row to row, so the entry counts add up: the
    // first row writes on closing, for 1 entry. The second row writes on its retry, for 2. The
    // third row gives up, and the count stays at 2.
    const struct {
        const char* what;
        bool freeBeforeClosing;
        std::vector<MessageAnswer> tryAgain; // the answers, the folder freed at the last
        qsizetype entries;                   // in the chart afterwards
    } rows[] = {
        {"free by the time the screen closes", true, {}, 1},
        {"still taken then; the players try again", false, {MessageAnswer::Yes}, 2},
        {"still taken then; the players give up", false, {MessageAnswer::No}, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Held for 30 seconds, longer than the screen's load waits, so the entry made while
        // loading cannot go in.
        FolderLockHolder other(S.T.Folder.path(), std::chrono::seconds(30));
        ASSERT_TRUE(other.Holds());
        // Counted before loading, because earlier rows have already left entries in the file.
        const qsizetype before = ParsePresidentElectChart(ChartBytes("QORCHRTE.QOR")).Entries.size();
        auto& screen = Screens().Load<frmDemocraticCandidateWinsElection>();
        EXPECT_EQ(ParsePresidentElectChart(ChartBytes("QORCHRTE.QOR")).Entries.size(), before)
            << "the other copy held the folder all the while";
        EXPECT_TRUE(S.T.Answerer.Asked.empty()) << "nothing said while the winner is announced";
        if (row.freeBeforeClosing)
            other.Release();
        // Each scripted answer frees the folder as it is given. After Yes, the retry that follows
        // finds the folder free; after No, nothing is tried again.
        for (const MessageAnswer answer : row.tryAgain)
            S.T.Answerer.Expect(answer, [&] { other.Release(); });

        QTest::mouseClick(screen.cmdOk, Qt::LeftButton);
        Settle();

        ASSERT_EQ(S.T.Answerer.Asked.size(), row.tryAgain.size());
        for (const MessageBoxRequest& asked : S.T.Answerer.Asked) {
            EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
            EXPECT_EQ(asked.Title, QStringLiteral("President-Elect Chart"));
            EXPECT_TRUE(asked.Text.contains(QStringLiteral("another copy of QOR"))) << asked.Text.toStdString();
        }
        // Cleared so the next row's check that nothing was said while loading starts from empty.
        S.T.Answerer.Asked.clear();
        const QList<PresidentElectChartEntry> entries = ParsePresidentElectChart(ChartBytes("QORCHRTE.QOR")).Entries;
        EXPECT_EQ(entries.size(), row.entries);
        if (entries.size() > before) {
            EXPECT_EQ(entries.back().CandidateName, QStringLiteral("Gov. Your Name Here"));
        }
        EXPECT_TRUE(Screens().IsLoaded<frmPresidentElectCharts>()) << "the charts follow as always";
        // Closed so that the next row's check finds a chart screen opened by that row's own
        // closing.
        Screens().Load<frmPresidentElectCharts>().close();
        Settle();
    }
}

// Both ways of leaving a screen must lead to the same outcome.
enum class CloseBy { OkButton, WindowClose };

struct ClosingCase {
    const char* screen;
    int totalWeeks;
    CloseBy by;
    const char* option; // selected on the chart screen
    const char* chartTitle;
    const char* firstRow; // the name on the chart's first row
};

// Gives each parameter a readable name in failure output.
void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << c.screen << " " << c.totalWeeks << (c.by == CloseBy::OkButton ? " ok" : " close");
}

class ClosingAResultScreen : public ResultScreens, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingAResultScreen, OpensTheChartScreenOnTheLengthJustPlayed)
{
    const ClosingCase& c = GetParam();
    // Every length used here, the largest being 250, fits in the byte the clock takes.
    Game().Clock.SetTotalWeeks(static_cast<std::uint8_t>(c.totalWeeks));
    // The screen is shown and settled first, as the game would show it, before the test acts on
    // it.
    Screens().Show(QLatin1String(c.screen));
    Settle();
    auto& screen = static_cast<ElectionResultScreen&>(Screens().Load(QLatin1String(c.screen)));

    if (c.by == CloseBy::OkButton)
        QTest::mouseClick(screen.cmdOk, Qt::LeftButton);
    else
        screen.close();
    Settle();

    EXPECT_FALSE(Screens().IsLoaded(QLatin1String(c.screen)));
    ASSERT_TRUE(Screens().IsLoaded<frmPresidentElectCharts>());
    auto& charts = Screens().Load<frmPresidentElectCharts>();
    EXPECT_TRUE(charts.isVisible());
    EXPECT_TRUE(charts.findChild<QRadioButton*>(QLatin1String(c.option))->isChecked());
    EXPECT_EQ(charts.lblPresidentElectChartTypeTitle->text(), QLatin1String(c.chartTitle));
    EXPECT_EQ(charts.lblCandidatesName[0]->text(), QLatin1String(c.firstRow));
}

constexpr char Democratic[] = "frmDemocraticCandidateWinsElection";
constexpr char Republican[] = "frmRepublicanCandidateWinsElection";
constexpr char Neither[] = "frmNeitherCandidateWinsElection";

// 4, 9, 18, 36, 72 and 250 weeks select the Sample, Test, Partial, Semi, Full-Length and
// Tournament charts, each headed by the winner just entered.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ClosingAResultScreen,
    ::testing::Values(ClosingCase{Democratic, 4, CloseBy::OkButton, "optSampleCampaigns",
                                  "President-Elect Chart for Sample Campaigns", "Gov. Your Name Here"},
                      ClosingCase{Democratic, 9, CloseBy::WindowClose, "optTestCampaigns",
                                  "President-Elect Chart for Test Campaigns", "Gov. Your Name Here"},
                      ClosingCase{Republican, 18, CloseBy::OkButton, "optPartialCampaigns",
                                  "President-Elect Chart for Partial Campaigns", "Sen. Jane Roe"},
                      ClosingCase{Republican, 36, CloseBy::WindowClose, "optSemiCampaigns",
                                  "President-Elect Chart for Semi-Campaigns", "Sen. Jane Roe"},
                      ClosingCase{Democratic, 72, CloseBy::OkButton, "optFullLengthCampaigns",
                                  "President-Elect Chart for Full-Length Campaigns", "Gov. Your Name Here"},
                      ClosingCase{Republican, 250, CloseBy::OkButton, "optTournamentCampaigns",
                                  "President-Elect Chart for Tournament Campaigns", "Sen. Jane Roe"},
                      // A length with no chart leaves the chart screen where it opened.
                      ClosingCase{Democratic, 5, CloseBy::OkButton, "optFullLengthCampaigns",
                                  "President-Elect Chart for Full-Length Campaigns", ""},
                      ClosingCase{Neither, 36, CloseBy::OkButton, "optSemiCampaigns",
                                  "President-Elect Chart for Semi-Campaigns", ""},
                      ClosingCase{Neither, 4, CloseBy::WindowClose, "optSampleCampaigns",
                                  "President-Elect Chart for Sample Campaigns", ""}));

// draw is the scripted result of the one-to-two draw, and chart is the whole file expected
// afterwards.
struct SenateCase {
    int draw;
    CloseBy by;
    const char* winnerScreen;
    const char* chart;
};

void PrintTo(const SenateCase& c, std::ostream* os)
{
    *os << c.draw << (c.by == CloseBy::OkButton ? " ok" : " close");
}

class SenateDecision : public ResultScreens, public ::testing::WithParamInterface<SenateCase> {};

TEST_P(SenateDecision, ClosingFlipsTheCoinAndTheWinnerEntersTheChartWithTheTie)
{
    const SenateCase& c = GetParam();
    // Setting 269 each makes a tie.
    Game().DemocraticCandidate.SetElectoralVotes(269);
    Game().RepublicanCandidate.SetElectoralVotes(269);
    Screens().Show<frmSenatePicksPresidentElect>();
    Settle();
    auto& senate = Screens().Load<frmSenatePicksPresidentElect>();
    // Showing the Senate screen must not reseed the source. Closing it then reseeds once and draws
    // once from 1 to 2, where 1 picks the Democratic winner and 2 the Republican.
    EXPECT_EQ(S.Rnd.Reseeds(), 0) << "the coin is flipped on closing, not before";
    S.Rnd.ExpectReseed().ExpectOneTo(2, c.draw);

    if (c.by == CloseBy::OkButton)
        QTest::mouseClick(senate.cmdOk, Qt::LeftButton);
    else
        senate.close();
    Settle();

    EXPECT_FALSE(Screens().IsLoaded<frmSenatePicksPresidentElect>());
    EXPECT_EQ(Screens().IsLoaded<frmDemocraticCandidateWinsElection>(), c.draw == 1);
    EXPECT_EQ(Screens().IsLoaded<frmRepublicanCandidateWinsElection>(), c.draw == 2);
    EXPECT_TRUE(Screens().Load(QLatin1String(c.winnerScreen)).isVisible());
    // The entry records the tied 269 electoral votes, not the fixture's 306 or 232, and goes into
    // the 72-week file.
    EXPECT_EQ(ChartBytes("QORCHRTE.QOR"), QByteArray(c.chart));
}

INSTANTIATE_TEST_SUITE_P(
    CoinFlip, SenateDecision,
    ::testing::Values(
        SenateCase{1, CloseBy::OkButton, Democratic, "1\r\n\"Gov. Your Name Here\",\"D\",269,45123456,28\r\n"},
        SenateCase{2, CloseBy::OkButton, Republican, "1\r\n\"Sen. Jane Roe\",\"R\",269,40000000,23\r\n"},
        SenateCase{1, CloseBy::WindowClose, Democratic, "1\r\n\"Gov. Your Name Here\",\"D\",269,45123456,28\r\n"},
        SenateCase{2, CloseBy::WindowClose, Republican, "1\r\n\"Sen. Jane Roe\",\"R\",269,40000000,23\r\n"}));

TEST_F(ResultScreens, ANameThatLooksLikeMarkupIsShownLetterForLetter)
{
    // Only the name is changed; the title "Gov." still comes from the fixture.
    Game().DemocraticCandidate.SetName(QStringLiteral("<b>Bold</b>"));
    auto& screen = Screens().Load<frmDemocraticCandidateWinsElection>();
    screen.show();
    // Plain-text format keeps the label from rendering the tags, so they show as typed.
    EXPECT_EQ(screen.lblCandidateNameIsOurNewPresidentElect->textFormat(), Qt::PlainText);
    EXPECT_EQ(screen.lblCandidateNameIsOurNewPresidentElect->text(),
              QStringLiteral("Gov. <b>Bold</b> is our new President-Elect"));
}

} // namespace
