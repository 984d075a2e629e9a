#include "campaign/TurnDriver.h"
#include "campaign/CampaignScreenEvents.h"
#include "campaign/CandidateAlternation.h"
#include "campaign/Debate.h"
#include "tests/campaign/CampaignGame.h"
#include "tests/campaign/EventScripts.h"
#include "tests/support/CampaignScreenEmulation.h"
#include "tests/support/EventScreenEmulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

constexpr int Democrat = 0, Republican = 1;

// A 4-week campaign, both candidates healthy and rich in Washington D.C.,
// with the campaign screen emulated (see EmulateCampaignScreen). The scripted
// source fails the test on any roll it does not expect, nested runs included.
struct WeekCycle : CampaignGame {
    WeekCycle() { EmulateCampaignScreen(t.Ui, Game); }

    void SetClock(int week, int turn, int day)
    {
        Game.Clock.SetWeekNumber(static_cast<std::uint8_t>(week));
        Game.Clock.SetDayOfWeek(static_cast<std::uint8_t>(day));
        SetTurn(turn);
    }

    // The clock and the flags as each redraw saw them.
    struct Redraw {
        int day, turn;
        clsCandidate* current;
        bool alternating;
        bool operator==(const Redraw&) const = default;
    };
    void WatchRedraws()
    {
        t.Ui.OnCall = [this](const QString& call) {
            if (call == "UpdateCampaignScreen")
                Redraws.push_back({Game.Clock.GetDayOfWeek(), Game.Clock.GetCandidateTurn(), Game.CurrentCandidate,
                                   Game.AlternatingCandidates});
        };
    }
    std::vector<Redraw> Redraws;
};

const QStringList HandOverCalls{
    "UpdateCampaignScreen",     "ShowWeekEnd",          "WeekEndDelay",       "RestoreCampaignScreenPointer",
    "ShowCandidateAlternation", "UpdateCampaignScreen", "ClearWeeklyJournal", "UpdateCampaignScreen"};
const QStringList ElectionNightCalls{"UpdateCampaignScreen",         "ShowWeekEnd",           "WeekEndDelay",
                                     "RestoreCampaignScreenPointer", "RepaintCampaignScreen", "ShowElectionNight",
                                     "UpdateCampaignScreen",         "CloseCampaignScreen",   "ShowElection"};

TEST(TurnDriverWeekEnd, DayEightHandsOverOrStartsElectionNight)
{
    enum class Then { HandOver, ElectionNight, Nothing };
    const struct {
        const char* name;
        int week, turn;
        Then then;
        int turnAfter, weekAfter;
    } rows[] = {
        {"Republican, last week: no new week", 4, Republican, Then::HandOver, Democrat, 4},
        {"Democrat before the last week: next week", 2, Democrat, Then::HandOver, Republican, 3},
        {"Republican, first week", 1, Republican, Then::HandOver, Democrat, 1},
        {"Democrat, last week", 4, Democrat, Then::ElectionNight, Democrat, 4},
        {"Democrat past the campaign", 5, Democrat, Then::Nothing, Democrat, 5},
        {"Republican past the campaign", 5, Republican, Then::Nothing, Republican, 5},
    };
    for (const auto& row : rows) {
        WeekCycle f;
        f.SetClock(row.week, row.turn, 8);
        f.Game.Clock.SetLastDayAction("SPEECH");
        if (row.then == Then::HandOver)
            EventScript::NoEvent(f.Rnd); // the new candidate's first roll

        f.t.Ui.UpdateCampaignScreen();

        EXPECT_TRUE(f.ScriptDone()) << row.name;
        EXPECT_EQ(f.Game.Clock.GetCandidateTurn(), row.turnAfter) << row.name;
        EXPECT_EQ(f.Game.Clock.GetWeekNumber(), row.weekAfter) << row.name;
        EXPECT_FALSE(f.Game.AlternatingCandidates) << row.name;
        switch (row.then) {
        case Then::HandOver:
            EXPECT_EQ(f.t.Ui.Calls, HandOverCalls) << row.name;
            EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 1) << row.name;
            EXPECT_EQ(f.Game.CurrentCandidate, &f.Game.CandidateOfTurn(row.turnAfter)) << row.name;
            EXPECT_EQ(f.t.Ui.Journal, decltype(f.t.Ui.Journal){}) << row.name;
            break;
        case Then::ElectionNight:
            EXPECT_EQ(f.t.Ui.Calls, ElectionNightCalls) << row.name;
            EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 8) << row.name;
            EXPECT_TRUE(f.Game.ElectionUnderway) << row.name;
            EXPECT_TRUE(f.t.Ui.CampaignScreenClosed) << row.name;
            break;
        case Then::Nothing:
            EXPECT_EQ(f.t.Ui.Calls, QStringList{"UpdateCampaignScreen"}) << row.name;
            EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 8) << row.name;
            break;
        }
    }
}

