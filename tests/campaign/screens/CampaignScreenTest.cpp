/*
 * Tests of the campaign screen built on CampaignScreenFixture. Each test starts a 4-week campaign
 * and scripts in Rnd every random draw the action under test will make. It then clicks buttons,
 * presses keys or closes the window, and checks labels, map pixels, the clock and the current
 * candidate's money and health. T.Answerer answers message boxes and records the questions asked.
 * T.Clock records each pause, and its DuringWait hook lets a test look at the screen in the middle
 * of a pause. Modal notices are closed by a NoticeCloser, which records their captions. The
 * fixture's destructor fails any test that leaves a scripted draw unused.
 */
#include "campaign/CampaignConstants.h"
#include "campaign/screens/ScreenLook.h"
#include "model/PartyColors.h"
#include "model/modStateColorFill.h"
#include "tests/campaign/screens/CampaignScreenFixture.h"
#include "tests/support/KeyboardFocus.h"
#include "toolkit/CaptionLabel.h"
#include "toolkit/PictureBox.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// Values of the clock's candidate turn, as compared with GetCandidateTurn and passed to SetClock.
constexpr int Democrat = 0, Republican = 1;

// A state title's party colour is carried in its WindowText palette role, so this is what the
// tests compare.
QRgb TextColor(const QLabel& label)
{
    return label.palette().color(QPalette::WindowText).rgb();
}

// Reads the pixel at the state's first fill seed and strips alpha with RGB_MASK. Callers mask the
// expected colour the same way, so only red, green and blue are compared.
QRgb SeedPixel(const PictureBox& box, int state)
{
    const StateFillSeed& seed = StateFillSeeds[static_cast<std::size_t>(state)].Seeds[0];
    return box.Picture().pixel(seed.X, seed.Y) & RGB_MASK;
}

// Journal lines are padded with spaces to LastDayActionWidth, so an expected text is padded the
// same way before comparing.
QString JournalText(const QString& text)
{
    return text.leftJustified(LastDayActionWidth);
}

// The eight action buttons, checked together for being disabled during the end-of-week pause.
std::vector<QPushButton*> ActionButtons(frmCampaign& f)
{
    return {f.cmdCampaign, f.cmdTravel,        f.cmdFundRaise, f.cmdRest,
            f.cmdDebate,   f.cmdPublicService, f.cmdResearch,  f.cmdGameOptions};
}

using CampaignScreen = CampaignScreenFixture;

