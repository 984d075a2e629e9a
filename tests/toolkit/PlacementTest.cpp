#include "tests/toolkit/ProbeScreens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <string>

namespace {

std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class Placement : public ProbeFixture {
protected:
    static QRect FreeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // MainProbe shown at a given size and place, active.
    ProbeScreen& ShowMainAt(const QRect& geometry)
    {
        ProbeScreen& main = Screens().Load<MainProbe>();
        main.setFixedSize(geometry.size());
        Screens().Show<MainProbe>();
        Settle();
        main.move(geometry.topLeft());
        Settle();
        return main;
    }

    static QWindow* TransientParentOf(ProbeScreen& screen)
    {
        return screen.windowHandle() ? screen.windowHandle()->transientParent() : nullptr;
    }

    static void ExpectCentredOver(const QWidget& window, QPoint centre, const char* what)
    {
        // The frame the window system adds after the show moves the centre by
        // a pixel or two.
        const QPoint off = window.frameGeometry().center() - centre;
        EXPECT_LE(std::abs(off.x()), 3) << what << " " << Text(window.frameGeometry());
        EXPECT_LE(std::abs(off.y()), 3) << what << " " << Text(window.frameGeometry());
    }
};

TEST_F(Placement, AScreenWithNoOwnerOpensCentredOnTheDisplay)
{
    ProbeScreen& main = Screens().Load<MainProbe>();
    main.setFixedSize(200, 120);

    Screens().Show<MainProbe>();
    Settle();

    ExpectCentredOver(main, FreeArea().center(), "first screen");
}

TEST_F(Placement, ModalAndModelessScreensOpenCentredOverTheActiveScreen)
{
    const QRect free = FreeArea();
    ProbeScreen& main = ShowMainAt(QRect(free.topLeft() + QPoint(20, 30), QSize(400, 300)));
    const QPoint ownerCentre = main.frameGeometry().center();

    QPoint modalCentre;
    Script<DialogProbe>().Load = [](ProbeScreen& dialog) { dialog.setFixedSize(160, 90); };
    Script<DialogProbe>().Activate = [&](ProbeScreen& dialog) {
        modalCentre = dialog.frameGeometry().center();
        dialog.CloseSoon();
    };
    Screens().ShowModal<DialogProbe>();
    Settle();
    EXPECT_LE((modalCentre - ownerCentre).manhattanLength(), 6) << modalCentre.x() << "," << modalCentre.y();

    Screens().Load<SideProbe>().setFixedSize(100, 80);
    Screens().Show<SideProbe>();
    Settle();
    ExpectCentredOver(Screens().Load<SideProbe>(), ownerCentre, "modeless screen");
}

TEST_F(Placement, AScreenStaysOnTheDisplayWhenItsOwnerIsAtTheEdge)
{
    const QRect free = FreeArea();
    ShowMainAt(QRect(free.topLeft(), QSize(60, 40)));
    ProbeScreen& side = Screens().Load<SideProbe>();
    side.setFixedSize(300, 200);

    Screens().Show<SideProbe>();
    Settle();

    EXPECT_TRUE(free.contains(side.frameGeometry())) << Text(side.frameGeometry());
}

// A dialog shown modeless stays above the window it opened over; a main
// window shown over another stands on its own, so the window manager lets
// either come to the front.
TEST_F(Placement, AModelessDialogStaysAboveItsOwnerAndAMainWindowStandsAlone)
{
    ProbeScreen& main = ShowMainAt(QRect(FreeArea().topLeft() + QPoint(20, 30), QSize(300, 200)));
    Script<DialogProbe>().Frame = WindowFrame::Dialog;

    Screens().Show<DialogProbe>();
    Screens().Show<SideProbe>();
    Settle();

    EXPECT_EQ(TransientParentOf(Screens().Load<DialogProbe>()), main.windowHandle());
    EXPECT_EQ(TransientParentOf(Screens().Load<SideProbe>()), nullptr);
}

// A window that opened over another and closes passes its owner on: the next
// window, even one shown in the same breath (a menu that closes and opens a
// window beside its owner), opens over that owner and stays above it, through
// a chain of closed windows too.
TEST_F(Placement, AClosedWindowsOwnerIsTheOwnerOfTheNextWindow)
{
    const struct {
        const char* What;
        bool InnerClosesFirst;
    } cases[] = {{"the window over the owner closes", false}, {"both windows over the owner close", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ProbeScreen& main = ShowMainAt(QRect(FreeArea().topLeft() + QPoint(20, 30), QSize(400, 300)));
        for (ProbeScript* script : {&Script<SideProbe>(), &Script<DialogProbe>(), &Script<InnerDialogProbe>()}) {
            script->Frame = WindowFrame::Dialog;
        }
        Screens().Show<SideProbe>();
        Settle();
        ProbeScreen& side = Screens().Load<SideProbe>();
        ASSERT_EQ(Screens().ActiveScreen(), &side);
        if (c.InnerClosesFirst) {
            // One more over the side window, which closes after it.
            Screens().Show<InnerDialogProbe>();
            Settle();
            ASSERT_EQ(TransientParentOf(Screens().Load<InnerDialogProbe>()), side.windowHandle());
            side.close();
            Screens().Load<InnerDialogProbe>().close();
        } else {
            side.close();
        }
        Screens().Show<DialogProbe>();

        ProbeScreen& next = Screens().Load<DialogProbe>();
        EXPECT_EQ(TransientParentOf(next), main.windowHandle());
        Settle();
        ExpectCentredOver(next, main.frameGeometry().center(), "next window");
        next.close();
        main.close();
        Settle();
    }
}

TEST_F(Placement, AScreenOpenAlreadyIsNotMovedAgain)
{
    ProbeScreen& main = ShowMainAt(QRect(FreeArea().topLeft() + QPoint(10, 10), QSize(200, 100)));
    const QPoint where = main.pos();

    Screens().Show<MainProbe>();
    Settle();

    EXPECT_EQ(main.pos(), where);
}

} // namespace