TEST(TurnDriverWeekEnd, ElectionNightBeginsOnce)
{
    WeekCycle f;
    f.SetClock(4, Democrat, 8);
    f.t.Ui.UpdateCampaignScreen();
    f.t.Ui.Calls.clear();

    RunTurnDriver(f.Game);

    EXPECT_TRUE(f.t.Ui.Calls.isEmpty());
}

TEST(TurnDriverHandOver, RedrawsForTheOutgoingCandidateWithoutARollThenForTheNewOne)
{
    WeekCycle f;
    f.SetClock(2, Republican, 8);
    f.Prepare(f.Republican(), 0, 50, 0, 0); // would be in hospital at once, were it rolled
    EventScript::NoEvent(f.Rnd);
    f.WatchRedraws();
    struct {
        int day = 0;
        bool alternating = false;
    } atPause;
    f.t.Ui.OnCall = [&, watch = f.t.Ui.OnCall](const QString& call) {
        watch(call);
        if (call == "WeekEndDelay")
            atPause = {f.Game.Clock.GetDayOfWeek(), f.Game.AlternatingCandidates};
    };

    f.t.Ui.UpdateCampaignScreen();

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(atPause.day, 1);
    EXPECT_TRUE(atPause.alternating);
    const std::vector<WeekCycle::Redraw> expected{
        {8, Republican, &f.Republican(), false},
        {1, Republican, &f.Republican(), true},
        {1, Democrat, &f.Democrat(), false},
    };
    EXPECT_EQ(f.Redraws, expected);
    EXPECT_EQ(f.Republican().Health(), 0);
}

TEST(TurnDriverRoll, ASaturdayForcedDayEndsTheWeekInTheSameRunAfterShowingIt)
{
    const struct {
        const char* name;
        int week, turn;
        bool hospital;
        bool electionNight;
    } rows[] = {
        {"hospital, Republican", 2, Republican, true, false},
        {"hospital, Democrat's last week", 4, Democrat, true, true},
        {"forced fund raising, Democrat", 1, Democrat, false, false},
        {"forced fund raising, Democrat's last week", 4, Democrat, false, true},
    };
    for (const auto& row : rows) {
        WeekCycle f;
        f.SetClock(row.week, row.turn, 7);
        clsCandidate& mover = *f.Game.CurrentCandidate;
        f.Prepare(mover, 0, 50, row.hospital ? 0 : 500, row.hospital ? 600'000 : 0);
        if (row.hospital)
            EventScript::HospitalCheck(f.Rnd, 0, 0);
        else
            EventScript::FundRaising(f.Rnd, 3); // raises 300,000
        if (!row.electionNight)
            EventScript::NoEvent(f.Rnd);
        // What the screen shows during the week-end pause: the last redraw's.
        CampaignView shown;
        const auto draw = f.t.Ui.Draw;
        f.t.Ui.Draw = [&] {
            draw();
            shown = ComputeCampaignView(f.Game);
        };
        struct {
            QString saturday, treasury, health, day;
        } atPause;
        f.t.Ui.OnCall = [&](const QString& call) {
            if (call == "WeekEndDelay" && atPause.day.isEmpty())
                atPause = {f.t.Ui.Journal[6], shown.Treasury, shown.HealthValue, shown.DayOfWeek};
        };

        f.t.Ui.UpdateCampaignScreen();

        EXPECT_TRUE(f.ScriptDone()) << row.name;
        EXPECT_EQ(f.Game.Clock.GetLastDayAction(), row.hospital ? "Hospital   " : "$ MUST! $  ") << row.name;
        EXPECT_EQ(atPause.saturday, row.hospital ? "Hospital   " : "$ MUST! $  ") << row.name;
        EXPECT_EQ(atPause.treasury, row.hospital ? "$100,000" : "$300,000") << row.name;
        EXPECT_EQ(atPause.health, row.hospital ? "30" : "490") << row.name;
        EXPECT_EQ(atPause.day.trimmed(), "<END>") << row.name;
        EXPECT_EQ(f.Game.ElectionUnderway, row.electionNight) << row.name;
        EXPECT_EQ(f.t.Ui.Calls.count("ShowCandidateAlternation"), row.electionNight ? 0 : 1) << row.name;
        EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), row.electionNight ? 8 : 1) << row.name;
        EXPECT_EQ(f.Game.Clock.GetCandidateTurn(), row.electionNight ? Democrat : 1 - row.turn) << row.name;
    }
}

