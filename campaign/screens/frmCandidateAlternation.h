#pragma once

#include "toolkit/Screen.h"

#include <QColor>

class GameState;
class QLabel;
class ScreenTimer;

// The end-of-week hand-over: the outgoing party's letter fades to black, then
// the incoming one fades up to its colour, under the sentence naming whose
// turn it becomes. It closes itself when the fade is done, and only then.
class frmCandidateAlternation : public Screen {
    Q_OBJECT

public:
    frmCandidateAlternation(Toolkit& tools, GameState& game);

    // One colour step of a letter, in each channel the letter uses.
    static constexpr int FadeStep = 17;

    QLabel* lblDFadingLetter;
    QLabel* lblRFadingLetter;
    QLabel* lblCandidateAlternation;
    ScreenTimer* tmrLetterFade;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel) override;
    // The window has no title bar: a rule round its edge sets it off.
    void paintEvent(QPaintEvent* event) override;

private:
    void tmrLetterFade_Timer();

    GameState& m_game;
    bool m_FadeFinished = false;
};
