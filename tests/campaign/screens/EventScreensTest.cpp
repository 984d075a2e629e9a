/*
 * Exercises the campaign's random-event screens (slander article, secret offer, busted notice and
 * national debate offer, together with the candidate comparison the debate offer opens) against a
 * scripted random source. Each test first queues the exact draws the screens will consume, as
 * reseed-then-range pairs. It then loads the screen or triggers it through the campaign screen's
 * roll, and drives it by click, key, close box or a direct timer call. Finally it checks the
 * game's figures and that no queued draw was left. Tests that go through Ui.UpdateCampaignScreen
 * answer the modal windows with NoticeCloser, EventAnswerer and ModalSteps. Settle lets closes and
 * unloads finish before loaded state is checked.
 */
#include "campaign/DiscreteOpportunity.h"
#include "campaign/SlanderArticle.h"
#include "campaign/screens/frmBusted.h"
#include "campaign/screens/frmCandidateComparison.h"
#include "campaign/screens/frmDiscreteOpportunity.h"
#include "campaign/screens/frmNationalDebateOpportunity.h"
#include "campaign/screens/frmSlanderArticle.h"
#include "model/ProfessionPresets.h"
#include "tests/campaign/screens/CampaignScreenFixture.h"
#include "tests/support/EventAnswerer.h"
#include "tests/support/KeyboardFocus.h"
#include "tests/support/ModalSteps.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScreenTimer.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextLayout>
#include <QWindow>

#include <vector>

namespace {

// Passed to SetClock as the side whose turn it is.
constexpr int Republican = 1;
// Indexes into the state table, used to change one state's figures and to read the name the
// comparison shows for index 16.
constexpr int Alabama = 0, Kentucky = 16;

// Reads the colour the label paints its text with, which the busted test compares against
// frmBusted's two reds on each tick.
QRgb TextColor(const QLabel& label)
{
    return label.palette().color(QPalette::WindowText).rgb();
}

// The campaign's screens with the event screens of the roll and the candidate
// comparison that the national debate's offer opens.
class EventScreens : public CampaignScreenFixture {
protected:
    EventScreens()
    {
        // Registers a factory for each screen these tests use, so Load and Show can build one on
        // demand over the fixture's tools and game; without a registration that screen could not
        // be loaded here.
        ScreenRegistry& screens = Screens();
        screens.Register<frmSlanderArticle>([this] { return new frmSlanderArticle(T.Tools, Game); });
        screens.Register<frmDiscreteOpportunity>([this] { return new frmDiscreteOpportunity(T.Tools, Game); });
        screens.Register<frmBusted>([this] { return new frmBusted(T.Tools, Game); });
        screens.Register<frmNationalDebateOpportunity>(
            [this] { return new frmNationalDebateOpportunity(T.Tools, Game); });
        screens.Register<frmCandidateComparison>([this] { return new frmCandidateComparison(T.Tools, Game); });
    }

    // A campaign under way with the states as it starts them, the
    // Republican's turn on a Monday; nothing drawn yet.
    void Prepare()
    {
        // Resets the game to the same start each time; tests call this again at the top of each
        // loop pass, so every pass begins from the same treasuries (5,000,000), health (500) and
        // state support.
        Game.Clock.SetTotalWeeks(4);
        Game.States.InitializeStateInformation();
        Game.RepublicanCandidate.InitializeCandidateValues(QStringLiteral("Smith"), QStringLiteral("Gen."), 3, 9, 4, 5,
                                                           6, 12, 500, 2, 3, 9, 4, 5'000'000, WashingtonDC, 0, 0, 0);
        Game.DemocraticCandidate.InitializeCandidateValues(QStringLiteral("Jones"), QStringLiteral("Sen."), 5, 2, 7, 5,
                                                           5, 7, 500, 3, 2, 7, 2, 5'000'000, WashingtonDC, 0, 0, 0);
        SetClock(1, Republican, 2);
    }

