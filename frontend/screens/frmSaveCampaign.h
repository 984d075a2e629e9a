#pragma once

#include "frontend/screens/SavedCampaignSlots.h"

// Saves the running campaign into the slot the player selects, opening on the
// slot last saved into. A used slot is replaced only after a question, and
// only by what the player was asked about: when another copy of the game
// saves into the slot meanwhile, the row shows its campaign and the question
// comes again. A save that cannot be written says so and changes nothing the
// game holds.
class frmSaveCampaign : public SavedCampaignSlots {
    Q_OBJECT

public:
    frmSaveCampaign(Toolkit& tools, GameState& game);

    QPushButton* const cmdSave;

protected:
    void Form_Load() override;

private:
    void cmdSave_Click();
};
