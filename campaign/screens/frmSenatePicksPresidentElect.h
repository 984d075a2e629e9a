#pragma once

#include "toolkit/Screen.h"

class GameState;
class PictureBox;
class QLabel;
class QPushButton;

// A tie in electoral votes. Closing the screen, by the button or by the
// window's close, is the Senate's decision: a coin flip opens one of the two
// winner screens.
class frmSenatePicksPresidentElect : public Screen {
    Q_OBJECT

public:
    frmSenatePicksPresidentElect(Toolkit& tools, GameState& game);

    QLabel* const lblExplanation;
    QLabel* const lblQuestionMark;
    PictureBox* const picDemocraticCandidate;
    PictureBox* const picRepublicanCandidate;
    QPushButton* const cmdOk;

protected:
    void Form_Unload(bool& Cancel) override;

private:
    GameState& m_game;
};