    // The sweep over the states as they stand, for the Republican: each of
    // his states draws 1..ownDraw, each undecided one 1..undecidedDraw, with
    // the value `value` gives for the state (a draw that moves nothing by
    // default).
    void ScriptSweep(int ownDraw, int undecidedDraw, const std::function<int(int state, bool own)>& value)
    {
        // Queues draws in state order 0..StateCount-1, which must match the order in which the
        // screen's sweep draws; Democratic states queue nothing, so they take no draw at all.
        for (int i = 0; i < StateCount; ++i) {
            // Support is read when the script is built, so any change to the states after
            // ScriptSweep and before the sweep runs would put the queued draws out of step with
            // the states that draw.
            const QString support = Game.States.GetStateCurrentlySupporting(i);
            if (support == PartyRepublican)
                Rnd.ExpectReseed().ExpectOneTo(ownDraw, value(i, true));
            else if (support == PartyUndecided)
                Rnd.ExpectReseed().ExpectOneTo(undecidedDraw, value(i, false));
        }
    }

    // Snapshot of every state's party, used to compare the outcome of two ways of closing or to
    // show that nothing moved.
    std::vector<QString> Supports() const
    {
        std::vector<QString> support;
        for (int i = 0; i < StateCount; ++i)
            support.push_back(Game.States.GetStateCurrentlySupporting(i));
        return support;
    }
};

// Texts, captions and pictures of the four screens as they load.
TEST_F(EventScreens, LoadWithTheirTextsCaptionsAndPictures)
{
    Prepare();
    // Draws are taken in load order: 1 of 1..7 picks the first slander topic (the 48-point
    // criminal-case headline), 5 of 1..5 picks DiscreteOpportunityOffers[4], and 2 of 1..5 gives
    // the debate topic Taxes; the busted screen takes no draw on load.
    Rnd.ExpectReseed().ExpectOneTo(7, 1);
    Rnd.ExpectReseed().ExpectOneTo(5, 5);
    Rnd.ExpectReseed().ExpectOneTo(5, 2);

    frmSlanderArticle& slander = Screens().Load<frmSlanderArticle>();
    EXPECT_EQ(slander.windowTitle(), "Slander Article");
    EXPECT_EQ(slander.lblNewspaperName->text(), "The Washington Political Times Newspaper");
    EXPECT_EQ(slander.lblSlanderTopic->text(), "Candidate Was A Suspect In Criminal Case!");
    EXPECT_EQ(slander.lblSlanderTopic->font().pointSize(), 48);
    EXPECT_EQ(slander.lblTextLeftColumn->text(), SlanderArticleText);
    EXPECT_EQ(slander.imgSlanderArticleNewspaperPicture->Picture().size(), QSize(144, 176));
    EXPECT_EQ(slander.cmdOk->text(), "&Ok");
    // The article and the busted notice keep a close box, while the offer and the debate offer
    // have none, so they can only be left through their own buttons.
    EXPECT_TRUE(slander.windowFlags() & Qt::WindowCloseButtonHint);

    frmDiscreteOpportunity& offer = Screens().Load<frmDiscreteOpportunity>();
    EXPECT_EQ(offer.windowTitle(), "Discrete Opportunity");
    EXPECT_EQ(offer.lblDiscreteOpportunity->text(), "Discrete Opportunity");
    EXPECT_EQ(offer.lblOpportunityDescription->text(), DiscreteOpportunityOffers[4]);
    EXPECT_EQ(offer.lblDoYouAccept->text(), "Do you accept?");
    EXPECT_EQ(offer.cmdYes->text(), "&Yes");
    EXPECT_EQ(offer.cmdNo->text(), "&No");
    EXPECT_EQ(offer.picDiscreteOpportunity->Picture().size(), QSize(160, 120));
    EXPECT_FALSE(offer.windowFlags() & Qt::WindowCloseButtonHint);
    // Any extra push button on the offer would give a way out other than Yes or No.
    EXPECT_EQ(offer.findChildren<QPushButton*>().size(), 2) << "Yes and No only";

    frmBusted& busted = Screens().Load<frmBusted>();
    EXPECT_EQ(busted.windowTitle(), "BUSTED!!!");
    EXPECT_EQ(busted.lblBusted->text(), "BUSTED!!!");
    EXPECT_EQ(busted.lblYourLittleDealWentSourWhenItLeakedToThePress->text(),
              "Your little deal went sour when it leaked to the Press.  The nation is outraged by your actions!");
    for (const PictureBox* box : {busted.picBustedPicture, busted.picBustedFrame1, busted.picBustedFrame2})
        EXPECT_EQ(box->Picture().size(), QSize(160, 120)) << box->objectName().toStdString();
    EXPECT_TRUE(busted.windowFlags() & Qt::WindowCloseButtonHint);

    frmNationalDebateOpportunity& debate = Screens().Load<frmNationalDebateOpportunity>();
    EXPECT_EQ(debate.windowTitle(), "National Debate Opportunity");
    EXPECT_EQ(debate.lblNationalDebateOpportunity->text(), "National Debate Opportunity");
    EXPECT_EQ(debate.lblTopic->text(), "Taxes");
    EXPECT_EQ(debate.fraResponse->title(), "Response");
    EXPECT_EQ(debate.fraDemocraticCandidate->title(), "Democratic Candidate");
    EXPECT_EQ(debate.fraRepublicanCandidate->title(), "Republican Candidate");
    EXPECT_EQ(debate.optDemocraticAccept->text(), "&Accept");
    EXPECT_EQ(debate.optDemocraticDecline->text(), "&Decline");
    EXPECT_EQ(debate.optRepublicanAccept->text(), "A&ccept");
    EXPECT_EQ(debate.optRepublicanDecline->text(), "D&ecline");
    EXPECT_TRUE(debate.optDemocraticAccept->isChecked());
    EXPECT_TRUE(debate.optRepublicanAccept->isChecked());
    EXPECT_EQ(debate.cmdCandidateComparison->text(), "Ca&ndidate Comparison");
    EXPECT_EQ(debate.cmdProceed->text(), "&Proceed");
    EXPECT_EQ(debate.picNationalDebateImage->Picture().size(), QSize(160, 120));
    EXPECT_FALSE(debate.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(Game.RandomEventShowing);

    // Each screen is shown briefly so its frame geometry exists, and must fit within a 1366 by 720
    // desktop.
    for (Screen* screen : std::initializer_list<Screen*>{&slander, &offer, &busted, &debate}) {
        screen->show();
        EXPECT_LE(screen->frameGeometry().width(), 1366) << screen->windowTitle().toStdString();
        EXPECT_LE(screen->frameGeometry().height(), 720) << screen->windowTitle().toStdString();
        screen->hide();
    }
}

// At each topic's point size, every line of the headline fits the page: no
// word is wider than the label, and the label is as tall as its wrapped text.
TEST_F(EventScreens, EveryHeadlineFitsThePageAtItsPointSize)
{
    Prepare();
    for (int topic = 1; topic <= 7; ++topic) {
        SCOPED_TRACE(topic);
        // The drawn value selects SlanderTopics[topic - 1], whose headline and font size the label
        // must carry; e.g. a draw of 4 gives the fourth entry.
        Rnd.ExpectReseed().ExpectOneTo(7, topic);
        frmSlanderArticle& slander = Screens().Load<frmSlanderArticle>();
        slander.show();
        QLabel& headline = *slander.lblSlanderTopic;
        EXPECT_EQ(headline.text(), SlanderTopics.at(static_cast<std::size_t>(topic - 1)).Headline);
        EXPECT_EQ(headline.font().pointSize(), SlanderTopics.at(static_cast<std::size_t>(topic - 1)).FontSize);

        // A single word wider than the contents rect would have to break inside itself, so each
        // space-separated word is measured against that width.
        const QFontMetrics metrics(headline.font());
        const int width = headline.contentsRect().width();
        for (const QString& word : headline.text().split(QLatin1Char(' ')))
            EXPECT_LE(metrics.horizontalAdvance(word), width) << word.toStdString();
        // The label must be at least as tall as Qt's height-for-width of its text, or the last
        // wrapped line would be clipped.
        EXPECT_GE(headline.height(), headline.heightForWidth(headline.width()));
        // Lines break between words only, not at a word's hyphen.
        QTextLayout lines(headline.text(), headline.font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        lines.setTextOption(wrap);
        lines.beginLayout();
        for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
            line.setLineWidth(width);
            // The first line starts at 0 and has no preceding character; every later line must
            // begin right after a space.
            if (line.textStart() > 0) {
                EXPECT_EQ(headline.text().at(line.textStart() - 1), QLatin1Char(' '))
                    << "a line begins at " << line.textStart();
            }
        }
        lines.endLayout();
        EXPECT_TRUE(slander.rect().contains(headline.geometry()));
        EXPECT_LE(slander.frameGeometry().height(), 720);

        // Closing lets the sweep run: nothing moves.
        ScriptSweep(SlanderTopics.at(static_cast<std::size_t>(topic - 1)).DefectionOdds,
                    2 * SlanderTopics.at(static_cast<std::size_t>(topic - 1)).DefectionOdds,
                    [](int, bool) { return 3; });
        slander.close();
        // Lets the closed screen unload before the next pass loads a fresh article with the next
        // topic.
        Settle();
    }
}

TEST_F(EventScreens, ClosingTheSlanderArticleByItsCloseBoxEqualsOk)
{
    Prepare();
    // Expected to start Republican, so that its draw of 1 in the sweep can be seen to move it to
    // the Democrat.
    const int ownState = 9;
    ASSERT_EQ(Game.States.GetStateCurrentlySupporting(ownState), PartyRepublican);
    std::vector<std::vector<QString>> after;
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "OK");
        Prepare();
        // Starts from 12; the expected 100 after the article, not 112, shows the total held at
        // 100.
        Game.RepublicanCandidate.SetUnpopularity(12);
        // Topic 4: odds 3, 100 more unpopularity.
        Rnd.ExpectReseed().ExpectOneTo(7, 4);
        frmSlanderArticle& slander = Screens().Load<frmSlanderArticle>();
        slander.show();
        EXPECT_TRUE(Game.RandomEventShowing);
        // State 9 draws 1 and changes sides, every other Republican state draws 3 and stays, and
        // each undecided state draws 2 of 1..6.
        ScriptSweep(3, 6, [&](int state, bool own) { return own ? (state == ownState ? 1 : 3) : 2; });

        if (byCloseBox)
            slander.close();
        else
            QTest::mouseClick(slander.cmdOk, Qt::LeftButton);

        // No draw left on either path shows that the close box runs the same sweep as OK; the two
        // snapshots compared at the end confirm the same outcome.
        EXPECT_EQ(Rnd.Remaining(), 0);
        EXPECT_FALSE(Game.RandomEventShowing);
        EXPECT_EQ(Game.RepublicanCandidate.Unpopularity(), 100);
        EXPECT_EQ(Game.DemocraticCandidate.Unpopularity(), 4);
        EXPECT_EQ(Game.States.GetStateCurrentlySupporting(ownState), PartyDemocratic);
        after.push_back(Supports());
        Settle();
        EXPECT_FALSE(Screens().IsLoaded<frmSlanderArticle>());
    }
    EXPECT_EQ(after[0], after[1]);
}

