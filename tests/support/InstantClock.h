#pragma once

#include "toolkit/Pause.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <vector>

// A pause clock for tests: no real time passes. Each Wait runs the test's hook
// (the moment "during the pause"), lets the event loop run once and moves the
// clock on by the time asked, or by at most Step when Step is set.
class InstantClock final : public PauseClock {
public:
    qint64 ElapsedMs() override { return Now; }

    void Wait(qint64 milliseconds) override
    {
        Waits.push_back(milliseconds);
        if (DuringWait) {
            DuringWait();
        }
        QCoreApplication::processEvents();
        Now += Step > 0 ? std::min(milliseconds, Step) : milliseconds;
    }

    qint64 Now = 0;
    qint64 Step = 0;
    std::function<void()> DuringWait;
    std::vector<qint64> Waits;
};
