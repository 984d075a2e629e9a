#pragma once

#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/screens/ScreenUiPort.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Pause.h"
#include "toolkit/Toolkit.h"

#include <QString>

// The game as the player runs it: the production services wired together,
// every screen registered, and the program ending when its last screen
// closes. main() runs one; the screenshot tool runs the same game. Needs a
// QApplication, set up by SetUpGameApplication.
class GameProgram {
public:
    explicit GameProgram(const QString& programFolder);
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    Toolkit& Tools() { return m_tools; }
    GameState& Game() { return m_game; }

private:
    SteadyPauseClock m_clock;
    QtMessageBoxAnswerer m_answerer;
    Toolkit m_tools;
    ClockRandomSource m_random;
    ScreenUiPort m_ui;
    GameState m_game;
};

// The application's name and its window icon, given once the first window
// has been painted; and a write past a file-size limit fails instead of
// ending the program.
void SetUpGameApplication();
