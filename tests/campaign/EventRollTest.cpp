/*
 * Tests CheckForRandomEvents on the Democrat's turn, day 2: a hospital check at health 200 or
 * less, forced fund raising at 200,000 dollars or less, then a draw of 1 to 60 that may open a
 * debate offer, a slander article or a secret offer, each needing a second draw. The EventRoll
 * fixture emulates the campaign screen, so closing a notice reruns the redraw and the roll, and
 * those nested draws must be scripted too. Also tested are the flags GoingToHospital,
 * AlternatingCandidates, RandomEventShowing and MustFundRaiseInProgress, which stop or skip a
 * roll.
 */
#include "campaign/EventRoll.h"
#include "campaign/CampaignConstants.h"
#include "tests/campaign/CampaignGame.h"
#include "tests/campaign/EventScripts.h"
#include "tests/support/CampaignScreenEmulation.h"

#include <gtest/gtest.h>

namespace {

// The Democrat on a Monday of a 4-week campaign, with the campaign screen
// emulated: notices set and clear RandomEventShowing, and their closing runs
// the activation, redraw and turn driver, as the real screens do. A draw the
// script does not expect fails the test, so the nested runs are pinned too.
struct EventRoll : CampaignGame {
    EventRoll() { EmulateCampaignScreen(t.Ui, Game); }

    // Positions 0 and unpopularity 50, with the health and treasury the test needs.
    void SetDemocrat(int health, std::int32_t treasury) { Prepare(Democrat(), 0, 50, health, treasury); }
    // Keeps only calls that open a screen, dropping redraws and other UI calls.
    QStringList Screens() const
    {
        QStringList shown;
        for (const QString& call : t.Ui.Calls)
            if (call.startsWith("Show"))
                shown << call;
        return shown;
    }
};

TEST(EventRollHospital, DrawsByHealthBandAndStaysOnATwo)
{
    const struct {
        int health, draws, value;
        bool stay;
    } rows[] = {
        {200, 30, 2, true}, {200, 30, 1, false}, {101, 30, 2, true}, {100, 10, 2, true}, {51, 10, 3, false},
        {50, 5, 2, true},   {11, 5, 5, false},   {10, 2, 2, true},   {1, 2, 1, false},   {0, 0, 0, true},
    };
    for (const auto& row : rows) {
        EventRoll f;
        f.SetDemocrat(row.health, 1'000'000);
        EventScript::HospitalCheck(f.Rnd, row.draws, row.value);
        // Without a stay the roll goes on to the event draw.
        if (!row.stay)
            EventScript::NoEvent(f.Rnd);

        CheckForRandomEvents(f.Game);

        const std::string name = "health " + std::to_string(row.health) + " draw " + std::to_string(row.value);
        EXPECT_TRUE(f.ScriptDone()) << name;
        EXPECT_FALSE(f.Game.GoingToHospital) << name;
        if (row.stay) {
            EXPECT_EQ(f.Screens(), QStringList{"ShowHospitalStay"}) << name;
            // The stay costs 500,000 and gives 30 health, and the day moves from 2 to 3.
            EXPECT_EQ(f.Democrat().Treasury(), 500'000) << name;
            EXPECT_EQ(f.Democrat().Health(), row.health + 30) << name;
            EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 3) << name;
            EXPECT_EQ(f.Game.Clock.GetLastDayAction(), "Hospital   ") << name;
        } else {
            EXPECT_TRUE(f.Screens().isEmpty()) << name;
            EXPECT_EQ(f.Democrat().Health(), row.health) << name;
            EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2) << name;
        }
    }
}