TEST(TurnDriverRoll, AForcedDayBeforeSaturdayIsShownAtOnceAndTheNextDayRolled)
{
    const struct {
        const char* name;
        bool hospital;
        const char* notice;
        const char* journal;
    } rows[] = {
        {"hospital", true, "ShowHospitalStay", "Hospital   "},
        {"forced fund raising", false, "ShowMustFundRaise", "$ MUST! $  "},
    };
    for (const auto& row : rows) {
        WeekCycle f;
        f.SetClock(2, Democrat, 3);
        f.Prepare(f.Democrat(), 0, 50, row.hospital ? 0 : 500, row.hospital ? 5'000'000 : 0);
        if (row.hospital)
            EventScript::HospitalCheck(f.Rnd, 0, 0);
        else
            EventScript::FundRaising(f.Rnd, 3); // raises 300,000
        // Wednesday's roll: at health 30 it begins with the hospital check.
        if (row.hospital)
            EventScript::HospitalCheck(f.Rnd, 5, 1);
        EventScript::NoEvent(f.Rnd);
        f.WatchRedraws();

        f.t.Ui.UpdateCampaignScreen();

        EXPECT_TRUE(f.ScriptDone()) << row.name;
        EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 4) << row.name;
        // The notice's closing redraws Tuesday; the spent day is then shown.
        const QStringList calls{"UpdateCampaignScreen", row.notice, "UpdateCampaignScreen", "RedrawCampaignScreen"};
        EXPECT_EQ(f.t.Ui.Calls, calls) << row.name;
        EXPECT_EQ(f.t.Ui.Journal[2], row.journal) << row.name;
    }
}

