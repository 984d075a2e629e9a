#include "campaign/RandomSource.h"
#include "campaign/WinningStateSupport.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

namespace {

// How often the campaigning test passes, with the production generator's
// engine on a fixed seed. Every pass is a sure win here (one appearance or
// more against none, unpopularity 0 against 50), so a pass is exactly a
// change of the state's support, and no draw follows the flips.
double PassRate(int totalWeeks, std::int16_t appearances, int trials)
{
    SeededRandomSource random(20240501);
    NullUiPort ui;
    GameState game(random, ui);
    game.States.InitializeStateInformation();
    game.Clock.SetTotalWeeks(static_cast<std::uint8_t>(totalWeeks));
    game.Clock.SetCandidateTurn(0);
    game.CurrentCandidate = &game.DemocraticCandidate;
    game.DemocraticCandidate.SetResidingState(WashingtonDC);
    game.RepublicanCandidate.SetUnpopularity(50);
    game.States.SetDemocraticCampaignsInState(WashingtonDC, appearances);

    int passes = 0;
    for (int i = 0; i < trials; ++i) {
        game.States.SetStateCurrentlySupporting(WashingtonDC, "U");
        AttemptToWinStateSupportByCampaigning(game, "D");
        if (game.States.GetStateCurrentlySupporting(WashingtonDC) == "D")
            ++passes;
    }
    EXPECT_EQ(random.Reseeds(), trials) << "one reseed before the hundred flips, none within them";
    return static_cast<double>(passes) / trials;
}

TEST(CampaigningTest, PassesWithTheChanceOfAHundredCoinFlips)
{
    // P(heads >= 51 of 100) = 0.4602 at share 0 and P(heads >= 46) = 0.8159
    // at share 5. Over 20,000 trials the standard error is at most 0.0036, so
    // a tolerance of 0.015 (above 4 standard errors) does not fail by chance,
    // while an off-by-one threshold (0.540 or 0.382 at share 0) or a share
    // left out (0.460 at share 5) lies far outside it.
    constexpr int trials = 20'000;
    EXPECT_NEAR(PassRate(250, 1, trials), 0.4602, 0.015); // share 0
    EXPECT_NEAR(PassRate(9, 8, trials), 0.8159, 0.015);   // 8 / 72 x 100 / 2 = 5.6: share 5
}

} // namespace
