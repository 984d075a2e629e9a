/*
 * Tests ComputeCandidateComparison, which builds one column of display strings per candidate:
 * name, party, location, votes, supporting states, unpopularity, issue positions and total
 * appearances. Vote totals are taken from those the last ComputeCampaignView stored in the
 * candidates, so the fixture computes that view first. The comparison only reads: it neither
 * changes the game nor calls the UI.
 */
#include "campaign/CandidateComparisonView.h"
#include "campaign/CampaignView.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

namespace {

// A new campaign as the set-up screen leaves it, once the campaign screen has
// drawn itself and stored the poll totals.
struct NewCampaign : CampaignGame {
    // Starting values as the set-up screen leaves them: Democratic unpopularity 7 and Republican
    // 0, both in Washington D.C. with full treasuries.
    NewCampaign()
    {
        Democrat().InitializeCandidateValues("Your Name Here", "Gov.", 5, 2, 7, 5, 5, 7, 500, 3, 2, 7, 2, 5'000'000,
                                             WashingtonDC, 0, 0, 0);
        Republican().InitializeCandidateValues("Smith", "Gen.", 3, 9, 4, 5, 6, 0, 500, 2, 3, 9, 4, 5'000'000,
                                               WashingtonDC, 0, 0, 0);
        // Stores the poll totals that the comparison later shows.
        ComputeCampaignView(Game);
    }
};

TEST(CandidateComparison, RightAfterANewCampaignBegins)
{
    NewCampaign f;
    const CandidateComparisonView v = ComputeCandidateComparison(f.Game);
    const CandidateComparisonColumn& d = v.Democratic;
    const CandidateComparisonColumn& r = v.Republican;

    EXPECT_EQ(d.Name, "Gov. Your Name Here");
    EXPECT_EQ(r.Name, "Gen. Smith");
    EXPECT_EQ(d.PoliticalParty, "Democrat");
    EXPECT_EQ(r.PoliticalParty, "Republican");
    EXPECT_EQ(d.Location, "Washington D.C.");
    EXPECT_EQ(r.Location, "Washington D.C.");
    EXPECT_EQ(d.ElectoralVotes, "31");
    EXPECT_EQ(r.ElectoralVotes, "31");
    EXPECT_EQ(d.PopularVotes, "5,588,380");
    EXPECT_EQ(r.PopularVotes, "5,415,770");
    EXPECT_EQ(d.SupportingStates, "3");
    EXPECT_EQ(r.SupportingStates, "3");
    EXPECT_EQ(d.Unpopularity, "7%");
    EXPECT_EQ(r.Unpopularity, "0%");
    EXPECT_EQ((QStringList{d.Unemployment, d.Taxes, d.NationalDebt, d.DrugWar, d.Education}),
              (QStringList{"5", "2", "7", "5", "5"}));
    EXPECT_EQ((QStringList{r.Unemployment, r.Taxes, r.NationalDebt, r.DrugWar, r.Education}),
              (QStringList{"3", "9", "4", "5", "6"}));
    EXPECT_EQ(d.TotalCampaigns, "0");
    EXPECT_EQ(r.TotalCampaigns, "0");
}

TEST(CandidateComparison, TalliesOverTheStates)
{
    NewCampaign f;
    StateTable& states = f.Game.States;
    // Every appearance counts, won or not, in any state.
    states.SetDemocraticCampaignsInState(0, 1'000);
    states.SetDemocraticCampaignsInState(50, 234);
    states.SetRepublicanCampaignsInState(47, 7);
    states.SetRepublicanCampaignsInState(16, 5);
    // Undecided states count for neither party.
    states.SetStateCurrentlySupporting(0, "D");
    states.SetStateCurrentlySupporting(1, "R");
    states.SetStateCurrentlySupporting(2, "R");
    states.SetStateCurrentlySupporting(16, "U");

    const CandidateComparisonView v = ComputeCandidateComparison(f.Game);
    EXPECT_EQ(v.Democratic.TotalCampaigns, "1,234");
    EXPECT_EQ(v.Republican.TotalCampaigns, "12");
    EXPECT_EQ(v.Democratic.SupportingStates, "3");
    EXPECT_EQ(v.Republican.SupportingStates, "5");
    // The votes are those the last redraw stored, not worked out anew.
    EXPECT_EQ(v.Democratic.ElectoralVotes, "31");
}

TEST(CandidateComparison, ShowsEachCandidatesOwnStateAndChangesNothing)
{
    NewCampaign f;
    f.Republican().SetResidingState(0);
    f.Republican().SetUnpopularity(100);
    const CandidateComparisonView v = ComputeCandidateComparison(f.Game);
    // Locations are left-justified to fifteen characters; "Washington D.C." is exactly fifteen.
    EXPECT_EQ(v.Republican.Location, QStringLiteral("Alabama").leftJustified(15));
    EXPECT_EQ(v.Democratic.Location, "Washington D.C.");
    EXPECT_EQ(v.Republican.Unpopularity, "100%");
    // Reading the comparison leaves the candidate as it was and makes no UI call.
    EXPECT_EQ(f.Republican().ResidingState(), 0);
    EXPECT_TRUE(f.t.Ui.Calls.isEmpty());
}

} // namespace
