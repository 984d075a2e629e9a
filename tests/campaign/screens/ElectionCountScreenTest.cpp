/*
 * Tests of the election count screen and the election-night notice, run on a GameOnScreens with a
 * seeded random source. The fixture gives both candidates neutral positions, then lets one chosen
 * party carry each state with ten campaigns there, so each state's winner is fixed in advance.
 * StatesWorth picks states whose electoral votes add up to an exact total, which sets the final
 * count. Each test runs the count through Show and Settle, then checks the stored totals, the map
 * pixels at the states' seed points, the recorded pauses, the chart file and which result screen
 * stays loaded. T.Clock.DuringWait inspects the screen during the pauses.
 */
#include "campaign/screens/frmElection.h"
#include "campaign/screens/frmElectionNight.h"
#include "campaign/screens/frmRepublicanCandidateWinsElection.h"
#include "frontend/PresidentElectChartFile.h"
#include "model/PartyColors.h"
#include "model/modStateColorFill.h"
#include "tests/support/PaintCounter.h"
#include "tests/support/ScreenTestSupport.h"
#include "toolkit/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <array>
#include <vector>

namespace {

// Every state's votes go to one of the two candidates, so their popular votes must add up to this.
constexpr std::int32_t VotesCastInAllStates = 91'463'166;

// Indexes of states whose electoral votes add up to exactly `target`.
std::vector<int> StatesWorth(const StateTable& states, int target)
{
    // reach[v]: the last state of a subset worth v, or -1.
    std::vector<int> reach(static_cast<std::size_t>(target) + 1, -1);
    // subset[v] holds the states of the first subset found worth v.
    std::vector<std::vector<int>> subset(static_cast<std::size_t>(target) + 1);
    // Any value of 0 or more marks a reachable sum, so the empty sum is marked with StateCount.
    reach[0] = StateCount;
    for (int i = 0; i < StateCount; ++i) {
        const int ev = states.GetStateElectoralVotes(i);
        // Descending sums use each state at most once. For votes 3, 4 and 5 with a target of 7,
        // state 0 reaches 3, then state 1 reaches 7 from it, giving {0, 1}.
        for (int v = target; v >= ev; --v) {
            const auto from = static_cast<std::size_t>(v - ev);
            // Keeps the first subset found for each sum. An unreachable target returns an empty
            // vector, the same as a target of 0.
            if (reach[static_cast<std::size_t>(v)] < 0 && reach[from] >= 0) {
                reach[static_cast<std::size_t>(v)] = i;
                subset[static_cast<std::size_t>(v)] = subset[from];
                subset[static_cast<std::size_t>(v)].push_back(i);
            }
        }
    }
    return subset[static_cast<std::size_t>(target)];
}

// A campaign that ends with a count whose winners are known state by state:
// both candidates hold every position at 0 (no issue draws) and no
// unpopularity, and each state supports one of them and was campaigned in by
// him ten times, so 40 + 30 points beat anything the other's stronghold and
// tendency draws can give (at most 29 + 19). The draws themselves come from a
// seeded source.
class ElectionCountScreen : public ::testing::Test {
protected:
    ElectionCountScreen()
    {
        // Both candidates start at 0 on every position with no unpopularity; the Democrat resides
        // in state 1 and the Republican in state 2. Nine weeks sets the length of campaign whose
        // chart gets the winner.
        Game().States.InitializeStateInformation();
        Game().Clock.SetTotalWeeks(9);
        Game().DemocraticCandidate.InitializeCandidateValues("Your Name Here", "Gov.", 0, 0, 0, 0, 0, 0, 500, 0, 0, 0,
                                                             0, 5'000'000, 1, 0, 0, 0);
        Game().RepublicanCandidate.InitializeCandidateValues("Jane Roe", "Sen.", 0, 0, 0, 0, 0, 0, 500, 0, 0, 0, 0,
                                                             5'000'000, 2, 0, 0, 0);
    }

