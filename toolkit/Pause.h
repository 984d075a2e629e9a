#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// The time source of pauses. Production uses SteadyPauseClock; tests use a
// clock that lets a pause end at once.
class PauseClock {
public:
    virtual ~PauseClock() = default;

    // Milliseconds on a clock that only ever moves forward: it does not wrap at
    // midnight and does not follow changes of the wall-clock time.
    virtual qint64 ElapsedMs() = 0;

    // Lets up to `milliseconds` pass while the program goes on running its
    // event loop (painting, timers). May return early; the pause asks again.
    virtual void Wait(qint64 milliseconds) = 0;
};

// The real clock: QElapsedTimer (monotonic) and a nested event loop ended by a
// precise timer.
class SteadyPauseClock final : public PauseClock {
public:
    SteadyPauseClock();
    qint64 ElapsedMs() override;
    void Wait(qint64 milliseconds) override;

private:
    QElapsedTimer m_elapsed;
};

// Blocking waits of the game (3 s at a week's end, 0.1 s between blinks).
class Pauser {
public:
    explicit Pauser(PauseClock& clock) : m_clock(clock) {}

    // Returns once `milliseconds` have passed on the clock. Meanwhile windows
    // repaint and timers tick, but the player's input is thrown away: mouse,
    // keys, wheel and touch never reach a control, not even after the pause,
    // and every request to close a window (close box, window manager, end of
    // the program, and close() from code) is refused. Switching to another
    // screen during the pause runs no activation.
    void Pause(int milliseconds);

    // True while a pause runs.
    bool Active() const { return m_depth > 0; }

private:
    PauseClock& m_clock;
    int m_depth = 0;
};