TEST_F(EventScreens, TheBustedFramesAlternateWithTheLabelsRedsAndClosingByTheBoxEqualsOk)
{
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "OK");
        Prepare();
        Game.RandomEventShowing = true; // left set by the exposed offer
        frmBusted& busted = Screens().Load<frmBusted>();
        busted.show();
        // The two frames are hidden sources; the visible picture box takes a copy of one of them
        // on each tick.
        const QImage frame1 = busted.picBustedFrame1->Picture();
        const QImage frame2 = busted.picBustedFrame2->Picture();
        ASSERT_NE(frame1, frame2);
        EXPECT_FALSE(busted.picBustedFrame1->isVisible());
        EXPECT_FALSE(busted.picBustedFrame2->isVisible());
        // The 500 ms frame timer is already running once the screen is shown.
        EXPECT_EQ(busted.tmrFrameDelay->interval(), 500);
        EXPECT_TRUE(busted.tmrFrameDelay->isActive());

        // Expected state before each tick: frame 1 with the bright red first, then alternating
        // with frame 2 and the dark red, five steps in all.
        const struct {
            const QImage* frame;
            QRgb color;
        } ticks[] = {{&frame1, frmBusted::BustedRed},
                     {&frame2, frmBusted::BustedDarkRed},
                     {&frame1, frmBusted::BustedRed},
                     {&frame2, frmBusted::BustedDarkRed},
                     {&frame1, frmBusted::BustedRed}};
        for (std::size_t i = 0; i < std::size(ticks); ++i) {
            EXPECT_EQ(busted.picBustedPicture->Picture(), *ticks[i].frame) << "tick " << i;
            EXPECT_EQ(TextColor(*busted.lblBusted), ticks[i].color) << "tick " << i;
            // Calls the timer's slot directly, so the test steps through frames without waiting on
            // real time.
            busted.tmrFrameDelay_Timer();
        }

        // Every Republican state to the opponent, every undecided one left.
        ScriptSweep(3, 5, [](int, bool own) { return own ? 1 : 2; });
        if (byCloseBox)
            busted.close();
        else
            QTest::mouseClick(busted.cmdOk, Qt::LeftButton);

        EXPECT_EQ(Rnd.Remaining(), 0);
        // Closing, by either path, must stop the frame timer.
        EXPECT_FALSE(busted.tmrFrameDelay->isActive());
        EXPECT_FALSE(Game.RandomEventShowing);
        EXPECT_EQ(Game.RepublicanCandidate.Unpopularity(), 100);
        EXPECT_EQ(Game.States.GetStateCurrentlySupporting(9), PartyDemocratic);
        EXPECT_EQ(Game.DemocraticCandidate.Unpopularity(), 0);
        Settle();
    }
}

