// Whole games played on the real screens, wired as main() wires them: every
// screen registered, the real screen port, the first screen shown. Only the
// services differ: scripted message boxes, instant pauses, a temporary program
// folder and a seeded random source, steered where a game needs an event.

#include "app/AllScreens.h"
#include "campaign/CampaignConstants.h"
#include "campaign/EventRoll.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/SlanderArticle.h"
#include "campaign/Travel.h"
#include "campaign/modCampaignSubRoutines.h"
#include "campaign/screens/ElectionResultScreen.h"
#include "campaign/screens/ScreenUiPort.h"
#include "campaign/screens/StateInformationPanel.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateComparison.h"
#include "campaign/screens/frmCandidateStatus.h"
#include "campaign/screens/frmResearch.h"
#include "campaign/screens/frmTravel.h"
#include "frontend/PresidentElectChartFile.h"
#include "frontend/SavedCampaignIndex.h"
#include "frontend/modSavedCampaign.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "frontend/screens/frmQORTitle.h"
#include "frontend/screens/frmSplash.h"
#include "model/StateInformation.h"
#include "tests/support/EventAnswerer.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/NoticeCloser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/SteeredRandomSource.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int TotalElectoralVotes = 538;
constexpr int Democrat = 0;
constexpr int Republican = 1;
constexpr int WeeksPlayed = 4;
// Two candidates' weeks of seven days each.
constexpr int MostDaysOfPlay = WeeksPlayed * 2 * 7;
constexpr int WaitLimitMs = 20'000;

// Steered draws, {range, value}, by what they decide.
using Draws = std::vector<std::pair<int, int>>;
// A slander article on topic 5, a liberal speaking as a conservative.
constexpr int LiberalSlanderTopic = 5;
const Draws LiberalSlander{{60, 8}, {4, 3}, {7, LiberalSlanderTopic}};
// The secret offer of a full treasury, accepted, then granted or exposed.
const Draws MoneyOfferGranted{{60, 15}, {2, 2}, {5, 1}, {5, 2}};
const Draws MoneyOfferBusted{{60, 15}, {2, 2}, {5, 1}, {5, 1}};
const Draws NationalDebate{{60, 21}, {3, 2}};
// A fund raising's draw: 1..8 raise that many 100,000 dollars, 9 nothing.
constexpr int FundRaisingDraw = 9;
// Health 101 to 200 is a hospital day when a draw of 1..30 gives 2.
constexpr int FairHealthTop = 200;
constexpr int FairHealthDraw = 30;
constexpr int HospitalDay = 2;

const char* const DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const QString ResultScreens[] = {
    QStringLiteral("frmDemocraticCandidateWinsElection"), QStringLiteral("frmRepublicanCandidateWinsElection"),
    QStringLiteral("frmSenatePicksPresidentElect"), QStringLiteral("frmNeitherCandidateWinsElection")};

// "R1" for the Republican's first week, as the campaign screen shows it: the
// party in the caption, the number in the week label.
QString WeekShown(const frmCampaign& f)
{
    const QString party = f.windowTitle().endsWith(QStringLiteral(", Democrat"))     ? QStringLiteral("D")
                          : f.windowTitle().endsWith(QStringLiteral(", Republican")) ? QStringLiteral("R")
                                                                                     : QStringLiteral("?");
    return party + f.lblWeekNumber->text();
}

// The player's action for the n-th day played: the first enabled one in a
// rotation that moves on every day, so a campaign meets every action the
// screen offers, debates included, and runs its money down now and then.
QPushButton* ActionOfDay(const frmCampaign& f, int n)
{
    QPushButton* const rotation[] = {f.cmdCampaign, f.cmdDebate, f.cmdFundRaise, f.cmdPublicService, f.cmdRest};
    constexpr int size = static_cast<int>(std::size(rotation));
    for (int i = 0; i < size; ++i) {
        QPushButton* action = rotation[(n + i) % size];
        if (action->isEnabled())
            return action;
    }
    return nullptr;
}

