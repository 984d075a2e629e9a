// The keyboard and the window frame of every screen, as a desktop player
// meets them: what Enter and Escape do on each window, which boxes each frame
// asks the window manager for, and that a modal window cannot be left
// minimised.
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "tests/frontend/screens/ShownScreensFixture.h"
#include "tests/support/ScreenTestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using Fixture = ShownScreensFixture;

// ---- Enter and Escape, per window ----

struct KeysCase {
    const char* Screen;
    // The control that has the focus when the key comes: a push button, any
    // other control, or none at all (empty).
    const char* Focus;
    // The button Enter presses; empty: none.
    const char* Pressed;
    // Whether Escape closes the window.
    bool EscapeCloses;
    std::function<void(::Screen&)> Prepare = {};
};

void PrintTo(const KeysCase& c, std::ostream* os)
{
    *os << c.Screen << " focus " << (*c.Focus ? c.Focus : "none");
}

const KeysCase kKeysCases[] = {
    // Windows with a Cancel button or a close box: Escape does what they do.
    {"frmTravel", "lstStates", "cmdOk", true,
     [](::Screen& s) { s.findChild<QListWidget*>(QStringLiteral("lstStates"))->setCurrentRow(45); }},
    {"frmTravel", "cmdCancel", "cmdCancel", true},
    {"frmSelectResearchArea", "", "", true},
    {"frmSelectResearchArea", "cmdCandidateComparison", "cmdCandidateComparison", true},
    {"frmResearch", "lstStates", "cmdOk", true},
    {"frmCandidateComparison", "", "cmdOk", true},
    {"frmGameOptions", "", "", true},
    {"frmGameOptions", "cmdQuit", "cmdQuit", true},
    {"frmSaveCampaign", "optSelection(3)", "cmdSave", true},
    {"frmSaveCampaign", "cmdCancel", "cmdCancel", true},
    {"frmLoadCampaign", "optSelection(3)", "cmdLoad", true},
    {"frmSlanderArticle", "", "cmdOk", true},
    {"frmBusted", "", "cmdOk", true},
    {"frmShowSubScreens", "", "cmdOk", true},
    {"frmShowSubScreens", "cmdTravel", "cmdTravel", true},
    {"frmPresidentElectCharts", "optSampleCampaigns", "cmdOk", true},
    // Windows left only by their own buttons or by themselves: Escape does
    // nothing there.
    {"frmNationalDebateOpportunity", "optDemocraticDecline", "cmdProceed", false},
    {"frmNationalDebateOpportunity", "cmdCandidateComparison", "cmdCandidateComparison", false},
    {"frmDiscreteOpportunity", "", "", false},
    {"frmDiscreteOpportunity", "cmdNo", "cmdNo", false},
    {"frmCandidateAlternation", "", "", false},
    {"frmElectionNight", "", "cmdOk", false},
    {"frmElection", "", "", false},
    {"frmHospitalStay", "", "cmdOk", false},
    {"frmDemocraticCandidateWinsElection", "", "cmdOk", false},
    // The main windows: Enter presses the focused button only.
    {"frmCampaign", "", "", false},
    {"frmCampaign", "cmdRest", "cmdRest", false},
    {"frmQORTitle", "cmdPresidentElectChart", "cmdPresidentElectChart", false},
};

class ScreenKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(ScreenKeys, EnterPressesTheFocusedOrDefaultButtonAndEscapeClosesOnlyWhereDeclared)
{
    const KeysCase& c = GetParam();
    Fixture f;
    Screen& screen = f.Shown(QLatin1String(c.Screen));
    if (c.Prepare)
        c.Prepare(screen);
    QWidget* focus = screen.focusWidget();
    if (*c.Focus) {
        focus = screen.findChild<QWidget*>(QLatin1String(c.Focus));
        ASSERT_TRUE(focus) << c.Focus;
        focus->setFocus();
    } else if (focus) {
        focus->clearFocus();
        focus = nullptr;
    }
    // The buttons only tell which was pressed: no screen opens, nothing closes.
    QStringList pressed;
    for (QPushButton* button : screen.findChildren<QPushButton*>()) {
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(button, &QAbstractButton::clicked, [&pressed, button] { pressed << button->objectName(); });
    }
    QWidget* target = focus ? focus : &screen;

    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    // With a modifier Enter is not the dialog's Enter.
    QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
    const QStringList expected =
        *c.Pressed ? QStringList{QLatin1String(c.Pressed), QLatin1String(c.Pressed)} : QStringList{};
    EXPECT_EQ(pressed, expected);

    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_EQ(f.S.Screens().IsLoaded(QLatin1String(c.Screen)), !c.EscapeCloses);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenKeys, ::testing::ValuesIn(kKeysCases),
                         [](const ::testing::TestParamInfo<KeysCase>& info) {
                             return std::string(info.param.Screen) + "Focus" +
                                    (*info.param.Focus
                                         ? QString::fromLatin1(info.param.Focus).remove('(').remove(')').toStdString()
                                         : std::string("None"));
                         });

