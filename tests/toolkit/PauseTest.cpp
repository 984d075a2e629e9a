/*
 * Tests the toolkit's pause against a scripted clock. T.Clock keeps every wait the pause asks for
 * in Waits, moves Now forward by up to Step per wait, and runs DuringWait inside each wait so a
 * test can inject input, close requests or activations halfway through. The tests expect input,
 * closes and activation steps to be dropped while repaints and timers go on, and the pause to end
 * once its full time has passed. The last test runs the real Pauser on a SteadyPauseClock.
 */
#include "tests/toolkit/ProbeScreens.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class Pauses : public ProbeFixture {
protected:
    MainProbe& ShowMain()
    {
        Screens().Show<MainProbe>();
        // Show leaves the activation step queued, so settling here lets it run before a test arms
        // DuringWait and clears nothing it should not.
        Settle();
        return Screens().Load<MainProbe>();
    }
};

// A click that reaches the event queue, as the window system delivers one.
void PostClick(QWidget* target)
{
    const QPointF at = QRectF(target->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A press reports the left button as held and the release reports none, as a real click
        // does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        // The events are posted, not sent, so they wait in the queue for whichever event loop runs
        // next: the pause's own or the later Settle.
        QCoreApplication::postEvent(
            target, new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier));
    }
}

TEST_F(Pauses, ThePlayersInputDuringAPauseIsThrownAwayNotDelayed)
{
    MainProbe& main = ShowMain();
    // Three kinds of input arrive inside the wait: a synchronous click, typed keys, and a click
    // posted to the queue.
    T.Clock.DuringWait = [&main] {
        QTest::mouseClick(main.cmdAction, Qt::LeftButton);
        QTest::keyClicks(main.txtCaption, QStringLiteral("typed"));
        PostClick(main.cmdAction);
    };

    T.Tools.Pause(3000);
    Settle();

    // Without at least one wait, DuringWait never ran, and a zero click count would prove nothing.
    EXPECT_FALSE(T.Clock.Waits.empty());
    EXPECT_EQ(main.Clicks, 0);
    EXPECT_EQ(main.txtCaption->text(), QStringLiteral("design"));
    // The same click after the pause gets through.
    PostClick(main.cmdAction);
    Settle();
    EXPECT_EQ(main.Clicks, 1);
}

TEST_F(Pauses, WindowsRepaintAndTimersTickDuringAPause)
{
    MainProbe& main = ShowMain();
    const int paintsBefore = main.Paints;
    int ticks = 0;
    // A zero-interval timer fires on every pass of the event loop.
    QTimer everyPass;
    QObject::connect(&everyPass, &QTimer::timeout, [&ticks] { ++ticks; });
    everyPass.start(0);
    T.Clock.Step = 100;
    T.Clock.DuringWait = [&main] { main.update(); };

    T.Tools.Pause(3000);
    // No event loop runs between start and Pause, so every tick read here came from inside the
    // pause.
    const int ticksDuringPause = ticks;
    everyPass.stop();

    EXPECT_GT(ticksDuringPause, 0);
    EXPECT_GT(main.Paints, paintsBefore);
}

struct ClockCase {
    int Milliseconds;
    qint64 Step;
};

class PauseLengths : public Pauses, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(PauseLengths, EndsOnceItsTimeHasPassedHoweverTheClockAdvances)
{
    const auto [milliseconds, step] = GetParam();
    T.Clock.Now = 5000;
    T.Clock.Step = step;

    T.Tools.Pause(milliseconds);

    const qint64 waited = T.Clock.Now - 5000;
    EXPECT_GE(waited, milliseconds);
    // The clock overshoots by less than one step; with step 0 the bound is milliseconds + 1, so
    // the pause must end exactly on time.
    EXPECT_LT(waited, milliseconds + std::max<qint64>(step, 1));
    // Each wait asks for exactly the time still left.
    qint64 left = milliseconds;
    for (const qint64 asked : T.Clock.Waits) {
        EXPECT_EQ(asked, left);
        // A wait advances the clock by the step, or by all it asked for when that is less or when
        // step is 0; for 100 ms in steps of 33, the waits must ask 100, 67, 34 and 1.
        left -= step > 0 ? std::min(asked, step) : asked;
    }
}

// With step 0 one wait covers everything, 1000 divides 3000 evenly, and 7 and 33 leave a short
// last wait.
INSTANTIATE_TEST_SUITE_P(WeekEndAndBlink, PauseLengths,
                         ::testing::Values(ClockCase{3000, 0}, ClockCase{3000, 7}, ClockCase{3000, 1000},
                                           ClockCase{100, 0}, ClockCase{100, 33}));

TEST_F(Pauses, EveryCloseRequestDuringAPauseIsRefused)
{
    MainProbe& main = ShowMain();
    Journal.clear();
    bool closed = true;
    // closed starts true so that a DuringWait that never runs fails the test; the window-handle
    // close, the route a close box takes, is tried only when the widget close is refused.
    T.Clock.DuringWait = [&main, &closed] { closed = main.close() || main.windowHandle()->close(); };

    T.Tools.Pause(100);
    Settle();

    EXPECT_FALSE(closed);
    EXPECT_TRUE(Journal.isEmpty()) << "no close step may run";
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.close()) << "after the pause a close goes through";
}

TEST_F(Pauses, SwitchingWindowsDuringAPauseRunsNoActivation)
{
    MainProbe& main = ShowMain();
    Screens().Show<SideProbe>();
    Settle();
    Journal.clear();
    // The side window was shown and settled first, so its own activation was logged before the
    // journal was cleared.
    T.Clock.DuringWait = [&main] {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main, &activate);
    };

    T.Tools.Pause(100);
    Settle();

    EXPECT_TRUE(Journal.isEmpty());
}

TEST_F(Pauses, TheHourglassShowsOverItsOwnWindowOnly)
{
    MainProbe& main = ShowMain();
    Screens().Show<SideProbe>();
    SideProbe& side = Screens().Load<SideProbe>();

    // Only main gets the wait cursor, and its button inherits it; the line edit keeps its own text
    // cursor.
    main.SetHourglass(true);
    EXPECT_EQ(main.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(main.txtCaption->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(main.cmdAction->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(side.cursor().shape(), Qt::ArrowCursor);

    main.SetHourglass(false);
    EXPECT_EQ(main.cmdAction->cursor().shape(), Qt::ArrowCursor);
}

TEST(SteadyPause, LastsItsTimeOnTheRealClockAndDropsAClickMadeMeanwhile)
{
    QWidget window;
    QPushButton button(QStringLiteral("button"), &window);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    // The click fires 5 ms in, well inside the 20 ms pause.
    QTimer::singleShot(5, Qt::PreciseTimer, &button, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });
    SteadyPauseClock clock;
    Pauser pauser(clock);
    QElapsedTimer measured;
    measured.start();

    pauser.Pause(20);

    EXPECT_GE(measured.elapsed(), 20);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(pauser.Active());
}

} // namespace
