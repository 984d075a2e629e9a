/*
 * Tests a screen's life with probe screens that write each step into Journal. A screen is loaded
 * on first touch, shown without waiting for its activation, and reused while loaded. Closing runs
 * QueryUnload and then Unload, either of which may cancel; otherwise the screen is unregistered at
 * once and deleted later. The registry signals AllScreensClosed only after the last loaded screen
 * has closed and its code has returned.
 */
#include "tests/toolkit/ProbeScreens.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

namespace {

using ScreenLifecycle = ProbeFixture;

TEST_F(ScreenLifecycle, TouchingAControlLoadsTheScreenWithoutShowingIt)
{
    // Load alone creates the screen and runs its load step.
    Screens().Load<MainProbe>().txtCaption->setText(QStringLiteral("touched"));
    Settle();

    ASSERT_TRUE(Screens().IsLoaded<MainProbe>());
    MainProbe& screen = Screens().Load<MainProbe>();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.txtCaption->text(), QStringLiteral("touched"));
    EXPECT_EQ(Journal, QStringList{"MainProbe.Load"});
}

TEST_F(ScreenLifecycle, ShowLoadsFirstReturnsAtOnceAndAgainOnlyBringsForward)
{
    Screens().Show<MainProbe>();
    MainProbe* shown = &Screens().Load<MainProbe>();
    EXPECT_TRUE(shown->isVisible());
    // The load step ran before the window was visible; the activation has not
    // run yet: Show returned at once.
    EXPECT_EQ(Journal, QStringList{"MainProbe.Load"});
    Settle();
    shown->txtCaption->setText(QStringLiteral("kept"));

    Screens().Show<MainProbe>();
    Settle();

    EXPECT_EQ(&Screens().Load<MainProbe>(), shown);
    EXPECT_EQ(shown->txtCaption->text(), QStringLiteral("kept"));
    // The second Show neither loads nor activates again; only the first activation appears.
    EXPECT_EQ(Journal, (QStringList{"MainProbe.Load", "MainProbe.Activate"}));
}

TEST_F(ScreenLifecycle, ClosingUnloadsAndTheNextTouchLoadsDesignTimeContents)
{
    Screens().Show<MainProbe>();
    Settle();
    QPointer<MainProbe> old = &Screens().Load<MainProbe>();
    old->txtCaption->setText(QStringLiteral("changed"));
    old->tmrTick->start();

    // The registry forgets the screen and its timer stops within close itself, but the widget
    // stays until the deferred delete in Settle.
    EXPECT_TRUE(old->close());
    EXPECT_FALSE(Screens().IsLoaded<MainProbe>());
    EXPECT_FALSE(old->isVisible());
    EXPECT_FALSE(old->tmrTick->isActive());
    Settle();
    EXPECT_TRUE(old.isNull());

    MainProbe& fresh = Screens().Load<MainProbe>();
    EXPECT_EQ(fresh.txtCaption->text(), QStringLiteral("design"));
    // A new instance runs a new load step, so it gets the design-time text and not "changed".
    EXPECT_EQ(Journal, (QStringList{"MainProbe.Load", "MainProbe.Activate", "MainProbe.QueryUnload", "MainProbe.Unload",
                                    "MainProbe.Load"}));
}

TEST_F(ScreenLifecycle, RefreshPaintsBeforeReturningAndThePaintStepFollows)
{
    Screens().Show<MainProbe>();
    Settle();
    MainProbe& screen = Screens().Load<MainProbe>();
    const int painted = screen.PaintEvents;
    const int steps = screen.Paints;
    ASSERT_GT(steps, 0) << "the first paint runs the paint step";

    // Refresh paints synchronously, but the paint step runs only once the event loop turns.
    screen.Refresh();
    EXPECT_EQ(screen.PaintEvents, painted + 1);
    Settle();
    EXPECT_EQ(screen.Paints, steps + 1);
}

// Every way a window can be asked to close, with a cancel in each step.
enum class ClosePath { OwnCode, CloseBox, EndOfProgram };
// Which step sets cancel during a close.
enum class CancelIn { Nothing, QueryUnload, Unload };

void CloseBy(ClosePath path, Screen& screen)
{
    switch (path) {
    case ClosePath::OwnCode:
        screen.close();
        break;
    case ClosePath::CloseBox:
        // The window manager's close request takes this road through Qt.
        screen.windowHandle()->close();
        break;
    case ClosePath::EndOfProgram: {
        // quit() asks every window to close and is refused when one cancels;
        // the second call ends the event loop either way.
        QObject guard;
        // quit is refused if the screen cancels; the exit timer belongs to guard, so it ends exec
        // either way, and it is destroyed with guard if it has not fired.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QTimer::singleShot(0, &guard, [] { QCoreApplication::exit(0); });
        QApplication::exec();
        break;
    }
    }
}

