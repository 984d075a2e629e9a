/*
 * Checks the national debate opportunity piece by piece and then whole: the topic draw when the
 * offer loads, the cut of a total by unpopularity, the score of one state, the winner with its tie
 * draw, the swing draw in one state, and the proceed step for declines and for a held debate. Each
 * test scripts the reseeds and draws its Rnd must see and checks ScriptDone, so a draw made out of
 * turn, unscripted or left unmade fails the test.
 */
#include "campaign/NationalDebateOpportunity.h"
#include "campaign/modNationalDebateOpportunityFormSubRoutines.h"
#include "model/ProfessionPresets.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies every state's support in state order, so a test can compare the whole map before and
// after a call.
std::vector<QString> Supports(const CampaignGame& f)
{
    std::vector<QString> support;
    for (int i = 0; i < StateCount; ++i)
        support.push_back(f.Support(i));
    return support;
}

TEST(NationalDebate, TheOfferDrawsItsTopicAfterAReseedAndHoldsTheRollOff)
{
    CampaignGame f;
    // The offer reseeds, then draws 1..5, and a 3 is expected back as IssueNationalDebt; the names
    // table counts topics from 1, hence the minus one in the last check.
    f.Rnd.ExpectReseed().ExpectOneTo(5, 3);

    EXPECT_EQ(NationalDebateOpportunityLoad(f.Game), IssueNationalDebt);
    EXPECT_TRUE(f.Game.RandomEventShowing);
    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(NationalDebateTopicNames[IssueNationalDebt - 1], "National Debt");
}

TEST(NationalDebate, TotalsAreCutByUnpopularityAndRoundedDown)
{
    const struct {
        int total, unpopularity, cut;
    } rows[] = {{10, 30, 7}, {25, 56, 10}, {1760, 100, 0}, {51, 100, 0}, {0, 0, 0}, {51, 0, 51}, {3, 50, 1}};
    for (const auto& row : rows)
        EXPECT_EQ(
            CutNationalDebateTotal(static_cast<std::int16_t>(row.total), static_cast<std::uint8_t>(row.unpopularity)),
            row.cut)
            << row.total << " at " << row.unpopularity;
}

TEST(NationalDebate, AStateScoresOnePlusHisCampaignsForEachCandidateMeetingItsConcern)
{
    const struct {
        // A candidate whose position is at least the state's concern gains 1 plus his campaigns
        // there, otherwise nothing: 10 against concern 5 with 20 campaigns gains 21, 4 against 5
        // gains 0, and 0 against 0 still gains 1.
        int democratic, republican, concern, democraticCampaigns, republicanCampaigns, democraticGain, republicanGain;
    } rows[] = {
        {5, 5, 5, 0, 0, 1, 1}, {10, 4, 5, 20, 3, 21, 0}, {4, 10, 5, 7, 2, 0, 3},
        {0, 0, 1, 9, 9, 0, 0}, {0, 0, 0, 0, 0, 1, 1},
    };
    for (const auto& row : rows) {
        // Nonzero starting totals show that the gains are added to running totals, not written
        // over them.
        std::int16_t d = 100, r = 200;
        ScoreStateForNationalDebate(static_cast<std::uint8_t>(row.democratic),
                                    static_cast<std::uint8_t>(row.republican), static_cast<std::uint8_t>(row.concern),
                                    d, r, static_cast<std::int16_t>(row.democraticCampaigns),
                                    static_cast<std::int16_t>(row.republicanCampaigns));
        EXPECT_EQ(d, 100 + row.democraticGain);
        EXPECT_EQ(r, 200 + row.republicanGain);
    }
}

TEST(NationalDebate, TheHigherCutTotalWinsWithoutADraw)
{
    // Both meet every state (position 10): 51 each before campaigns.
    const struct {
        const char* name;
        int democraticUnpopularity, republicanUnpopularity, republicanCampaigns;
        const char* winner;
    } rows[] = {
        {"56 gives 22, 57 gives 21", 56, 57, 0, "D"},
        {"twenty appearances in one state", 0, 0, 20, "R"},
        {"the appearances cut away", 0, 100, 20, "D"},
    };
    for (const auto& row : rows) {
        CampaignGame f; // no draw scripted
        f.Prepare(f.Democrat(), 10, row.democraticUnpopularity);
        f.Prepare(f.Republican(), 10, row.republicanUnpopularity);
        // With no draw scripted, each row must be settled by totals alone: twenty Republican
        // campaigns lift his 51 to 71, and at unpopularity 100 that 71 is cut to 0 while the
        // Democrat keeps 51.
        f.Game.States.SetRepublicanCampaignsInState(5, static_cast<std::int16_t>(row.republicanCampaigns));

        EXPECT_EQ(DetermineNationalDebateWinner(f.Game, IssueTaxes), row.winner) << row.name;
    }
}

TEST(NationalDebate, EqualTotalsAreDrawnForAfterAReseed)
{
    for (const auto& [draw, winner] : {std::pair{1, "D"}, std::pair{2, "R"}}) {
        CampaignGame f;
        // Both at unpopularity 100 are cut to 0 whatever they meet, so the totals tie, and a
        // reseed and a 1..2 draw pick the winner: 1 the Democrat, 2 the Republican.
        f.Prepare(f.Democrat(), 10, 100);
        f.Prepare(f.Republican(), 0, 100);
        f.Rnd.ExpectReseed().ExpectOneTo(2, draw);

        EXPECT_EQ(DetermineNationalDebateWinner(f.Game, IssueEducation), winner);
        EXPECT_TRUE(f.ScriptDone());
    }
}