TEST_F(EventScreens, TheOfferIsLeftOnlyByYesOrNo)
{
    Prepare();
    Rnd.ExpectReseed().ExpectOneTo(5, 1);
    frmDiscreteOpportunity& offer = Screens().Load<frmDiscreteOpportunity>();
    offer.show();

    // With no close box the offer ignores the close request: it stays loaded and the event remains
    // under way.
    offer.close();
    Settle();

    ASSERT_TRUE(Screens().IsLoaded<frmDiscreteOpportunity>());
    EXPECT_TRUE(Game.RandomEventShowing);
    // Declining leaves the treasury at the 5,000,000 Prepare set.
    QTest::mouseClick(offer.cmdNo, Qt::LeftButton);
    EXPECT_FALSE(Game.RandomEventShowing);
    EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 5'000'000);
    Settle();
    EXPECT_FALSE(Screens().IsLoaded<frmDiscreteOpportunity>());
}

// The offer opens on No, the safe answer: a Space before the player has seen
// the focus declines, and the first Tab shows the focus, on Yes.
TEST_F(EventScreens, TheOfferOpensOnNo)
{
    for (const bool tabFirst : {false, true}) {
        SCOPED_TRACE(tabFirst ? "after a Tab" : "as opened");
        Prepare();
        Rnd.ExpectReseed().ExpectOneTo(5, 1);
        frmDiscreteOpportunity& offer = Screens().Load<frmDiscreteOpportunity>();
        offer.show();
        // The window must be active for QApplication::focusWidget to report the offer's focus.
        QApplication::setActiveWindow(&offer);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), offer.cmdNo);
        if (tabFirst) {
            PressKey(offer, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), offer.cmdYes);
            EXPECT_TRUE(ShowsFocus(*offer.cmdYes));
            // Back to No, where Space declines.
            offer.cmdNo->setFocus(Qt::BacktabFocusReason);
        }

        // Space on the focused No declines: the offer unloads, the flag clears, and treasury and
        // health keep their starting values.
        PressKey(offer, Qt::Key_Space);
        Settle();

        EXPECT_FALSE(Screens().IsLoaded<frmDiscreteOpportunity>());
        EXPECT_FALSE(Game.RandomEventShowing);
        EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 5'000'000);
        EXPECT_EQ(Game.RepublicanCandidate.Health(), 500);
    }
}

