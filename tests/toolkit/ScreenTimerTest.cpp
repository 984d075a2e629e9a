/*
 * Checks the timer a loaded MainProbe screen exposes as tmrTick. It keeps ticking after its
 * interval changes inside a tick, and stops at once when the screen closes. An asked interval
 * below ScreenTimer::MinimumIntervalMs is raised to that minimum in the QTimer base, while
 * ScreenTimer::interval() reports what was asked.
 */
#include "tests/toolkit/ProbeScreens.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace {

using ScreenTimers = ProbeFixture;

TEST_F(ScreenTimers, AnIntervalSetInsideATickTakesEffectAndTheTimerRunsOn)
{
    MainProbe& main = Screens().Load<MainProbe>();
    ScreenTimer& timer = *main.tmrTick;
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
    QEventLoop loop;
    // If the timer stops, the loop would otherwise never quit; after five seconds this records a
    // failure and ends the test.
    QTimer::singleShot(5000, &loop, [&loop] {
        ADD_FAILURE() << "timer stopped ticking";
        loop.quit();
    });
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        ++ticks;
        if (ticks == 1) {
            // The change is made from inside a tick, and the timer must still deliver two more.
            timer.setInterval(2);
        }
        if (ticks == 3) {
            loop.quit();
        }
    });

    timer.start();
    loop.exec();

    EXPECT_EQ(ticks, 3);
    // The timer reads back the 2 it was asked for, not the minimum the QTimer base runs at.
    EXPECT_EQ(timer.interval(), 2);
    EXPECT_TRUE(timer.isActive());
}

TEST_F(ScreenTimers, TicksStopTheMomentTheScreenCloses)
{
    MainProbe& main = Screens().Load<MainProbe>();
    int ticks = 0;
    QObject::connect(main.tmrTick, &QTimer::timeout, [&ticks] { ++ticks; });
    main.tmrTick->start();
    ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks > 0; }, 2000));

    main.close();
    // Taken right after close, so that any tick in the wait that follows would show as a
    // difference.
    const int ticksAtClose = ticks;
    EXPECT_FALSE(main.tmrTick->isActive());
    // Several intervals pass with no tick.
    QTest::qWait(4 * ScreenTimer::MinimumIntervalMs);

    EXPECT_EQ(ticks, ticksAtClose);
}

// A screen may ask for ticks faster than a display shows them; they come no
// faster than about 60 a second, while the screen still reads back what it asked.
TEST_F(ScreenTimers, TicksComeNoFasterThanTheDisplayCanShowThem)
{
    MainProbe& main = Screens().Load<MainProbe>();
    ScreenTimer& timer = *main.tmrTick;
    for (const int asked : {0, 1, 10, ScreenTimer::MinimumIntervalMs}) {
        SCOPED_TRACE(asked);
        timer.setInterval(asked);
        EXPECT_EQ(timer.interval(), asked);
        // Reading through the QTimer base shows the interval it really runs at; every asked value
        // up to the minimum, 0 included, becomes the minimum.
        EXPECT_EQ(static_cast<QTimer&>(timer).interval(), ScreenTimer::MinimumIntervalMs);
    }
    timer.setInterval(200);
    EXPECT_EQ(static_cast<QTimer&>(timer).interval(), 200) << "longer intervals are kept";
    timer.start(1);
    EXPECT_EQ(static_cast<QTimer&>(timer).interval(), ScreenTimer::MinimumIntervalMs) << "start(ms) too";

    constexpr int Ticks = 5;
    int ticks = 0;
    QElapsedTimer clock;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start();
    timer.start(1);
    ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= Ticks; }, 5000));
    // The first tick comes one interval after start, so five ticks take at least five minimum
    // intervals; 2 ms are allowed as slack.
    EXPECT_GE(clock.elapsed(), Ticks * ScreenTimer::MinimumIntervalMs - 2) << "after " << ticks << " ticks";
}

} // namespace
