#pragma once

#include "frontend/screens/SavedCampaignSlots.h"

// Replaces the running campaign by the one saved in the slot the player
// selects, opening on the slot last loaded from. Over a campaign in progress
// it asks first. The slot's file is read and checked whole before anything of
// the game changes: a missing or damaged file is reported and leaves the game,
// the campaign screen's journal and the dialog as they were.
class frmLoadCampaign : public SavedCampaignSlots {
    Q_OBJECT

public:
    frmLoadCampaign(Toolkit& tools, GameState& game);

    QPushButton* const cmdLoad;

protected:
    void Form_Load() override;

private:
    void cmdLoad_Click();
};
