/*
 * Tests the election count. ScoreStateForElection scores one state for both candidates from
 * stronghold and tendency draws, issue draws, campaigns and current support, then cuts each by
 * unpopularity. AwardStateByScores and CountStateInElection turn those scores into an award, with
 * a draw of 1 to 2 on a tie, and RunElection does this for every state in index order and returns
 * DetermineElectionResult's verdict. Every draw follows a reseed, and the scripted TestGame random
 * source must end with nothing remaining, which pins the number and order of draws.
 */
#include "campaign/ElectionCount.h"
#include "model/PartyColors.h"
#include "tests/support/RecordingElectionMap.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

constexpr int Alabama = 0;        // no stronghold, no tendency, undecided; 9 votes, 1,538,542 cast
constexpr int Massachusetts = 20; // Democratic stronghold and tendency, supporting the Democrat
// Both candidates' popular votes must add up to exactly this, so each state's winner share and
// loser remainder together must hold every vote cast.
constexpr std::int32_t VotesCastInAllStates = 91'463'166;

// Sets the five issue positions and unpopularity; the other values given to
// InitializeCandidateValues stay the same in every test.
void SetCandidate(clsCandidate& c, std::uint8_t unemployment, std::uint8_t taxes, std::uint8_t debt, std::uint8_t drugs,
                  std::uint8_t education, std::uint8_t unpopularity)
{
    c.InitializeCandidateValues("Your Name Here", "Gov.", unemployment, taxes, debt, drugs, education, unpopularity,
                                500, 1, 4, 8, 3, 5'000'000, 47, 0, 0, 0);
}

struct ElectionCountTest : ::testing::Test {
    // Loads the state table and zeroes both candidates, so each test sets only what it checks.
    ElectionCountTest()
    {
        t.Game.States.InitializeStateInformation();
        SetCandidate(t.Game.DemocraticCandidate, 0, 0, 0, 0, 0, 0);
        SetCandidate(t.Game.RepublicanCandidate, 0, 0, 0, 0, 0, 0);
    }

    TestGame t;
    RecordingElectionMap map;
};

TEST_F(ElectionCountTest, ScoresEveryTermInOrderWithAReseedBeforeEachDraw)
{
    // Massachusetts' concerns: 6, 10, 2, 8, 4.
    SetCandidate(t.Game.DemocraticCandidate, 6, 10, 3, 7, 0, 0); // equal, equal, above, below, below
    SetCandidate(t.Game.RepublicanCandidate, 7, 9, 2, 8, 4, 50); // above, below, equal, equal, equal
    for (int i = 0; i < 5; ++i)
        t.Game.States.IncrementDemocraticCampaignsInState(Massachusetts);
    for (int i = 0; i < 7; ++i)
        t.Game.States.IncrementRepublicanCampaignsInState(Massachusetts);
    // A position equal to the concern draws below 20, one above it below 25, one below it draws
    // nothing; stronghold draws below 30 and tendency below 20 come first, and on each issue the
    // Democrat draws before the Republican.
    t.Random.ExpectReseed()
        .ExpectZeroBelow(30, 29) // Democratic stronghold
        .ExpectReseed()
        .ExpectZeroBelow(20, 19) // Democratic tendency
        .ExpectReseed()
        .ExpectZeroBelow(20, 1) // Unemployment: Democrat, then Republican
        .ExpectReseed()
        .ExpectZeroBelow(25, 24)
        .ExpectReseed()
        .ExpectZeroBelow(20, 2) // Taxes: Democrat only
        .ExpectReseed()
        .ExpectZeroBelow(25, 3) // National Debt: both
        .ExpectReseed()
        .ExpectZeroBelow(20, 4)
        .ExpectReseed()
        .ExpectZeroBelow(20, 5) // Drug War: Republican only
        .ExpectReseed()
        .ExpectZeroBelow(20, 6); // Education: Republican only

    // Massachusetts is scored for both candidates in one call.
    const StateScores scores = ScoreStateForElection(t.Game, Massachusetts);

    // The script is used up exactly, so no draw was skipped or added.
    EXPECT_EQ(t.Random.Remaining(), 0);
    // 29 + 19 + 1 + 2 + 3 + 3 x 5 + 40 support; no unpopularity.
    EXPECT_EQ(scores.DemocraticStateScore, 109);
    // (24 + 4 + 5 + 6 + 3 x 7) cut by half.
    EXPECT_EQ(scores.RepublicanStateScore, 30);
}

