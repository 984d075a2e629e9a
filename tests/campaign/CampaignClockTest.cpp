/*
 * Tests CampaignClock on its own and the free functions InitializeCampaignClock and
 * ToggleCandidateTurn, which act on the clock inside a GameState from TestGame. That game's UI
 * stub records each call name in Ui.Calls. The tests fix the clock's defaults, the padded day and
 * action texts, that the day does not wrap by itself, and how turns and weeks advance at a
 * hand-over.
 */
#include "campaign/modCampaignSubRoutines.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace {

TEST(CampaignClock, StartsZeroed)
{
    const CampaignClock clock;
    EXPECT_EQ(clock.GetDayOfWeek(), 0);
    EXPECT_EQ(clock.GetWeekNumber(), 0);
    // Unset, the action text is eleven NUL characters; padding with spaces happens only when a
    // text is set.
    EXPECT_EQ(clock.GetLastDayAction(), QString(11, QChar(0)));
}

TEST(CampaignClock, InitializeSetsTheFirstDayAndClearsTheSlots)
{
    TestGame t;
    // Every field is set to a non-starting value first, so the checks show which ones
    // initialization resets and which it keeps.
    t.Game.Clock.SetTotalWeeks(18);
    t.Game.Clock.SetLastDayAction("Hospital");
    t.Game.Clock.SetCandidateTurn(0);
    t.Game.Clock.SetDayOfWeek(6);
    t.Game.Clock.SetWeekNumber(9);
    t.Game.LastLoadedSlot = 4;
    t.Game.LastSavedSlot = 7;
    InitializeCampaignClock(t.Game);
    EXPECT_EQ(t.Game.Clock.GetCandidateTurn(), 1);
    EXPECT_EQ(t.Game.Clock.GetDayOfWeek(), 1);
    EXPECT_EQ(t.Game.Clock.GetWeekNumber(), 1);
    EXPECT_EQ(t.Game.LastLoadedSlot, 0);
    EXPECT_EQ(t.Game.LastSavedSlot, 0);
    EXPECT_EQ(t.Game.Clock.GetTotalWeeks(), 18);
    // Initialization keeps the last action, already padded to eleven.
    EXPECT_EQ(t.Game.Clock.GetLastDayAction(), "Hospital   ");
}

TEST(CampaignClock, DayNames)
{
    // Days 1 to 7 name Sunday to Saturday, 8 is the end marker, and anything else gives thirteen
    // NULs; every name is thirteen wide.
    const struct {
        int day;
        QString name;
    } rows[] = {
        {1, "Sunday       "}, {4, "Wednesday    "},       {7, "Saturday     "},
        {8, "<END>        "}, {0, QString(13, QChar(0))}, {9, QString(13, QChar(0))},
    };
    CampaignClock clock;
    for (const auto& row : rows) {
        clock.SetDayOfWeek(static_cast<std::uint8_t>(row.day));
        EXPECT_EQ(clock.GetDayOfWeekName(), row.name) << row.day;
    }
}

TEST(CampaignClock, LastDayActionIsElevenWide)
{
    // Texts are padded or cut to eleven: "Public Goods!" has 13 characters and loses its last two,
    // and an empty text becomes eleven spaces.
    const struct {
        const char* in;
        QString out;
    } rows[] = {
        {"SPEECH", "SPEECH     "},
        {"Public Good", "Public Good"},
        {"Public Goods!", "Public Good"},
        {"", QString(11, ' ')},
    };
    CampaignClock clock;
    for (const auto& row : rows) {
        clock.SetLastDayAction(QString::fromLatin1(row.in));
        EXPECT_EQ(clock.GetLastDayAction(), row.out) << row.in;
    }
    // The width counts characters, not encoded bytes: these nine characters get two spaces.
    clock.SetLastDayAction(QStringLiteral("» » » » »"));
    EXPECT_EQ(clock.GetLastDayAction(), QStringLiteral("» » » » »  "));
}

// Day 7 goes on to 8, the end marker; returning to day 1 is left to the caller through
// ResetDayOfWeek.
TEST(CampaignClock, DayDoesNotWrap)
{
    CampaignClock clock;
    clock.SetDayOfWeek(7);
    clock.IncrementDayOfWeek();
    EXPECT_EQ(clock.GetDayOfWeek(), 8);
    clock.ResetDayOfWeek();
    EXPECT_EQ(clock.GetDayOfWeek(), 1);
}

// Any turn other than 0 becomes 0, as the row from 2 shows, and each toggle asks the UI to clear
// the weekly journal exactly once.
TEST(CampaignClock, ToggleFlipsTheTurnAndClearsTheJournal)
{
    TestGame t;
    const struct {
        int from, to;
    } rows[] = {{1, 0}, {0, 1}, {2, 0}};
    for (const auto& row : rows) {
        t.Ui.Calls.clear();
        t.Game.Clock.SetCandidateTurn(static_cast<std::uint8_t>(row.from));
        ToggleCandidateTurn(t.Game);
        EXPECT_EQ(t.Game.Clock.GetCandidateTurn(), row.to) << row.from;
        EXPECT_EQ(t.Ui.Calls, QStringList{"ClearWeeklyJournal"}) << row.from;
    }
}

// Trace: initialization leaves turn 1 in week 1; the toggles give 0, then 1 (week 2), then 0, then
// 1 (week 3). The four UI calls are the four journal clears, so initialization itself makes none.
TEST(CampaignClock, FourHandOversLeaveWeekThreeWithTheRepublican)
{
    TestGame t;
    InitializeCampaignClock(t.Game);
    QList<int> turns{t.Game.Clock.GetCandidateTurn()};
    for (int i = 0; i < 4; ++i) {
        // The hand-over: the day starts again, the turn passes, and the week
        // rises when the Republican takes over.
        t.Game.Clock.ResetDayOfWeek();
        ToggleCandidateTurn(t.Game);
        if (t.Game.Clock.GetCandidateTurn() == 1)
            t.Game.Clock.IncrementWeekNumber();
        turns << t.Game.Clock.GetCandidateTurn();
    }
    EXPECT_EQ(turns, (QList<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(t.Game.Clock.GetWeekNumber(), 3);
    EXPECT_EQ(t.Ui.Calls.size(), 4);
}

} // namespace