// Each event played from the roll of the campaign screen's redraw, through
// the real screen port: the event screen comes up modally, is answered, and
// once it has gone the campaign screen's activation rolls again.
TEST_F(EventScreens, EachEventFromTheRollEndsWithTheFlagClearedAndAnotherRoll)
{
    // Per case: the draws to queue, the answer EventAnswerer gives (empty for its default), the
    // titles NoticeCloser and the answerer must each see, and the figures to check afterwards.
    const struct {
        const char* name;
        std::function<void()> script;
        std::function<bool(QWidget&)> answer;
        QStringList notices, answered;
        std::function<void()> check;
    } cases[] = {
        {"slander",
         [this] {
             // A roll of 8 of 1..60, then 3 of 1..4, brings up the slander article; topic 5
             // follows, then its sweep with draws that move no state.
             Rnd.ExpectReseed().ExpectOneTo(60, 8).ExpectReseed().ExpectOneTo(4, 3);
             Rnd.ExpectReseed().ExpectOneTo(7, 5);
             ScriptSweep(15, 30, [](int, bool) { return 3; });
         },
         {},
         {"Slander Article"},
         {},
         [this] { EXPECT_EQ(Game.RepublicanCandidate.Unpopularity(), 42); }},
        {"secret offer declined",
         [this] {
             // A roll of 15 of 1..60, then 2 of 1..2, brings up the secret offer, and 2 of 1..5
             // picks the offer; the declined case leaves the health set to 300 before the roll.
             Rnd.ExpectReseed().ExpectOneTo(60, 15).ExpectReseed().ExpectOneTo(2, 2);
             Rnd.ExpectReseed().ExpectOneTo(5, 2);
         },
         [](QWidget&) { return false; },
         {},
         {"Discrete Opportunity"},
         [this] { EXPECT_EQ(Game.RepublicanCandidate.Health(), 300); }},
        {"secret offer granted",
         [this] {
             Rnd.ExpectReseed().ExpectOneTo(60, 15).ExpectReseed().ExpectOneTo(2, 2);
             Rnd.ExpectReseed().ExpectOneTo(5, 2);
             // The granted case takes one more draw of 1..5; 4 does not expose the deal, and
             // health goes from 300 to 500.
             Rnd.ExpectReseed().ExpectOneTo(5, 4);
         },
         {},
         {},
         {"Discrete Opportunity"},
         [this] { EXPECT_EQ(Game.RepublicanCandidate.Health(), 500); }},
        {"national debate, both decline",
         [this] {
             // A roll of 21 of 1..60, then 2 of 1..3, brings up the debate offer, and 1 of 1..5
             // picks the topic; the answer sets both declines before the screen is answered.
             Rnd.ExpectReseed().ExpectOneTo(60, 21).ExpectReseed().ExpectOneTo(3, 2);
             Rnd.ExpectReseed().ExpectOneTo(5, 1);
         },
         [](QWidget& screen) {
             auto& debate = static_cast<frmNationalDebateOpportunity&>(screen);
             debate.optDemocraticDecline->setChecked(true);
             debate.optRepublicanDecline->setChecked(true);
             return true;
         },
         {},
         {"National Debate Opportunity"},
         [this] {
             EXPECT_EQ(Game.RepublicanCandidate.Unpopularity(), 37);
             EXPECT_EQ(Game.DemocraticCandidate.Unpopularity(), 32);
             EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 4'900'000);
             EXPECT_EQ(Game.DemocraticCandidate.Health(), 480);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts a fresh game and campaign screen; the empty roll queued here is taken
        // by the activation that Settle delivers.
        Prepare();
        Screens().Show<frmCampaign>();
        ExpectEmptyRoll(); // the first activation
        Settle();
        // Set after the first activation, so the secret-offer cases start from 300.
        Game.RepublicanCandidate.SetHealth(300);
        c.script();
        // Queued before the roll so that the campaign screen's reactivation, once the event screen
        // has gone, finds its draws waiting.
        ExpectEmptyRoll(); // the activation once the event screen has gone
        NoticeCloser closer;
        EventAnswerer answerer(c.answer);

        // Runs the roll and the whole modal event inside this call; when it returns, every queued
        // draw must have been used.
        Ui.UpdateCampaignScreen();

        EXPECT_EQ(Rnd.Remaining(), 0);
        EXPECT_EQ(closer.Seen, c.notices);
        EXPECT_EQ(answerer.Seen, c.answered);
        EXPECT_FALSE(Game.RandomEventShowing);
        EXPECT_EQ(Game.Clock.GetDayOfWeek(), 2) << "an event spends no day";
        c.check();
        // Answers Yes to the confirmation that closing the campaign screen asks, so the next pass
        // can show a new one.
        T.Answerer.Expect(MessageAnswer::Yes);
        Campaign().close();
        Settle();
    }
}

TEST_F(EventScreens, AnExposedDealGivesWayToTheBustedScreenWithTheEventStillUnderWay)
{
    Prepare();
    Screens().Show<frmCampaign>();
    ExpectEmptyRoll();
    Settle();
    Rnd.ExpectReseed().ExpectOneTo(60, 15).ExpectReseed().ExpectOneTo(2, 2);
    // Offer 1 is accepted by the default answerer, and its exposure draw of 1 of 1..5 exposes the
    // deal.
    Rnd.ExpectReseed().ExpectOneTo(5, 1); // the treasury offer
    Rnd.ExpectReseed().ExpectOneTo(5, 1); // exposed
    // Only state 9, among the Republican's states, draws 1 and goes over; all other states draw 3.
    ScriptSweep(3, 5, [](int state, bool own) { return own && state == 9 ? 1 : 3; });
    ExpectEmptyRoll(); // only once the busted screen has gone
    // Set below the starting treasury so that an unchanged 1,000,000 afterwards shows nothing was
    // granted.
    Game.RepublicanCandidate.SetTreasury(1'000'000);
    bool showingUnderBusted = false, offerLoadedUnderBusted = true;
    // The offer is gone by then, so it stays above the window the offer
    // opened over.
    QWindow* bustedAbove = nullptr;
    // Records, at the moment the busted notice is up, whether the event is still under way,
    // whether the offer is still loaded, and which window the notice sits above.
    NoticeCloser closer([&](QWidget& busted) {
        showingUnderBusted = Game.RandomEventShowing;
        offerLoadedUnderBusted = Screens().IsLoaded<frmDiscreteOpportunity>();
        bustedAbove = busted.windowHandle() ? busted.windowHandle()->transientParent() : nullptr;
    });
    EventAnswerer answerer;

    Ui.UpdateCampaignScreen();

    EXPECT_EQ(Rnd.Remaining(), 0);
    EXPECT_EQ(answerer.Seen, QStringList{"Discrete Opportunity"});
    EXPECT_EQ(closer.Seen, QStringList{"BUSTED!!!"});
    EXPECT_TRUE(showingUnderBusted);
    EXPECT_FALSE(offerLoadedUnderBusted);
    ASSERT_NE(Campaign().windowHandle(), nullptr);
    EXPECT_EQ(bustedAbove, Campaign().windowHandle());
    EXPECT_FALSE(Game.RandomEventShowing);
    EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 1'000'000) << "nothing granted";
    EXPECT_EQ(Game.RepublicanCandidate.Unpopularity(), 100);
    EXPECT_EQ(Game.States.GetStateCurrentlySupporting(9), PartyDemocratic);
    T.Answerer.Expect(MessageAnswer::Yes);
    Campaign().close();
}

