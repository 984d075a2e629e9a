#pragma once

#include "toolkit/Screen.h"

class GameState;
class PictureBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class ScreenTimer;

// The main menu, under a waving flag: the players pick the campaign's length
// and begin a campaign, load a saved one, look at the charts or quit. It is
// loaded anew each time it is shown and always closed when left; leaving it
// for another main screen asks nothing, any other close asks the quit
// question first.
class frmQORTitle : public Screen {
    Q_OBJECT

public:
    frmQORTitle(Toolkit& tools, GameState& game);

    // Swaps the two frames of the flag.
    void tmrFlag_Timer();

    PictureBox* const imgAlternateFlagImage;
    ScreenTimer* const tmrFlag;
    QLabel* const lblSelectLengthOfCampaign;
    QListWidget* const lstCampaignLength;
    QPushButton* const cmdBeginCampaign;
    QPushButton* const cmdLoadCampaign;
    QPushButton* const cmdPresidentElectChart;
    QPushButton* const cmdQuit;
    QFrame* const picCredits;
    QLabel* const lblCredits;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOut();
    void cmdBeginCampaign_Click();
    void cmdLoadCampaign_Click();
    void cmdPresidentElectChart_Click();

    GameState& m_game;
    // The window picture, the flag's first frame, drawn under the second.
    const QImage m_flagPicture;
    // The second frame's strip below the first frame's bottom edge: painted
    // under the first frame too, so that strip never blinks.
    const QImage m_flagFoot;
    bool m_AlternateFlagShown = true;
    bool m_SkipQuitQuestion = false;
};
