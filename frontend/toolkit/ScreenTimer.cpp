/*
 * Parents the timer to its screen, so the timer goes with the screen and Screen's close finds it
 * among its children to stop.
 */
#include "frontend/toolkit/ScreenTimer.h"

#include "frontend/toolkit/Screen.h"

ScreenTimer::ScreenTimer(Screen& screen, int intervalMs, bool running) : QTimer(&screen)
{
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
    if (running) {
        start();
    }
}
