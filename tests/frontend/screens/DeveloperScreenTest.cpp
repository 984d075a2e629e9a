#include "frontend/screens/frmPresidentElectCharts.h"
#include "frontend/screens/frmQORTitle.h"
#include "frontend/screens/frmShowSubScreens.h"
#include "tests/campaign/screens/CampaignScreenFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/ScreenTestSupport.h"
#include "toolkit/MessageBoxes.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <ostream>

namespace {

const QString DeveloperScreen = QStringLiteral("frmShowSubScreens");

// The windows of one screen the player can see.
int OpenWindowsOf(const QString& screen)
{
    int open = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (QLatin1String(window->metaObject()->className()) == screen && window->isVisible())
            ++open;
    return open;
}

// Shown on its own: not modal, and no window it belongs to, so the screens
// under it stay usable.
void ExpectModelessWithoutOwner(const Screen& screen)
{
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.windowModality(), Qt::NonModal);
    EXPECT_EQ(screen.parentWidget(), nullptr);
    ASSERT_TRUE(screen.windowHandle());
    EXPECT_EQ(screen.windowHandle()->transientParent(), nullptr);
}

QPushButton* ButtonOf(const Screen& screen, const char* name)
{
    return screen.findChild<QPushButton*>(QLatin1String(name));
}

struct DeveloperButtonCase {
    const char* Button;
    const char* Caption;
    const char* Screen;
};

void PrintTo(const DeveloperButtonCase& c, std::ostream* os)
{
    *os << c.Button;
}

// Each button over a game in its first week, with no screen port: whatever a
// screen's load step does to the game, nothing else runs meanwhile.
class DeveloperButton : public ::testing::TestWithParam<DeveloperButtonCase> {
protected:
    DeveloperButton()
    {
        BeginTestCampaignModel(Game);
        S.Screens().Show(DeveloperScreen);
        Settle();
    }

    GameOnScreens<SeededRandomSource> S{20261213u};
    GameState& Game = S.Game;
};

TEST_P(DeveloperButton, HasItsCaptionAndShowsItsScreenModelessWithoutOwnerAsOneWindow)
{
    const DeveloperButtonCase& c = GetParam();
    ScreenRegistry& screens = S.Screens();
    Screen& developer = screens.Load(DeveloperScreen);
    EXPECT_EQ(developer.windowTitle(), QStringLiteral("Show Sub Screens"));
    QPushButton* button = ButtonOf(developer, c.Button);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QLatin1String(c.Caption));

    const QString screen = QLatin1String(c.Screen);
    if (!screens.Names().contains(screen)) {
        // A screen the game does not have: the button cannot be pressed.
        EXPECT_FALSE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(screens.IsLoaded(screen));
        return;
    }

    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Looked at before the event loop runs: some screens act on their first
    // activation (a count, a fade) and close themselves.
    ASSERT_TRUE(screens.IsLoaded(screen));
    Screen& shown = screens.Load(screen);
    ExpectModelessWithoutOwner(shown);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(&screens.Load(screen), &shown) << "a second press loads the screen anew";
    EXPECT_EQ(OpenWindowsOf(screen), 1);
    EXPECT_TRUE(screens.IsLoaded(DeveloperScreen));
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, DeveloperButton,
    ::testing::Values(
        DeveloperButtonCase{"cmdBusted", "&Busted!!!", "frmBusted"},
        DeveloperButtonCase{"cmdCandidateAlternation", "Candidate A&lternation", "frmCandidateAlternation"},
        DeveloperButtonCase{"cmdCandidateComparison", "Candidate Co&mparison", "frmCandidateComparison"},
        DeveloperButtonCase{"cmdDemocratWinsDebate", "&Democrat Wins Debate", "frmDemocratWinsDebate"},
        DeveloperButtonCase{"cmdDemocratWinsElection", "Democrat &Wins Election", "frmDemocraticCandidateWinsElection"},
        DeveloperButtonCase{"cmdDiscreteOpportunity", "Dis&crete Opportunity", "frmDiscreteOpportunity"},
        DeveloperButtonCase{"cmdElection", "&Election", "frmElection"},
        DeveloperButtonCase{"cmdElectionNight", "Election Ni&ght", "frmElectionNight"},
        DeveloperButtonCase{"cmdGameOptions", "&Game Options", "frmGameOptions"},
        DeveloperButtonCase{"cmdHospitalStay", "Hospital Sta&y", "frmHospitalStay"},
        DeveloperButtonCase{"cmdLoadCampaign", "&Load Campaign", "frmLoadCampaign"},
        DeveloperButtonCase{"cmdMustFundRaise", "Must &Fund Raise", "frmMustFundRaise"},
        DeveloperButtonCase{"cmdNationalDebateOpportunity", "&National Debate Opportunity",
                            "frmNationalDebateOpportunity"},
        DeveloperButtonCase{"cmdNeitherCandidateWinsElection", "Ne&ither Candidate Wins Election",
                            "frmNeitherCandidateWinsElection"},
        DeveloperButtonCase{"cmdPresidentElectCharts", "&President-Elect Charts", "frmPresidentElectCharts"},
        DeveloperButtonCase{"cmdRepublicanWinsDebate", "&Republican Wins Debate", "frmRepublicanWinsDebate"},
        DeveloperButtonCase{"cmdRepublicanWinsElection", "Rep&ublican Wins Election",
                            "frmRepublicanCandidateWinsElection"},
        DeveloperButtonCase{"cmdResearch", "Rese&arch", "frmResearch"},
        DeveloperButtonCase{"cmdSaveCampaign", "&Save Campaign", "frmSaveCampaign"},
        DeveloperButtonCase{"cmdSelectResearchArea", "Select Researc&h Area", "frmSelectResearchArea"},
        DeveloperButtonCase{"cmdSlanderArticle", "&Slander Article", "frmSlanderArticle"},
        DeveloperButtonCase{"cmdTravel", "&Travel", "frmTravel"}),
    [](const auto& info) { return std::string(info.param.Button); });

