#include "frontend/screens/frmQORTitle.h"
#include "frontend/screens/frmSplash.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ScriptedRandomSource.h"
#include "toolkit/ProgramVersion.h"
#include "toolkit/ScreenTimer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class Splash : public ::testing::Test {
protected:
    Splash()
    {
        // The splash is put up through the program's own first-screen path, so every test meets
        // the one the registry loaded, not one it built itself.
        ShowFirstScreen(S.T.Tools);
        Settle();
    }

    ScreenRegistry& Screens() { return S.Screens(); }
    frmSplash& Shown() { return Screens().Load<frmSplash>(); }

    GameOnScreens<ScriptedRandomSource> S;
};

TEST_F(Splash, IsTheFirstScreenAndLeavesTheCampaignLengthToTheTitle)
{
    ASSERT_TRUE(Screens().IsLoaded<frmSplash>());
    EXPECT_TRUE(Shown().isVisible());
    // Zero weeks: the splash sets no campaign length, which is left to the title screen.
    EXPECT_EQ(S.Game.Clock.GetTotalWeeks(), 0);
    EXPECT_EQ(Shown().lblVersion->text(), VersionLine(ProgramVersion()));
    EXPECT_EQ(Shown().lblCopyright->text(), ProgramVersion().LegalCopyright);
}

TEST_F(Splash, OffersNoWayForwardUntilItsFirstTickThenShowsTheButtonAndBothArrows)
{
    frmSplash& s = Shown();
    EXPECT_TRUE(s.tmrDelay->isActive());
    EXPECT_EQ(s.tmrDelay->interval(), 5000);
    for (QWidget* control : {static_cast<QWidget*>(s.cmdStartGame), static_cast<QWidget*>(s.lblArrowGoingRight),
                             static_cast<QWidget*>(s.lblArrowGoingLeft)})
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();

    // Calling the handler stands in for the five-second tick.
    s.tmrDelay_Timer();

    EXPECT_TRUE(s.cmdStartGame->isVisible());
    EXPECT_TRUE(s.lblArrowGoingRight->isVisible());
    EXPECT_TRUE(s.lblArrowGoingLeft->isVisible());
    EXPECT_TRUE(s.tmrDelay->isActive()) << "the timer runs on to move the arrows";
    // After its first tick the same timer runs on at 1 ms to drive the arrows.
    EXPECT_EQ(s.tmrDelay->interval(), 1);
    EXPECT_EQ(frmSplash::Left(s.lblArrowGoingRight), 0) << "the first tick moves nothing";
    // 5950 over 15 is 396.67, which matches the 397 pixels the place test below expects for this
    // arrow.
    EXPECT_EQ(frmSplash::Left(s.lblArrowGoingLeft), 5950);
}

// Measured from the window's inner top left, in pixels of 15 twips.
TEST_F(Splash, TheButtonAndTheArrowsStandAtTheirPlacesInTheWindow)
{
    frmSplash& s = Shown();
    s.tmrDelay_Timer();
    const struct {
        QWidget* control;
        QRect place;
    } rows[] = {
        {s.cmdStartGame, QRect(144, 416, 129, 33)},
        {s.lblArrowGoingRight, QRect(0, 416, 25, 33)},
        {s.lblArrowGoingLeft, QRect(397, 416, 25, 33)},
    };
    for (const auto& row : rows) {
        // mapTo gives each control's top left in the window's own coordinates, so every control is
        // measured from the same origin.
        const QRect place(row.control->mapTo(&s, QPoint(0, 0)), row.control->size());
        EXPECT_EQ(place, row.place) << row.control->objectName().toStdString();
    }
}

TEST_F(Splash, TheTimerItselfOffersTheButton)
{
    frmSplash& s = Shown();
    // The five seconds cut short: what matters is that the ticks arrive.
    s.tmrDelay->setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.cmdStartGame->isVisible(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return frmSplash::Left(s.lblArrowGoingRight) > 0; }, 2000));
}

TEST_F(Splash, TheArrowsRunTowardsTheButtonAndStartAgainBeforeTheyReachIt)
{
    frmSplash& s = Shown();
    s.tmrDelay_Timer();
    for (int tick = 1; tick <= 17; ++tick) {
        s.tmrDelay_Timer();
        SCOPED_TRACE(testing::Message() << "tick " << tick << " after the first");
        // Each tick moves the right arrow 100 rightwards and the left arrow 100 leftwards; for
        // example, tick 17 gives 1700 and 4250.
        EXPECT_EQ(frmSplash::Left(s.lblArrowGoingRight), 100 * tick);
        EXPECT_EQ(frmSplash::Left(s.lblArrowGoingLeft), 5950 - 100 * tick);
        EXPECT_LT(s.lblArrowGoingRight->geometry().right(), s.cmdStartGame->x());
        EXPECT_GT(s.lblArrowGoingLeft->x(), s.cmdStartGame->geometry().right());
    }
    ASSERT_EQ(frmSplash::Left(s.lblArrowGoingRight), 1700);
    ASSERT_EQ(frmSplash::Left(s.lblArrowGoingLeft), 4250);

    // An 18th step would put the right arrow at 1800, that is 120 pixels, and its 25-pixel width
    // would then cover the button's left edge at 144. Both arrows go back to their first places
    // instead.
    s.tmrDelay_Timer();

    EXPECT_EQ(frmSplash::Left(s.lblArrowGoingRight), 0);
    EXPECT_EQ(frmSplash::Left(s.lblArrowGoingLeft), 5950);
    EXPECT_EQ(s.lblArrowGoingRight->x(), 0);
}

// The arrows move up to 60 times a second: opaque, they are copied across on a
// move instead of being repainted with the splash beneath them, and in the
// splash's own colour they show no box around them.
TEST_F(Splash, TheArrowsAreOpaqueInTheSplashsColour)
{
    frmSplash& s = Shown();
    for (QLabel* arrow : {s.lblArrowGoingRight, s.lblArrowGoingLeft}) {
        SCOPED_TRACE(arrow->objectName().toStdString());
        EXPECT_TRUE(arrow->autoFillBackground());
        EXPECT_EQ(arrow->palette().color(QPalette::Window), s.palette().color(QPalette::Window));
    }
}

TEST_F(Splash, StartGameOpensTheTitleAndClosesTheSplashWithoutAQuestion)
{
    // The spy exists before the click; a count of zero shows that closing the splash never left
    // the program without a window.
    QSignalSpy ended(&Screens(), &ScreenRegistry::AllScreensClosed);
    frmSplash& s = Shown();
    s.tmrDelay_Timer();

    QTest::mouseClick(s.cmdStartGame, Qt::LeftButton);
    Settle();

    EXPECT_FALSE(Screens().IsLoaded<frmSplash>());
    ASSERT_TRUE(Screens().IsLoaded<frmQORTitle>());
    EXPECT_TRUE(Screens().Load<frmQORTitle>().isVisible());
    EXPECT_TRUE(S.T.Answerer.Asked.empty());
    EXPECT_EQ(ended.count(), 0);
}

} // namespace