TEST_F(CampaignScreen, FirstActivationShowsTheRepublicansFirstSunday)
{
    StartCampaign();
    frmCampaign& f = Campaign();

    EXPECT_EQ(Game.CurrentCandidate, &Game.RepublicanCandidate);
    EXPECT_TRUE(Game.CampaignInProgress);
    EXPECT_EQ(f.windowTitle(), "QOR: Gen. Smith, Republican");
    EXPECT_EQ(f.lblDayOfWeek->text(), QStringLiteral("Sunday").leftJustified(DayOfWeekNameWidth));
    EXPECT_EQ(f.lblWeekNumber->text(), "1");
    EXPECT_EQ(f.lblTotalWeeks->text(), "4");
    // Both candidates reside in Washington D.C., so it is the only state marked with '>'.
    for (int i = 0; i < StateCount; ++i)
        EXPECT_EQ(f.lblCandidatesLocation[i]->text(), i == WashingtonDC ? ">" : "") << "state " << i;
    for (QLabel* line : f.lblDayOfWeekAction)
        EXPECT_EQ(line->text(), "");

    EXPECT_EQ(f.lblDemocraticElectoralVotes->text(), "31");
    EXPECT_EQ(f.lblRepublicanElectoralVotes->text(), "31");
    EXPECT_EQ(f.lblDemocraticPopularVotes->text(), "5,588,380");
    EXPECT_EQ(f.lblRepublicanPopularVotes->text(), "5,415,770");
    EXPECT_EQ(f.lblDemocraticPoliticalSupportComparisonGraph->text(), "===");
    EXPECT_EQ(f.lblRepublicanPoliticalSupportComparisonGraph->text(), "===");
    EXPECT_EQ(f.lblUndecidedPoliticalSupportComparisonGraph->text(), QString(45, '='));
    EXPECT_EQ(f.lblDemocraticPoliticalSupportComparisonPercentage->text(), "5%");
    EXPECT_EQ(f.lblRepublicanPoliticalSupportComparisonPercentage->text(), "5%");
    EXPECT_EQ(f.lblUndecidedPoliticalSupportComparisonPercentage->text(), "88%");

    EXPECT_EQ(f.lblHealthValue->text(), "500");
    EXPECT_EQ(f.lblHealthDescription->text(), "Optimal");
    EXPECT_EQ(f.lblTreasury->text(), "$5,000,000");
    EXPECT_EQ(f.lblUnpopularity->text(), "12%");
    EXPECT_EQ(f.lblUnemployment->text(), "3");
    EXPECT_EQ(f.lblTaxes->text(), "9");
    EXPECT_EQ(f.lblEducation->text(), "6");

    // A Democratic stronghold, a Republican one and an undecided state, on
    // the map and in the list; the blank copy stays blank.
    const struct {
        int state;
        QRgb fill, title;
    } states[] = {{16, DemocraticFillColor, DemocraticLabelColor},
                  {9, RepublicanFillColor, RepublicanLabelColor},
                  {WashingtonDC, UndecidedFillColor, UndecidedLabelColor}};
    for (const auto& s : states) {
        EXPECT_EQ(SeedPixel(*f.picStatePoliticalSupportMap, s.state), s.fill & RGB_MASK) << "state " << s.state;
        EXPECT_EQ(SeedPixel(*f.picEmptyStateMap, s.state), qRgb(0, 0, 0) & RGB_MASK) << "state " << s.state;
        EXPECT_EQ(TextColor(*f.lblStateTitle[s.state]), s.title) << "state " << s.state;
    }
    EXPECT_EQ(f.lblStateTitle[WashingtonDC]->text(), "Washington D.C.");
    EXPECT_EQ(f.picStatePoliticalSupportMap->Scale(), 2);
    EXPECT_FALSE(f.picEmptyStateMap->isVisible());
    EXPECT_FALSE(f.cmdShowSubScreens->isVisible());
    EXPECT_EQ(f.palette().color(QPalette::Window).rgb(), qRgb(0, 0, 64));
    EXPECT_LE(f.width(), 1280);
    // With its title bar, it fits a 1366 x 768 display above a taskbar.
    EXPECT_LE(f.height(), 700);
}

