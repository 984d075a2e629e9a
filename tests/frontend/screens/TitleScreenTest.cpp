/*
 * Tests the title screen. On load it clears the campaign-in-progress flag and preselects the
 * 18-week row. Begin Campaign writes the selected length into the game clock and opens the
 * candidate status screen. A flag picture alternates on a 200 ms timer. Quitting goes through a
 * scripted yes/no answerer, and the chart button leads to a fresh title. A cancelled load leaves
 * everything as it was. The fixture's Ended spy counts AllScreensClosed, which is how the tests
 * tell whether the program ended.
 */
#include "assets/Pictures.h"
#include "campaign/modCampaignSubRoutines.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateStatus.h"
#include "frontend/CampaignLength.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "frontend/screens/frmQORTitle.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ScriptedRandomSource.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ProgramVersion.h"
#include "toolkit/ScreenTimer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

class TitleScreen : public ::testing::Test {
protected:
    ScreenRegistry& Screens() { return S.Screens(); }

    // Goes through the program's own path to the title, not a bare Load, so the screen is shown as
    // a player meets it.
    frmQORTitle& Open()
    {
        ShowTitleScreen(S.T.Tools);
        Settle();
        return Screens().Load<frmQORTitle>();
    }

    // Clicks a list item as the player does.
    static void ChooseLength(frmQORTitle& title, int row)
    {
        QListWidget* list = title.lstCampaignLength;
        // List items are not widgets, so the click lands on the viewport at the centre of the
        // item's drawn rectangle.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        ASSERT_EQ(list->currentRow(), row);
    }

    GameOnScreens<ScriptedRandomSource> S;
    // Declared after S, so it is built after the registry it watches and destroyed before it.
    QSignalSpy Ended{&S.T.Tools.Screens(), &ScreenRegistry::AllScreensClosed};
};

TEST_F(TitleScreen, LoadsOnThePartialCampaignAndClearsTheCampaignInProgress)
{
    S.Game.CampaignInProgress = true;
    // Loaded without running the event loop, so the flag has not ticked yet.
    frmQORTitle& title = Screens().Load<frmQORTitle>();

    EXPECT_FALSE(S.Game.CampaignInProgress);
    ASSERT_EQ(title.lstCampaignLength->count(), 6);
    const char* const items[] = {"Sample Campaign (4 Weeks)",       "Test Campaign (9 Weeks)",
                                 "Partial Campaign (18 Weeks)",     "Semi-Campaign (36 Weeks)",
                                 "Full-Length Campaign (72 Weeks)", "Tournament Campaign (250 Weeks)"};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(title.lstCampaignLength->item(row)->text(), QLatin1String(items[row]));
    EXPECT_EQ(title.lstCampaignLength->currentRow(), 2);
    EXPECT_FALSE(title.imgAlternateFlagImage->isHidden());
    const VersionInfo version = ProgramVersion();
    EXPECT_EQ(title.lblCredits->text(), version.CompanyName + QStringLiteral("          ") + VersionLine(version) +
                                            QStringLiteral("          ") + version.LegalCopyright);
}

// One way of leaving the list before Begin Campaign, with the total weeks expected afterwards.
struct LengthCase {
    const char* Name;
    int Row; // -1: nothing selected; -2: the list as it opens; -3: its item Ctrl+clicked off
    int TotalWeeks;
};

class BeginCampaign : public TitleScreen, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(BeginCampaign, StoresTheChosenWeeksAndOpensTheSetUpScreenWithoutAQuestion)
{
    const LengthCase& c = GetParam();
    // Seven weeks matches no row, so the cases that expect 7 show that the clock was left
    // untouched.
    S.Game.Clock.SetTotalWeeks(7);
    frmQORTitle& title = Open();
    if (c.Row >= 0)
        ChooseLength(title, c.Row);
    else if (c.Row == -1)
        title.lstCampaignLength->setCurrentRow(-1);
    else if (c.Row == -3) {
        // The player's Ctrl+click takes the selection off the item and leaves
        // it the current one.
        QListWidget* list = title.lstCampaignLength;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(2)).center());
        ASSERT_TRUE(list->selectedItems().isEmpty());
        // Row 2 is still current but not selected. Its case expects 7, not 18, so Begin reads the
        // selection, not the current row.
        ASSERT_EQ(list->currentRow(), 2);
    }

    QTest::mouseClick(title.cmdBeginCampaign, Qt::LeftButton);
    Settle();

    EXPECT_EQ(S.Game.Clock.GetTotalWeeks(), c.TotalWeeks);
    EXPECT_FALSE(Screens().IsLoaded<frmQORTitle>());
    ASSERT_TRUE(Screens().IsLoaded<frmCandidateStatus>());
    EXPECT_TRUE(Screens().Load<frmCandidateStatus>().isVisible());
    EXPECT_TRUE(S.T.Answerer.Asked.empty());
    EXPECT_EQ(Ended.count(), 0);
}

