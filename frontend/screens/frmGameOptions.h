#pragma once

#include "toolkit/Screen.h"

class GameState;
class QPushButton;

// The campaign screen's options menu: load, save, quit or go back. Quit asks
// the quit question and, on Yes, tells the campaign screen through
// QuitRequested to close without asking again. Cancel and the close box
// change nothing.
class frmGameOptions : public Screen {
    Q_OBJECT

public:
    frmGameOptions(Toolkit& tools, GameState& game);

    QPushButton* const cmdLoadCampaign;
    QPushButton* const cmdSaveCampaign;
    QPushButton* const cmdQuit;
    QPushButton* const cmdCancel;

protected:
    void Form_Load() override;

private:
    void cmdLoadCampaign_Click();
    void cmdSaveCampaign_Click();
    void cmdQuit_Click();

    GameState& m_game;
};
