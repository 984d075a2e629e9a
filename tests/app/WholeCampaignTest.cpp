// Whole games played on the real screens, wired as main() wires them: every
// screen registered, the real screen port, the first screen shown. Only the
// services differ: scripted message boxes, instant pauses, a temporary program
// folder and a seeded random source.

#include "app/AllScreens.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/modCampaignSubRoutines.h"
#include "campaign/screens/ElectionResultScreen.h"
#include "campaign/screens/ScreenUiPort.h"
#include "campaign/screens/frmCampaign.h"
#include "frontend/PresidentElectChartFile.h"
#include "frontend/modSavedCampaign.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "frontend/screens/frmQORTitle.h"
#include "frontend/screens/frmSplash.h"
#include "model/StateInformation.h"
#include "model/screens/frmCandidateStatus.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int TotalElectoralVotes = 538;
constexpr int Democrat = 0;
constexpr int Republican = 1;
constexpr int WeeksPlayed = 4;
// Two candidates' weeks of seven days each.
constexpr int MostDaysOfPlay = WeeksPlayed * 2 * 7;
constexpr int WaitLimitMs = 20'000;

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

    QString ChartFile() const { return QDir(T.Folder.path()).filePath(QStringLiteral("QORCHRTA.QOR")); }

    // Left to its seed unless a test steers an event roll.
    SteeredRandomSource Rnd{20240607u};
    ScreenUiPort Ui{T.Tools};
    GameState Game{Rnd, Ui};
    // After the game, so the screens go before the game they show.
    TestToolkit T;
    QSignalSpy Ended{&T.Tools.Screens(), &ScreenRegistry::AllScreensClosed};
    NoticeCloser Notices;
    EventAnswerer Events;
    QStringList ActionsTaken;
    struct DayShown {
        QString Week;
        QString DayLabel;
        int Day;
    };
    std::vector<DayShown> DaysShown;
};

TEST_F(WholeGame, ASampleCampaignFromTheSplashThroughTheChartBackToTheTitleAndOut)
{
    SetUpCandidates();

    PlayDays(MostDaysOfPlay);

    // Every candidate's week in turn, the Republican first, and nothing after
    // the Democrat's last one.
    EXPECT_EQ(WeeksShown(), (QStringList{"R1", "D1", "R2", "D2", "R3", "D3", "R4", "D4"}));
    // Each day is spent once: by a click, or by a notice that takes the day.
    const auto daysTaken =
        Notices.Seen.count(QStringLiteral("Must Fund Raise")) + Notices.Seen.count(QStringLiteral("Hospital Stay"));
    EXPECT_EQ(ActionsTaken.size() + daysTaken, MostDaysOfPlay);
    for (std::size_t i = 0; i < DaysShown.size(); ++i) {
        const DayShown& day = DaysShown[i];
        SCOPED_TRACE(testing::Message() << "click " << i << ", " << day.Week.toStdString());
        EXPECT_GE(day.Day, 1);
        EXPECT_LE(day.Day, 7);
        EXPECT_EQ(day.DayLabel.trimmed(), QLatin1String(DayNames[day.Day - 1]));
        if (i > 0 && DaysShown[i - 1].Week == day.Week) {
            EXPECT_GT(day.Day, DaysShown[i - 1].Day) << "days go forward within a week";
        }
    }
    ASSERT_FALSE(Screens().IsLoaded<frmCampaign>()) << "the campaign screen closes on election night";
    EXPECT_EQ(Game.Clock.GetWeekNumber(), WeeksPlayed);
    EXPECT_EQ(Game.Clock.GetCandidateTurn(), Democrat);
    EXPECT_EQ(Game.Clock.GetDayOfWeek(), WeekUsedUp);
    EXPECT_TRUE(Game.ElectionUnderway);
    EXPECT_EQ(Notices.Seen.count(QStringLiteral("Election Night")), 1) << Notices.Seen.join(", ").toStdString();
    // What this seed's campaign goes through; another seed would need
    // another campaign to meet them all.
    for (const char* action : {"cmdCampaign", "cmdDebate", "cmdFundRaise", "cmdPublicService", "cmdRest"})
        EXPECT_TRUE(ActionsTaken.contains(QLatin1String(action))) << action << " never played";
    for (const char* notice : {"Democrat Wins Debate", "Republican Wins Debate", "Must Fund Raise"})
        EXPECT_TRUE(Notices.Seen.contains(QLatin1String(notice))) << notice << " never shown";

    // The count runs from the event loop and ends on one result screen.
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

    // A winner enters the chart of four-week campaigns in the program folder.
    const bool democratWins = result == ResultScreens[0];
    const bool republicanWins = result == ResultScreens[1];
    QFile chart(ChartFile());
    if (democratWins || republicanWins) {
        const clsCandidate& winner = democratWins ? d : r;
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
    } else {
        EXPECT_FALSE(chart.exists()) << "a chart written without a winner";
    }

    // The result screen's OK leads to the chart of the length just played.
    QTest::mouseClick(resultScreen.cmdOk, Qt::LeftButton);
    Settle();
    ASSERT_EQ(LoadedScreens(), QStringList{"frmPresidentElectCharts"});
    frmPresidentElectCharts& charts = Screens().Load<frmPresidentElectCharts>();
    EXPECT_TRUE(charts.isVisible());
    EXPECT_TRUE(charts.optSampleCampaigns->isChecked());
    if (democratWins || republicanWins) {
        EXPECT_TRUE(charts.lblCandidatesName[0]->text().contains(democratWins ? d.Name() : r.Name()));
    }
    EXPECT_EQ(Ended.count(), 0);

    // Closing the chart screen brings back the title, fresh, with no
    // campaign in progress.
    QTest::mouseClick(charts.cmdOk, Qt::LeftButton);
    Settle();
    ASSERT_EQ(LoadedScreens(), QStringList{"frmQORTitle"});
    frmQORTitle& title = Screens().Load<frmQORTitle>();
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(title.lstCampaignLength->currentItem()->text(), QStringLiteral("Partial Campaign (18 Weeks)"));
    EXPECT_FALSE(Game.CampaignInProgress);
    EXPECT_EQ(Ended.count(), 0);
    EXPECT_TRUE(T.Answerer.Asked.empty()) << "no message box in a whole campaign";

    // Quit QOR asks first; Yes ends the program.
    T.Answerer.Expect(MessageAnswer::Yes);
    QTest::mouseClick(title.cmdQuit, Qt::LeftButton);
    ASSERT_TRUE(WaitForTheEnd());
    Settle();
    ASSERT_EQ(T.Answerer.Asked.size(), 1U);
    EXPECT_EQ(T.Answerer.Asked[0].Text, QStringLiteral("Are you sure you want to quit QOR?"));
    EXPECT_EQ(Ended.count(), 1);
    EXPECT_EQ(LoadedScreens(), QStringList{});
}