TEST(EventRollHospital, HealthOf201BringsNoCheck)
{
    EventRoll f;
    f.SetDemocrat(201, 1'000'000);
    EventScript::NoEvent(f.Rnd);

    CheckForRandomEvents(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_TRUE(f.Screens().isEmpty());
}

TEST(EventRollHospital, AStayEndsTheRollEvenWithNoMoneyLeft)
{
    // 300,000 dollars: the stay leaves 0, and no forced fund raising follows.
    // The notice's closing redraws; that run rolls nothing.
    EventRoll f;
    f.SetDemocrat(0, 300'000);
    EventScript::HospitalCheck(f.Rnd, 0, 0);

    CheckForRandomEvents(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.Screens(), QStringList{"ShowHospitalStay"});
    EXPECT_EQ(f.Democrat().Treasury(), 0);
    EXPECT_EQ(f.Democrat().Health(), 30);
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 3);
    // The notice's closing redraws exactly once, and that run rolls nothing.
    EXPECT_EQ(f.t.Ui.Calls.filter("UpdateCampaignScreen").size(), 1);
    EXPECT_FALSE(f.Game.RandomEventShowing);
}

TEST(EventRollHospital, TheStayIsChargedAfterItsNoticeHasClosed)
{
    EventRoll f;
    f.SetDemocrat(0, 5'000'000);
    EventScript::HospitalCheck(f.Rnd, 0, 0);
    struct {
        bool going = false, showing = false;
        std::int32_t treasury = 0;
        int day = 0;
    } atNotice;
    f.t.Ui.OnCall = [&](const QString& call) {
        if (call == "ShowHospitalStay")
            atNotice = {f.Game.GoingToHospital, f.Game.RandomEventShowing, f.Democrat().Treasury(),
                        f.Game.Clock.GetDayOfWeek()};
    };

    CheckForRandomEvents(f.Game);

    // At the notice the hospital flag is set but no money or day has been taken yet.
    EXPECT_TRUE(atNotice.going);
    EXPECT_EQ(atNotice.treasury, 5'000'000);
    EXPECT_EQ(atNotice.day, 2);
    EXPECT_EQ(f.Democrat().Treasury(), 4'500'000);
}

TEST(EventRollMustFundRaise, ForcedAtTwoHundredThousandOrLess)
{
    const struct {
        const char* name;
        int health;
        std::int32_t treasury;
        bool forced;
    } rows[] = {
        {"exactly 200,000", 500, 200'000, true},
        {"nothing left", 500, 0, true},
        {"one dollar more", 500, 200'001, false},
        {"after a hospital check with no stay", 150, 100'000, true},
    };
    for (const auto& row : rows) {
        EventRoll f;
        f.SetDemocrat(row.health, row.treasury);
        // Health under 201 brings the hospital check first; a draw of 1 of 30 is no stay.
        if (row.health < 201)
            EventScript::HospitalCheck(f.Rnd, 30, 1);
        if (row.forced)
            EventScript::FundRaising(f.Rnd, 3);
        else
            EventScript::NoEvent(f.Rnd);

        CheckForRandomEvents(f.Game);

        EXPECT_TRUE(f.ScriptDone()) << row.name;
        if (row.forced) {
            EXPECT_EQ(f.Screens(), QStringList{"ShowMustFundRaise"}) << row.name;
            // Forced fund raising adds 300,000 and costs 10 health, and the day moves to 3.
            EXPECT_EQ(f.Democrat().Treasury(), row.treasury + 300'000) << row.name;
            EXPECT_EQ(f.Democrat().Health(), row.health - 10) << row.name;
            EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 3) << row.name;
            EXPECT_EQ(f.Game.Clock.GetLastDayAction(), "$ MUST! $  ") << row.name;
        } else {
            EXPECT_TRUE(f.Screens().isEmpty()) << row.name;
            EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2) << row.name;
        }
        // The flag is cleared once the forced fund raising ends.
        EXPECT_FALSE(f.Game.MustFundRaiseInProgress) << row.name;
    }
}

TEST(EventRollMustFundRaise, OnASundayBringsTheFundRaisingPenalty)
{
    EventRoll f;
    f.Game.Clock.SetDayOfWeek(Sunday);
    f.SetDemocrat(500, 0);
    EventScript::FundRaising(f.Rnd, 9);

    CheckForRandomEvents(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    // On a Sunday the treasury stays at 0 while health drops 10 and unpopularity rises from 50 to
    // 70.
    EXPECT_EQ(f.Democrat().Unpopularity(), 70);
    EXPECT_EQ(f.Democrat().Treasury(), 0);
    EXPECT_EQ(f.Democrat().Health(), 490);
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2);
}

TEST(EventRollMustFundRaise, DoesNothingWhileOneIsRunning)
{
    EventRoll f;
    f.SetDemocrat(500, 0);
    f.Game.MustFundRaiseInProgress = true;

    // With one already running, the call shows nothing, keeps the day and leaves the flag set.
    MustFundRaise(f.Game);

    EXPECT_TRUE(f.t.Ui.Calls.isEmpty());
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2);
    EXPECT_TRUE(f.Game.MustFundRaiseInProgress);
}

TEST(EventRollDraw, OpensAtMostOneEventScreen)
{
    const struct {
        const char* name;
        int first, second, secondDraws;
        const char* screen;
        // The debate offer also needs the opponent to have at least 100,000 and 20 health, so
        // 99,999 or 19 refuse it.
        std::int32_t opponentTreasury = 5'000'000;
        int opponentHealth = 500, ownHealth = 500;
    } rows[] = {
        {"debate offer", 21, 2, 3, "ShowNationalDebateOpportunity"},
        {"debate offer, exactly what it costs", 21, 2, 3, "ShowNationalDebateOpportunity", 100'000, 20},
        {"debate offer, second draw 1", 21, 1, 3, nullptr},
        {"debate offer, second draw 3", 21, 3, 3, nullptr},
        {"debate offer, opponent short of money", 21, 2, 3, nullptr, 99'999},
        {"debate offer, opponent short of health", 21, 2, 3, nullptr, 5'000'000, 19},
        {"slander", 8, 3, 4, "ShowSlanderArticle"},
        {"slander, second draw 2", 8, 2, 4, nullptr},
        {"secret offer", 15, 2, 2, "ShowDiscreteOpportunity"},
        {"secret offer, second draw 1", 15, 1, 2, nullptr},
        {"nothing", 60, 0, 0, nullptr},
    };
    for (const auto& row : rows) {
        EventRoll f;
        f.SetDemocrat(row.ownHealth, 1'000'000);
        f.Prepare(f.Republican(), 0, 50, row.opponentHealth, row.opponentTreasury);
        f.Rnd.ExpectReseed().ExpectOneTo(60, row.first);
        if (row.secondDraws > 0)
            f.Rnd.ExpectReseed().ExpectOneTo(row.secondDraws, row.second);
        // An event screen's closing redraws and rolls again on the same day.
        if (row.screen)
            EventScript::NoEvent(f.Rnd);

        CheckForRandomEvents(f.Game);

        EXPECT_TRUE(f.ScriptDone()) << row.name;
        EXPECT_EQ(f.Screens(), row.screen ? QStringList{row.screen} : QStringList{}) << row.name;
        // An event screen leaves the day at 2.
        EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2) << row.name;
        EXPECT_FALSE(f.Game.RandomEventShowing) << row.name;
    }
}

TEST(EventRollDraw, TheDebateOfferNeedsTheMoverToPayItToo)
{
    EventRoll f;
    f.SetDemocrat(19, 1'000'000);
    // Health 19 brings a hospital check of 1 to 5, where 1 means no stay.
    EventScript::HospitalCheck(f.Rnd, 5, 1);
    // The debate offer is drawn, but the mover's health of 19 is below the 20 it costs, so no
    // screen opens.
    f.Rnd.ExpectReseed().ExpectOneTo(60, 21).ExpectReseed().ExpectOneTo(3, 2);

    CheckForRandomEvents(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_TRUE(f.Screens().isEmpty());
}

TEST(EventRollFlags, StopTheRollOfANestedRedraw)
{
    // At health 0 with no money, any roll that went on would end in hospital.
    const struct {
        const char* name;
        bool alternating, going, showingAfter;
    } rows[] = {
        {"during a hand-over: nothing at all", true, false, true},
        {"while a hospital notice closes: the flag cleared, nothing more", false, true, false},
    };
    for (const auto& row : rows) {
        EventRoll f;
        f.SetDemocrat(0, 0);
        // During a hand-over the roll does nothing and leaves RandomEventShowing set; with a
        // hospital notice closing it only clears that flag.
        f.Game.AlternatingCandidates = row.alternating;
        f.Game.GoingToHospital = row.going;
        f.Game.RandomEventShowing = true;

        CheckForRandomEvents(f.Game);

        EXPECT_EQ(f.Game.RandomEventShowing, row.showingAfter) << row.name;
        EXPECT_EQ(f.Game.GoingToHospital, row.going) << row.name;
        EXPECT_TRUE(f.t.Ui.Calls.isEmpty()) << row.name;
        EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2) << row.name;
    }
}

} // namespace