// Cases are named by their Name field; -2 does nothing and so keeps the preselected 18 weeks.
INSTANTIATE_TEST_SUITE_P(EachLength, BeginCampaign,
                         ::testing::Values(LengthCase{"Sample", 0, 4}, LengthCase{"Test", 1, 9},
                                           LengthCase{"Partial", 2, 18}, LengthCase{"Semi", 3, 36},
                                           LengthCase{"FullLength", 4, 72}, LengthCase{"Tournament", 5, 250},
                                           LengthCase{"AsItOpens", -2, 18}, LengthCase{"NoneSelectedKeeps", -1, 7},
                                           LengthCase{"DeselectedByCtrlClickKeeps", -3, 7}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The second frame is taller than the first; below the first one's bottom
// edge both frames show the same, so nothing there blinks.
TEST_F(TitleScreen, NothingBelowTheFirstFrameBlinks)
{
    frmQORTitle& title = Open();
    // Stopped so that a tick cannot swap the frames between the two grabs.
    title.tmrFlag->stop();
    QWidget* second = title.imgAlternateFlagImage;
    // The strip runs from 400 pixels down to the second frame's bottom, in its own coordinates,
    // and is then moved by its position into the window's.
    const QRect foot(0, 400, second->width(), second->height() - 400);
    // An empty strip would make both grabs equal and pass for nothing.
    ASSERT_GT(foot.height(), 0);

    second->show();
    const QImage withSecond = title.grab(foot.translated(second->pos())).toImage();
    second->hide();
    const QImage withFirst = title.grab(foot.translated(second->pos())).toImage();

    EXPECT_EQ(withFirst, withSecond);
}

TEST_F(TitleScreen, TheFlagFramesAlternateFromTheSecondFrameShown)
{
    // Loaded but not yet shown: the timer is already running from the load.
    frmQORTitle& title = Screens().Load<frmQORTitle>();
    EXPECT_TRUE(title.tmrFlag->isActive());
    EXPECT_EQ(title.tmrFlag->interval(), 200);
    // Ticked by hand below, so no real tick comes in between.
    title.tmrFlag->stop();
    Screens().Show<frmQORTitle>();
    Settle();
    const QRect place = title.imgAlternateFlagImage->geometry();
    EXPECT_EQ(place.topLeft(), QPoint(0, 0));
    EXPECT_EQ(title.imgAlternateFlagImage->Picture().size(), QSize(640, 468));

    // The second frame starts out shown, so the first tick hides it and the ticks alternate from
    // there.
    for (const bool shown : {false, true, false, true}) {
        title.tmrFlag_Timer();
        EXPECT_EQ(title.imgAlternateFlagImage->isVisible(), shown);
        EXPECT_EQ(title.imgAlternateFlagImage->geometry(), place) << "the frames do not move the menu";
    }
    // Where the frames differ, the window shows the first frame while the
    // second is hidden, and the second while it is shown.
    const QImage frame1 = QImage(QString::fromLatin1(Pictures::TitleFlagFrame1)).convertToFormat(QImage::Format_RGB32);
    const QImage frame2 = QImage(QString::fromLatin1(Pictures::TitleFlagFrame2)).convertToFormat(QImage::Format_RGB32);
    QPoint differs(-1, -1);
    // Every seventh pixel in each direction is sampled, and the search stops at the first pixel
    // where the two frames differ.
    for (int y = 0; y < frame1.height() && differs.x() < 0; y += 7)
        for (int x = 0; x < frame1.width() && differs.x() < 0; x += 7)
            if (frame1.pixel(x, y) != frame2.pixel(x, y))
                differs = QPoint(x, y);
    ASSERT_GE(differs.x(), 0);
    ASSERT_TRUE(title.imgAlternateFlagImage->isVisible());
    // The frame sits at 0,0 as checked above, so the same point is looked up in the window grab
    // and in each picture.
    EXPECT_EQ(title.grab().toImage().pixel(differs), frame2.pixel(differs));
    title.tmrFlag_Timer();
    EXPECT_EQ(title.grab().toImage().pixel(differs), frame1.pixel(differs));

    // And the timer drives it.
    title.tmrFlag->start();
    // The second frame is hidden after the last hand tick, so its becoming visible shows that a
    // real tick arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return title.imgAlternateFlagImage->isVisible(); }, 2000));
}

struct QuitCase {
    const char* Name;
    // Closes the title in one of the two ways a player can.
    std::function<void(frmQORTitle&)> Close;
};

class QuitRule : public TitleScreen, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitRule, NoKeepsTheTitleAsItWasAndYesEndsTheProgram)
{
    frmQORTitle& title = Open();
    ChooseLength(title, 4);

    // Each answer is queued before the close that asks for it.
    S.T.Answerer.Expect(MessageAnswer::No);
    GetParam().Close(title);
    Settle();

    ASSERT_EQ(S.T.Answerer.Asked.size(), 1U);
    const MessageBoxRequest& asked = S.T.Answerer.Asked[0];
    EXPECT_EQ(asked.Text, QStringLiteral("Are you sure you want to quit QOR?"));
    EXPECT_EQ(asked.Title, QStringLiteral("QUIT QOR"));
    EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.Preselected, MessageAnswer::No);
    ASSERT_TRUE(Screens().IsLoaded<frmQORTitle>());
    EXPECT_EQ(&Screens().Load<frmQORTitle>(), &title);
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(title.lstCampaignLength->currentRow(), 4);
    // After No the animation still runs and the chosen row is kept.
    EXPECT_TRUE(title.tmrFlag->isActive());
    EXPECT_EQ(Ended.count(), 0);

    S.T.Answerer.Expect(MessageAnswer::Yes);
    GetParam().Close(title);
    Settle();

    EXPECT_EQ(S.T.Answerer.Asked.size(), 2U);
    EXPECT_FALSE(Screens().IsLoaded<frmQORTitle>());
    // Yes closes the title, and with no window left the registry reports the end once.
    EXPECT_EQ(Ended.count(), 1) << "the title was the last window";
}