// The rolls after forced days are those of a redraw each, so neither a
// broke candidate nor an ill one gets a day free of the checks; a whole week
// of them runs as a loop, not one redraw nested in the next.
TEST(TurnDriverRoll, ForcedDaysFollowEachOtherUntilTheWeekEnds)
{
    // Each hospital day gives 30 health, so its chance falls band by band
    // (0 certain, then 1 in 5, 10 and 30); a forced fund raising drawing 9
    // raises nothing.
    const struct {
        const char* name;
        int health;
        std::int32_t treasury;
        std::array<int, 7> hospitalDraws; // none: forced fund raising
        const char* journal;
    } rows[] = {
        {"broke: a forced fund raising a day", 500, 0, {}, "$ MUST! $  "},
        {"ill and rich: a hospital day a day", 0, 5'000'000, {0, 5, 10, 10, 30, 30, 30}, "Hospital   "},
    };
    for (const auto& row : rows) {
        WeekCycle f;
        f.SetClock(1, Republican, 1);
        f.Prepare(f.Republican(), 0, 50, row.health, row.treasury);
        for (int i = 0; i < 7; ++i) {
            if (row.health == 0)
                EventScript::HospitalCheck(f.Rnd, row.hospitalDraws[static_cast<std::size_t>(i)], 2);
            else
                EventScript::FundRaising(f.Rnd, 9);
        }
        EventScript::NoEvent(f.Rnd); // the Democrat's first roll
        int depth = 0, deepest = 0;
        const auto redraw = f.t.Ui.Redraw;
        f.t.Ui.Redraw = [&] {
            deepest = std::max(deepest, ++depth);
            redraw();
            --depth;
        };
        std::array<QString, 7> weekShown;
        f.t.Ui.OnCall = [&](const QString& call) {
            if (call == "ShowWeekEnd")
                weekShown = f.t.Ui.Journal;
        };

        f.t.Ui.UpdateCampaignScreen();

        EXPECT_TRUE(f.ScriptDone()) << row.name;
        std::array<QString, 7> expected;
        expected.fill(row.journal);
        EXPECT_EQ(weekShown, expected) << row.name;
        EXPECT_EQ(f.t.Ui.Calls.count("RedrawCampaignScreen"), 7) << row.name;
        EXPECT_EQ(f.Game.Clock.GetCandidateTurn(), Democrat) << row.name;
        // The outer redraw, a notice's closing inside it, and the hand-over's
        // activation inside that: no deeper, however many days were forced.
        EXPECT_LE(deepest, 3) << row.name;
    }
}

// A day spent by a run nested in the roll (the closing of an event screen)
// is that run's: it has shown the day and rolled for the next one, so the
// outer run rolls no more. A day the outer roll spent itself is shown and the
// next one rolled by the outer run. Either way each day is rolled once after a
// forced day; only the day of an event screen gets the second roll that its
// closing brings.
TEST(TurnDriverRoll, EachDayAfterAForcedDayIsRolledOnce)
{
    const struct {
        const char* name;
        int fromDay;
        std::int32_t treasury;
        bool debateOffer;        // the first roll offers a national debate; both decline
        std::vector<int> raised; // each forced fund raising's money draw (9 none, 3 300,000)
        std::map<int, int> rollsPerDay;
    } rows[] = {
        {"the debate's charges leave 200,000: a nested forced day", 3, 300'000, true, {3}, {{3, 2}, {4, 1}}},
        {"the debate's charges leave 200,000: nested forced days in a row",
         3,
         300'000,
         true,
         {9, 9, 3},
         {{3, 2}, {4, 1}, {5, 1}, {6, 1}}},
        {"broke: forced days in a row", 2, 0, false, {9, 9, 3}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    };
    for (const auto& row : rows) {
        WeekCycle f;
        f.SetClock(1, Democrat, row.fromDay);
        f.Prepare(f.Democrat(), 0, 50, 500, row.treasury);
        ScriptedRandomSource answers;
        PlayEventScreens(f.t.Ui, f.Game, answers);
        if (row.debateOffer) {
            f.Rnd.ExpectReseed().ExpectOneTo(60, 21).ExpectReseed().ExpectOneTo(3, 2);
            f.Rnd.ExpectReseed().ExpectOneTo(5, 1); // the topic
            answers.ExpectOneTo(2, 2).ExpectOneTo(2, 2);
        }
        for (const int money : row.raised)
            EventScript::FundRaising(f.Rnd, money);
        EventScript::NoEvent(f.Rnd);
        // At full health each roll ends in a forced fund raising or in the
        // draw of 1 to 60.
        std::map<int, int> rollsPerDay;
        f.Rnd.BeforeOneTo = [&](int n) {
            if (n == 60)
                ++rollsPerDay[f.Game.Clock.GetDayOfWeek()];
        };
        f.t.Ui.OnCall = [&](const QString& call) {
            if (call == "ShowMustFundRaise")
                ++rollsPerDay[f.Game.Clock.GetDayOfWeek()];
        };

        f.t.Ui.UpdateCampaignScreen();

        EXPECT_TRUE(f.ScriptDone()) << row.name;
        EXPECT_EQ(answers.Remaining(), 0) << row.name;
        EXPECT_EQ(rollsPerDay, row.rollsPerDay) << row.name;
        const int lastDay = row.rollsPerDay.rbegin()->first;
        EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), lastDay) << row.name;
        EXPECT_EQ(f.t.Ui.Calls.count("ShowMustFundRaise"), static_cast<qsizetype>(row.raised.size())) << row.name;
        // Every forced day is on the screen.
        for (int day = lastDay - static_cast<int>(row.raised.size()); day < lastDay; ++day)
            EXPECT_EQ(f.t.Ui.Journal.at(static_cast<std::size_t>(day - 1)), "$ MUST! $  ")
                << row.name << ", day " << day;
    }
}

