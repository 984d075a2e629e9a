/*
 * Checks the campaign screens and the notices shown over them. A parameterised smoke test
 * registers every screen, loads each by name and compares its caption and the texts of its named
 * labels, buttons and group boxes with a table. Fixture tests then check the notices' pictures and
 * background colours, and that the hospital and fund-raise notices hold Game.RandomEventShowing
 * while loaded and drop it however they close. They also check that Return closes each notice
 * through whatever has focus, and that the hand-over screen fades its two letters over thirty
 * timer ticks and then unloads itself.
 */
#include "app/AllScreens.h"
#include "tests/campaign/screens/CampaignScreenFixture.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScreenTimer.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>

namespace {

// Every screen of this group, loaded by name from the game's own list of
// screens and shown: its caption and its named controls' texts.
struct ScreenTexts {
    // The name the registry loads, also used as the suffix of the generated test name.
    const char* screen;
    // Compared exactly with windowTitle(); it is empty for frmCampaign because its caption comes
    // from a redraw this test never runs.
    const char* caption;
    // Pairs of object name and expected text. Names such as "lblDayOfWeekTitle(0)" are looked up
    // exactly as written.
    std::vector<std::pair<const char*, const char*>> controls;
};

// Members are built in declaration order, so Ui receives T.Tools after T exists, and Game receives
// Rnd and Ui after both are built. Reordering them would hand half-built objects to the
// constructors.
class CampaignScreensSmoke : public ::testing::TestWithParam<ScreenTexts> {
protected:
    TestToolkit T;
    ScriptedRandomSource Rnd;
    ScreenUiPort Ui{T.Tools};
    GameState Game{Rnd, Ui};
};

TEST_P(CampaignScreensSmoke, LoadsAndShowsWithItsTexts)
{
    const ScreenTexts& expected = GetParam();
    // Every screen is registered against this test's own Game before any is loaded by name.
    RegisterAllScreens(T.Tools, Game);
    // The hand-over screen reads whose week ends; the campaign screen's caption
    // is written by its first redraw, which a smoke test leaves out.
    Game.Clock.SetCandidateTurn(1);
    // Loaded and shown without the registry's activation path, so only what the screen does at
    // load and show is checked.
    Screen& screen = T.Tools.Screens().Load(QString::fromLatin1(expected.screen));
    screen.show();

    EXPECT_EQ(screen.windowTitle(), QString::fromUtf8(expected.caption));
    // Each control must exist, because the ASSERT ends the test at the first missing name. Its
    // text is then compared, with the name added to the failure message.
    for (const auto& [name, text] : expected.controls) {
        auto* control = screen.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        // Controls matching none of the three casts, such as pictures and lines, leave this empty,
        // which is why their expected text is "".
        QString shown;
        // QLabel is tried first, then any QAbstractButton, then QGroupBox, whose title counts as
        // its text.
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            shown = frame->title();
        EXPECT_EQ(shown, QString::fromUtf8(text)) << name;
    }
    // Hidden so the screen does not stay up over the next parameter's run.
    screen.hide();
}

// The generator names each run after its screen, so a failure reads like
// CampaignScreens/CampaignScreensSmoke.LoadsAndShowsWithItsTexts/frmHospitalStay.
INSTANTIATE_TEST_SUITE_P(
    CampaignScreens, CampaignScreensSmoke,
    testing::Values(
        ScreenTexts{"frmCampaign",
                    "",
                    {{"fraCandidateOptions", "Candidate Options"},
                     {"cmdCampaign", "&Campaign"},
                     {"cmdTravel", "&Travel"},
                     {"cmdFundRaise", "&Fund Raise"},
                     {"cmdRest", "&Rest"},
                     {"cmdDebate", "&Debate"},
                     {"cmdPublicService", "&Public Service"},
                     {"cmdResearch", "R&esearch"},
                     {"cmdGameOptions", "&Game Options"},
                     {"cmdShowSubScreens", "Show Sub Screens"},
                     {"fraStatePoliticalSupportComparison", "State Political Support Comparison"},
                     {"lblDemocraticPoliticalSupportComparisonTitle", "Democratic:"},
                     {"lblRepublicanPoliticalSupportComparisonTitle", "Republican:"},
                     {"lblUndecidedPoliticalSupportComparisonTitle", "Undecided:"},
                     {"fraStatePoliticalSupportMap", "State Political Support Map"},
                     {"picStatePoliticalSupportMap", ""},
                     {"picEmptyStateMap", ""},
                     {"fraCandidateStatus", "Candidate Status"},
                     {"linCandidateStatusDividingBorder", ""},
                     {"lblHealthTitle", "Health:"},
                     {"lblTreasuryTitle", "Treasury:"},
                     {"lblUnpopularityTitle", "Unpopularity:"},
                     {"lblUnemploymentTitle", "Unemployment:"},
                     {"lblTaxesTitle", "Taxes:"},
                     {"lblNationalDebtTitle", "National Debt:"},
                     {"lblDrugWarTitle", "Drug War:"},
                     {"lblEducationTitle", "Education:"},
                     {"fraWeeklyJournal", "Weekly Journal"},
                     {"lblDayOfWeekTitle(0)", "Sunday:"},
                     {"lblDayOfWeekTitle(3)", "Wednesday:"},
                     {"lblDayOfWeekTitle(6)", "Saturday:"},
                     {"lblDayOfWeekAction(6)", "Day Action"},
                     {"fraCurrentPollResults", "Current Poll Results"},
                     {"lblDemocraticPollTitle", "Democratic"},
                     {"lblRepublicanPollTitle", "Republican"},
                     {"lblDemocraticElectoralVotesTitle", "Electoral Votes:"},
                     {"lblRepublicanElectoralVotesTitle", "Electoral Votes:"},
                     {"lblDemocraticPopularVotesTitle", "Popular Votes:"},
                     {"lblRepublicanPopularVotesTitle", "Popular Votes:"},
                     {"fraStatePoliticalSupportStatus", "State Political Support Status"},
                     {"lblStateTitle(0)", "Alabama"},
                     {"lblStateTitle(47)", "Washington D.C."},
                     {"lblStateTitle(50)", "Wyoming"},
                     {"lblCandidatesLocation(0)", ">"},
                     {"lblCandidatesLocation(50)", ">"},
                     {"lblDayTitle", "Day:"},
                     {"lblWeekTitle", "Week:"},
                     {"lblOfTitle", "of"}}},
        ScreenTexts{"frmDemocratWinsDebate",
                    "Democrat Wins Debate",
                    {{"picDemocratWinsDebate", ""},
                     {"lblTheDemocraticCandidateHasWonTheDebate", "The Democratic Candidate has won the debate!"},
                     {"cmdOk", "&Ok"}}},
        ScreenTexts{"frmRepublicanWinsDebate",
                    "Republican Wins Debate",
                    {{"picRepublicanWinsDebate", ""},
                     {"lblTheRepublicanCandidateHasWonTheDebate", "The Republican Candidate has won the debate!"},
                     {"cmdOk", "&Ok"}}},
        ScreenTexts{"frmHospitalStay",
                    "Hospital Stay",
                    {{"picHospitalStayImage", ""},
                     {"lblHospitalStay", "Hospital Stay"},
                     {"linHospitalStay", ""},
                     {"lblDescription",
                      "You just can't keep going this way!  You must recover in the hospital today to try to regain "
                      "your health.  Any plans you had for today have obviously been canceled."},
                     {"cmdOk", "&Ok"}}},
        ScreenTexts{"frmMustFundRaise",
                    "Must Fund Raise",
                    {{"picMustFundRaiseImage", ""},
                     {"lblMustFundRaise", "Must Fund Raise"},
                     {"linHospitalStay", ""},
                     {"lblDescription",
                      "You are running out of money!  In order to continue with your campaign, you must fund raise "
                      "today.  Any plans that you had will naturally have to be canceled."},
                     {"cmdOk", "&Ok"}}},
        ScreenTexts{"frmCandidateAlternation",
                    "Candidate Alternation",
                    {{"lblDFadingLetter", "D"},
                     {"lblRFadingLetter", "R"},
                     {"lblCandidateAlternation", "It is the Democratic Candidate's turn."}}}),
    [](const testing::TestParamInfo<ScreenTexts>& info) { return std::string(info.param.screen); });

using Notices = CampaignScreenFixture;

// The pictures are compared by pixel size against their illustrations: 103x78 for both debate
// notices and 104x78 for both event notices.
TEST_F(Notices, PicturesAreTheIllustrationsAtTheirOwnSize)
{
    const struct {
        PictureBox* picture;
        QSize size;
    } cases[] = {{Screens().Load<frmDemocratWinsDebate>().picDemocratWinsDebate, {103, 78}},
                 {Screens().Load<frmRepublicanWinsDebate>().picRepublicanWinsDebate, {103, 78}},
                 {Screens().Load<frmHospitalStay>().picHospitalStayImage, {104, 78}},
                 {Screens().Load<frmMustFundRaise>().picMustFundRaiseImage, {104, 78}}};
    // The object name is printed so a failing size points to its picture.
    for (const auto& c : cases)
        EXPECT_EQ(c.picture->Picture().size(), c.size) << c.picture->objectName().toStdString();
    // rgb() and qRgb both carry full alpha, so only the colour channels can differ.
    EXPECT_EQ(Screens().Load<frmHospitalStay>().palette().color(QPalette::Window).rgb(), qRgb(128, 64, 64));
    EXPECT_EQ(Screens().Load<frmMustFundRaise>().palette().color(QPalette::Window).rgb(), qRgb(0, 64, 0));
}

// Runs four rounds: each of the two event notices, closed by its OK button and then by the close
// box.
TEST_F(Notices, AnEventNoticeHoldsTheRollOffWhileItIsLoadedHoweverItCloses)
{
    // The close method is the outer loop, so each notice is loaded a second time. This shows the
    // flag is set again on every load, not only on the first.
    for (const bool byCloseBox : {false, true}) {
        for (const char* name : {"frmHospitalStay", "frmMustFundRaise"}) {
            SCOPED_TRACE(name);
            // qobject_cast yields null when the loaded screen is not an EventNotice; the ASSERT
            // stops the round there.
            auto* notice = qobject_cast<EventNotice*>(&Screens().Load(QString::fromLatin1(name)));
            ASSERT_NE(notice, nullptr);
            // Loading alone, before show(), has already raised the flag.
            EXPECT_TRUE(Game.RandomEventShowing);
            notice->show();
            // close() goes through the close-box path, while the mouse click goes through cmdOk.
            if (byCloseBox)
                notice->close();
            else
                QTest::mouseClick(notice->cmdOk, Qt::LeftButton);
            // Checked straight after closing and before Settle, so the flag must drop during the
            // close itself, not in some later queued work.
            EXPECT_FALSE(Game.RandomEventShowing);
            // Lets whatever the close left pending finish before the same screen is loaded again.
            Settle();
        }
    }
}

// Enter closes each notice, as it does election night: OK is its default.
TEST_F(Notices, EnterClosesEveryNotice)
{
    // Both debate notices and both event notices are checked, one after another.
    for (const char* name :
         {"frmDemocratWinsDebate", "frmRepublicanWinsDebate", "frmHospitalStay", "frmMustFundRaise"}) {
        SCOPED_TRACE(name);
        // Shown through the registry, then settled so the window is really up before focus is
        // checked.
        Screens().Show(QString::fromLatin1(name));
        Settle();
        Screen& notice = Screens().Load(QString::fromLatin1(name));
        // A key click only reaches a focus widget of an active window, so activation is forced and
        // waited for. A notice with no focus widget stops the test instead of sending the key
        // nowhere.
        QApplication::setActiveWindow(&notice);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&notice));
        ASSERT_NE(notice.focusWidget(), nullptr);