// Every event screen of the roll, brought up by steered rolls in a sample
// campaign on the real screens and answered as the players would: each goes
// away with no event left under way, and the campaign goes on to election
// night with every day spent once.
TEST_F(WholeGame, EveryEventOfTheRollComesUpAndIsPlayedOutOnTheRealScreens)
{
    Rnd.SteerEventRoll(4, {{60, 8}, {4, 3}, {7, 4}});           // slander: drugs
    Rnd.SteerEventRoll(12, {{60, 15}, {2, 2}, {5, 3}, {5, 2}}); // Oregon, granted
    Rnd.SteerEventRoll(20, {{60, 21}, {3, 2}});                 // a national debate
    Rnd.SteerEventRoll(28, {{60, 15}, {2, 2}, {5, 1}, {5, 1}}); // the treasury, exposed
    std::vector<bool> showingWhileUp;
    Events.Accept = [&](QWidget&) {
        showingWhileUp.push_back(Game.RandomEventShowing);
        return true;
    };
    SetUpCandidates();

    PlayDays(MostDaysOfPlay);

    EXPECT_TRUE(Rnd.SteeringDone());
    EXPECT_EQ(Events.Seen,
              (QStringList{"Discrete Opportunity", "National Debate Opportunity", "Discrete Opportunity"}));
    EXPECT_EQ(showingWhileUp, std::vector<bool>(3, true));
    for (const char* screen : {"Slander Article", "BUSTED!!!"})
        EXPECT_TRUE(Notices.Seen.contains(QLatin1String(screen))) << screen;
    EXPECT_TRUE(Notices.Seen.contains(QStringLiteral("Democrat Wins Debate")) ||
                Notices.Seen.contains(QStringLiteral("Republican Wins Debate")));
    EXPECT_FALSE(Game.RandomEventShowing);
    const auto daysTaken =
        Notices.Seen.count(QStringLiteral("Must Fund Raise")) + Notices.Seen.count(QStringLiteral("Hospital Stay"));
    EXPECT_EQ(ActionsTaken.size() + daysTaken, MostDaysOfPlay);
    EXPECT_FALSE(Screens().IsLoaded<frmCampaign>()) << "the campaign screen closes on election night";
    EXPECT_EQ(Notices.Seen.count(QStringLiteral("Election Night")), 1);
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

// What a save keeps and a load gives back, as the game and the campaign
// screen hold it.
struct Kept {
    SavedCampaign Campaign;
    QString LastDayAction;

    bool operator==(const Kept&) const = default;
};

TEST_F(WholeGame, ACampaignSavedThenAnotherPlayedThenTheFirstLoadedComesBackExactly)
{
    const auto kept = [this] {
        WeeklyJournal journal;
        for (int d = 0; d < JournalDays; ++d)
            journal[static_cast<std::size_t>(d)] = Campaign().lblDayOfWeekAction[d]->text();
        return Kept{CaptureSavedCampaign(Game, journal), Game.Clock.GetLastDayAction()};
    };
    const auto click = [](QWidget& screen, const char* button) {
        QTest::mouseClick(screen.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    };
    ModalSteps steps;

    // The first campaign, saved into slot 4 through the options menu.
    SetUpCandidates();
    PlayDays(11);
    ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
    Kept first = kept();
    first.Campaign.LastSavedSlot = 4;
    steps.When("frmGameOptions", [&](QWidget& w) { click(w, "cmdSaveCampaign"); });
    steps.When("frmSaveCampaign", [&](QWidget& w) {
        QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("optSelection(4)")), Qt::LeftButton);
        click(w, "cmdSave");
    });
    QTest::mouseClick(Campaign().cmdGameOptions, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(steps.Done());
    EXPECT_TRUE(T.Answerer.Asked.empty());

    // Quit from the options menu, and the game started again over the same
    // model: a second campaign played further.
    steps.When("frmGameOptions", [&](QWidget& w) { click(w, "cmdQuit"); });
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
    ASSERT_NE(kept(), first) << "the second campaign must differ from the first";

    // The first loaded back over it.
    Kept loaded;
    steps.When("frmGameOptions", [&](QWidget& w) { click(w, "cmdLoadCampaign"); });
    steps.When("frmLoadCampaign", [&](QWidget& w) {
        QObject::connect(&static_cast<Screen&>(w), &Screen::Unloaded, [&] { loaded = kept(); });
        QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("optSelection(4)")), Qt::LeftButton);
        click(w, "cmdLoad");
    });
    T.Answerer.Expect(MessageAnswer::Yes); // load over the campaign in progress
    QTest::mouseClick(Campaign().cmdGameOptions, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(steps.Done());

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
