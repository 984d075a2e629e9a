/*
 * Tests the tick timer of a loaded MainProbe screen. It must keep running after its interval
 * changes inside a tick, and it must stop ticking once the screen closes.
 */
#include "tests/frontend/toolkit/ProbeScreens.h"

#include <QEventLoop>
#include <QTimer>

namespace {

using ScreenTimers = ProbeFixture;

TEST_F(ScreenTimers, AnIntervalSetInsideATickTakesEffectAndTheTimerRunsOn)
{
    MainProbe& main = Screens().Load<MainProbe>();
    ScreenTimer& timer = *main.tmrTick;
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
    QEventLoop loop;
    // A five-second guard ends the loop with a failure if the third tick never comes, so a stalled
    // timer cannot hang the test.
    QTimer::singleShot(5000, &loop, [&loop] {
        ADD_FAILURE() << "timer stopped ticking";
        loop.quit();
    });
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        ++ticks;
        if (ticks == 1) {
            // Set on the first tick, so ticks two and three show that the 2 ms interval took hold
            // while the timer kept running.
            timer.setInterval(2);
        }
        if (ticks == 3) {
            loop.quit();
        }
    });

    timer.start();
    loop.exec();

    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer.interval(), 2);
    EXPECT_TRUE(timer.isActive());
}

TEST_F(ScreenTimers, TicksStopTheMomentTheScreenCloses)
{
    MainProbe& main = Screens().Load<MainProbe>();
    int ticks = 0;
    QObject::connect(main.tmrTick, &QTimer::timeout, [&ticks] { ++ticks; });
    main.tmrTick->setInterval(0);
    main.tmrTick->start();
    QCoreApplication::processEvents();
    ASSERT_GT(ticks, 0);

    main.close();
    // Read after close. The two event passes that follow give any queued tick its chance to
    // arrive, and the count must not grow.
    const int ticksAtClose = ticks;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(ticks, ticksAtClose);
}

} // namespace
