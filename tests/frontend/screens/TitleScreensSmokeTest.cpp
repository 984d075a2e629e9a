/*
 * Runs one generic smoke check over the splash and title screens. Each case gives the screen's
 * name, the window text that is expected (empty for the splash), the control texts by object name
 * and the picture sizes; the checking itself is done by RunScreenSmoke.
 */
#include "tests/support/ScreenSmoke.h"

namespace {

class TitleScreensSmoke : public ::testing::TestWithParam<ScreenSmokeCase> {};

TEST_P(TitleScreensSmoke, LoadsAndShowsWithItsControlsAndTexts)
{
    RunScreenSmoke(GetParam());
}

// In the button texts, & marks the Alt shortcut letter, as Qt expects. The flag picture's 640 x
// 468 is the same size the title tests check.
INSTANTIATE_TEST_SUITE_P(SplashAndTitle, TitleScreensSmoke,
                         ::testing::Values(ScreenSmokeCase{"frmSplash",
                                                           "",
                                                           {{"cmdStartGame", "&Start Game"},
                                                            {"lblArrowGoingRight", ">"},
                                                            {"lblArrowGoingLeft", "<"},
                                                            {"lblTheTitle", "The"},
                                                            {"lblBallotrixTitle", "Ballotrix"},
                                                            {"lblGameTitle", "Game"},
                                                            {"lblQ", "Q"},
                                                            {"lblO", "O"},
                                                            {"lblR", "R"}},
                                                           {{"imgQORIllustration", QSize(512, 615)}}},
                                           ScreenSmokeCase{"frmQORTitle",
                                                           "QOR   The Ballotrix Game",
                                                           {{"lblSelectLengthOfCampaign", "Select Length of Campaign"},
                                                            {"cmdBeginCampaign", "&Begin Campaign"},
                                                            {"cmdLoadCampaign", "&Load Campaign"},
                                                            {"cmdPresidentElectChart", "&President Elect Chart"},
                                                            {"cmdQuit", "&Quit QOR"}},
                                                           {{"imgAlternateFlagImage", QSize(640, 468)}}}),
                         [](const auto& info) { return std::string(info.param.Screen); });

} // namespace
