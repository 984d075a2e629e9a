#include "tests/toolkit/ProbeScreens.h"

#include <QGuiApplication>
#include <QScreen>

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

TEST_F(Placement, AScreenOpenAlreadyIsNotMovedAgain)
{
    ProbeScreen& main = ShowMainAt(QRect(FreeArea().topLeft() + QPoint(10, 10), QSize(200, 100)));
    const QPoint where = main.pos();

    Screens().Show<MainProbe>();
    Settle();

    EXPECT_EQ(main.pos(), where);
}

} // namespace
