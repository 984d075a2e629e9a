/*
 * Tests how a carried state is paid out. WinnerShareOfVotes splits a state's votes cast between
 * winner and loser by their scores. AwardStateToDemocrat and AwardStateToRepublican mark the state
 * as the winner's, add its electoral votes, the winner's share and the loser's remainder to totals
 * passed by reference, and record one map fill.
 */
#include "campaign/modElectionFormSubRoutines.h"
#include "model/PartyColors.h"
#include "tests/support/RecordingElectionMap.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace {

constexpr int California = 4; // 54 electoral votes, 8,720,200 votes cast

// A score of 0 on either side gives the winner 51 %; otherwise he gets votes × winner / (winner +
// loser), with halves rounded to even, e.g. 1,538,542 × 32 / 54 is 911,728.6, so 911,729.
TEST(WinnerShareOfVotes, SplitsByScoreOrFiftyOnePercentAndRoundsHalfToEven)
{
    const struct {
        std::int32_t votes;
        std::int16_t winner;
        std::int16_t loser;
        std::int32_t expected;
    } rows[] = {
        {1000, 0, 0, 510}, // a 0-0 draw
        {1000, 5, 0, 510}, // the loser scored nothing: still 49 % to him
        {1000, 0, 5, 510}, // the winner of a draw scored nothing
        {1001, 7, 7, 500}, // 500.5 goes to the even 500, the loser gets 501
        {1003, 7, 7, 502}, // 501.5 goes to the even 502
        {1538542, 32, 22, 911729}, {8720200, 30, 10, 6540150}, {0, 9, 3, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WinnerShareOfVotes(row.votes, row.winner, row.loser), row.expected)
            << row.votes << " " << row.winner << ":" << row.loser;
}

struct AwardFixture : ::testing::Test {
    // Loads the state table so California has its electoral votes and votes cast.
    AwardFixture() { t.Game.States.InitializeStateInformation(); }

    TestGame t;
    RecordingElectionMap map;
    // Totals that are not zero, so the award must add to them.
    std::int16_t winnerElectoral = 100;
    std::int32_t winnerPopular = 1'000'000;
    std::uint8_t winnerStates = 10;
    std::int32_t loserPopular = 2'000'000;
};

TEST_F(AwardFixture, DemocratTakesTheStateHisShareAndTheRestGoesToTheLoser)
{
    t.Game.States.SetStateCurrentlySupporting(California, PartyRepublican);
    // The two scores are the Democrat's then the Republican's: 10 of 40 gives him a quarter of
    // 8,720,200.
    AwardStateToDemocrat(t.Game, map, California, StateBorderColor, 10, 30, winnerElectoral, winnerPopular,
                         winnerStates, loserPopular);
    EXPECT_EQ(t.Game.States.GetStateCurrentlySupporting(California), PartyDemocratic);
    // 100 plus California's 54.
    EXPECT_EQ(winnerElectoral, 154);
    EXPECT_EQ(winnerPopular, 1'000'000 + 2'180'050); // a quarter, by his score of 10 in 40
    EXPECT_EQ(winnerStates, 11);
    EXPECT_EQ(loserPopular, 2'000'000 + 6'540'150);
    ASSERT_EQ(map.Fills.size(), 1u);
    EXPECT_EQ(map.Fills[0].StateIndex, California);
    EXPECT_EQ(map.Fills[0].FillColor, DemocraticFillColor);
    EXPECT_EQ(map.Fills[0].BorderColor, StateBorderColor);
    // An award draws nothing, so no reseed happens.
    EXPECT_EQ(t.Random.Reseeds(), 0);
}

TEST_F(AwardFixture, RepublicanShareComesFromTheRepublicanScoreThoughGivenSecond)
{
    // Scores still come Democrat first, so the Republican's share is 30 of 40, 6,540,150.
    AwardStateToRepublican(t.Game, map, California, StateBorderColor, 10, 30, winnerElectoral, winnerPopular,
                           winnerStates, loserPopular);
    EXPECT_EQ(t.Game.States.GetStateCurrentlySupporting(California), PartyRepublican);
    EXPECT_EQ(winnerElectoral, 154);
    EXPECT_EQ(winnerPopular, 1'000'000 + 6'540'150);
    EXPECT_EQ(winnerStates, 11);
    EXPECT_EQ(loserPopular, 2'000'000 + 2'180'050);
    ASSERT_EQ(map.Fills.size(), 1u);
    EXPECT_EQ(map.Fills[0].FillColor, RepublicanFillColor);
}

} // namespace