// The developer screen reached as it is in the game: from the campaign
// screen of a running campaign, every screen registered.
class DeveloperScreenInCampaign : public CampaignScreenFixture {
protected:
    DeveloperScreenInCampaign() : CampaignScreenFixture(Registered::AllScreens) {}

    // The campaign begun, then its hidden button pressed from code: nothing
    // shows it to the player.
    Screen& OpenDeveloperScreen()
    {
        StartCampaign();
        Campaign().cmdShowSubScreens->click();
        Settle();
        return Screens().Load(DeveloperScreen);
    }

    void Press(const char* button)
    {
        QPushButton* control = ButtonOf(Screens().Load(DeveloperScreen), button);
        ASSERT_TRUE(control);
        ASSERT_TRUE(control->isEnabled()) << button;
        QTest::mouseClick(control, Qt::LeftButton);
        Settle();
    }

    QSignalSpy Ended{&T.Tools.Screens(), &ScreenRegistry::AllScreensClosed};
};

TEST_F(DeveloperScreenInCampaign, HiddenCampaignButtonOpensItModelessBesideTheCampaignScreen)
{
    Screen& developer = OpenDeveloperScreen();

    // Modeless, yet kept above the campaign screen by the window manager, as
    // every dialog is above the window it opened over.
    EXPECT_EQ(developer.windowModality(), Qt::NonModal);
    ASSERT_TRUE(developer.windowHandle());
    ASSERT_TRUE(Campaign().windowHandle());
    EXPECT_EQ(developer.windowHandle()->transientParent(), Campaign().windowHandle());
    EXPECT_EQ(developer.windowTitle(), QStringLiteral("Show Sub Screens"));
    EXPECT_TRUE(Campaign().isVisible());
    EXPECT_FALSE(Campaign().cmdShowSubScreens->isVisible());

    Campaign().cmdShowSubScreens->click();
    Settle();
    EXPECT_EQ(OpenWindowsOf(DeveloperScreen), 1);
}

TEST_F(DeveloperScreenInCampaign, OkClosesItAloneAndLeavesTheScreensItOpened)
{
    OpenDeveloperScreen();
    // A notice the game shows modally, a debate's winner and the charts.
    const char* const pressed[][2] = {{"cmdHospitalStay", "frmHospitalStay"},
                                      {"cmdRepublicanWinsDebate", "frmRepublicanWinsDebate"},
                                      {"cmdPresidentElectCharts", "frmPresidentElectCharts"}};
    for (const auto& [button, screen] : pressed) {
        Press(button);
        ASSERT_TRUE(Screens().IsLoaded(QLatin1String(screen))) << screen;
    }
    // The campaign screen stays usable beside them.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Campaign().isEnabled());

    QTest::mouseClick(ButtonOf(Screens().Load(DeveloperScreen), "cmdOk"), Qt::LeftButton);
    Settle();

    EXPECT_FALSE(Screens().IsLoaded(DeveloperScreen));
    for (const auto& [button, screen] : pressed) {
        ASSERT_TRUE(Screens().IsLoaded(QLatin1String(screen))) << screen;
        EXPECT_TRUE(Screens().Load(QLatin1String(screen)).isVisible()) << screen;
    }
    ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
    EXPECT_TRUE(Campaign().isVisible());
    EXPECT_EQ(Ended.count(), 0);
}

