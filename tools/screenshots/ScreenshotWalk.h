#pragma once

#include <QDir>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class GameProgram;
class QTemporaryDir;
class Screen;

// Plays the game as a player would, from the splash through the title and
// the set-up screen to the campaign screen, opens the hidden developer screen
// and presses each of its buttons, saving a picture of every screen on the
// way as OUTDIR/NN-screenName.png. The numbers stay the same whichever
// screens the game has: a button whose screen the game does not have is
// passed over and its number left out.
//
// The election count comes last: it runs for well over a minute in pauses
// that take no input and refuse every close, so its picture is taken while it
// counts and the program ends there.
//
// Nobody answers at the virtual display, so a modal window the game opens by
// itself (a message box, an event of the first day) is pictured as
// NN-step+name.png and closed; a walk that still hangs ends after a time
// limit, as a failure.
class ScreenshotWalk {
public:
    // `programFolder` is the game's own temporary folder, removed at the end.
    ScreenshotWalk(GameProgram& program, QTemporaryDir& programFolder, const QDir& outDir);

    // Walks the game from inside its event loop. Never returns: the program
    // ends with status 0 when every picture was written, else 1.
    [[noreturn]] void Run();

private:
    // Lets the game run (painting, timers, the window manager) for a while.
    static void Wait(int milliseconds);
    // Lets the game run until `ready` holds; false after `timeoutMs`.
    static bool WaitUntil(const std::function<bool()>& ready, int timeoutMs);

    // The screen if it is loaded; never loads it.
    Screen* Loaded(const QString& screen);

    // Waits for the screen's window to be on the display, lets it settle for
    // `settleMs`, brings it to the top and saves its picture as number
    // `number`. Null, and a failure noted, when the window never came.
    Screen* Shoot(int number, const QString& screen, int settleMs = DefaultSettleMs);
    // Names the step under way, before its action: its pictures and those of
    // the modal windows it brings are named after it.
    void BeginStep(int number, const QString& screen);
    // Saves what the display shows of `window` as OUTDIR/name.png.
    void SavePicture(const QWidget& window, const QString& name);

    // Run by a timer from whatever loop is running.
    void CloseUnaskedModal();

    bool WalkToTheDeveloperScreen();
    void PressDeveloperButtons();
    void TurnToThePlayedChart();
    [[noreturn]] void End();

    static constexpr int DefaultSettleMs = 700;
    static constexpr int ShowTimeoutMs = 15'000;
    static constexpr int WalkTimeoutMs = 180'000;

    GameProgram& m_program;
    QTemporaryDir& m_programFolder;
    QDir m_outDir;
    int m_written = 0;
    QStringList m_failures;
    QString m_step;
    QTimer m_modalWatch;
    // The modal window seen at the watch's last tick.
    QPointer<QWidget> m_modalSeen;
};