// Replaces a box's text by typing, as the player does.
void TypeName(QLineEdit* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Chooses an item of a profession box with the arrow keys.
void ChooseProfession(QComboBox* box, const QString& title)
{
    const int target = box->findText(title);
    ASSERT_GE(target, 0) << title.toStdString();
    box->setFocus();
    while (box->currentIndex() != target)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// What a save keeps and a load gives back, as the game and the campaign
// screen hold it.
struct Kept {
    SavedCampaign Campaign;
    QString LastDayAction;

    bool operator==(const Kept&) const = default;
};

void Click(QWidget& screen, const char* button)
{
    QTest::mouseClick(screen.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// Chooses a slot on the save or load screen and presses its button.
void ChooseSlot(QWidget& screen, int slot, const char* button)
{
    QTest::mouseClick(screen.findChild<QRadioButton*>(QStringLiteral("optSelection(%1)").arg(slot)), Qt::LeftButton);
    Click(screen, button);
}

// Clicks a list's item, as the player picks a state; its row.
int ChooseFromList(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1) << text.toStdString();
    if (items.size() != 1)
        return -1;
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    EXPECT_EQ(list->currentItem(), items[0]);
    return list->row(items[0]);
}

class WholeGame : public ::testing::Test {
protected:
    WholeGame()
    {
        RegisterAllScreens(T.Tools, Game);
        ShowFirstScreen(T.Tools);
        Settle();
    }

    ScreenRegistry& Screens() { return T.Tools.Screens(); }
    frmCampaign& Campaign() { return Screens().Load<frmCampaign>(); }

    // From the splash to the set-up screen as the players go: the splash's
    // wait ends (its tick driven here, not waited for), Start Game, the sample
    // campaign chosen in the title's list, Begin Campaign.
    void BeginSampleCampaign()
    {
        ASSERT_EQ(LoadedScreens(), QStringList{"frmSplash"}) << "the game starts on the splash";
        frmSplash& splash = Screens().Load<frmSplash>();
        ASSERT_FALSE(splash.cmdStartGame->isVisible());
        splash.tmrDelay_Timer();
        QTest::mouseClick(splash.cmdStartGame, Qt::LeftButton);
        Settle();

        ASSERT_EQ(LoadedScreens(), QStringList{"frmQORTitle"});
        frmQORTitle& title = Screens().Load<frmQORTitle>();
        QListWidget* lengths = title.lstCampaignLength;
        const QList<QListWidgetItem*> sample =
            lengths->findItems(QStringLiteral("Sample Campaign (4 Weeks)"), Qt::MatchExactly);
        ASSERT_EQ(sample.size(), 1);
        QTest::mouseClick(lengths->viewport(), Qt::LeftButton, {}, lengths->visualItemRect(sample[0]).center());
        QTest::mouseClick(title.cmdBeginCampaign, Qt::LeftButton);
        Settle();

        EXPECT_EQ(Game.Clock.GetTotalWeeks(), WeeksPlayed);
        ASSERT_EQ(LoadedScreens(), QStringList{"frmCandidateStatus"});
    }

    // The set-up screen played as the players play it: names typed, a
    // profession chosen for each, START CAMPAIGN clicked.
    void SetUpCandidates()
    {
        BeginSampleCampaign();
        ASSERT_TRUE(Screens().IsLoaded<frmCandidateStatus>());
        frmCandidateStatus& s = Screens().Load<frmCandidateStatus>();
        QApplication::setActiveWindow(&s);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        TypeName(s.txtDemocraticCandidateName, QStringLiteral("Jane Roe"));
        ChooseProfession(s.cboDemocraticCandidateProfession, QStringLiteral("Sen."));
        TypeName(s.txtRepublicanCandidateName, QStringLiteral("John Doe"));
        ChooseProfession(s.cboRepublicanCandidateProfession, QStringLiteral("Gen."));
        // Two points more on education, with the arrow key on its bar.
        const int education = Game.DemocraticCandidate.Education();
        s.hsbDemocraticEducation->setFocus();
        QTest::keyClick(s.hsbDemocraticEducation, Qt::Key_Right);
        QTest::keyClick(s.hsbDemocraticEducation, Qt::Key_Right);
        EXPECT_EQ(Game.DemocraticCandidate.Education(), education + 2);
        EXPECT_EQ(s.lblDemocraticEducation->text(), QString::number(education + 2));

        QTest::mouseClick(s.cmdStartCampaign, Qt::LeftButton);
        Settle();

        ASSERT_FALSE(Screens().IsLoaded<frmCandidateStatus>());
        ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
        EXPECT_EQ(Game.DemocraticCandidate.Name(), QStringLiteral("Jane Roe"));
        EXPECT_EQ(Game.DemocraticCandidate.Profession(), QStringLiteral("Sen."));
        EXPECT_EQ(Game.RepublicanCandidate.Name(), QStringLiteral("John Doe"));
        EXPECT_EQ(Game.RepublicanCandidate.Profession(), QStringLiteral("Gen."));
        EXPECT_EQ(Campaign().windowTitle(), QStringLiteral("QOR: Gen. John Doe, Republican"));
        EXPECT_EQ(Campaign().lblTotalWeeks->text(), QStringLiteral("4"));
        EXPECT_EQ(Game.Clock.GetWeekNumber(), 1);
        EXPECT_EQ(Game.Clock.GetCandidateTurn(), Republican);
    }

    // Plays `days` days (or until the campaign screen closes) by clicking the
    // day's action, noting the week and the day the screen shows before each.
    void PlayDays(int days)
    {
        for (int n = 0; n < days && Screens().IsLoaded<frmCampaign>(); ++n) {
            frmCampaign& f = Campaign();
            DaysShown.push_back({WeekShown(f), f.lblDayOfWeek->text(), Game.Clock.GetDayOfWeek()});
            QPushButton* action = ActionOfDay(f, n);
            if (!action) {
                ADD_FAILURE() << "no action enabled on day " << n;
                return;
            }
            ActionsTaken << action->objectName();
            QTest::mouseClick(action, Qt::LeftButton);
            Settle();
        }
    }

    // The weeks shown while playing, each once.
    QStringList WeeksShown() const
    {
        QStringList weeks;
        for (const DayShown& day : DaysShown)
            if (weeks.isEmpty() || weeks.back() != day.Week)
                weeks << day.Week;
        return weeks;
    }

    // The names of the screens still loaded.
    QStringList LoadedScreens()
    {
        QStringList loaded;
        for (const QString& name : Screens().Names())
            if (Screens().IsLoaded(name))
                loaded << name;
        return loaded;
    }

    bool WaitForTheEnd()
    {
        return QTest::qWaitFor([this] { return Ended.count() > 0; }, WaitLimitMs);
    }

    // The chart of four-week campaigns.
    QString ChartFile() const { return QDir(T.Folder.path()).filePath(QStringLiteral("QORCHRTA.QOR")); }

    // The day's journal line as the campaign screen shows it.
    QString JournalLine(int day) { return Campaign().lblDayOfWeekAction[day - 1]->text().trimmed(); }

    // Spends the day shown by clicking one of the campaign screen's actions,
    // and checks that day's journal line when the week goes on.
    void SpendDay(QPushButton* action, const QString& journalText)
    {
        ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
        frmCampaign& f = Campaign();
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        const QString week = WeekShown(f);
        const int day = Game.Clock.GetDayOfWeek();
        DaysShown.push_back({week, f.lblDayOfWeek->text(), day});
        ActionsTaken << action->objectName();
        QTest::mouseClick(action, Qt::LeftButton);
        Settle();
        if (Screens().IsLoaded<frmCampaign>() && WeekShown(Campaign()) == week) {
            EXPECT_EQ(JournalLine(day), journalText) << action->objectName().toStdString();
        }
    }
    void Campaigning() { SpendDay(Campaign().cmdCampaign, DayActionTexts::Speech); }
    void FundRaising() { SpendDay(Campaign().cmdFundRaise, DayActionTexts::FundRaise); }
    void Resting() { SpendDay(Campaign().cmdRest, DayActionTexts::Rest); }
    void Debating() { SpendDay(Campaign().cmdDebate, DayActionTexts::Debate); }
    void DoingPublicService() { SpendDay(Campaign().cmdPublicService, DayActionTexts::PublicService); }

    // Rests out the week shown; the hand-over or election night follows.
    void RestOutTheWeek()
    {
        ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
        const QString week = WeekShown(Campaign());
        while (Screens().IsLoaded<frmCampaign>() && WeekShown(Campaign()) == week)
            Resting();
    }

    // The week the campaign screen shows on Sunday, with an empty journal and
    // nothing else open.
    void ExpectNewWeek(const QString& week)
    {
        ASSERT_EQ(LoadedScreens(), QStringList{"frmCampaign"});
        EXPECT_EQ(WeekShown(Campaign()), week);
        EXPECT_EQ(Game.Clock.GetDayOfWeek(), 1);
        for (int day = 1; day <= 7; ++day)
            EXPECT_EQ(JournalLine(day), QString()) << week.toStdString() << " day " << day;
    }

    // A trip on the travel screen: the destination chosen in its list, OK.
    void TravelTo(const QString& state)
    {
        clsCandidate& candidate = *Game.CurrentCandidate;
        const std::int32_t treasury = candidate.Treasury();
        const std::int16_t health = candidate.Health();
        std::int32_t fare = 0;
        int destination = -1;
        Steps.When("frmTravel", [&](QWidget& w) {
            auto& travel = static_cast<frmTravel&>(w);
            destination = ChooseFromList(travel.lstStates, state);
            EXPECT_EQ(travel.StateInformation->lblStateName->text().trimmed(), state);
            fare = travel.CostToTravel();
            QTest::mouseClick(travel.cmdOk, Qt::LeftButton);
        });
        SpendDay(Campaign().cmdTravel, DayActionTexts::Travel);
        ASSERT_TRUE(Steps.Done());
        EXPECT_EQ(candidate.ResidingState(), destination);
        EXPECT_GT(fare, 0);
        EXPECT_EQ(candidate.Treasury(), treasury - fare);
        EXPECT_EQ(candidate.Health(), health - TravelHealthCost);
        EXPECT_EQ(Campaign().lblCandidatesLocation[destination]->text(), QStringLiteral(">"));
    }

    // State research through the research menu, free of charge.
    void ResearchState(const QString& state)
    {
        const int day = Game.Clock.GetDayOfWeek();
        const std::int32_t treasury = Game.CurrentCandidate->Treasury();
        Steps.When("frmSelectResearchArea", [](QWidget& w) { Click(w, "frmStateResearch"); });
        Steps.When("frmResearch", [&](QWidget& w) {
            auto& research = static_cast<frmResearch&>(w);
            ChooseFromList(research.lstStates, state);
            EXPECT_EQ(research.StateInformation->lblStateName->text().trimmed(), state);
            QTest::mouseClick(research.cmdOk, Qt::LeftButton);
        });
        QTest::mouseClick(Campaign().cmdResearch, Qt::LeftButton);
        Settle();
        ASSERT_TRUE(Steps.Done());
        EXPECT_EQ(LoadedScreens(), QStringList{"frmCampaign"});
        EXPECT_EQ(Game.Clock.GetDayOfWeek(), day) << "research spends no day";
        EXPECT_EQ(Game.CurrentCandidate->Treasury(), treasury);
    }

    // The candidate comparison through the research menu: it opens beside
    // the campaign screen, shows both candidates, and its OK closes it.
    void CompareCandidates()
    {
        const int day = Game.Clock.GetDayOfWeek();
        Steps.When("frmSelectResearchArea", [](QWidget& w) { Click(w, "cmdCandidateComparison"); });
        QTest::mouseClick(Campaign().cmdResearch, Qt::LeftButton);
        Settle();
        ASSERT_TRUE(Steps.Done());
        ASSERT_EQ(LoadedScreens(), (QStringList{"frmCampaign", "frmCandidateComparison"}));
        auto& comparison = Screens().Load<frmCandidateComparison>();
        EXPECT_TRUE(comparison.isVisible());
        EXPECT_FALSE(comparison.isModal());
        EXPECT_TRUE(comparison.lblDemocraticName->text().contains(Game.DemocraticCandidate.Name()));
        EXPECT_TRUE(comparison.lblRepublicanName->text().contains(Game.RepublicanCandidate.Name()));
        EXPECT_EQ(comparison.lblDemocraticElectoralVotes->text(),
                  QString::number(Game.DemocraticCandidate.ElectoralVotes()));
        EXPECT_EQ(comparison.lblRepublicanElectoralVotes->text(),
                  QString::number(Game.RepublicanCandidate.ElectoralVotes()));
        QTest::mouseClick(comparison.cmdOk, Qt::LeftButton);
        Settle();
        EXPECT_EQ(LoadedScreens(), QStringList{"frmCampaign"});
        EXPECT_EQ(Game.Clock.GetDayOfWeek(), day);
    }

    // The running campaign as a save keeps it.
    Kept KeptNow()
    {
        WeeklyJournal journal;
        for (int d = 0; d < JournalDays; ++d)
            journal[static_cast<std::size_t>(d)] = Campaign().lblDayOfWeekAction[d]->text();
        return Kept{CaptureSavedCampaign(Game, journal), Game.Clock.GetLastDayAction()};
    }

    // Saves into a slot through the options menu; what was saved.
    Kept SaveInto(int slot)
    {
        Kept saved = KeptNow();
        saved.Campaign.LastSavedSlot = static_cast<std::uint8_t>(slot);
        Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdSaveCampaign"); });
        Steps.When("frmSaveCampaign", [slot](QWidget& w) { ChooseSlot(w, slot, "cmdSave"); });
        QTest::mouseClick(Campaign().cmdGameOptions, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(Steps.Done());
        EXPECT_EQ(LoadedScreens(), QStringList{"frmCampaign"});
        return saved;
    }

    // Loads a slot over the campaign in progress through the options menu,
    // answering Yes to loading over it; what the load gave, as it stood when
    // the load screen closed, before the campaign screen's redraw and roll.
    Kept LoadFrom(int slot)
    {
        Kept loaded;
        Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdLoadCampaign"); });
        Steps.When("frmLoadCampaign", [this, slot, &loaded](QWidget& w) {
            QObject::connect(&static_cast<Screen&>(w), &Screen::Unloaded, [this, &loaded] { loaded = KeptNow(); });
            ChooseSlot(w, slot, "cmdLoad");
        });
        T.Answerer.Expect(MessageAnswer::Yes);
        QTest::mouseClick(Campaign().cmdGameOptions, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(Steps.Done());
        EXPECT_EQ(LoadedScreens(), QStringList{"frmCampaign"});
        return loaded;
    }

    // Spends the candidate's money on public service and campaigns until a
    // roll forces him to fund raise. No day leaves him between the limit and
    // a campaign's price, where only fund raising of his own would be left.
    void SpendIntoForcedFundRaising()
    {
        const clsCandidate& candidate = *Game.CurrentCandidate;
        const QString week = WeekShown(Campaign());
        const auto forcedBefore = Notices.Seen.count(QStringLiteral("Must Fund Raise"));
        using Play = void (WholeGame::*)();
        const std::pair<ActionCost, Play> dearestFirst[] = {
            {ActionCosts::PublicService, &WholeGame::DoingPublicService},
            {ActionCosts::Campaign, &WholeGame::Campaigning}};
        while (Notices.Seen.count(QStringLiteral("Must Fund Raise")) == forcedBefore) {
            ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
            ASSERT_EQ(WeekShown(Campaign()), week) << "the money lasted the week";
            const std::int32_t t = candidate.Treasury();
            bool played = false;
            for (const auto& [cost, play] : dearestFirst) {
                const std::int32_t left = t - cost.Treasury;
                if (left < 0 || (left > LowTreasuryLimit && left < ActionCosts::Campaign.Treasury))
                    continue;
                // The forced day's own fund raising brings 500,000 dollars, so
                // one forced day is all this brings.
                if (left <= LowTreasuryLimit)
                    Rnd.SteerNextDraw(FundRaisingDraw, 5);
                (this->*play)();
                played = true;
                break;
            }
            ASSERT_TRUE(played) << "stuck with a treasury of " << t;
        }
    }

    // Campaigns until the day whose campaign leaves the candidate with fair
    // health (101 to 200), where the roll draws 1..30 for a hospital stay;
    // that draw is steered to the stay.
    void CampaignIntoHospital()
    {
        const clsCandidate& candidate = *Game.CurrentCandidate;
        const QString week = WeekShown(Campaign());
        while (candidate.Health() - ActionCosts::Campaign.Health > FairHealthTop) {
            Campaigning();
            ASSERT_EQ(WeekShown(Campaign()), week) << "his health lasted the week";
        }
        // The stay lifts him out of the hospital check again.
        ASSERT_GT(candidate.Health() - ActionCosts::Campaign.Health + HospitalStayHealth, FairHealthTop);
        Rnd.SteerNextDraw(FairHealthDraw, HospitalDay);
        Campaigning();
    }

    // Election night's count runs from the event loop and ends on one result
    // screen, which must name a winner; the winner enters the chart of
    // four-week campaigns.
    void CountAndExpectAWinner()
    {
        QString result;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QString& name : ResultScreens)
                    if (Screens().IsLoaded(name))
                        result = name;
                return !result.isEmpty();
            },
            WaitLimitMs));
        Settle();
        EXPECT_EQ(LoadedScreens(), QStringList{result}) << "the count closes itself";
        EXPECT_EQ(Notices.Seen.count(QStringLiteral("Election Night")), 1);

        const clsCandidate& d = Game.DemocraticCandidate;
        const clsCandidate& r = Game.RepublicanCandidate;
        EXPECT_EQ(d.ElectoralVotes() + r.ElectoralVotes(), TotalElectoralVotes);
        EXPECT_EQ(d.StatesCarriedInElection() + r.StatesCarriedInElection(), StateCount);
        for (int i = 0; i < StateCount; ++i) {
            const QString party = Game.States.GetStateCurrentlySupporting(i);
            EXPECT_TRUE(party == PartyDemocratic || party == PartyRepublican) << "state " << i << " left undecided";
        }
        auto& resultScreen = static_cast<ElectionResultScreen&>(Screens().Load(result));
        EXPECT_EQ(resultScreen.lblDemocraticElectoralVotes->text(), QString::number(d.ElectoralVotes()));
        EXPECT_EQ(resultScreen.lblRepublicanElectoralVotes->text(), QString::number(r.ElectoralVotes()));

        // Every pause: the end of each of the eight weeks, then twenty blinks a
        // state and the last look at the count.
        std::vector<qint64> pauses(2 * WeeksPlayed, 3000);
        pauses.insert(pauses.end(), StateCount * 20, 100);
        pauses.push_back(3000);
        EXPECT_EQ(T.Clock.Waits, pauses);

        const bool democratWins = result == ResultScreens[0];
        ASSERT_TRUE(democratWins || result == ResultScreens[1]) << "no winner: " << result.toStdString();
        const clsCandidate& winner = democratWins ? d : r;
        EXPECT_GT(winner.ElectoralVotes(), TotalElectoralVotes / 2);
        QFile chart(ChartFile());
        ASSERT_TRUE(chart.open(QIODevice::ReadOnly)) << "no chart written for a winner";
        const PresidentElectChartContents contents = ParsePresidentElectChart(chart.readAll());
        ASSERT_TRUE(contents.Sound);
        ASSERT_EQ(contents.Entries.size(), 1);
        const PresidentElectChartEntry& entry = contents.Entries.front();
        EXPECT_EQ(entry.CandidateName, winner.Profession() + QLatin1Char(' ') + winner.Name());
        EXPECT_EQ(entry.Party, democratWins ? QStringLiteral("D") : QStringLiteral("R"));
        EXPECT_EQ(entry.ElectoralVotes, winner.ElectoralVotes());
        EXPECT_EQ(entry.PopularVotes, winner.PopularVotes());
        EXPECT_EQ(entry.StatesCarried, winner.StatesCarriedInElection());
        Winner = winner.Name();

        // The result screen's OK leads to the chart of the length just
        // played, the winner at its top.
        QTest::mouseClick(resultScreen.cmdOk, Qt::LeftButton);
        Settle();
        ASSERT_EQ(LoadedScreens(), QStringList{"frmPresidentElectCharts"});
        frmPresidentElectCharts& charts = Screens().Load<frmPresidentElectCharts>();
        EXPECT_TRUE(charts.isVisible());
        EXPECT_TRUE(charts.optSampleCampaigns->isChecked());
        EXPECT_TRUE(charts.lblCandidatesName[0]->text().contains(Winner));
        EXPECT_EQ(Ended.count(), 0);
    }

    // Closing the chart screen brings back the title, fresh, with no campaign
    // in progress; Quit QOR asks first, and Yes ends the program.
    void LeaveByTheChartAndTheTitle()
    {
        frmPresidentElectCharts& charts = Screens().Load<frmPresidentElectCharts>();
        QTest::mouseClick(charts.cmdOk, Qt::LeftButton);
        Settle();
        ASSERT_EQ(LoadedScreens(), QStringList{"frmQORTitle"});
        frmQORTitle& title = Screens().Load<frmQORTitle>();
        EXPECT_TRUE(title.isVisible());
        EXPECT_EQ(title.lstCampaignLength->currentItem()->text(), QStringLiteral("Partial Campaign (18 Weeks)"));
        EXPECT_FALSE(Game.CampaignInProgress);
        EXPECT_EQ(Ended.count(), 0);

        const std::size_t askedBefore = T.Answerer.Asked.size();
        T.Answerer.Expect(MessageAnswer::Yes);
        QTest::mouseClick(title.cmdQuit, Qt::LeftButton);
        ASSERT_TRUE(WaitForTheEnd());
        Settle();
        ASSERT_EQ(T.Answerer.Asked.size(), askedBefore + 1);
        EXPECT_EQ(T.Answerer.Asked.back().Text, QStringLiteral("Are you sure you want to quit QOR?"));
        EXPECT_EQ(Ended.count(), 1);
        EXPECT_EQ(LoadedScreens(), QStringList{});
    }

    // Left to its seed unless a test steers it.
    SteeredRandomSource Rnd{20240607u};
    ScreenUiPort Ui{T.Tools};
    GameState Game{Rnd, Ui};
    // After the game, so the screens go before the game they show.
    TestToolkit T;
    QSignalSpy Ended{&T.Tools.Screens(), &ScreenRegistry::AllScreensClosed};
    // The unpopularity of the candidate whose week it is, as each notice
    // last came up.
    QMap<QString, int> UnpopularityAtNotice;
    NoticeCloser Notices{[this](QWidget& notice) {
        if (Game.CurrentCandidate)
            UnpopularityAtNotice[notice.windowTitle()] = Game.CurrentCandidate->Unpopularity();
    }};
    ModalSteps Steps;
    QString Winner;
    EventAnswerer Events;
    QStringList ActionsTaken;
    struct DayShown {
        QString Week;
        QString DayLabel;
        int Day;
    };
    std::vector<DayShown> DaysShown;
};

// The whole road as two players play it, on the real screens: the splash,
// the title, a sample campaign set up through its controls, every day spent
// through the campaign screen's buttons, every event the roll can bring
// (forced here by steering the draws that decide it; every other roll
// brings nothing), a save and a load through the options menu, election
// night, the count, the result, the chart of four-week campaigns, the title
// again, and out.
TEST_F(WholeGame, TheWholeRoadFromTheSplashThroughEveryActionAndEventToTheChartAndOut)
{
    Rnd.QuietEventRolls = true;
    Notices.LeaveAlone = QStringList{"frmTravel", "frmResearch"};
    std::vector<bool> eventShowingWhileAnswered;
    Events.Accept = [&](QWidget&) {
        eventShowingWhileAnswered.push_back(Game.RandomEventShowing);
        return true;
    };
    clsCandidate& d = Game.DemocraticCandidate;
    clsCandidate& r = Game.RepublicanCandidate;
    const auto seen = [this](const char* caption) { return Notices.Seen.count(QLatin1String(caption)); };

    SetUpCandidates();
    ExpectNewWeek(QStringLiteral("R1"));

    // The Republican's first week: every action but travel, a slander
    // article on Sunday, the research screens before Saturday.
    Rnd.SteerNextEventRoll(LiberalSlander);
    Campaigning();
    ASSERT_EQ(seen("Slander Article"), 1);
    EXPECT_EQ(r.Unpopularity(), UnpopularityAtNotice.value(QStringLiteral("Slander Article")) +
                                    SlanderTopics[LiberalSlanderTopic - 1].UnpopularityIncrease);
    // Debates while both candidates are still in Washington D.C.; a fund
    // raising that brings nothing, so his money runs out within his next week.
    Debating();
    EXPECT_EQ(seen("Democrat Wins Debate") + seen("Republican Wins Debate"), 1);
    const std::int32_t treasury = r.Treasury();
    Rnd.SteerNextDraw(FundRaisingDraw, 9);
    FundRaising();
    EXPECT_EQ(r.Treasury(), treasury);
    Resting();
    DoingPublicService();
    Debating();
    ResearchState(QStringLiteral("Ohio"));
    CompareCandidates();
    Campaigning();

    // The hand-over: the Democrat's first week, the offer of a national
    // debate on Sunday, a secret offer of money granted on Monday.
    ExpectNewWeek(QStringLiteral("D1"));
    EXPECT_EQ(Game.CurrentCandidate, &d);
    const std::int32_t opponentTreasury = r.Treasury();
    const std::int16_t opponentHealth = r.Health();
    Rnd.SteerNextEventRoll(NationalDebate);
    FundRaising();
    EXPECT_EQ(Events.Seen, QStringList{"National Debate Opportunity"});
    // Both candidates pay for the debate, the one whose week it is not too.
    EXPECT_EQ(r.Treasury(), opponentTreasury - NationalDebateCost);
    EXPECT_EQ(r.Health(), opponentHealth - NationalDebateHealthCost);
    Rnd.SteerNextEventRoll(MoneyOfferGranted);
    Campaigning();
    EXPECT_EQ(Events.Seen, (QStringList{"National Debate Opportunity", "Discrete Opportunity"}));
    EXPECT_EQ(d.Treasury(), clsCandidate::MaximumTreasury) << "less a debate and a campaign, then refreshed";

    // Tuesday: a save into slot 3, two more days, and the save loaded back.
    const Kept saved = SaveInto(3);
    const QString folder = T.Folder.path();
    ASSERT_TRUE(QFile::exists(SavedCampaignPath(folder, 3)));
    ASSERT_TRUE(QFile::exists(SavedCampaignIndexPath(folder)));
    EXPECT_EQ(ReadSavedCampaign(folder, 3), saved.Campaign);
    EXPECT_EQ(ReadSavedCampaignIndex(folder)[3],
              (SlotCaptions{QStringLiteral("Sen. Jane Roe (D) vs. Gen. John Doe (R)"), QStringLiteral("Week 1 of 4")}));
    EXPECT_EQ(Game.LastSavedSlot, 3);
    DoingPublicService();
    Campaigning();
    ASSERT_NE(KeptNow(), saved);
    EXPECT_EQ(LoadFrom(3), saved);
    const std::size_t firstDayAfterLoad = DaysShown.size();
    EXPECT_EQ(KeptNow(), saved) << "the quiet roll after the load changes nothing";
    ASSERT_EQ(T.Answerer.Asked.size(), 1U);
    EXPECT_EQ(T.Answerer.Asked[0].Text, QStringLiteral("Load over the Campaign that is taking place?"));
    EXPECT_EQ(Game.LastLoadedSlot, 3);
    EXPECT_EQ(WeekShown(Campaign()), QStringLiteral("D1"));
    EXPECT_EQ(Game.CurrentCandidate, &d);
    EXPECT_EQ(Campaign().lblDayOfWeek->text().trimmed(), QStringLiteral("Tuesday"));
    TravelTo(QStringLiteral("Texas"));
    while (WeekShown(Campaign()) == QStringLiteral("D1"))
        Campaigning();

    // The Republican's second week: an accepted offer exposed on Sunday, then
    // his money spent down until he must fund raise (no debate: the Democrat
    // is in Texas).
    ExpectNewWeek(QStringLiteral("R2"));
    Rnd.SteerNextEventRoll(MoneyOfferBusted);
    Campaigning();
    EXPECT_EQ(seen("BUSTED!!!"), 1);
    EXPECT_EQ(r.Unpopularity(), clsCandidate::MaximumUnpopularity);
    SpendIntoForcedFundRaising();
    ASSERT_EQ(seen("Must Fund Raise"), 1);
    const int forcedDay = Game.Clock.GetDayOfWeek() - 1;
    EXPECT_EQ(JournalLine(forcedDay), DayActionTexts::MustFundRaise);
    EXPECT_GT(r.Treasury(), LowTreasuryLimit);
    RestOutTheWeek();

    // The Democrat fund raises through his second week, and in his third
    // campaigns his health down into a hospital stay.
    ExpectNewWeek(QStringLiteral("D2"));
    while (WeekShown(Campaign()) == QStringLiteral("D2"))
        FundRaising();
    ExpectNewWeek(QStringLiteral("R3"));
    RestOutTheWeek();
    ExpectNewWeek(QStringLiteral("D3"));
    const std::int32_t treasuryBefore = d.Treasury();
    CampaignIntoHospital();
    ASSERT_EQ(seen("Hospital Stay"), 1);
    const int hospitalDay = Game.Clock.GetDayOfWeek() - 1;
    EXPECT_EQ(JournalLine(hospitalDay), DayActionTexts::Hospital);
    EXPECT_EQ(JournalLine(hospitalDay - 1), DayActionTexts::Speech);
    EXPECT_GE(d.Health(), LowHealthLimit);
    const int campaignsThisWeek = hospitalDay - 1;
    EXPECT_EQ(d.Treasury(), treasuryBefore - campaignsThisWeek * ActionCosts::Campaign.Treasury - HospitalStayCost);
    RestOutTheWeek();

    // The last weeks rested out; the Democrat's last Saturday brings
    // election night.
    ExpectNewWeek(QStringLiteral("R4"));
    RestOutTheWeek();
    ExpectNewWeek(QStringLiteral("D4"));
    RestOutTheWeek();

    // Every candidate's week in turn, the Republican first, and nothing after
    // the Democrat's last one.
    EXPECT_EQ(WeeksShown(), (QStringList{"R1", "D1", "R2", "D2", "R3", "D3", "R4", "D4"}));
    EXPECT_TRUE(Rnd.SteeringDone());
    EXPECT_EQ(eventShowingWhileAnswered, std::vector<bool>(3, true));
    EXPECT_FALSE(Game.RandomEventShowing);
    // Each day is spent once: by a click, or by a notice that takes the day.
    // The two days played after the save were taken back by the load.
    EXPECT_EQ(ActionsTaken.size() + seen("Must Fund Raise") + seen("Hospital Stay"), MostDaysOfPlay + 2);
    for (const char* action : {"cmdCampaign", "cmdTravel", "cmdDebate", "cmdFundRaise", "cmdPublicService", "cmdRest"})
        EXPECT_TRUE(ActionsTaken.contains(QLatin1String(action))) << action << " never played";
    for (std::size_t i = 0; i < DaysShown.size(); ++i) {
        const DayShown& day = DaysShown[i];
        SCOPED_TRACE(testing::Message() << "click " << i << ", " << day.Week.toStdString());
        EXPECT_EQ(day.DayLabel.trimmed(), QLatin1String(DayNames[day.Day - 1]));
        if (i > 0 && i != firstDayAfterLoad && DaysShown[i - 1].Week == day.Week) {
            EXPECT_GT(day.Day, DaysShown[i - 1].Day) << "days go forward within a week";
        }
    }
    ASSERT_FALSE(Screens().IsLoaded<frmCampaign>()) << "the campaign screen closes on election night";
    EXPECT_EQ(Game.Clock.GetWeekNumber(), WeeksPlayed);
    EXPECT_EQ(Game.Clock.GetCandidateTurn(), Democrat);
    EXPECT_EQ(Game.Clock.GetDayOfWeek(), WeekUsedUp);
    EXPECT_TRUE(Game.ElectionUnderway);
    EXPECT_EQ(seen("Election Night"), 1);

    CountAndExpectAWinner();
    LeaveByTheChartAndTheTitle();
}

TEST_F(WholeGame, QuittingMidCampaignAsksFirstAndYesEndsTheProgram)
{
    SetUpCandidates();
    PlayDays(10);
    ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
    const QString weekBefore = WeekShown(Campaign());
    const int dayBefore = Game.Clock.GetDayOfWeek();

    T.Answerer.Expect(MessageAnswer::No);
    Campaign().close();
    Settle();

    ASSERT_EQ(T.Answerer.Asked.size(), 1U);
    EXPECT_EQ(T.Answerer.Asked[0].Text, QStringLiteral("Are you sure you want to quit QOR?"));
    ASSERT_EQ(LoadedScreens(), QStringList{"frmCampaign"});
    EXPECT_TRUE(Campaign().isVisible());
    EXPECT_EQ(WeekShown(Campaign()), weekBefore);
    EXPECT_EQ(Game.Clock.GetDayOfWeek(), dayBefore);
    EXPECT_EQ(Ended.count(), 0);

    // The campaign goes on after a No.
    PlayDays(1);
    EXPECT_NE(Game.Clock.GetDayOfWeek(), dayBefore);

    T.Answerer.Expect(MessageAnswer::Yes);
    Campaign().close();
    ASSERT_TRUE(WaitForTheEnd());
    Settle();

    EXPECT_EQ(T.Answerer.Asked.size(), 2U);
    EXPECT_EQ(Ended.count(), 1);
    EXPECT_EQ(LoadedScreens(), QStringList{});
    EXPECT_FALSE(Notices.Seen.contains(QStringLiteral("Election Night")));
}

TEST_F(WholeGame, ACampaignSavedThenAnotherPlayedThenTheFirstLoadedComesBackExactly)
{
    // The first campaign, saved into slot 4 through the options menu.
    SetUpCandidates();
    PlayDays(11);
    ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
    const Kept first = SaveInto(4);
    EXPECT_TRUE(T.Answerer.Asked.empty());

    // Quit from the options menu, and the game started again over the same
    // model: a second campaign played further.
    Steps.When("frmGameOptions", [&](QWidget& w) { Click(w, "cmdQuit"); });
    T.Answerer.Expect(MessageAnswer::Yes);
    QTest::mouseClick(Campaign().cmdGameOptions, Qt::LeftButton);
    ASSERT_TRUE(WaitForTheEnd());
    Settle();
    ASSERT_EQ(LoadedScreens(), QStringList{});
    T.Answerer.Asked.clear();
    ShowFirstScreen(T.Tools);
    Settle();
    SetUpCandidates();
    PlayDays(20);
    ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
    ASSERT_NE(KeptNow(), first) << "the second campaign must differ from the first";

    // The first loaded back over it.
    const Kept loaded = LoadFrom(4);

    EXPECT_EQ(loaded, first);
    EXPECT_EQ(Game.LastLoadedSlot, 4);
    EXPECT_EQ(Game.CurrentCandidate, &Game.CandidateOfTurn(first.Campaign.CandidateTurn));
    // The campaign screen shows the loaded campaign and it goes on.
    ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
    EXPECT_EQ(Campaign().lblTotalWeeks->text(), QStringLiteral("4"));
    EXPECT_EQ(WeekShown(Campaign()),
              (first.Campaign.CandidateTurn == Democrat ? QStringLiteral("D") : QStringLiteral("R")) +
                  QString::number(first.Campaign.WeekNumber));
    PlayDays(3);
    EXPECT_TRUE(Screens().IsLoaded<frmCampaign>());
}

} // namespace