TEST(ScreenKeysEdges, EnterOnADisabledDefaultPressesNothing)
{
    // Travel opens on the state the candidate is in: no trip to make.
    Fixture f;
    Screen& travel = f.Shown(QStringLiteral("frmTravel"));
    auto* ok = travel.findChild<QPushButton*>(QStringLiteral("cmdOk"));
    ASSERT_FALSE(ok->isEnabled());
    int clicks = 0;
    QObject::disconnect(ok, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(ok, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    QWidget* list = travel.findChild<QWidget*>(QStringLiteral("lstStates"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(f.S.Screens().IsLoaded(QStringLiteral("frmTravel")));
}

// ---- The frame each window asks the window manager for ----

enum Boxes { NoBox = 0, Close = 1, Minimise = 2 };

struct FrameCase {
    const char* Screen;
    Qt::WindowType Type;
    bool TitleBar;
    int Boxes;
};

void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.Screen;
}

const FrameCase kFrameCases[] = {
    {"frmQORTitle", Qt::Window, true, Close | Minimise},
    {"frmCandidateStatus", Qt::Window, true, Close | Minimise},
    {"frmCampaign", Qt::Window, true, Close | Minimise},
    {"frmElection", Qt::Window, true, Close | Minimise},
    {"frmDemocraticCandidateWinsElection", Qt::Window, true, Close | Minimise},
    {"frmRepublicanCandidateWinsElection", Qt::Window, true, Close | Minimise},
    {"frmNeitherCandidateWinsElection", Qt::Window, true, Close | Minimise},
    {"frmSenatePicksPresidentElect", Qt::Window, true, Close | Minimise},
    {"frmPresidentElectCharts", Qt::Window, true, Close | Minimise},
    {"frmTravel", Qt::Dialog, true, Close},
    {"frmSelectResearchArea", Qt::Dialog, true, Close},
    {"frmResearch", Qt::Dialog, true, Close},
    {"frmCandidateComparison", Qt::Dialog, true, Close},
    {"frmGameOptions", Qt::Dialog, true, Close},
    {"frmSaveCampaign", Qt::Dialog, true, Close},
    {"frmLoadCampaign", Qt::Dialog, true, Close},
    {"frmSlanderArticle", Qt::Dialog, true, Close},
    {"frmBusted", Qt::Dialog, true, Close},
    {"frmHospitalStay", Qt::Dialog, true, Close},
    {"frmMustFundRaise", Qt::Dialog, true, Close},
    {"frmDemocratWinsDebate", Qt::Dialog, true, Close},
    {"frmRepublicanWinsDebate", Qt::Dialog, true, Close},
    {"frmElectionNight", Qt::Dialog, true, Close},
    {"frmShowSubScreens", Qt::Dialog, true, Close},
    {"frmDiscreteOpportunity", Qt::Dialog, true, NoBox},
    {"frmNationalDebateOpportunity", Qt::Dialog, true, NoBox},
    {"frmCandidateAlternation", Qt::Dialog, false, NoBox},
};

class ScreenFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ScreenFrames, AskForTheirKindAndTheirBoxesAndNeverAMaximiseBox)
{
    const FrameCase& c = GetParam();
    Fixture f;
    const Screen& screen = f.S.Screens().Load(QLatin1String(c.Screen));
    const Qt::WindowFlags flags = screen.windowFlags();

    EXPECT_EQ(screen.windowType(), c.Type);
    EXPECT_EQ(!flags.testFlag(Qt::FramelessWindowHint), c.TitleBar);
    // Customised, or the window manager is left to add every box it likes.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), (c.Boxes & Close) != 0);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), (c.Boxes & Minimise) != 0);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenFrames, ::testing::ValuesIn(kFrameCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.Screen; });

TEST(ScreenFramesAll, EveryScreenIsInTheFrameTable)
{
    Fixture f;
    QStringList missing = f.S.Screens().Names();
    missing.removeAll(QStringLiteral("frmSplash")); // frameless, a picture of its own
    for (const FrameCase& c : kFrameCases)
        missing.removeAll(QLatin1String(c.Screen));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

// ---- A modal window the window manager minimises comes back ----

struct MinimiseCase {
    const char* Screen;
    bool ComesBack;
};

void PrintTo(const MinimiseCase& c, std::ostream* os)
{
    *os << c.Screen;
}

class ModalMinimise : public ::testing::TestWithParam<MinimiseCase> {};

TEST_P(ModalMinimise, AModalDialogMinimisedByTheWindowManagerComesBack)
{
    const MinimiseCase& c = GetParam();
    Fixture f;
    bool minimisedAfterwards = false;
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        Screen& dialog = f.S.Screens().Load(QLatin1String(c.Screen));
        dialog.setWindowState(dialog.windowState() | Qt::WindowMinimized);
        Settle();
        minimisedAfterwards = dialog.windowState().testFlag(Qt::WindowMinimized);
        stillOpen = dialog.isVisible();
        // Left by its own means, so the modal wait ends.
        dialog.setWindowState(Qt::WindowNoState);
        if (auto* proceed = dialog.findChild<QPushButton*>(QStringLiteral("cmdProceed")))
            proceed->click();
        else if (auto* no = dialog.findChild<QPushButton*>(QStringLiteral("cmdNo")))
            no->click();
        else
            dialog.close();
    });
    f.S.Screens().ShowModal(QLatin1String(c.Screen));
    EXPECT_EQ(minimisedAfterwards, !c.ComesBack);
    EXPECT_TRUE(stillOpen);
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalMinimise,
                         ::testing::Values(MinimiseCase{"frmDiscreteOpportunity", true},
                                           MinimiseCase{"frmNationalDebateOpportunity", true},
                                           MinimiseCase{"frmTravel", true},
                                           // A main window shown modally keeps its minimise box.
                                           MinimiseCase{"frmPresidentElectCharts", false}),
                         [](const ::testing::TestParamInfo<MinimiseCase>& info) { return info.param.Screen; });

} // namespace
