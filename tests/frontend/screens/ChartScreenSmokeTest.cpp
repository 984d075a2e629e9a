/*
 * Runs one smoke test on the President-Elect chart screen, and the shared RunScreenSmoke helper
 * does all of the checking. The fixture takes a ScreenSmokeCase as its parameter. That case holds
 * the screen's class name, a caption, a list of control names paired with their texts, and an
 * empty last list.
 */
#include "tests/support/ScreenSmoke.h"

namespace {

class ChartScreenSmoke : public ::testing::TestWithParam<ScreenSmokeCase> {};

TEST_P(ChartScreenSmoke, LoadsAndShowsWithItsControlsAndTexts)
{
    RunScreenSmoke(GetParam());
}

// The indexed controls lblRanking(0) and lblStatesCarried(14) are listed with empty text. The name
// generator reads the case's Screen field, so the single test is named after
// frmPresidentElectCharts.
INSTANTIATE_TEST_SUITE_P(Charts, ChartScreenSmoke,
                         ::testing::Values(ScreenSmokeCase{
                             "frmPresidentElectCharts",
                             "President-Elect Chart",
                             {{"optSampleCampaigns", "&Sample Campaigns (4 Weeks)"},
                              {"optTestCampaigns", "&Test Campaigns (9 Weeks)"},
                              {"optPartialCampaigns", "&Partial Campaigns (18 Weeks)"},
                              {"optSemiCampaigns", "S&emi-Campaigns (36 Weeks)"},
                              {"optFullLengthCampaigns", "&Full-Length Campaigns (72 Weeks)"},
                              {"optTournamentCampaigns", "T&ournament Campaigns (250 Weeks)"},
                              {"lblPresidentElectChartTypeTitle", "President-Elect Chart for Full-Length Campaigns"},
                              {"lblRankingTitle", "Ranking"},
                              {"lblCandidatesNameTitle", "Candidate's Name"},
                              {"lblPoliticalPartyTitle", "Political Party"},
                              {"lblElectoralElectoralVotesTitle", "Electoral Votes"},
                              {"lblPopularVotesTitle", "Popular Votes"},
                              {"lblStatesCarriedTitle", "States Carried"},
                              {"lblRanking(0)", ""},
                              {"lblStatesCarried(14)", ""},
                              {"cmdOk", "&Ok"}},
                             {}}),
                         [](const auto& info) { return std::string(info.param.Screen); });

} // namespace
