#pragma once

#include <QTimer>

class Screen;

// A timer of a screen, in milliseconds: connect timeout() to the tick handler.
// Ticks come on the UI thread, also while a modal screen or a pause runs.
// Precise, since coarse timers drift by up to 5% at 500 ms and more.
// setInterval() inside a tick takes effect from that tick on (the count
// restarts). The timer stops as soon as its screen closes.
//
// No tick comes sooner than MinimumIntervalMs after the last: a display shows
// no more than about 60 pictures a second, so faster ticks only burn a core
// repainting what nobody sees. A screen may still ask for less (the splash's
// arrows ask for 1 ms); interval() reports what it asked for, and the ticks
// come at the floor, as they did on desktops whose timers had that resolution.
// Set the interval through ScreenTimer, not through a QTimer pointer.
class ScreenTimer : public QTimer {
    Q_OBJECT

public:
    static constexpr int MinimumIntervalMs = 16;

    // Starts at once when `running`.
    ScreenTimer(Screen& screen, int intervalMs, bool running);

    // The interval asked for.
    int interval() const { return m_askedMs; }
    void setInterval(int intervalMs);
    using QTimer::start;
    void start(int intervalMs);

private:
    int m_askedMs = 0;
};