TEST_F(DeveloperScreenInCampaign, LoadDialogOpenedThereAsksTheLoadOverQuestion)
{
    const QString loadDialog = QStringLiteral("frmLoadCampaign");
    if (!Screens().Names().contains(loadDialog))
        GTEST_SKIP() << "the game has no load dialog yet";

    OpenDeveloperScreen();
    Press("cmdLoadCampaign");
    ASSERT_TRUE(Screens().IsLoaded(loadDialog));
    Screen& dialog = Screens().Load(loadDialog);
    ExpectModelessWithoutOwner(dialog);

    T.Answerer.Expect(MessageAnswer::No);
    QTest::mouseClick(ButtonOf(dialog, "cmdLoad"), Qt::LeftButton);
    Settle();

    ASSERT_EQ(T.Answerer.Asked.size(), 1u);
    const MessageBoxRequest& asked = T.Answerer.Asked[0];
    EXPECT_EQ(asked.Text, QStringLiteral("Load over the Campaign that is taking place?"));
    EXPECT_EQ(asked.Title, QStringLiteral("Load"));
    EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.Preselected, MessageAnswer::Yes);
    // No: the dialog closes and the running campaign goes on untouched.
    EXPECT_FALSE(Screens().IsLoaded(loadDialog));
    EXPECT_FALSE(Game.CampaignLoaded);
    EXPECT_TRUE(Screens().IsLoaded<frmCampaign>());
    EXPECT_EQ(Campaign().windowTitle(), QStringLiteral("QOR: Gen. Smith, Republican"));
}

// Closing a chart opened here shows the title beside the running campaign.
// That campaign goes on, so a load from the title or from here still asks
// before it replaces it.
TEST_F(DeveloperScreenInCampaign, TheTitleShownBesideTheCampaignLeavesTheLoadOverQuestion)
{
    const struct {
        const char* name;
        bool fromTitle; // else from the developer screen
    } rows[] = {{"the title's Load Campaign", true}, {"the developer screen's Load Campaign", false}};
    OpenDeveloperScreen();
    Press("cmdPresidentElectCharts");
    QTest::mouseClick(Screens().Load<frmPresidentElectCharts>().cmdOk, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(Screens().IsLoaded<frmQORTitle>());
    ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
    EXPECT_TRUE(Game.CampaignInProgress);

    for (const auto& row : rows) {
        T.Answerer.Asked.clear();
        T.Answerer.Expect(MessageAnswer::No);
        // Load, and close the dialog should it still be open, so that a
        // load that asks nothing fails here instead of waiting on it.
        const auto load = [](QWidget& dialog) {
            const QPointer<QWidget> open(&dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdLoad")), Qt::LeftButton);
            if (open && open->isVisible())
                open->close();
        };
        ModalSteps steps;
        if (row.fromTitle) {
            steps.When("frmLoadCampaign", load);
            QTest::mouseClick(Screens().Load<frmQORTitle>().cmdLoadCampaign, Qt::LeftButton);
        } else {
            Press("cmdLoadCampaign");
            load(Screens().Load(QStringLiteral("frmLoadCampaign")));
        }
        Settle();

        EXPECT_TRUE(steps.Done()) << row.name;
        ASSERT_EQ(T.Answerer.Asked.size(), 1u) << row.name;
        EXPECT_EQ(T.Answerer.Asked[0].Text, QStringLiteral("Load over the Campaign that is taking place?")) << row.name;
        EXPECT_FALSE(Screens().IsLoaded(QStringLiteral("frmLoadCampaign"))) << row.name;
        EXPECT_FALSE(Game.CampaignLoaded) << row.name;
        EXPECT_TRUE(Screens().IsLoaded<frmCampaign>()) << row.name;
        EXPECT_EQ(Campaign().windowTitle(), QStringLiteral("QOR: Gen. Smith, Republican")) << row.name;
    }
}

} // namespace
