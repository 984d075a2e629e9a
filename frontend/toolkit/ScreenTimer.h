#pragma once

#include <QTimer>

class Screen;

// A timer of a screen, in milliseconds: connect timeout() to the tick handler.
// Ticks come on the UI thread, also while a modal screen or a pause runs.
// Precise, since coarse timers drift by up to 5% at 500 ms and more.
// setInterval() inside a tick takes effect from that tick on (the count
// restarts). The timer stops as soon as its screen closes.
class ScreenTimer : public QTimer {
    Q_OBJECT

public:
    // Starts at once when `running`.
    ScreenTimer(Screen& screen, int intervalMs, bool running);
};
