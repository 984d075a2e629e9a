/*
 * Tests StateTable, the per-state data for all StateCount states. The fixture calls
 * InitializeStateInformation before each test, so each test starts from the same fresh rows. Text
 * fields are fixed width and padded with spaces, and the support field holds a single letter.
 * Campaign counts are kept per party and per state. A table built without initialising holds
 * NUL-filled text and zeros. Indexes outside 0 to StateCount - 1 read as zero or blanks, and
 * writes to them change nothing.
 */
#include "model/modStateSubRoutines.h"

#include <gtest/gtest.h>

namespace {

class StateTableTest : public testing::Test {
protected:
    void SetUp() override { States.InitializeStateInformation(); }
    StateTable States;
};

TEST(StateTableBeforeAnyCampaign, HoldsZerosAndNuls)
{
    const StateTable states;
    // Before initialising, the 15-wide name field holds NUL characters, not spaces.
    EXPECT_EQ(states.GetStateName(0), QString(15, QChar(0)));
    EXPECT_EQ(states.GetStateElectoralVotes(0), 0);
    // The support field is one character wide, NUL until initialised.
    EXPECT_EQ(states.GetStateCurrentlySupporting(50), QString(1, QChar(0)));
}

TEST_F(StateTableTest, NamesAreFixedWidth)
{
    EXPECT_EQ(States.GetStateName(47), "Washington D.C.");
    // Names are padded to 15: "Alabama" is 7 characters plus 8 spaces.
    EXPECT_EQ(States.GetStateName(0), "Alabama" + QString(8, ' '));
    // Washington D.C. has no nickname, flower or capital, and each field is all spaces at full
    // width.
    EXPECT_EQ(States.GetStateNickname(47), QString(30, ' '));
    EXPECT_EQ(States.GetStateFlower(47), QString(30, ' '));
    EXPECT_EQ(States.CapitalForTesting(47), QString(15, ' '));
    // Two states share one nickname, and it reads the same at both indexes.
    EXPECT_EQ(States.GetStateNickname(8), States.GetStateNickname(30));
    EXPECT_EQ(States.GetStateNickname(8), "Sunshine State" + QString(16, ' '));
    // The longest flower fills most of its field and is not cut.
    EXPECT_EQ(States.GetStateFlower(5).trimmed(), "Rocky Mountain Columbine");
    // Every row keeps the widths: 15 for names, 30 for nicknames and flowers.
    for (int i = 0; i < StateCount; ++i) {
        EXPECT_EQ(States.GetStateName(i).size(), 15) << i;
        EXPECT_EQ(States.GetStateNickname(i).size(), 30) << i;
        EXPECT_EQ(States.GetStateFlower(i).size(), 30) << i;
    }
}

TEST_F(StateTableTest, TotalsAndGroups)
{
    int electoral = 0;
    long long votes = 0;
    int tendencyD = 0, tendencyR = 0, supporting = 0;
    for (int i = 0; i < StateCount; ++i) {
        electoral += States.GetStateElectoralVotes(i);
        votes += States.GetStatePopularVotes(i);
        // Each comparison counts as 1 or 0.
        tendencyD += States.GetStatePoliticalTendency(i) == "D";
        tendencyR += States.GetStatePoliticalTendency(i) == "R";
        // Initialising sets support to "U" for all but six states: three "D" and three "R", listed
        // below.
        supporting += States.GetStateCurrentlySupporting(i) != "U";
    }
    EXPECT_EQ(electoral, 538);
    EXPECT_EQ(votes, 91'463'166);
    EXPECT_EQ(tendencyD, 9);
    EXPECT_EQ(tendencyR, 9);
    EXPECT_EQ(supporting, 6);
    for (int i : {16, 20, 46})
        EXPECT_EQ(States.GetStateCurrentlySupporting(i), "D") << i;
    for (int i : {9, 13, 15})
        EXPECT_EQ(States.GetStateCurrentlySupporting(i), "R") << i;
}

TEST_F(StateTableTest, RowsSpotChecked)
{
    struct Row {
        int index;
        const char* name;
        int ev;
        int votes;
        int concerns[5];
        const char* tendency;
    };
    const Row rows[] = {
        {0, "Alabama", 9, 1'538'542, {6, 8, 5, 1, 3}, "U"},
        {4, "California", 54, 8'720'200, {5, 6, 2, 8, 4}, "U"},
        {19, "Maryland", 10, 1'689'650, {6, 9, 3, 7, 5}, "U"},
        {47, "Washington D.C.", 3, 172'147, {6, 8, 3, 10, 5}, "U"},
        {48, "West Virginia", 5, 717'944, {6, 8, 5, 0, 3}, "D"},
        {50, "Wyoming", 3, 209'098, {6, 10, 5, 0, 8}, "U"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(States.GetStateName(row.index).trimmed(), row.name);
        EXPECT_EQ(States.GetStateElectoralVotes(row.index), row.ev) << row.name;
        EXPECT_EQ(States.GetStatePopularVotes(row.index), row.votes) << row.name;
        EXPECT_EQ(States.GetStateUnemploymentConcern(row.index), row.concerns[0]) << row.name;
        EXPECT_EQ(States.GetStateTaxesConcern(row.index), row.concerns[1]) << row.name;
        EXPECT_EQ(States.GetStateNationalDebtConcern(row.index), row.concerns[2]) << row.name;
        EXPECT_EQ(States.GetStateDrugWarConcern(row.index), row.concerns[3]) << row.name;
        EXPECT_EQ(States.GetStateEducationConcern(row.index), row.concerns[4]) << row.name;
        // Issues 1 to 5 pick the five concerns in issue order, so the general getter matches the
        // five named ones.
        for (int issue = 1; issue <= 5; ++issue)
            EXPECT_EQ(States.GetStateIssueConcern(row.index, issue), row.concerns[issue - 1]) << row.name;
        EXPECT_EQ(States.GetStatePoliticalTendency(row.index), row.tendency) << row.name;
    }
}

TEST_F(StateTableTest, SupportTakesTheFirstLetter)
{
    // Only the first letter is kept. An empty text leaves a single space rather than an empty
    // field.
    States.SetStateCurrentlySupporting(3, "Democrat");
    EXPECT_EQ(States.GetStateCurrentlySupporting(3), "D");
    States.SetStateCurrentlySupporting(3, "");
    EXPECT_EQ(States.GetStateCurrentlySupporting(3), " ");
}

TEST_F(StateTableTest, CountsIncrementAndSet)
{
    // Increments add up, Set overwrites, and each party's count for each state is kept apart:
    // state 13's Democratic count stays 0.
    States.IncrementDemocraticCampaignsInState(12);
    States.IncrementDemocraticCampaignsInState(12);
    EXPECT_EQ(States.GetDemocraticCampaignsInState(12), 2);
    States.SetDemocraticCampaignsInState(12, 5);
    EXPECT_EQ(States.GetDemocraticCampaignsInState(12), 5);
    States.IncrementRepublicanCampaignsInState(12);
    States.SetRepublicanCampaignsInState(13, 7);
    EXPECT_EQ(States.GetRepublicanCampaignsInState(12), 1);
    EXPECT_EQ(States.GetRepublicanCampaignsInState(13), 7);
    EXPECT_EQ(States.GetDemocraticCampaignsInState(13), 0);
}

TEST_F(StateTableTest, InitializeResetsWhateverTheTableHeld)
{
    for (int i = 0; i < StateCount; ++i) {
        States.SetStateCurrentlySupporting(i, "R");
        States.SetDemocraticCampaignsInState(i, 9);
        States.IncrementRepublicanCampaignsInState(i);
    }
    // Initialising again restores every state's support and zeroes both parties' counts, whatever
    // the table held.
    States.InitializeStateInformation();
    int supporting = 0;
    for (int i = 0; i < StateCount; ++i) {
        supporting += States.GetStateCurrentlySupporting(i) != "U";
        EXPECT_EQ(States.GetDemocraticCampaignsInState(i), 0);
        EXPECT_EQ(States.GetRepublicanCampaignsInState(i), 0);
    }
    EXPECT_EQ(supporting, 6);
}

TEST_F(StateTableTest, IndexesOutsideTheTableReadEmptyAndWriteNothing)
{
    // A bad index reads 0, or 15 spaces for the name. Its writes are dropped, so the table's first
    // and last rows keep their initialised values.
    for (int bad : {-1, 51, 255}) {
        EXPECT_EQ(States.GetStateElectoralVotes(bad), 0);
        EXPECT_EQ(States.GetStatePopularVotes(bad), 0);
        EXPECT_EQ(States.GetStateName(bad), QString(15, ' '));
        EXPECT_EQ(States.GetStateIssueConcern(bad, 1), 0);
        States.SetStateCurrentlySupporting(bad, "D");
        States.IncrementDemocraticCampaignsInState(bad);
        States.SetRepublicanCampaignsInState(bad, 3);
    }
    EXPECT_EQ(States.GetStateCurrentlySupporting(50), "U");
    EXPECT_EQ(States.GetDemocraticCampaignsInState(50), 0);
    EXPECT_EQ(States.GetRepublicanCampaignsInState(0), 0);
}

} // namespace