class CloseCases : public ProbeFixture, public ::testing::WithParamInterface<std::tuple<ClosePath, CancelIn>> {};

TEST_P(CloseCases, EveryPathRunsTheStepsAndACancelLeavesTheWindowAsItWas)
{
    const auto [path, cancelIn] = GetParam();
    Script<MainProbe>().QueryUnload = [cancelIn](ProbeScreen&, bool& cancel) {
        cancel = cancelIn == CancelIn::QueryUnload;
    };
    Script<MainProbe>().Unload = [cancelIn](ProbeScreen&, bool& cancel) { cancel = cancelIn == CancelIn::Unload; };
    Screens().Show<MainProbe>();
    Settle();
    QPointer<MainProbe> screen = &Screens().Load<MainProbe>();
    screen->txtCaption->setText(QStringLiteral("entered"));
    // Geometry and text are saved to show that a refused close leaves the window as it was.
    const QRect geometry = screen->geometry();
    // The journal is cleared so it holds only the close steps.
    Journal.clear();

    CloseBy(path, *screen);
    // Settle runs the deferred delete, after which the pointer is null.
    Settle();

    if (cancelIn == CancelIn::Nothing) {
        EXPECT_EQ(Journal, (QStringList{"MainProbe.QueryUnload", "MainProbe.Unload"}));
        EXPECT_FALSE(Screens().IsLoaded<MainProbe>());
        EXPECT_TRUE(screen.isNull());
        return;
    }
    // A cancel in QueryUnload stops before Unload; a cancel in Unload comes after both steps have
    // run.
    const QStringList expected = cancelIn == CancelIn::QueryUnload
                                     ? QStringList{"MainProbe.QueryUnload"}
                                     : QStringList{"MainProbe.QueryUnload", "MainProbe.Unload"};
    EXPECT_EQ(Journal, expected);
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(&Screens().Load<MainProbe>(), screen.data());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->geometry(), geometry);
    EXPECT_EQ(screen->txtCaption->text(), QStringLiteral("entered"));
    // Refused once, the next close goes through.
    Script<MainProbe>() = {};
    EXPECT_TRUE(screen->close());
}

std::string CloseCaseName(const ::testing::TestParamInfo<std::tuple<ClosePath, CancelIn>>& info)
{
    static const char* const paths[] = {"OwnCode", "CloseBox", "EndOfProgram"};
    static const char* const cancels[] = {"NoCancel", "CancelInQueryUnload", "CancelInUnload"};
    // The arrays are indexed by enumerator value and so follow the enum order; CloseBox with
    // Unload gives "CloseBoxCancelInUnload".
    return std::string(paths[static_cast<int>(std::get<0>(info.param))]) +
           cancels[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    AllPaths, CloseCases,
    ::testing::Combine(::testing::Values(ClosePath::OwnCode, ClosePath::CloseBox, ClosePath::EndOfProgram),
                       ::testing::Values(CancelIn::Nothing, CancelIn::QueryUnload, CancelIn::Unload)),
    CloseCaseName);

TEST_F(ScreenLifecycle, TheProgramEndsOnceTheLastLoadedScreenHasClosed)
{
    QSignalSpy ended(&Screens(), &ScreenRegistry::AllScreensClosed);
    // A screen that closes itself and opens the next one: the code after the
    // close runs to its end and the program goes on.
    Script<MainProbe>().Activate = [this](ProbeScreen& screen) {
        screen.close();
        screen.Record(QStringLiteral("after close"));
        Screens().Show<SideProbe>();
    };
    Screens().Show<MainProbe>();
    Settle();
    EXPECT_TRUE(Journal.contains(QStringLiteral("MainProbe.after close")));
    EXPECT_EQ(ended.count(), 0);

    // A touched screen counts as open although it is hidden.
    Screens().Load<DialogProbe>();
    Screens().Load<SideProbe>().close();
    Settle();
    EXPECT_EQ(ended.count(), 0);

    Screens().Load<DialogProbe>().close();
    // The signal comes from the event loop, not from within close.
    EXPECT_EQ(ended.count(), 0) << "must wait until the closing code has returned";
    Settle();
    EXPECT_EQ(ended.count(), 1);
}

} // namespace
