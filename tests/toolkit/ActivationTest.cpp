/*
 * Probe screens record each Load, Activate, QueryUnload and Unload into the fixture's Journal, and
 * these tests compare that journal against when the registry runs a screen's activation. The owner
 * is activated once when a modal returns, before ShowModal gives control back, and nested modals
 * return in turn. An owner closed meanwhile, or a window under a modal, is never activated. Timers
 * and paints keep running while ShowModal waits. Each test scripts the probes' Activate hooks,
 * then calls Settle so queued events have run before the journal is checked.
 */
#include "tests/toolkit/ProbeScreens.h"

#include <QPointer>
#include <QTimer>

namespace {

class Activation : public ProbeFixture {
protected:
    // MainProbe shown and active, the journal empty.
    void ShowMain()
    {
        Screens().Show<MainProbe>();
        Settle();
        ASSERT_EQ(Screens().ActiveScreen(), &Screens().Load<MainProbe>());
        // Cleared so expectations list only what follows the main screen's own load and first
        // activation.
        Journal.clear();
    }

    // A dialog that never closes would hang the test; this ends it with a failure.
    void FailIfStillOpenAfterFiveSeconds(QObject& guard)
    {
        // The timer is owned by guard, so it is dropped when the test's guard goes out of scope
        // and never fires after a test that finished in time.
        QTimer::singleShot(5000, &guard, [this] {
            ADD_FAILURE() << "modal screen still open";
            if (Screens().IsLoaded<DialogProbe>()) {
                Screens().Load<DialogProbe>().close();
            }
        });
    }
};

TEST_F(Activation, ModalReturnRunsTheOwnersActivationOnceBeforeTheOpenerGoesOn)
{
    ShowMain();
    Script<DialogProbe>().Activate = [](ProbeScreen& dialog) { dialog.CloseSoon(); };

    Screens().ShowModal<DialogProbe>();
    Journal << QStringLiteral("opener goes on");
    // A window manager reports the owner active again only now; that is the
    // same return and must not run the activation again.
    Screens().Load<MainProbe>().activateWindow();
    Settle();

    EXPECT_EQ(Journal, (QStringList{"DialogProbe.Load", "DialogProbe.Activate", "DialogProbe.QueryUnload",
                                    "DialogProbe.Unload", "MainProbe.Activate", "opener goes on"}));
}

TEST_F(Activation, NestedModalsReturnToTheirOwnOpenersInTurn)
{
    ShowMain();
    // The opened flag, captured by value in a mutable lambda, keeps the dialog's second
    // activation, on return from the inner dialog, from opening the inner dialog again.
    Script<DialogProbe>().Activate = [this, opened = false](ProbeScreen& dialog) mutable {
        if (opened) {
            return;
        }
        opened = true;
        Screens().ShowModal<InnerDialogProbe>();
        dialog.Record(QStringLiteral("goes on"));
        dialog.CloseSoon();
    };
    Script<InnerDialogProbe>().Activate = [](ProbeScreen& inner) { inner.CloseSoon(); };

    Screens().ShowModal<DialogProbe>();
    Journal << QStringLiteral("opener goes on");
    Settle();

    EXPECT_EQ(Journal,
              (QStringList{"DialogProbe.Load", "DialogProbe.Activate", "InnerDialogProbe.Load",
                           "InnerDialogProbe.Activate", "InnerDialogProbe.QueryUnload", "InnerDialogProbe.Unload",
                           "DialogProbe.Activate", "DialogProbe.goes on", "DialogProbe.QueryUnload",
                           "DialogProbe.Unload", "MainProbe.Activate", "opener goes on"}));
}

TEST_F(Activation, AModalOpenedByTheOwnersActivationReturnsIntoANestedActivation)
{
    // The turn driver's pattern: the activation itself opens a modal screen.
    int activations = 0;
    Script<MainProbe>().Activate = [this, &activations](ProbeScreen& main) {
        // Only the first activation opens the dialog; the nested activation on its return would
        // otherwise open another.
        if (++activations == 1) {
            Screens().ShowModal<DialogProbe>();
            main.Record(QStringLiteral("first activation goes on"));
        }
    };
    Script<DialogProbe>().Activate = [](ProbeScreen& dialog) { dialog.CloseSoon(); };

    Screens().Show<MainProbe>();
    Settle();

    // The nested MainProbe.Activate comes before the outer activation's line, so the return runs
    // inside ShowModal.
    EXPECT_EQ(Journal, (QStringList{"MainProbe.Load", "MainProbe.Activate", "DialogProbe.Load", "DialogProbe.Activate",
                                    "DialogProbe.QueryUnload", "DialogProbe.Unload", "MainProbe.Activate",
                                    "MainProbe.first activation goes on"}));
}

TEST_F(Activation, TimersTickAndWindowsPaintWhileAModalScreenWaits)
{
    ShowMain();
    MainProbe& main = Screens().Load<MainProbe>();
    const int paintsBefore = main.Paints;
    QObject guard;
    FailIfStillOpenAfterFiveSeconds(guard);
    // The owner's timer closes the dialog on its third tick.
    int ticks = 0;
    // Connected with guard as context, so the handler is dropped with the test even though tmrTick
    // lives on in main.
    QObject::connect(main.tmrTick, &QTimer::timeout, &guard, [this, &ticks] {
        if (++ticks == 3) {
            Screens().Load<DialogProbe>().close();
        }
    });
    main.tmrTick->start();
    // Asks main to repaint while the dialog is up; Paints can only rise if the modal wait still
    // delivers paint events.
    Script<DialogProbe>().Activate = [&main](ProbeScreen&) { main.update(); };

    Screens().ShowModal<DialogProbe>();

    // Reaching this line at all means ShowModal waited through three ticks of the owner's timer.
    EXPECT_EQ(ticks, 3);
    EXPECT_GT(main.Paints, paintsBefore);
}

TEST_F(Activation, AnOwnerClosedDuringTheModalIsNotActivated)
{
    ShowMain();
    QPointer<MainProbe> main = &Screens().Load<MainProbe>();
    Script<DialogProbe>().Activate = [main](ProbeScreen& dialog) {
        main->close();
        dialog.CloseSoon();
    };

    Screens().ShowModal<DialogProbe>();
    Settle();

    EXPECT_FALSE(Journal.contains(QStringLiteral("MainProbe.Activate")));
    EXPECT_FALSE(Screens().IsLoaded<MainProbe>());
}

TEST_F(Activation, ThePlayerSwitchingBetweenWindowsBesideEachOtherActivatesEachOnce)
{
    Screens().Show<MainProbe>();
    Screens().Show<SideProbe>();
    Settle();
    // The platform reports both shows late; only our own first activations count.
    EXPECT_EQ(Journal, (QStringList{"MainProbe.Load", "SideProbe.Load", "MainProbe.Activate", "SideProbe.Activate"}));
    Journal.clear();

    MainProbe& main = Screens().Load<MainProbe>();
    SideProbe& side = Screens().Load<SideProbe>();
    // Activating main twice in a row counts once; then side and main again make three activations
    // for three switches.
    main.activateWindow();
    Settle();
    main.activateWindow();
    Settle();
    side.activateWindow();
    Settle();
    main.activateWindow();
    Settle();

    EXPECT_EQ(Journal, (QStringList{"MainProbe.Activate", "SideProbe.Activate", "MainProbe.Activate"}));
}

TEST_F(Activation, NoWindowUnderAModalScreenIsActivated)
{
    Screens().Show<SideProbe>();
    ShowMain();
    Script<DialogProbe>().Activate = [this](ProbeScreen& dialog) {
        // A WindowActivate sent straight to SideProbe stands for the platform activating a window
        // beneath the dialog.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&Screens().Load<SideProbe>(), &activate);
        Settle();
        dialog.CloseSoon();
    };

    Screens().ShowModal<DialogProbe>();
    Settle();

    EXPECT_FALSE(Journal.contains(QStringLiteral("SideProbe.Activate")));
    EXPECT_EQ(Journal.count(QStringLiteral("MainProbe.Activate")), 1);
}

} // namespace