TEST(TurnDriverRoll, NoneWhileAnEventScreenIsUp)
{
    WeekCycle f;
    f.Prepare(f.Democrat(), 0, 50, 0, 0);
    f.Game.RandomEventShowing = true;

    RunTurnDriver(f.Game);

    EXPECT_TRUE(f.t.Ui.Calls.isEmpty());
    EXPECT_TRUE(f.Game.RandomEventShowing);
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2);
}

TEST(TurnDriverRoll, OpeningAndClosingADialogRollsAgain)
{
    // Health 300 with 200,000 dollars: each return to the campaign screen is
    // a forced fund raising that spends the day; the 100,000 it raises lets
    // the next day's roll pass, until the money is spent again.
    WeekCycle f;
    f.SetClock(1, Democrat, 3);
    f.Prepare(f.Democrat(), 0, 50, 300, 200'000);
    EventScript::FundRaising(f.Rnd, 1);
    EventScript::NoEvent(f.Rnd);
    EventScript::FundRaising(f.Rnd, 1);
    EventScript::NoEvent(f.Rnd);

    CampaignScreenActivate(f.Game);
    f.Democrat().SetTreasury(150'000);
    CampaignScreenActivate(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.t.Ui.Calls.count("ShowMustFundRaise"), 2);
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 5);
    EXPECT_EQ(f.Democrat().Health(), 280);
}

TEST(CampaignScreenActivation, PointsAtTheCandidateOfTheTurnOnDayOneOnly)
{
    const struct {
        int day, turn, current, expected;
    } rows[] = {
        {1, Republican, Democrat, Republican},
        {1, Democrat, Republican, Democrat},
        {3, Republican, Democrat, Democrat},
    };
    for (const auto& row : rows) {
        WeekCycle f;
        f.SetClock(1, row.turn, row.day);
        f.Game.CurrentCandidate = &f.Game.CandidateOfTurn(static_cast<std::uint8_t>(row.current));
        EventScript::NoEvent(f.Rnd);

        CampaignScreenActivate(f.Game);

        EXPECT_EQ(f.Game.CurrentCandidate, &f.Game.CandidateOfTurn(static_cast<std::uint8_t>(row.expected)))
            << "day " << row.day << " turn " << row.turn;
        EXPECT_EQ(f.t.Ui.Calls, QStringList{"UpdateCampaignScreen"});
    }
}

TEST(CampaignScreenLoading, ClearsTheHandOverAndElectionFlagsOnly)
{
    WeekCycle f;
    f.Game.AlternatingCandidates = f.Game.ElectionUnderway = f.Game.RandomEventShowing = true;

    CampaignScreenLoad(f.Game);

    EXPECT_TRUE(f.Game.CampaignInProgress);
    EXPECT_FALSE(f.Game.AlternatingCandidates);
    EXPECT_FALSE(f.Game.ElectionUnderway);
    EXPECT_TRUE(f.Game.RandomEventShowing);
}

TEST(CandidateAlternation, PassesTheTurnAndCountsTheRepublicansWeeks)
{
    const struct {
        int turn, turnAfter, weekAfter;
    } rows[] = {{Republican, Democrat, 3}, {Democrat, Republican, 4}};
    for (const auto& row : rows) {
        CampaignGame f; // no emulation: nothing answers the screen
        f.Game.Clock.SetWeekNumber(3);
        f.SetTurn(row.turn);
        int turnAtScreen = -1;
        f.t.Ui.OnCall = [&](const QString& call) {
            if (call == "ShowCandidateAlternation")
                turnAtScreen = f.Game.Clock.GetCandidateTurn();
        };

        AlternateCandidates(f.Game);

        EXPECT_EQ(turnAtScreen, row.turn);
        EXPECT_EQ(f.t.Ui.Calls, (QStringList{"ShowCandidateAlternation", "ClearWeeklyJournal"}));
        EXPECT_EQ(f.Game.Clock.GetCandidateTurn(), row.turnAfter);
        EXPECT_EQ(f.Game.Clock.GetWeekNumber(), row.weekAfter);
        EXPECT_EQ(f.Game.CurrentCandidate, &f.Game.CandidateOfTurn(static_cast<std::uint8_t>(row.turn)));
    }
}

// A run nested in a day action (its notice closing) must not spend a day
// before the action spends its own.
TEST(DayActionUnderway, ADebateOnSaturdaySpendsItsOwnDayBeforeTheWeekEnds)
{
    // Both at unpopularity 100 tie; the Democrat wins the coin, so the
    // Republican mover gets no appearance. At health 50 a roll at the notice's
    // closing would make a hospital check.
    WeekCycle f;
    f.SetClock(1, Republican, 7);
    f.Prepare(f.Democrat(), 0, 100);
    f.Prepare(f.Republican(), 0, 100, 50);
    Script::Coin(f.Rnd, 1).ExpectReseed().ExpectOneTo(50, 1);
    EventScript::NoEvent(f.Rnd); // the Democrat's first roll
    f.WatchRedraws();
    QString saturdayLine;
    f.t.Ui.OnCall = [&, watch = f.t.Ui.OnCall](const QString& call) {
        watch(call);
        if (call == "ShowCandidateAlternation")
            saturdayLine = f.t.Ui.Journal[6];
    };

    DebateAction(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    const std::vector<WeekCycle::Redraw> expected{
        {7, Republican, &f.Republican(), false}, // the winner's notice closing
        {8, Republican, &f.Republican(), false}, // the debate's own day
        {1, Republican, &f.Republican(), true},
        {1, Democrat, &f.Democrat(), false},
    };
    EXPECT_EQ(f.Redraws, expected);
    EXPECT_EQ(saturdayLine, "Debate     ");
    EXPECT_EQ(f.Republican().Treasury(), 4'300'000);
    EXPECT_EQ(f.Republican().Health(), 30);
    EXPECT_EQ(f.Democrat().Treasury(), 5'000'000);
    EXPECT_FALSE(f.Game.DayActionUnderway);
    EXPECT_EQ(f.t.Ui.Calls.count("ShowHospitalStay"), 0);
}

TEST(DayActionUnderway, AForcedFundRaisingOnSaturdayIsNotPrecededByAHospitalDay)
{
    // Health 100 passes the outer hospital check; a second check at the
    // notice's closing could have put a hospital day first.
    WeekCycle f;
    f.SetClock(1, Republican, 7);
    f.Prepare(f.Republican(), 0, 50, 100, 100'000);
    EventScript::HospitalCheck(f.Rnd, 10, 1);
    EventScript::FundRaising(f.Rnd, 9);
    EventScript::NoEvent(f.Rnd); // the Democrat's first roll

    f.t.Ui.UpdateCampaignScreen();

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.t.Ui.Calls.count("ShowHospitalStay"), 0);
    EXPECT_EQ(f.t.Ui.Calls.count("ShowMustFundRaise"), 1);
    EXPECT_EQ(f.Republican().Health(), 90);
    EXPECT_EQ(f.Game.Clock.GetLastDayAction(), "$ MUST! $  ");
    EXPECT_EQ(f.Game.Clock.GetCandidateTurn(), Democrat);
    EXPECT_EQ(f.Game.Clock.GetWeekNumber(), 1);
    EXPECT_FALSE(f.Game.MustFundRaiseInProgress);
}

} // namespace