TEST_F(EventScreens, OpeningAndClosingTheComparisonLeavesTheOfferAsItWas)
{
    Prepare();
    // A draw of 4 gives the topic Drug War.
    Rnd.ExpectReseed().ExpectOneTo(5, 4);
    frmNationalDebateOpportunity& debate = Screens().Load<frmNationalDebateOpportunity>();
    debate.show();
    Settle();
    // Changed before the comparison opens, so that the checks afterwards show the comparison left
    // the answers alone.
    debate.optRepublicanDecline->setChecked(true);
    QString comparedRepublican;
    // ModalSteps runs the callback when the comparison comes up modally and clicks its OK; the
    // click on the comparison button below returns only after that.
    ModalSteps steps;
    steps.When("frmCandidateComparison", [&](QWidget& window) {
        auto& comparison = static_cast<frmCandidateComparison&>(window);
        comparedRepublican = comparison.lblRepublicanName->text();
        QTest::mouseClick(comparison.cmdOk, Qt::LeftButton);
    });

    QTest::mouseClick(debate.cmdCandidateComparison, Qt::LeftButton);

    EXPECT_TRUE(steps.Done()) << "the comparison came up modally over the offer";
    // The name label is the profession and the name joined by one space.
    EXPECT_EQ(comparedRepublican, Game.RepublicanCandidate.Profession() + " " + Game.RepublicanCandidate.Name());
    EXPECT_FALSE(Screens().IsLoaded<frmCandidateComparison>());
    ASSERT_TRUE(Screens().IsLoaded<frmNationalDebateOpportunity>());
    EXPECT_EQ(debate.lblTopic->text(), "Drug War");
    EXPECT_TRUE(debate.optDemocraticAccept->isChecked());
    EXPECT_TRUE(debate.optRepublicanDecline->isChecked());
    EXPECT_TRUE(Game.RandomEventShowing);
    EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 5'000'000);

    // The offer is left only through Proceed, which applies the answers.
    debate.close();
    Settle();
    ASSERT_TRUE(Screens().IsLoaded<frmNationalDebateOpportunity>());
    // With the Democrat accepting and the Republican declining, only the Republican pays:
    // unpopularity 62 and 100,000 from the treasury.
    QTest::mouseClick(debate.cmdProceed, Qt::LeftButton);
    EXPECT_FALSE(Game.RandomEventShowing);
    EXPECT_EQ(Game.DemocraticCandidate.Unpopularity(), 0);
    EXPECT_EQ(Game.RepublicanCandidate.Unpopularity(), 62);
    EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 4'900'000);
    Settle();
    EXPECT_FALSE(Screens().IsLoaded<frmNationalDebateOpportunity>());
}