TEST_F(ElectionCountTest, UnpopularityCutRoundsHalfToEven)
{
    // Alabama's concerns: 6, 8, 5, 1, 3. Equal positions on Unemployment and Drug War.
    SetCandidate(t.Game.DemocraticCandidate, 6, 0, 0, 1, 0, 10);
    SetCandidate(t.Game.RepublicanCandidate, 6, 0, 0, 1, 0, 10);
    // Alabama has no stronghold or tendency, so only the two equal issues draw: 19 + 6 is 25 for
    // the Democrat, 19 + 16 is 35 for the Republican.
    t.Random.ExpectReseed()
        .ExpectZeroBelow(20, 19)
        .ExpectReseed()
        .ExpectZeroBelow(20, 19)
        .ExpectReseed()
        .ExpectZeroBelow(20, 6)
        .ExpectReseed()
        .ExpectZeroBelow(20, 16);

    const StateScores scores = ScoreStateForElection(t.Game, Alabama);

    EXPECT_EQ(scores.DemocraticStateScore, 22); // 25 less 10 % is 22.5
    EXPECT_EQ(scores.RepublicanStateScore, 32); // 35 less 10 % is 31.5
}

TEST_F(ElectionCountTest, FullUnpopularityScoresNothingAndTheDrawnWinnerGetsFiftyOnePercent)
{
    SetCandidate(t.Game.DemocraticCandidate, 6, 8, 5, 1, 3, 100);
    SetCandidate(t.Game.RepublicanCandidate, 6, 8, 5, 1, 3, 100);
    // The Democrat's ten campaigns would add 30, but the full cut removes them as well, leaving a
    // 0-0 draw.
    for (int i = 0; i < 10; ++i)
        t.Game.States.IncrementDemocraticCampaignsInState(Alabama);
    for (int i = 0; i < 5; ++i) // every issue equal to the concern: ten draws, all lost to the cut
        t.Random.ExpectReseed().ExpectZeroBelow(20, 19).ExpectReseed().ExpectZeroBelow(20, 19);
    // A tie draws 1 to 2 after a reseed; 1 goes to the Democrat, 2 to the Republican.
    t.Random.ExpectReseed().ExpectOneTo(2, 2); // the 0-0 draw goes to the Republican
    ElectionTotals totals;

    CountStateInElection(t.Game, map, Alabama, totals);

    EXPECT_EQ(t.Random.Remaining(), 0);
    EXPECT_EQ(t.Game.States.GetStateCurrentlySupporting(Alabama), PartyRepublican);
    EXPECT_EQ(totals.RepublicanElectoralVotes, 9);
    EXPECT_EQ(totals.RepublicanStatesCarried, 1);
    // 51 % of 1,538,542 is 784,656.4, rounded to 784,656; the Democrat gets the other 753,886.
    EXPECT_EQ(totals.RepublicanPopularVotes, 784'656); // 51 % of 1,538,542
    EXPECT_EQ(totals.DemocraticPopularVotes, 753'886);
    EXPECT_EQ(totals.DemocraticElectoralVotes, 0);
    EXPECT_EQ(totals.DemocraticStatesCarried, 0);
}

TEST_F(ElectionCountTest, SupportIsScoredBeforeTheAwardOverwritesIt)
{
    // The Republican's 40 for the support he had cannot beat 3 x 14 campaigns.
    t.Game.States.SetStateCurrentlySupporting(Alabama, PartyRepublican);
    for (int i = 0; i < 14; ++i)
        t.Game.States.IncrementDemocraticCampaignsInState(Alabama);
    ElectionTotals totals;

    const StateScores scores = ScoreStateForElection(t.Game, Alabama);
    // The award overwrites the state's support, so scoring must run first for the Republican to
    // keep his 40.
    AwardStateByScores(t.Game, map, Alabama, scores, totals);

    EXPECT_EQ(scores.DemocraticStateScore, 42);
    EXPECT_EQ(scores.RepublicanStateScore, 40);
    EXPECT_EQ(t.Game.States.GetStateCurrentlySupporting(Alabama), PartyDemocratic);
    // 1,538,542 × 42 / 82 is 788,033.7, rounded to 788,034.
    EXPECT_EQ(totals.DemocraticPopularVotes, 788'034); // 42 of 82 of the votes cast
    EXPECT_EQ(t.Random.Reseeds(), 0);
}

// Both candidates at 100 % and with no position on any issue: every state is
// a 0-0 draw, after its stronghold and tendency draws.
TEST_F(ElectionCountTest, WholeCountAwardsEveryStateOnceInIndexOrder)
{
    SetCandidate(t.Game.DemocraticCandidate, 0, 0, 0, 0, 0, 100);
    SetCandidate(t.Game.RepublicanCandidate, 0, 0, 0, 0, 0, 100);
    // Indices of the states that draw a stronghold value; the script adds no issue draws for these
    // candidates.
    const std::vector<int> strongholds{20, 16, 46, 13, 9, 15};
    std::map<int, QString> drawnWinner;
    for (int i = 0; i < StateCount; ++i) {
        if (std::find(strongholds.begin(), strongholds.end(), i) != strongholds.end())
            t.Random.ExpectReseed().ExpectZeroBelow(30, 7);
        if (t.Game.States.GetStatePoliticalTendency(i) != PartyUndecided)
            t.Random.ExpectReseed().ExpectZeroBelow(20, 11);
        // Every third state index goes to the Republican by a tie draw of 2, the rest to the
        // Democrat.
        const int draw = i % 3 == 0 ? 2 : 1;
        t.Random.ExpectReseed().ExpectOneTo(2, draw);
        drawnWinner[i] = draw == 1 ? PartyDemocratic : PartyRepublican;
    }

    const ElectionResult result = RunElection(t.Game, map);

    EXPECT_EQ(t.Random.Remaining(), 0);
    // One fill per state, checked in index order below.
    ASSERT_EQ(map.Fills.size(), static_cast<std::size_t>(StateCount));
    int democraticVotes = 0;
    int democraticStates = 0;
    for (int i = 0; i < StateCount; ++i) {
        EXPECT_EQ(map.Fills[i].StateIndex, i);
        EXPECT_EQ(t.Game.States.GetStateCurrentlySupporting(i), drawnWinner[i]) << i;
        if (drawnWinner[i] == PartyDemocratic) {
            democraticVotes += t.Game.States.GetStateElectoralVotes(i);
            ++democraticStates;
        }
    }
    const clsCandidate& d = t.Game.DemocraticCandidate;
    const clsCandidate& r = t.Game.RepublicanCandidate;
    EXPECT_EQ(d.ElectoralVotes(), democraticVotes);
    EXPECT_EQ(d.StatesCarriedInElection(), democraticStates);
    EXPECT_EQ(d.ElectoralVotes() + r.ElectoralVotes(), 538);
    EXPECT_EQ(d.StatesCarriedInElection() + r.StatesCarriedInElection(), StateCount);
    EXPECT_EQ(d.PopularVotes() + r.PopularVotes(), VotesCastInAllStates);
    // RunElection stores the totals in the candidates, so its result must match the rule applied
    // to those totals.
    EXPECT_EQ(result, DetermineElectionResult(d.ElectoralVotes(), r.ElectoralVotes()));
}

// Any candidates, any campaign: the count always adds up.
TEST(ElectionCountInvariants, TotalsAlwaysAddUpWhateverTheDraws)
{
    // Forty seeds of real draws; a separate source seeded at seed × 7919 picks positions 0 to 10,
    // unpopularity 0 to 100 and 0 to 29 campaigns per state, so setup does not consume the game's
    // draws.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandomSource random(seed);
        FakeUiPort ui;
        GameState game(random, ui);
        game.States.InitializeStateInformation();
        SeededRandomSource setup(seed * 7919);
        auto pick = [&](int n) { return static_cast<std::uint8_t>(setup.ZeroBelow(n)); };
        SetCandidate(game.DemocraticCandidate, pick(11), pick(11), pick(11), pick(11), pick(11), pick(101));
        SetCandidate(game.RepublicanCandidate, pick(11), pick(11), pick(11), pick(11), pick(11), pick(101));
        for (int i = 0; i < StateCount; ++i) {
            game.States.SetDemocraticCampaignsInState(i, pick(30));
            game.States.SetRepublicanCampaignsInState(i, pick(30));
        }
        RecordingElectionMap map;

        const ElectionResult result = RunElection(game, map);

        const clsCandidate& d = game.DemocraticCandidate;
        const clsCandidate& r = game.RepublicanCandidate;
        EXPECT_EQ(map.Fills.size(), static_cast<std::size_t>(StateCount)) << seed;
        EXPECT_EQ(d.ElectoralVotes() + r.ElectoralVotes(), 538) << seed;
        EXPECT_EQ(d.StatesCarriedInElection() + r.StatesCarriedInElection(), StateCount) << seed;
        EXPECT_EQ(d.PopularVotes() + r.PopularVotes(), VotesCastInAllStates) << seed;
        EXPECT_NE(result, ElectionResult::NeitherCandidateWins) << seed; // 538 votes always qualify someone
        for (int i = 0; i < StateCount; ++i) {
            const QString support = game.States.GetStateCurrentlySupporting(i);
            // No state is left undecided after a count.
            EXPECT_TRUE(support == PartyDemocratic || support == PartyRepublican) << seed << " " << i;
        }
    }
}

// The higher total wins if it reaches 208; equal totals of 208 or more go to the Senate; when
// neither reaches 208, neither wins.
TEST(ElectionResultRule, TwoHundredEightQualifiesAndATieGoesToTheSenate)
{
    const struct {
        std::int16_t d;
        std::int16_t r;
        ElectionResult expected;
    } rows[] = {
        {270, 268, ElectionResult::DemocraticCandidateWins},   {268, 270, ElectionResult::RepublicanCandidateWins},
        {269, 269, ElectionResult::SenatePicksPresidentElect}, {208, 207, ElectionResult::DemocraticCandidateWins},
        {207, 208, ElectionResult::RepublicanCandidateWins},   {208, 208, ElectionResult::SenatePicksPresidentElect},
        {207, 207, ElectionResult::NeitherCandidateWins},      {207, 0, ElectionResult::NeitherCandidateWins},
        {0, 0, ElectionResult::NeitherCandidateWins},          {538, 0, ElectionResult::DemocraticCandidateWins},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DetermineElectionResult(row.d, row.r), row.expected) << row.d << "-" << row.r;
}

// The state name keeps its fixed-width padding, electoral votes are given as text, and a state
// with no tendency reads "Either Party".
TEST_F(ElectionCountTest, StateLabelsNameSupportAndTendency)
{
    t.Game.States.SetStateCurrentlySupporting(Alabama, PartyRepublican);
    const ElectionStateLabels alabama = DescribeStateForElection(t.Game.States, Alabama);
    EXPECT_EQ(alabama.CurrentState, "Alabama        ");
    EXPECT_EQ(alabama.HasBeenSupporting, "Republican");
    EXPECT_EQ(alabama.ElectoralValue, "9");
    EXPECT_EQ(alabama.PoliticalTendency, "Either Party");

    const ElectionStateLabels massachusetts = DescribeStateForElection(t.Game.States, Massachusetts);
    EXPECT_EQ(massachusetts.HasBeenSupporting, "Democrat");
    EXPECT_EQ(massachusetts.ElectoralValue, "12");
    EXPECT_EQ(massachusetts.PoliticalTendency, "Democrat");

    t.Game.States.SetStateCurrentlySupporting(Alabama, PartyUndecided);
    EXPECT_EQ(DescribeStateForElection(t.Game.States, Alabama).HasBeenSupporting, "Undecided");
}

// Colors cycle Democratic, Republican, undecided from index 0, and the last blink index gives the
// Republican color.
TEST(ElectionBlinks, RunRedWhiteBlueAndEndWhite)
{
    EXPECT_EQ(ElectionBlinkColor(0), DemocraticFillColor);
    EXPECT_EQ(ElectionBlinkColor(1), RepublicanFillColor);
    EXPECT_EQ(ElectionBlinkColor(2), UndecidedFillColor);
    EXPECT_EQ(ElectionBlinkColor(3), DemocraticFillColor);
    EXPECT_EQ(ElectionBlinkColor(ElectionBlinksPerState - 1), RepublicanFillColor);
}

} // namespace