    GameState& Game() { return S.Game; }
    ScreenRegistry& Screens() { return S.Screens(); }

    // Every state to the Republican but those given.
    void DemocratCarries(const std::vector<int>& democraticStates)
    {
        // Everything goes to the Republican first, then the listed states are overwritten for the
        // Democrat.
        for (int i = 0; i < StateCount; ++i)
            Carry(i, PartyRepublican);
        for (int i : democraticStates)
            Carry(i, PartyDemocratic);
    }

    void Carry(int state, const QString& party)
    {
        Game().States.SetStateCurrentlySupporting(state, party);
        // Ten campaigns for the supporter and none for the other give the supporter his 40-point
        // margin.
        Game().States.SetDemocraticCampaignsInState(state, party == PartyDemocratic ? 10 : 0);
        Game().States.SetRepublicanCampaignsInState(state, party == PartyRepublican ? 10 : 0);
    }

    void RunCount()
    {
        Screens().Show<frmElection>();
        Settle();
    }

    QString ChartFile() const { return QDir(S.T.Folder.path()).filePath(QStringLiteral("QORCHRTB.QOR")); }

    // The fixed seed repeats the draws from run to run, though the fixture's setup makes each
    // state's winner independent of them.
    GameOnScreens<SeededRandomSource> S{20260704u};
};

struct WholeCountCase {
    const char* name;
    int democraticElectoralVotes; // the states he carries are worth this
    const char* resultScreen;
};

// Names the case in gtest's failure messages.
void PrintTo(const WholeCountCase& c, std::ostream* os)
{
    *os << c.name;
}

class WholeCount : public ElectionCountScreen, public ::testing::WithParamInterface<WholeCountCase> {};

TEST_P(WholeCount, AwardsEveryStateOnceStoresTheTotalsAndOpensTheResultScreen)
{
    const WholeCountCase& c = GetParam();
    const std::vector<int> democratic = StatesWorth(Game().States, c.democraticElectoralVotes);
    // An empty subset is accepted only for a target of 0; otherwise no states add up to the
    // target.
    ASSERT_TRUE(c.democraticElectoralVotes == 0 || !democratic.empty());
    DemocratCarries(democratic);
    // The map as it stands during the final pause; the screen is gone after.
    PictureBox* map = Screens().Load<frmElection>().picElectionMap;
    QImage picture;
    S.T.Clock.DuringWait = [&] {
        if (S.T.Clock.Waits.back() == 3000)
            picture = map->Picture();
    };

    RunCount();

    const clsCandidate& d = Game().DemocraticCandidate;
    const clsCandidate& r = Game().RepublicanCandidate;
    EXPECT_EQ(d.ElectoralVotes(), c.democraticElectoralVotes);
    // The electoral votes total 538, so 300 for the Democrat leaves 238 for the Republican.
    EXPECT_EQ(r.ElectoralVotes(), 538 - c.democraticElectoralVotes);
    EXPECT_EQ(d.StatesCarriedInElection(), democratic.size());
    EXPECT_EQ(d.StatesCarriedInElection() + r.StatesCarriedInElection(), StateCount);
    EXPECT_EQ(d.PopularVotes() + r.PopularVotes(), VotesCastInAllStates);

    // Each state stays with its winner and is left in his colour on the map.
    ASSERT_FALSE(picture.isNull());
    for (int i = 0; i < StateCount; ++i) {
        const bool democrat = std::find(democratic.begin(), democratic.end(), i) != democratic.end();
        EXPECT_EQ(Game().States.GetStateCurrentlySupporting(i), democrat ? PartyDemocratic : PartyRepublican) << i;
        const StateFillSeed& seed = StateFillSeeds[static_cast<std::size_t>(i)].Seeds[0];
        EXPECT_EQ(picture.pixel(seed.X, seed.Y), democrat ? DemocraticFillColor : RepublicanFillColor) << i;
    }

    // 20 blinks of 0.1 s a state, then 3 s.
    std::vector<qint64> pauses(StateCount * 20, 100);
    pauses.push_back(3000);
    EXPECT_EQ(S.T.Clock.Waits, pauses);

    EXPECT_FALSE(Screens().IsLoaded<frmElection>()) << "the count screen closes itself";
    for (const char* screen : {"frmDemocraticCandidateWinsElection", "frmRepublicanCandidateWinsElection",
                               "frmSenatePicksPresidentElect", "frmNeitherCandidateWinsElection"}) {
        // Exactly the expected result screen is loaded, and none of the other three.
        EXPECT_EQ(Screens().IsLoaded(QLatin1String(screen)), qstrcmp(screen, c.resultScreen) == 0) << screen;
    }
}

// 300 and 538 are Democratic wins, 238 leaves the Republican 300, and a tie at 269 goes to the
// Senate.
INSTANTIATE_TEST_SUITE_P(Results, WholeCount,
                         ::testing::Values(WholeCountCase{"DemocratWins", 300, "frmDemocraticCandidateWinsElection"},
                                           WholeCountCase{"DemocratTakesAll", 538,
                                                          "frmDemocraticCandidateWinsElection"},
                                           WholeCountCase{"RepublicanWins", 238, "frmRepublicanCandidateWinsElection"},
                                           WholeCountCase{"TieGoesToTheSenate", 269, "frmSenatePicksPresidentElect"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frames beside the map reach down as far as it does: no empty band
// under the table.
TEST_F(ElectionCountScreen, TheFramesBesideTheMapEndWithIt)
{
    frmElection& election = Screens().Load<frmElection>();
    // Activating the layout sets the frames' geometry without showing the window.
    election.layout()->activate();

    EXPECT_EQ(election.fraCandidateElectionStatus->geometry().bottom(), election.fraElectionMap->geometry().bottom());
    EXPECT_EQ(election.fraElectionData->y(), election.fraElectionMap->y());
}

TEST_F(ElectionCountScreen, TheWinnerEntersTheChartOfTheLengthPlayed)
{
    DemocratCarries({});

    RunCount();

    QFile file(ChartFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the chart of a 9-week campaign is written";
    const PresidentElectChartContents chart = ParsePresidentElectChart(file.readAll());
    // A fresh folder holds only this count's entry.
    ASSERT_EQ(chart.Entries.size(), 1);
    const PresidentElectChartEntry& entry = chart.Entries.front();
    EXPECT_EQ(entry.CandidateName, QStringLiteral("Sen. Jane Roe"));
    EXPECT_EQ(entry.Party, QStringLiteral("R"));
    EXPECT_EQ(entry.ElectoralVotes, 538);
    EXPECT_EQ(entry.PopularVotes, Game().RepublicanCandidate.PopularVotes());
    // The Republican carries all 51 states.
    EXPECT_EQ(entry.StatesCarried, 51);
}

TEST_F(ElectionCountScreen, EachBlinkIsOnScreenDuringItsPauseWithTheStateAndTheTotalsSoFar)
{
    DemocratCarries(StatesWorth(Game().States, 300));
    frmElection& election = Screens().Load<frmElection>();
    PaintCounter mapPaints(election.picElectionMap);
    // The blink colour cycles by blink index mod 3; for example, blink 4 shows 4 % 3 = 1, the
    // Republican colour.
    const std::array<QRgb, 3> blinkColors{DemocraticFillColor, RepublicanFillColor, UndecidedFillColor};
    int pause = 0;
    int paintsBefore = 0;
    S.T.Clock.DuringWait = [&] {
        // k counts the pauses; pause 45, for instance, is state 45 / 20 = 2 and blink 45 % 20 = 5.
        const int k = pause++;
        // A paint since the previous pause shows that this blink reached the screen before the
        // pause began.
        const int paintsSincePause = mapPaints.Paints - paintsBefore;
        paintsBefore = mapPaints.Paints;
        if (k < StateCount * 20) {
            const int state = k / 20;
            const int blink = k % 20;
            const StateFillSeed& seed = StateFillSeeds[static_cast<std::size_t>(state)].Seeds[0];
            ASSERT_EQ(election.picElectionMap->Picture().pixel(seed.X, seed.Y), blinkColors[blink % 3])
                << "state " << state << " blink " << blink;
            // The window is first exposed during the first pause, as the count
            // begins at once when it is shown.
            if (k > 0) {
                ASSERT_GT(paintsSincePause, 0) << "blink shown before its pause, state " << state << " blink " << blink;
            }
            ASSERT_EQ(election.lblCurrentState->text(), Game().States.GetStateName(state));
            ASSERT_EQ(election.lblElectoralValue->text(), QString::number(Game().States.GetStateElectoralVotes(state)));
            const int carried = election.lblDemocraticStatesCarried->text().toInt() +
                                election.lblRepublicanStatesCarried->text().toInt();
            // The carried labels count only the states already counted, so at state 2 they add up
            // to 2.
            ASSERT_EQ(carried, state) << "the totals of the states counted before";
            ASSERT_EQ(election.cursor().shape(), Qt::WaitCursor);
        } else {
            // The last 3 seconds: the final totals, the normal pointer.
            EXPECT_EQ(election.lblDemocraticElectoralVotes->text(), QStringLiteral("300"));
            EXPECT_EQ(election.lblRepublicanElectoralVotes->text(), QStringLiteral("238"));
            EXPECT_EQ(election.lblDemocraticStatesCarried->text().toInt() +
                          election.lblRepublicanStatesCarried->text().toInt(),
                      StateCount);
            EXPECT_EQ(election.cursor().shape(), Qt::ArrowCursor);
            EXPECT_EQ(Game().DemocraticCandidate.ElectoralVotes(), 0) << "the totals are stored after the pause";
        }
    };

    RunCount();

    // 1020 blink pauses plus the final one.
    EXPECT_EQ(pause, StateCount * 20 + 1);
}

TEST_F(ElectionCountScreen, TheCountStartsFromAnUnpaintedMapAndShowsBothUnpopularities)
{
    DemocratCarries({});
    Game().DemocraticCandidate.SetUnpopularity(17);
    Game().RepublicanCandidate.SetUnpopularity(100);
    frmElection& election = Screens().Load<frmElection>();
    // Before the count begins, the picture is still the untouched state map.
    EXPECT_EQ(election.picElectionMap->Picture(), LoadStateMap());
    S.T.Clock.DuringWait = [&] {
        EXPECT_EQ(election.lblDemocraticUnpopularity->text(), QStringLiteral("17%"));
        EXPECT_EQ(election.lblRepublicanUnpopularity->text(), QStringLiteral("100%"));
        // Clearing the hook keeps the check to the first pause only.
        S.T.Clock.DuringWait = nullptr;
    };

    RunCount();
}

TEST_F(ElectionCountScreen, ElectionNightByNameTheNoticeModallyThenTheCount)
{
    // What the campaign screen does when the Democrat's last week ends.
    DemocratCarries({});
    // Queued so the click on OK runs inside ShowModal's event loop; ShowModal returns once the
    // notice has closed.
    QMetaObject::invokeMethod(
        &Screens(), [this] { QTest::mouseClick(Screens().Load<frmElectionNight>().cmdOk, Qt::LeftButton); },
        Qt::QueuedConnection);
    Screens().ShowModal(QStringLiteral("frmElectionNight"));
    EXPECT_FALSE(Screens().IsLoaded<frmElectionNight>()) << "its OK button closes the notice";
    EXPECT_TRUE(S.T.Clock.Waits.empty()) << "nothing else happens on the notice";

    Screens().Show(QStringLiteral("frmElection"));
    Settle();

    // Shown by name, the count still runs in full, and the Republican carries every state.
    EXPECT_EQ(S.T.Clock.Waits.size(), StateCount * 20 + 1);
    EXPECT_TRUE(Screens().IsLoaded<frmRepublicanCandidateWinsElection>());
}

} // namespace
