// The keyboard and the window frame of every screen, as a desktop player
// meets them: what Enter and Escape do on each window, which boxes each frame
// asks the window manager for, and that a modal window cannot be left
// minimised.
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "tests/frontend/screens/ShownScreensFixture.h"
#include "tests/support/ScreenTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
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

// Where the focus is when the keys come: where the window puts it, where one
// Tab from there takes it, or on a control the player clicked or tabbed to.
enum class Focus { AsOpened, AfterTab, Given };

struct KeysCase {
    const char* Screen;
    Focus When;
    // The control that has the focus then (the one given it, for Given; the
    // window's own class when the window itself has it); empty: none.
    const char* Focused;
    // The button a plain Enter presses; empty: none.
    const char* Enter;
    // Whether a plain Escape closes the window.
    bool EscapeCloses;
    std::function<void(::Screen&)> Prepare = {};
};

void PrintTo(const KeysCase& c, std::ostream* os)
{
    *os << c.Screen << " focus on " << (*c.Focused ? c.Focused : "nothing");
}

// Travel with a trip to make, so its OK can be pressed.
void PickAState(::Screen& travel)
{
    travel.findChild<QListWidget*>(QStringLiteral("lstStates"))->setCurrentRow(45);
}

// Every window, as it opens and after a Tab. Enter presses the focused push
// button or the window's own button where the window has one, and nothing at
// all where it has none.
const KeysCase kKeysCases[] = {
    // OK, and Escape closes.
    {"frmTravel", Focus::AsOpened, "lstStates", "cmdOk", true, PickAState},
    {"frmTravel", Focus::AfterTab, "cmdOk", "cmdOk", true, PickAState},
    {"frmTravel", Focus::Given, "cmdCancel", "cmdCancel", true, PickAState},
    {"frmResearch", Focus::AsOpened, "lstStates", "cmdOk", true},
    {"frmResearch", Focus::AfterTab, "cmdOk", "cmdOk", true},
    {"frmCandidateComparison", Focus::AsOpened, "cmdOk", "cmdOk", true},
    {"frmCandidateComparison", Focus::AfterTab, "cmdOk", "cmdOk", true},
    {"frmSlanderArticle", Focus::AsOpened, "cmdOk", "cmdOk", true},
    {"frmSlanderArticle", Focus::AfterTab, "cmdOk", "cmdOk", true},
    {"frmBusted", Focus::AsOpened, "cmdOk", "cmdOk", true},
    {"frmBusted", Focus::AfterTab, "cmdOk", "cmdOk", true},
    {"frmShowSubScreens", Focus::AsOpened, "cmdBusted", "cmdBusted", true},
    {"frmShowSubScreens", Focus::AfterTab, "cmdCandidateAlternation", "cmdCandidateAlternation", true},
    {"frmPresidentElectCharts", Focus::AsOpened, "optSampleCampaigns", "cmdOk", true},
    {"frmPresidentElectCharts", Focus::AfterTab, "cmdOk", "cmdOk", true},
    // Save or Load, and Escape closes.
    {"frmSaveCampaign", Focus::AsOpened, "optSelection(0)", "cmdSave", true},
    {"frmSaveCampaign", Focus::AfterTab, "cmdSave", "cmdSave", true},
    {"frmSaveCampaign", Focus::Given, "cmdCancel", "cmdCancel", true},
    {"frmLoadCampaign", Focus::AsOpened, "optSelection(0)", "cmdLoad", true},
    {"frmLoadCampaign", Focus::AfterTab, "cmdLoad", "cmdLoad", true},
    {"frmLoadCampaign", Focus::Given, "cmdCancel", "cmdCancel", true},
    // No Enter, and Escape closes.
    {"frmSelectResearchArea", Focus::AsOpened, "frmStateResearch", "", true},
    {"frmSelectResearchArea", Focus::AfterTab, "cmdCandidateComparison", "", true},
    {"frmGameOptions", Focus::AsOpened, "cmdLoadCampaign", "", true},
    {"frmGameOptions", Focus::AfterTab, "cmdSaveCampaign", "", true},
    // Proceed, and no Escape.
    {"frmNationalDebateOpportunity", Focus::AsOpened, "optDemocraticAccept", "cmdProceed", false},
    {"frmNationalDebateOpportunity", Focus::AfterTab, "optRepublicanAccept", "cmdProceed", false},
    {"frmNationalDebateOpportunity", Focus::Given, "cmdCandidateComparison", "cmdCandidateComparison", false},
    // OK, and no Escape.
    {"frmHospitalStay", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmHospitalStay", Focus::AfterTab, "cmdOk", "cmdOk", false},
    {"frmMustFundRaise", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmMustFundRaise", Focus::AfterTab, "cmdOk", "cmdOk", false},
    {"frmDemocratWinsDebate", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmDemocratWinsDebate", Focus::AfterTab, "cmdOk", "cmdOk", false},
    {"frmRepublicanWinsDebate", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmRepublicanWinsDebate", Focus::AfterTab, "cmdOk", "cmdOk", false},
    {"frmElectionNight", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmElectionNight", Focus::AfterTab, "cmdOk", "cmdOk", false},
    {"frmDemocraticCandidateWinsElection", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmDemocraticCandidateWinsElection", Focus::AfterTab, "cmdOk", "cmdOk", false},
    {"frmRepublicanCandidateWinsElection", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmRepublicanCandidateWinsElection", Focus::AfterTab, "cmdOk", "cmdOk", false},
    {"frmNeitherCandidateWinsElection", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmNeitherCandidateWinsElection", Focus::AfterTab, "cmdOk", "cmdOk", false},
    {"frmSenatePicksPresidentElect", Focus::AsOpened, "cmdOk", "cmdOk", false},
    {"frmSenatePicksPresidentElect", Focus::AfterTab, "cmdOk", "cmdOk", false},
    // Neither key.
    {"frmDiscreteOpportunity", Focus::AsOpened, "cmdNo", "", false},
    {"frmDiscreteOpportunity", Focus::AfterTab, "cmdYes", "", false},
    {"frmCandidateAlternation", Focus::AsOpened, "", "", false},
    {"frmCandidateAlternation", Focus::AfterTab, "", "", false},
    {"frmElection", Focus::AsOpened, "", "", false},
    {"frmElection", Focus::AfterTab, "", "", false},
    {"frmSplash", Focus::AsOpened, "", "", false},
    {"frmSplash", Focus::AfterTab, "", "", false},
    {"frmQORTitle", Focus::AsOpened, "lstCampaignLength", "", false},
    {"frmQORTitle", Focus::AfterTab, "cmdBeginCampaign", "", false},
    {"frmCandidateStatus", Focus::AsOpened, "a QComboBox", "", false},
    {"frmCandidateStatus", Focus::AfterTab, "a QLineEdit", "", false},
    {"frmCandidateStatus", Focus::Given, "cmdStartCampaign", "", false},
    {"frmCampaign", Focus::AsOpened, "a frmCampaign", "", false},
    {"frmCampaign", Focus::AfterTab, "cmdCampaign", "", false},
};

// One key as the keyboard sends it, to whatever has the focus: pressed, then
// released a moment later. How a held key repeats: marked as a repeat, or, as
// X sends it and Qt does not always mark it, a release and a press at one
// moment.
enum class Held { No, Marked, ReleasedAtThePress };

struct Press {
    const char* What;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    Held Repeat = Held::No;
};

void SendAt(QWidget& target, QEvent::Type type, const Press& press, quint64 at)
{
    QKeyEvent event(type, press.Key, press.Modifiers, QString(), press.Repeat == Held::Marked);
    event.setTimestamp(at);
    QApplication::sendEvent(&target, &event);
}

void Send(QWidget& target, const Press& press, quint64 at)
{
    if (press.Repeat == Held::ReleasedAtThePress)
        SendAt(target, QEvent::KeyRelease, press, at);
    SendAt(target, QEvent::KeyPress, press, at);
    SendAt(target, QEvent::KeyRelease, press, at + 40);
}

std::string FocusedName()
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return {};
    return focused->objectName().isEmpty() ? std::string("a ") + focused->metaObject()->className()
                                           : focused->objectName().toStdString();
}

class ScreenKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(ScreenKeys, OnlyAPlainFirstPressActsAndOnlyWhereTheWindowDeclaresIt)
{
    const KeysCase& c = GetParam();
    Fixture f;
    Screen& screen = f.Shown(QLatin1String(c.Screen));
    if (c.Prepare)
        c.Prepare(screen);
    // Active as a window manager makes it, which gives the focus as a player
    // finds it.
    QApplication::setActiveWindow(&screen);
    if (c.When == Focus::AfterTab)
        Send(QApplication::focusWidget() ? *QApplication::focusWidget() : screen, {"Tab", Qt::Key_Tab}, 500);
    if (c.When == Focus::Given) {
        auto* control = screen.findChild<QWidget*>(QLatin1String(c.Focused));
        ASSERT_TRUE(control) << c.Focused;
        control->setFocus(Qt::TabFocusReason);
    }
    ASSERT_EQ(FocusedName(), c.Focused);
    QWidget& target = QApplication::focusWidget() ? *QApplication::focusWidget() : screen;

    // The buttons only tell which was pressed: no screen opens, nothing closes.
    QStringList pressed;
    for (QPushButton* button : screen.findChildren<QPushButton*>()) {
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(button, &QAbstractButton::clicked, [&pressed, button] { pressed << button->objectName(); });
    }

    const QStringList enter = *c.Enter ? QStringList{QLatin1String(c.Enter)} : QStringList{};
    const struct {
        Press Key;
        QStringList Pressed;
    } presses[] = {
        {{"Enter", Qt::Key_Return}, enter},
        {{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}, enter},
        {{"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier}, {}},
        {{"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier}, {}},
        {{"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}, {}},
        {{"Enter held down", Qt::Key_Return, Qt::NoModifier, Held::Marked}, {}},
        {{"Enter held down, as X repeats it", Qt::Key_Return, Qt::NoModifier, Held::ReleasedAtThePress}, {}},
        {{"Enter again, a moment after its release", Qt::Key_Return}, enter},
        {{"Escape held down", Qt::Key_Escape, Qt::NoModifier, Held::Marked}, {}},
        {{"Escape held down, as X repeats it", Qt::Key_Escape, Qt::NoModifier, Held::ReleasedAtThePress}, {}},
        {{"Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier}, {}},
    };
    quint64 at = 1000;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.Key.What);
        pressed.clear();
        Send(target, p.Key, at += 1000);
        EXPECT_EQ(pressed, p.Pressed);
        EXPECT_TRUE(f.S.Screens().IsLoaded(QLatin1String(c.Screen)));
    }

    Send(target, {"Escape", Qt::Key_Escape}, at += 1000);
    EXPECT_EQ(f.S.Screens().IsLoaded(QLatin1String(c.Screen)), !c.EscapeCloses);
}

std::string KeysCaseName(const ::testing::TestParamInfo<KeysCase>& info)
{
    const KeysCase& c = info.param;
    switch (c.When) {
    case Focus::AsOpened:
        return std::string(c.Screen) + "AsOpened";
    case Focus::AfterTab:
        return std::string(c.Screen) + "AfterTab";
    case Focus::Given:
        break;
    }
    return std::string(c.Screen) + "On" + c.Focused;
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenKeys, ::testing::ValuesIn(kKeysCases), KeysCaseName);

TEST(ScreenKeysAll, EveryScreenIsInTheKeysTableAsOpenedAndAfterATab)
{
    Fixture f;
    for (const Focus when : {Focus::AsOpened, Focus::AfterTab}) {
        QStringList missing = f.S.Screens().Names();
        for (const KeysCase& c : kKeysCases)
            if (c.When == when)
                missing.removeAll(QLatin1String(c.Screen));
        EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
    }
}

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

// A key released and another pressed can share a millisecond (Escape
// closing a window, Enter on the next one at once): only the same key's
// release at that moment makes a press a held key's repeat.
TEST(ScreenKeysEdges, AnEnterInTheMillisecondAnEscapeWasReleasedStillCounts)
{
    Fixture f;
    Screen& comparison = f.Shown(QStringLiteral("frmCandidateComparison"));
    QApplication::setActiveWindow(&comparison);
    auto* ok = comparison.findChild<QPushButton*>(QStringLiteral("cmdOk"));
    int clicks = 0;
    QObject::disconnect(ok, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(ok, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    QWidget& target = QApplication::focusWidget() ? *QApplication::focusWidget() : comparison;

    SendAt(target, QEvent::KeyRelease, {"Escape", Qt::Key_Escape}, 5000);
    SendAt(target, QEvent::KeyPress, {"Enter", Qt::Key_Return}, 5000);

    EXPECT_EQ(clicks, 1);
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