// The screen is repainted whole often; its captions draw from a cached layout.
TEST_F(CampaignScreen, EveryCaptionIsAPlainTextCaptionLabel)
{
    StartCampaign();
    for (QLabel* label : Campaign().findChildren<QLabel*>()) {
        EXPECT_NE(dynamic_cast<CaptionLabel*>(label), nullptr) << label->objectName().toStdString();
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

// The largest window of the game fits a 1366 x 768 display with a taskbar:
// at most about 720 pixels with a title bar of some 30.
TEST_F(CampaignScreen, FitsADisplayWithATaskbar)
{
    StartCampaign();
    const QSize size = Campaign().size();

    EXPECT_LE(size.height(), 690);
    EXPECT_LE(size.width(), 1366);
}

TEST_F(CampaignScreen, ButtonsFollowWhatTheCandidateCanPay)
{
    StartCampaign();
    frmCampaign& f = Campaign();
    // Each pair of rows sits on one edge. A campaign needs $300,000 and 20 health, travel $200,000
    // and 30 health, and a debate $700,000. Public service is enabled at $500,000 but not at
    // $300,000, and fund raising at health 19 but not at 9.
    const struct {
        std::int32_t treasury;
        int health;
        bool campaign, travel, fundRaise, debate, publicService;
    } cases[] = {
        {300'000, 20, true, false, true, false, false},  {299'999, 20, false, false, true, false, false},
        {300'000, 19, false, false, true, false, false}, {5'000'000, 9, false, false, false, false, false},
        {700'000, 20, true, false, true, true, true},    {699'999, 20, true, false, true, false, true},
        {500'000, 20, true, false, true, false, true},   {0, 0, false, false, false, false, false},
        {200'000, 30, false, true, true, false, false},  {199'999, 30, false, false, true, false, false},
        {200'000, 29, false, false, true, false, false}, {5'000'000, 500, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        // Only the Republican's values change, since he is the current candidate after
        // StartCampaign.
        clsCandidate& r = Game.RepublicanCandidate;
        r.SetTreasury(c.treasury);
        r.SetHealth(static_cast<std::int16_t>(c.health));

        // No draws are scripted here, so the redraw must make none; any unscripted draw would fail
        // the test.
        f.RedrawCampaignScreen();

        SCOPED_TRACE(testing::Message() << "treasury " << c.treasury << ", health " << c.health);
        EXPECT_EQ(f.cmdCampaign->isEnabled(), c.campaign);
        EXPECT_EQ(f.cmdTravel->isEnabled(), c.travel);
        EXPECT_EQ(f.cmdFundRaise->isEnabled(), c.fundRaise);
        EXPECT_EQ(f.cmdDebate->isEnabled(), c.debate);
        EXPECT_EQ(f.cmdPublicService->isEnabled(), c.publicService);
        EXPECT_TRUE(f.cmdRest->isEnabled());
        EXPECT_TRUE(f.cmdResearch->isEnabled());
        EXPECT_TRUE(f.cmdGameOptions->isEnabled()) << "always";
    }
}

TEST_F(CampaignScreen, AWeekOfRestWritesEachDaysLineThenHandsOverOnTheRealScreens)
{
    StartCampaign();
    frmCampaign& f = Campaign();
    const QString rest = JournalText(DayActionTexts::Rest);

    // Sunday to Friday. Each click uses a 1-to-7 draw scripted for the rest and then the empty
    // event roll of the next day.
    for (int day = 1; day <= 6; ++day) {
        Rnd.ExpectReseed().ExpectOneTo(7, 1);
        ExpectEmptyRoll();
        QTest::mouseClick(f.cmdRest, Qt::LeftButton);
        for (int line = 0; line < 7; ++line)
            EXPECT_EQ(f.lblDayOfWeekAction[line]->text(), line < day ? rest : "") << "after day " << day;
        // The day label shows the clock's next day, so the click has advanced it.
        EXPECT_EQ(f.lblDayOfWeek->text(), Game.Clock.GetDayOfWeekName());
    }

    // Saturday: its line is written, the week ends, and the Democrat's week
    // begins with its own roll.
    bool checkedDuringPause = false;
    QString sentence;
    // Runs inside the end-of-week pause, before the hand-over, while Saturday's line and "<END>"
    // are up and every action button is disabled.
    T.Clock.DuringWait = [&] {
        checkedDuringPause = true;
        EXPECT_EQ(f.lblDayOfWeekAction[6]->text(), rest);
        EXPECT_EQ(f.lblDayOfWeek->text(), "<END>");
        EXPECT_EQ(f.cursor().shape(), Qt::WaitCursor);
        for (QPushButton* button : ActionButtons(f))
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    };
    // The hand-over screen follows the pause and fades for 300 ms: read its
    // sentence as soon as it is up, however late a loaded machine runs timers.
    QTimer watcher;
    // mouseClick returns only after the whole hand-over. The timer therefore fires from the event
    // loops run during the pause and the fade, and the first text seen is kept.
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, &f, [&] {
        if (sentence.isEmpty() && Screens().IsLoaded<frmCandidateAlternation>())
            sentence = Screens().Load<frmCandidateAlternation>().lblCandidateAlternation->text();
    });
    watcher.start();
    // Saturday's rest draw, then the Democrat's first roll of his week.
    Rnd.ExpectReseed().ExpectOneTo(7, 1);
    ExpectEmptyRoll();
    QTest::mouseClick(f.cmdRest, Qt::LeftButton);
    watcher.stop();

    EXPECT_TRUE(checkedDuringPause);
    // The 3000 ms end-of-week pause is the only wait recorded; the hand-over's fade is not among
    // T.Clock's waits.
    EXPECT_EQ(T.Clock.Waits, (std::vector<qint64>{3000}));
    EXPECT_EQ(sentence, "It is the Democratic Candidate's turn.");
    EXPECT_FALSE(Screens().IsLoaded<frmCandidateAlternation>());
    EXPECT_EQ(Game.Clock.GetCandidateTurn(), Democrat);
    // Handing over keeps week 1: the Democrat plays the same week from day 1.
    EXPECT_EQ(Game.Clock.GetWeekNumber(), 1);
    EXPECT_EQ(Game.Clock.GetDayOfWeek(), 1);
    EXPECT_EQ(Game.CurrentCandidate, &Game.DemocraticCandidate);
    EXPECT_FALSE(Game.AlternatingCandidates);
    EXPECT_EQ(f.windowTitle(), "QOR: Sen. Jones, Democrat");
    for (QLabel* line : f.lblDayOfWeekAction)
        EXPECT_EQ(line->text(), "");
    EXPECT_NE(f.cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(f.cmdRest->isEnabled());
}

// What a key pressed by mistake could spend: the day, the money, the health.
struct Standing {
    // Day, money and health: the three things a stray key press could spend.
    int Day;
    std::int32_t Treasury;
    int Health;
    // The defaulted comparison covers all three fields, so one EXPECT_EQ compares the whole
    // standing before and after a key.
    bool operator==(const Standing&) const = default;
};

// Reads from whichever candidate is current, so after the hand-over it is the Democrat's standing.
Standing StandingOf(const GameState& game)
{
    const clsCandidate& c = *game.CurrentCandidate;
    return {game.Clock.GetDayOfWeek(), c.Treasury(), c.Health()};
}

// Each week starts with the focus on no button, since the style shows none
// before the first key: a Space then presses nothing (on a Sunday a speech
// would cost $300,000 and 20 health).
TEST_F(CampaignScreen, SpaceAtTheStartOfEitherCandidatesWeekPressesNothing)
{
    StartCampaign();
    frmCampaign& f = Campaign();
    QApplication::setActiveWindow(&f);
    Settle();
    // Checks that no push button has the focus, then that Space spends no day, money or health and
    // writes no journal line.
    const auto spacePressesNothing = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
        const Standing before = StandingOf(Game);
        PressKey(f, Qt::Key_Space);
        Settle();
        EXPECT_EQ(StandingOf(Game), before);
        for (QLabel* line : f.lblDayOfWeekAction)
            EXPECT_EQ(line->text(), "");
    };
    spacePressesNothing("a fresh screen");

    // The Republican rests his week out by clicks, which leave the focus on
    // the button; the Democrat's week starts without it.
    for (int day = 1; day <= 7; ++day) {
        Rnd.ExpectReseed().ExpectOneTo(7, 1);
        ExpectEmptyRoll();
        QTest::mouseClick(f.cmdRest, Qt::LeftButton);
    }
    // Stops here so the second check never runs against the wrong candidate.
    ASSERT_EQ(Game.CurrentCandidate, &Game.DemocraticCandidate);
    // The window manager gives the keyboard back once the hand-over's window
    // has gone.
    QApplication::setActiveWindow(&f);
    Settle();
    spacePressesNothing("after the hand-over");
}

// The first Tab shows where the focus is: on the first action button, drawn
// focused. A click leaves the focus on the button clicked, as on any desktop.
TEST_F(CampaignScreen, TheFirstTabShowsTheFocusAndAClickedButtonKeepsIt)
{
    StartCampaign();
    frmCampaign& f = Campaign();
    QApplication::setActiveWindow(&f);
    Settle();
    // Before any key is pressed, the first button is not drawn focused.
    EXPECT_FALSE(ShowsFocus(*f.cmdCampaign));

    PressKey(f, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdCampaign);
    EXPECT_TRUE(ShowsFocus(*f.cmdCampaign));

    Rnd.ExpectReseed().ExpectOneTo(7, 1);
    ExpectEmptyRoll();
    QTest::mouseClick(f.cmdRest, Qt::LeftButton);
    Settle();
    // Day 2 confirms the click spent Sunday.
    EXPECT_EQ(Game.Clock.GetDayOfWeek(), 2);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdRest);
}

TEST_F(CampaignScreen, ClosingAsksTheQuitQuestionAndNoKeepsEverything)
{
    // No comes first so the screen stays loaded and is reused. The second round then rests Monday
    // on the same screen, ending on day 3. Yes comes last because it unloads the screen.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        if (!Screens().IsLoaded<frmCampaign>())
            StartCampaign();
        frmCampaign& f = Campaign();
        Rnd.ExpectReseed().ExpectOneTo(7, 1);
        ExpectEmptyRoll();
        QTest::mouseClick(f.cmdRest, Qt::LeftButton);
        const int day = Game.Clock.GetDayOfWeek();
        // Snapshot of the journal taken before closing, to show that a No changes none of its
        // lines.
        const QStringList journalBefore = [&] {
            QStringList lines;
            for (QLabel* line : f.lblDayOfWeekAction)
                lines << line->text();
            return lines;
        }();
        // Counted before closing, so that the second round expects exactly one more question.
        const std::size_t asked = T.Answerer.Asked.size();
        T.Answerer.Expect(answer);

        f.close();
        Settle();

        ASSERT_EQ(T.Answerer.Asked.size(), asked + 1);
        const MessageBoxRequest& question = T.Answerer.Asked.back();
        EXPECT_EQ(question.Text, "Are you sure you want to quit QOR?");
        EXPECT_EQ(question.Title, "QUIT QOR");
        EXPECT_EQ(question.Buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.Preselected, MessageAnswer::No);
        if (answer == MessageAnswer::No) {
            ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(Game.Clock.GetDayOfWeek(), day);
            for (int line = 0; line < 7; ++line)
                EXPECT_EQ(f.lblDayOfWeekAction[line]->text(), journalBefore[line]);
        } else {
            // Yes unloads the screen; the fixture's destructor settles whatever is left.
            EXPECT_FALSE(Screens().IsLoaded<frmCampaign>());
        }
    }
}

// Stands in for a screen of the election, registered under its name.
class ElectionProbe : public Screen {
public:
    // Appends "<name> shown" to the test's journal when constructed, which orders it against the
    // campaign screen's closing. The journal is the test's own list and must outlive the probe.
    ElectionProbe(Toolkit& tools, QStringList& journal, QString name, bool closesItself)
        : Screen(tools), m_journal(journal), m_name(std::move(name)), m_closesItself(closesItself)
    {
        m_journal << m_name + " shown";
    }
    void Form_Activate() override
    {
        // The close is queued so it runs from the event loop after activation returns. The notice
        // probe closes itself so the flow can go on, while the count probe stays open.
        if (m_closesItself)
            QMetaObject::invokeMethod(
                this, [this] { close(); }, Qt::QueuedConnection);
    }

private:
    QStringList& m_journal;
    QString m_name;
    bool m_closesItself;
};

TEST_F(CampaignScreen, ElectionNightClosesTheScreenWithoutTheQuitQuestion)
{
    // Without them first: once registered, a screen stays known.
    for (const bool electionScreensExist : {false, true}) {
        SCOPED_TRACE(electionScreensExist ? "with the election screens" : "without them");
        QStringList journal;
        if (electionScreensExist) {
            Screens().Register(QStringLiteral("frmElectionNight"),
                               [&] { return new ElectionProbe(T.Tools, journal, "frmElectionNight", true); });
            Screens().Register(QStringLiteral("frmElection"),
                               [&] { return new ElectionProbe(T.Tools, journal, "frmElection", false); });
        }
        StartCampaign();
        frmCampaign& f = Campaign();
        // Unloaded marks the campaign screen's closing in the same journal.
        QObject::connect(&f, &Screen::Unloaded, [&journal] { journal << "frmCampaign closed"; });
        // Saturday of the Democrat's week 4, the last day of a 4-week campaign, so resting it ends
        // the campaign.
        SetClock(4, Democrat, 7);

        // Only the rest draw is scripted: the election begins before any event roll is made.
        Rnd.ExpectReseed().ExpectOneTo(7, 1);
        QTest::mouseClick(f.cmdRest, Qt::LeftButton);
        Settle();

        EXPECT_TRUE(Game.ElectionUnderway);
        EXPECT_FALSE(Screens().IsLoaded<frmCampaign>());
        EXPECT_TRUE(T.Answerer.Asked.empty());
        EXPECT_EQ(Game.Clock.GetDayOfWeek(), WeekUsedUp);
        if (electionScreensExist) {
            // The notice is shown before the campaign screen closes, and the count screen after
            // it.
            EXPECT_EQ(journal, (QStringList{"frmElectionNight shown", "frmCampaign closed", "frmElection shown"}));
            EXPECT_TRUE(Screens().IsLoaded(QStringLiteral("frmElection")));
            // Closes the staying probe before the next round or the fixture's teardown.
            Screens().Load(QStringLiteral("frmElection")).close();
        } else {
            // With nothing registered under those names, the campaign screen still closes and no
            // question is asked.
            EXPECT_EQ(journal, QStringList{"frmCampaign closed"});
        }
        Settle();
    }
}

TEST_F(CampaignScreen, ForcedDaysShowTheirNoticeModallyAndSpendTheDayAfterIt)
{
    const struct {
        const char* name;
        int health;
        std::int32_t treasury;
        std::function<void(ScriptedRandomSource&)> afterNotice;
        QString caption, journal;
        int healthAfter;
        std::int32_t treasuryAfter;
        QString treasuryShown;
    } cases[] = {
        // After the notice: the forced day's draws, then Wednesday's roll
        // (at health 30 first the hospital check).
        {"hospital stay", 0, 5'000'000,
         [](ScriptedRandomSource& rnd) { rnd.ExpectReseed().ExpectOneTo(5, 1).ExpectReseed().ExpectOneTo(60, 1); },
         "Hospital Stay", DayActionTexts::Hospital, 30, 4'500'000, "$4,500,000"},
        {"forced fund raising", 500, 100'000,
         [](ScriptedRandomSource& rnd) {
             rnd.ExpectReseed().ExpectOneTo(9, 2).ExpectReseed().ExpectOneTo(10, 1);
             rnd.ExpectReseed().ExpectOneTo(60, 1);
         },
         "Must Fund Raise", DayActionTexts::MustFundRaise, 490, 300'000, "$300,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartCampaign();
        // Tuesday (day 3) of the Republican's first week. The forced day is spent as Tuesday, so
        // its journal line is index 2 and the next day shown is Wednesday.
        SetClock(1, Republican, 3);
        clsCandidate& r = Game.RepublicanCandidate;
        r.SetHealth(static_cast<std::int16_t>(c.health));
        r.SetTreasury(c.treasury);
        if (c.health == 0)
            Rnd.ExpectReseed(); // the hospital check draws nothing at health 0
        c.afterNotice(Rnd);
        bool flagWhileShown = false;
        // Runs while each notice is up, recording whether the flag was set at that moment.
        NoticeCloser closer([&](QWidget&) { flagWhileShown = Game.RandomEventShowing; });

        // Shows the forced day's notice modally and returns only after the day has been spent and
        // the screen redrawn.
        Ui.UpdateCampaignScreen();

        EXPECT_EQ(closer.Seen, QStringList{c.caption});
        EXPECT_TRUE(flagWhileShown);
        EXPECT_FALSE(Game.RandomEventShowing);
        EXPECT_EQ(Game.Clock.GetDayOfWeek(), 4);
        EXPECT_EQ(Game.Clock.GetLastDayAction(), JournalText(c.journal));
        // Hospital: health 0 to 30 and $5,000,000 to $4,500,000. Forced fund raising: health 500
        // to 490 and $100,000 to $300,000.
        EXPECT_EQ(r.Health(), c.healthAfter);
        EXPECT_EQ(r.Treasury(), c.treasuryAfter);
        // The screen shows the day spent, not the one before it: its line,
        // the next day, the money and the actions now within reach.
        frmCampaign& f = Campaign();
        EXPECT_EQ(f.lblDayOfWeekAction[2]->text(), JournalText(c.journal));
        EXPECT_EQ(f.lblDayOfWeek->text(), QStringLiteral("Wednesday").leftJustified(DayOfWeekNameWidth));
        EXPECT_EQ(f.lblTreasury->text(), c.treasuryShown);
        // Both results clear the campaign edge of $300,000 and 20 health: $4,500,000 at health 30,
        // or $300,000 at health 490.
        EXPECT_TRUE(f.cmdCampaign->isEnabled());

        // Yes answers the quit question, so the next case's StartCampaign builds a fresh screen.
        T.Answerer.Expect(MessageAnswer::Yes);
        Campaign().close();
        Settle();
    }
}

TEST_F(CampaignScreen, TheDebateWinnersNoticeClosesBeforeHisRelief)
{
    StartCampaign();
    // Both score 0, so the tie draw decides: 1 for the Democrat.
    Game.DemocraticCandidate.SetUnpopularity(100);
    Game.RepublicanCandidate.SetUnpopularity(100);
    // The tie draw: 1 out of 2 gives the debate to the Democrat.
    Rnd.ExpectReseed().ExpectOneTo(2, 1);
    // The second draw is 10 out of 1 to 50; the Democrat's unpopularity ends 10 lower, at 90.
    Rnd.ExpectReseed().ExpectOneTo(50, 10);
    ExpectEmptyRoll();
    int unpopularityWhileShown = -1;
    NoticeCloser closer([&](QWidget&) { unpopularityWhileShown = Game.DemocraticCandidate.Unpopularity(); });

    QTest::mouseClick(Campaign().cmdDebate, Qt::LeftButton);

    EXPECT_EQ(closer.Seen, QStringList{"Democrat Wins Debate"});
    // Still 100 while the notice is up, so the relief is applied only after it closes.
    EXPECT_EQ(unpopularityWhileShown, 100);
    EXPECT_EQ(Game.DemocraticCandidate.Unpopularity(), 90);
    // The Republican pays for requesting the debate: $5,000,000 to $4,300,000 and health 500 to
    // 480.
    EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 4'300'000);
    EXPECT_EQ(Game.RepublicanCandidate.Health(), 480);
    EXPECT_EQ(Campaign().lblDayOfWeekAction[0]->text(), JournalText(DayActionTexts::Debate));
}

TEST_F(CampaignScreen, ADebateAcrossStatesIsRefusedInAMessageBox)
{
    StartCampaign();
    // Moves the Democrat to state 4, away from Washington D.C. No draws are scripted, so the
    // refusal must draw nothing.
    Game.DemocraticCandidate.SetResidingState(4);
    T.Answerer.Expect(MessageAnswer::Ok);

    QTest::mouseClick(Campaign().cmdDebate, Qt::LeftButton);

    ASSERT_EQ(T.Answerer.Asked.size(), 1U);
    EXPECT_EQ(T.Answerer.Asked[0].Text, "Candidates must be in the same state before a debate can be requested.");
    EXPECT_EQ(T.Answerer.Asked[0].Title, "DEBATE");
    EXPECT_EQ(T.Answerer.Asked[0].Buttons, MessageButtons::Ok);
    EXPECT_EQ(Game.Clock.GetDayOfWeek(), 1);
    EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 5'000'000);
    EXPECT_EQ(Campaign().lblDayOfWeekAction[0]->text(), "");
}

TEST_F(CampaignScreen, ALoadedCampaignIsRedrawnAtItsFirstPaintOnly)
{
    StartCampaign();
    // With the flag set, the next paint redraws the screen and makes the single roll scripted
    // below.
    Game.CampaignLoaded = true;
    Game.Clock.SetDayOfWeek(3);
    ExpectEmptyRoll();

    Campaign().update();
    Settle();
    // The flag is cleared by that first paint, which is why the paint below makes no draw.
    EXPECT_FALSE(Game.CampaignLoaded);
    EXPECT_EQ(Campaign().lblDayOfWeek->text(), Game.Clock.GetDayOfWeekName());

    // A later paint redraws nothing: no roll is scripted for it.
    Campaign().update();
    Settle();
}

} // namespace