        // Return goes to whatever holds focus, not to cmdOk. The test therefore passes only if OK
        // acts as the default button.
        QTest::keyClick(notice.focusWidget(), Qt::Key_Return);
        Settle();

        // Return must unload the notice, not merely hide it.
        EXPECT_FALSE(Screens().IsLoaded(QString::fromLatin1(name)));
    }
}

// The fade seen tick by tick, for each way the turn can pass.
TEST_F(Notices, TheHandOverFadesOutThenInAndClosesItselfOnTheThirtiethTick)
{
    // The turn chooses the sentence and which letter starts lit. For turn 1 the D starts black and
    // ends red, while the R starts white and ends black; turn 0 mirrors this.
    const struct {
        int turn;
        const char* sentence;
        QRgb dStart, rStart, dEnd, rEnd;
    } cases[] = {
        {1, "It is the Democratic Candidate's turn.", qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0),
         qRgb(0, 0, 0)},
        {0, "It is the Republican Candidate's turn.", qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0),
         qRgb(255, 255, 255)},
    };
    // Reads the letter's WindowText colour from its palette, which is where the fade writes it.
    auto color = [](const QLabel* letter) { return letter->palette().color(QPalette::WindowText).rgb(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        // Set before Load, because the sentence and starting colours are already in place right
        // after loading.
        Game.Clock.SetCandidateTurn(static_cast<std::uint8_t>(c.turn));
        frmCandidateAlternation& fade = Screens().Load<frmCandidateAlternation>();
        EXPECT_EQ(fade.lblCandidateAlternation->text(), c.sentence);
        EXPECT_EQ(color(fade.lblDFadingLetter), c.dStart);
        EXPECT_EQ(color(fade.lblRFadingLetter), c.rStart);
        // The hand-over screen shows a wait cursor and runs its fade timer every 10 ms.
        EXPECT_EQ(fade.cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(fade.tmrLetterFade->interval(), 10);

        // The close box does nothing while the letters fade.
        fade.close();
        EXPECT_TRUE(Screens().IsLoaded<frmCandidateAlternation>());

        // Slots run in connection order. This one is connected after load, so it records the
        // colours each tick has just set, and the 30th entry holds the final colours.
        std::vector<std::pair<QRgb, QRgb>> ticks;
        QObject::connect(fade.tmrLetterFade, &QTimer::timeout, &fade,
                         [&] { ticks.emplace_back(color(fade.lblDFadingLetter), color(fade.lblRFadingLetter)); });
        // The loop ends on Unloaded. The 5-second single shot turns a screen that never closes
        // into a failure rather than a hang, and because it is parented to the loop it cannot fire
        // after the loop is gone.
        QEventLoop loop;
        QObject::connect(&fade, &Screen::Unloaded, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, [&] {
            ADD_FAILURE() << "the hand-over screen did not close itself";
            loop.quit();
        });
        fade.show();
        loop.exec();

        // Exactly thirty ticks run before the screen unloads.
        ASSERT_EQ(ticks.size(), 30U);
        EXPECT_EQ(ticks.back(), std::make_pair(c.dEnd, c.rEnd));
        // Halfway, both letters are black; every tick moves one channel step.
        EXPECT_EQ(ticks[14], std::make_pair(qRgb(0, 0, 0), qRgb(0, 0, 0)));
        // One letter fades across 15 ticks, from 255 to 0 or from 0 to 255, so each step is 255 /
        // 15 = 17. Every recorded value is therefore a multiple of 17. The D uses only red, so its
        // green stays 0, and the R is grey, so its green equals its red.
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const int d = qRed(ticks[i].first), r = qRed(ticks[i].second);
            EXPECT_EQ(d % 17, 0) << "tick " << i + 1;
            EXPECT_EQ(r % 17, 0) << "tick " << i + 1;
            EXPECT_EQ(qGreen(ticks[i].first), 0) << "the D stays red";
            EXPECT_EQ(qGreen(ticks[i].second), r) << "the R stays grey";
        }
        // After settling the screen must be gone, so the second case loads a fresh screen with the
        // other turn.
        Settle();
        EXPECT_FALSE(Screens().IsLoaded<frmCandidateAlternation>());
    }
}

} // namespace
