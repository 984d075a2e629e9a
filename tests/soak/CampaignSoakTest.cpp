#include "tests/soak/SoakCampaign.h"

#include <gtest/gtest.h>

#include <QHash>
#include <algorithm>

// Whole campaigns of random legal actions on the emulated campaign screen,
// with the rules' invariants checked at every call the rules make to the
// screens and after every action.

#ifndef QOR_SOAK_CAMPAIGNS
#define QOR_SOAK_CAMPAIGNS 200
#endif

namespace {

using soak::SoakCampaign;

constexpr int CampaignsPerLength = QOR_SOAK_CAMPAIGNS;
// Short campaigns are played more often, so that every length plays enough
// weeks to go down each rare road of the week cycle (1 in 240 a day for a
// slander article) even when the sanitizers cut the count of campaigns.
constexpr int MinimumWeeksPerLength = 800;

class CampaignSoak : public ::testing::TestWithParam<int> {};

TEST_P(CampaignSoak, WholeCampaignsKeepTheWeekCycle)
{
    const int weeks = GetParam();
    QHash<QString, int> seen;
    int trips = 0;
    const int campaigns = std::max(CampaignsPerLength, MinimumWeeksPerLength / weeks);
    for (int i = 0; i < campaigns && !HasFailure(); ++i) {
        SCOPED_TRACE("campaign " + std::to_string(i) + " of " + std::to_string(weeks) + " weeks");
        SoakCampaign campaign(weeks, 1'000'003ULL * static_cast<std::uint64_t>(weeks) + static_cast<std::uint64_t>(i));
        campaign.Start();
        campaign.Play();
        for (auto it = campaign.Seen.cbegin(); it != campaign.Seen.cend(); ++it)
            seen[it.key()] += it.value();
        trips += campaign.Trips;
    }
    EXPECT_GT(trips, 0);
    // The campaigns went down every road the week cycle has.
    for (const char* call :
         {"ShowHospitalStay", "ShowMustFundRaise", "ShowDebateWinner", "ShowCandidateAlternation",
          "ShowNationalDebateOpportunity", "ShowSlanderArticle", "ShowDiscreteOpportunity", "ShowBusted"})
        EXPECT_GT(seen.value(QString::fromLatin1(call)), 0) << call;
}

INSTANTIATE_TEST_SUITE_P(Lengths, CampaignSoak, ::testing::Values(4, 9, 18, 36, 72, 250),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Weeks" + std::to_string(info.param);
                         });

} // namespace
