#pragma once

#include "toolkit/Screen.h"

class GameState;
class PictureBox;
class QLabel;
class QPushButton;
class ScreenTimer;

// The secret deal exposed: its two frames alternate while it is up, and its
// damage is done when it closes, by OK or by its close box alike.
class frmBusted : public Screen {
    Q_OBJECT

public:
    frmBusted(Toolkit& tools, GameState& game);

    static constexpr QRgb BustedRed = qRgb(255, 0, 0);
    static constexpr QRgb BustedDarkRed = qRgb(170, 0, 0);

    QLabel* const lblBusted;
    QLabel* const lblYourLittleDealWentSourWhenItLeakedToThePress;
    PictureBox* const picBustedPicture;
    PictureBox* const picBustedFrame1;
    PictureBox* const picBustedFrame2;
    ScreenTimer* const tmrFrameDelay;
    QPushButton* const cmdOk;

    void tmrFrameDelay_Timer();

protected:
    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;

private:
    GameState& m_game;
    bool m_ShowSecondFrame = true;
};
