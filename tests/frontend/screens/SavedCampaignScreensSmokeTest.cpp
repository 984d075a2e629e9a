/*
 * Runs RunScreenSmoke over the game options menu and the save and load dialogs. Each case names
 * the screen, its window title and the object names of its controls paired with the text each
 * should show.
 */
#include "tests/support/ScreenSmoke.h"

namespace {

class SavedCampaignScreensSmoke : public ::testing::TestWithParam<ScreenSmokeCase> {};

TEST_P(SavedCampaignScreensSmoke, LoadsAndShowsWithItsControlsAndTexts)
{
    RunScreenSmoke(GetParam());
}

// The rows of a first run: ten slots never saved.
std::vector<std::pair<const char*, const char*>> SlotDialogTexts(const char* action, const char* caption)
{
    // Only the first and last rows, 0 and 9, are checked, both empty. The action button's name and
    // caption are all that differ between save and load.
    return {{"lblCampaignTitle", "Campaign"},
            {"lblDurationTitle", "Duration"},
            {action, caption},
            {"cmdCancel", "&Cancel"},
            {"lblCampaign(0)", ""},
            {"lblDuration(0)", ""},
            {"lblCampaign(9)", ""},
            {"lblDuration(9)", ""}};
}

// Test names come from the screen's class name.
INSTANTIATE_TEST_SUITE_P(
    OptionsSaveAndLoad, SavedCampaignScreensSmoke,
    ::testing::Values(ScreenSmokeCase{"frmGameOptions",
                                      "Game Options",
                                      {{"cmdLoadCampaign", "&Load Campaign"},
                                       {"cmdSaveCampaign", "&Save Campaign"},
                                       {"cmdQuit", "&Quit"},
                                       {"cmdCancel", "&Cancel"}},
                                      {}},
                      ScreenSmokeCase{"frmSaveCampaign", "Save Campaign", SlotDialogTexts("cmdSave", "&Save"), {}},
                      ScreenSmokeCase{"frmLoadCampaign", "Load Campaign", SlotDialogTexts("cmdLoad", "&Load"), {}}),
    [](const auto& info) { return std::string(info.param.Screen); });

} // namespace
