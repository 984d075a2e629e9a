/*
 * Stores the interval a screen asked for but runs the underlying QTimer at no less than
 * MinimumIntervalMs. start(ms) applies the same floor before starting.
 */
#include "toolkit/ScreenTimer.h"

#include "toolkit/Screen.h"

#include <algorithm>

ScreenTimer::ScreenTimer(Screen& screen, int intervalMs, bool running) : QTimer(&screen)
{
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
    if (running) {
        start();
    }
}

void ScreenTimer::setInterval(int intervalMs)
{
    m_askedMs = intervalMs;
    QTimer::setInterval(std::max(intervalMs, MinimumIntervalMs));
}

void ScreenTimer::start(int intervalMs)
{
    setInterval(intervalMs);
    QTimer::start();
}