INSTANTIATE_TEST_SUITE_P(ButtonOrCloseBox, QuitRule,
                         ::testing::Values(QuitCase{"QuitButton",
                                                    [](frmQORTitle& title) {
                                                        QTest::mouseClick(title.cmdQuit, Qt::LeftButton);
                                                    }},
                                           QuitCase{"CloseBox", [](frmQORTitle& title) { title.close(); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TitleScreen, YesKeepsTheProgramRunningWhileAnotherWindowIsOpen)
{
    // A second window stays open, so closing the title after Yes must not end the program.
    Screens().Show<frmPresidentElectCharts>();
    frmQORTitle& title = Open();
    S.T.Answerer.Expect(MessageAnswer::Yes);

    QTest::mouseClick(title.cmdQuit, Qt::LeftButton);
    Settle();

    EXPECT_FALSE(Screens().IsLoaded<frmQORTitle>());
    EXPECT_EQ(Ended.count(), 0);
    Screens().Load<frmPresidentElectCharts>().hide();
}

TEST_F(TitleScreen, TheChartButtonLeavesWithoutAQuestionAndTheChartLeadsBackToAFreshTitle)
{
    frmQORTitle& title = Open();
    ChooseLength(title, 5);

    QTest::mouseClick(title.cmdPresidentElectChart, Qt::LeftButton);
    Settle();

    EXPECT_FALSE(Screens().IsLoaded<frmQORTitle>());
    ASSERT_TRUE(Screens().IsLoaded<frmPresidentElectCharts>());
    EXPECT_TRUE(S.T.Answerer.Asked.empty());

    // Set again here so the title that follows can be seen to clear it.
    S.Game.CampaignInProgress = true;
    QTest::mouseClick(Screens().Load<frmPresidentElectCharts>().cmdOk, Qt::LeftButton);
    Settle();

    EXPECT_FALSE(Screens().IsLoaded<frmPresidentElectCharts>());
    ASSERT_TRUE(Screens().IsLoaded<frmQORTitle>());
    frmQORTitle& again = Screens().Load<frmQORTitle>();
    EXPECT_TRUE(again.isVisible());
    // Row 2, not the 5 chosen before, shows that this is a newly loaded title.
    EXPECT_EQ(again.lstCampaignLength->currentRow(), 2);
    EXPECT_FALSE(S.Game.CampaignInProgress);
    EXPECT_EQ(Ended.count(), 0);
    EXPECT_TRUE(S.T.Answerer.Asked.empty());
}

TEST_F(TitleScreen, ACancelledLoadLeavesTheTitleOpenAndAsksNothing)
{
    frmQORTitle& title = Open();
    ASSERT_TRUE(title.cmdLoadCampaign->isEnabled());
    ChooseLength(title, 1);
    ModalSteps steps;
    // Closes the load dialog as soon as it appears modally; Done then confirms that the step ran.
    steps.When("frmLoadCampaign", [](QWidget& dialog) { dialog.close(); });

    QTest::mouseClick(title.cmdLoadCampaign, Qt::LeftButton);
    Settle();

    EXPECT_TRUE(steps.Done());
    ASSERT_TRUE(Screens().IsLoaded<frmQORTitle>());
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(title.lstCampaignLength->currentRow(), 1);
    EXPECT_FALSE(Screens().IsLoaded<frmCampaign>());
    // No campaign was loaded and no campaign screen opened.
    EXPECT_FALSE(S.Game.CampaignLoaded);
    EXPECT_TRUE(S.T.Answerer.Asked.empty());
}

} // namespace