TEST(NationalDebate, AStateSwingsOnAThreeOfOneToTenWhenMetExactlyAndOfOneToEightWhenMetWithRoom)
{
    const struct {
        // A position equal to the concern draws 1..10, one above it draws 1..8, one below it draws
        // nothing; in either draw only a 3 swings the state.
        int position, concern, draws, value;
        bool swings;
    } rows[] = {
        {5, 5, 10, 3, true}, {5, 5, 10, 1, false}, {5, 5, 10, 10, false}, {6, 5, 8, 3, true},
        {10, 0, 8, 3, true}, {6, 5, 8, 8, false},  {4, 5, 0, 0, false},
    };
    for (const auto& row : rows) {
        // A swing sets the winner's party whatever stood before; no swing leaves the old support.
        for (const char* before : {"U", "D", "R"}) {
            CampaignGame f;
            f.Game.States.SetStateCurrentlySupporting(7, before);
            if (row.draws > 0)
                f.Rnd.ExpectReseed().ExpectOneTo(row.draws, row.value);

            SwayStateToDebateWinner(f.Game, static_cast<std::uint8_t>(row.position), PartyRepublican,
                                    static_cast<std::uint8_t>(row.concern), 7);

            EXPECT_TRUE(f.ScriptDone());
            EXPECT_EQ(f.Support(7), row.swings ? PartyRepublican : QString(before))
                << row.position << " against " << row.concern << ", draw " << row.value;
            EXPECT_EQ(f.Republican().Unpopularity(), 50);
        }
    }
}

TEST(NationalDebate, DecliningCostsUnpopularityMovesNoStateAndDrawsNothing)
{
    const struct {
        bool democratAccepts, republicanAccepts;
        // Declining alone adds 50, both declining adds 25 each, and accepting against a decliner
        // takes 25 off, all kept within 0..100: the Democrat's 80 plus 25 stops at 100, and the
        // Republican's 10 less 25 stops at 0.
        int democratAfter, republicanAfter;
    } rows[] = {
        {false, false, 100, 35},
        {false, true, 100, 0},
        {true, false, 55, 60},
    };
    for (const auto& row : rows) {
        CampaignGame f; // no draw scripted
        f.Prepare(f.Democrat(), 0, 80, 20, 100'000);
        f.Prepare(f.Republican(), 0, 10, 300, 2'000'000);
        const auto support = Supports(f);

        NationalDebateProceed(f.Game, IssueTaxes, row.democratAccepts, row.republicanAccepts);

        EXPECT_EQ(f.Democrat().Unpopularity(), row.democratAfter);
        EXPECT_EQ(f.Republican().Unpopularity(), row.republicanAfter);
        // Whatever the answers, each candidate pays 100,000 and 20 health, floored at 0: the
        // Democrat's 100,000 and 20 go to 0, and the Republican's 2,000,000 and 300 become
        // 1,900,000 and 280.
        EXPECT_EQ(f.Democrat().Treasury(), 0);
        EXPECT_EQ(f.Democrat().Health(), 0);
        EXPECT_EQ(f.Republican().Treasury(), 1'900'000);
        EXPECT_EQ(f.Republican().Health(), 280);
        EXPECT_EQ(Supports(f), support);
        EXPECT_TRUE(f.t.Ui.Calls.isEmpty());
        EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2);
    }
}

TEST(NationalDebate, BothAcceptingHoldTheDebateWithTheWinnersNoticeBeforeItsSwingsAndBothReliefs)
{
    // Both at 100 unpopularity: both cut totals 0, so the draw decides, for
    // the Republican. His position 4 on Drug War meets states of concern up
    // to 4, equal ones drawn 1..10, lower ones 1..8; a 3 swings the state.
    CampaignGame f;
    f.Prepare(f.Democrat(), 10, 100);
    f.Prepare(f.Republican(), 4, 100);
    f.Rnd.ExpectReseed().ExpectOneTo(2, 2);
    auto expected = Supports(f);
    int swayed = 0;
    for (int i = 0; i < StateCount; ++i) {
        const int concern = f.Game.States.GetStateDrugWarConcern(i);
        if (concern > 4)
            continue;
        // Qualifying states alternate between a swinging 3 and a staying 1, so both outcomes
        // occur.
        const bool swing = swayed++ % 2 == 0;
        f.Rnd.ExpectReseed().ExpectOneTo(concern == 4 ? 10 : 8, swing ? 3 : 1);
        if (swing)
            expected[static_cast<std::size_t>(i)] = PartyRepublican;
    }
    ASSERT_GT(swayed, 2);
    // The relief draws come off the unpopularity: the winner's 100 less 30 is 70, the loser's 100
    // less 45 is 55.
    f.Rnd.ExpectReseed().ExpectOneTo(100, 30); // the winner's relief
    f.Rnd.ExpectReseed().ExpectOneTo(100, 45); // the loser's
    int drawsBeforeNotice = -1;
    // The notice callback records how many entries the random log holds when it fires, which
    // places the notice among the draws.
    f.t.Ui.OnCall = [&](const QString&) { drawsBeforeNotice = static_cast<int>(f.Rnd.Log().size()); };

    NationalDebateProceed(f.Game, IssueDrugWar, true, true);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.t.Ui.Calls, QStringList{"ShowDebateWinner R"});
    EXPECT_EQ(drawsBeforeNotice, 2) << "only the tie's reseed and draw come before the notice";
    EXPECT_EQ(Supports(f), expected);
    EXPECT_EQ(f.Republican().Unpopularity(), 70);
    EXPECT_EQ(f.Democrat().Unpopularity(), 55);
    for (const clsCandidate* c : {&f.Democrat(), &f.Republican()}) {
        EXPECT_EQ(c->Treasury(), 4'900'000);
        EXPECT_EQ(c->Health(), 480);
    }
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2) << "no day spent";
}

} // namespace