// The comparison still open beside the campaign screen, asked for again by
// the offer: it shows the candidates as they are now.
TEST_F(EventScreens, TheComparisonOpenAlreadyShowsTheFiguresOfNowOverTheOffer)
{
    Prepare();
    // Shows the comparison non-modally first, so that the offer's request finds it already open.
    Screens().Show<frmCandidateComparison>();
    Settle();
    frmCandidateComparison& comparison = Screens().Load<frmCandidateComparison>();
    ASSERT_EQ(comparison.lblDemocraticTotalCampaigns->text(), "0");
    // Figures changed while the comparison is open; the modal copy must show 7 and Kentucky, not
    // the 0 it first loaded with.
    Game.States.SetDemocraticCampaignsInState(Alabama, 7);
    Game.RepublicanCandidate.SetResidingState(Kentucky);

    Rnd.ExpectReseed().ExpectOneTo(5, 4);
    frmNationalDebateOpportunity& debate = Screens().Load<frmNationalDebateOpportunity>();
    debate.show();
    Settle();
    QString campaigns, location;
    ModalSteps steps;
    steps.When("frmCandidateComparison", [&](QWidget& window) {
        auto& shown = static_cast<frmCandidateComparison&>(window);
        campaigns = shown.lblDemocraticTotalCampaigns->text();
        // Trimmed so that any padding around the state name does not affect the comparison.
        location = shown.lblRepublicanLocation->text().trimmed();
        QTest::mouseClick(shown.cmdOk, Qt::LeftButton);
    });

    QTest::mouseClick(debate.cmdCandidateComparison, Qt::LeftButton);

    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(campaigns, "7");
    EXPECT_EQ(location, "Kentucky");
}

// Both accept: the winner's notice comes up over the offer, and its closing
// runs no roll on the campaign screen below; the swings and reliefs follow.
TEST_F(EventScreens, TheDebatesWinnerIsShownOverTheOfferBeforeTheSwings)
{
    Prepare();
    Screens().Show<frmCampaign>();
    ExpectEmptyRoll();
    Settle();
    Game.DemocraticCandidate.SetUnpopularity(100);
    Game.RepublicanCandidate.SetUnpopularity(100);
    Rnd.ExpectReseed().ExpectOneTo(60, 21).ExpectReseed().ExpectOneTo(3, 2);
    Rnd.ExpectReseed().ExpectOneTo(5, IssueEducation);
    // Both unpopularities are cut to 0, and this draw makes the Democrat the winner.
    Rnd.ExpectReseed().ExpectOneTo(2, 1); // both cut to 0: the Democrat
    // His Education position 5: no swing anywhere.
    for (int i = 0; i < StateCount; ++i) {
        const int concern = Game.States.GetStateEducationConcern(i);
        if (concern <= 5)
            Rnd.ExpectReseed().ExpectOneTo(concern == 5 ? 10 : 8, 1);
    }
    // The two reliefs, drawn after the swings; the results leave the Democrat at 60 and the
    // Republican at 40.
    Rnd.ExpectReseed().ExpectOneTo(100, 40).ExpectReseed().ExpectOneTo(100, 60);
    ExpectEmptyRoll();
    const auto before = Supports();
    // -1 until the notice is seen; a count above 3 when it shows means the swing draws, the two
    // reliefs and the final empty roll were all still queued.
    int drawsLeftAtNotice = -1;
    NoticeCloser closer([&](QWidget&) { drawsLeftAtNotice = Rnd.Remaining(); });
    EventAnswerer answerer;

    Ui.UpdateCampaignScreen();

    EXPECT_EQ(Rnd.Remaining(), 0);
    EXPECT_EQ(closer.Seen, QStringList{"Democrat Wins Debate"});
    EXPECT_GT(drawsLeftAtNotice, 3) << "the swings come after the notice";
    // Every state keeps its party, matching the swing draws that move nothing.
    EXPECT_EQ(Supports(), before);
    EXPECT_EQ(Game.DemocraticCandidate.Unpopularity(), 60);
    EXPECT_EQ(Game.RepublicanCandidate.Unpopularity(), 40);
    EXPECT_EQ(Game.DemocraticCandidate.Health(), 480);
    EXPECT_FALSE(Game.RandomEventShowing);
    T.Answerer.Expect(MessageAnswer::Yes);
    Campaign().close();
}

} // namespace
