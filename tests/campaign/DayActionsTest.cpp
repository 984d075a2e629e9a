/*
 * Tests the day actions, each driven by a ScriptedRandomSource whose expected reseeds and draws
 * must be consumed in order and in full. A wrapper such as CampaignAction performs its action,
 * stores its text as the last day action, advances the day by one, and then asks for exactly one
 * campaign-screen redraw as its last UI call. FundRaise is also tested alone, where it neither
 * advances the day nor calls the UI. Rest, public service and the ActionCosts thresholds are
 * checked with worked numbers.
 */
#include "campaign/DayActions.h"
#include "campaign/CampaignConstants.h"
#include "campaign/Debate.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ScriptFn = std::function<void(ScriptedRandomSource&)>;

// The clock as the campaign screen finds it when it is asked to redraw.
struct ClockAtRedraw {
    // The day and action text the clock held at the moment of the redraw request.
    int day = 0;
    QString text;
};

// Days 2 and 7 end on 3 and 8, so Saturday goes on to the end marker without wrapping.
TEST(DayActions, EachEndsWithItsTextOneDayAndOneRedraw)
{
    // Unpopularity 50 at undecided Washington D.C.: a roll of 50 makes an
    // appearance change nothing but the count.
    const struct {
        const char* name;
        std::function<void(GameState&)> action;
        ScriptFn script;
        QString text;
    } rows[] = {
        {"Campaign", CampaignAction, [](ScriptedRandomSource& rnd) { Script::Roll(rnd, 50); }, "SPEECH"},
        {"Fund Raise", FundRaiseAction,
         [](ScriptedRandomSource& rnd) { rnd.ExpectReseed().ExpectOneTo(9, 1).ExpectReseed().ExpectOneTo(10, 4); },
         "$ $ $ $ $"},
        {"Rest", RestAction, [](ScriptedRandomSource& rnd) { rnd.ExpectReseed().ExpectOneTo(7, 1); }, "Zzzzzz..."},
        {"Public Service", PublicServiceAction,
         [](ScriptedRandomSource& rnd) { rnd.ExpectReseed().ExpectOneTo(30, 1); }, "Public Good"},
        // A tie at 0 won by the Republican: no appearance for the Democrat.
        {"Debate", DebateAction,
         [](ScriptedRandomSource& rnd) { Script::Coin(rnd, 2).ExpectReseed().ExpectOneTo(50, 1); }, "Debate"},
    };
    for (const auto& row : rows) {
        for (const int day : {2, 7}) {
            CampaignGame f;
            f.Game.Clock.SetDayOfWeek(static_cast<std::uint8_t>(day));
            row.script(f.Rnd);
            ClockAtRedraw seen;
            // The hook snapshots the clock during the redraw call, proving the day and text are
            // set before the screen is asked to draw.
            f.t.Ui.OnCall = [&](const QString& call) {
                if (call == "UpdateCampaignScreen")
                    seen = {f.Game.Clock.GetDayOfWeek(), f.Game.Clock.GetLastDayAction()};
            };

            row.action(f.Game);

            EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), day + 1) << row.name;
            EXPECT_EQ(seen.day, day + 1) << row.name;
            EXPECT_EQ(seen.text, row.text.leftJustified(11)) << row.name;
            EXPECT_EQ(f.t.Ui.Calls.filter("UpdateCampaignScreen").size(), 1) << row.name;
            EXPECT_EQ(f.t.Ui.Calls.last(), "UpdateCampaignScreen") << row.name;
            // A leftover expectation would mean the action drew less than its script, in a
            // different order, or not at all.
            EXPECT_TRUE(f.ScriptDone()) << row.name;
        }
    }
}

// Order traced: the appearance rolls 1, draws 7, reseeds and flips no heads; only then is the cost
// taken, $5,000,000 to $4,700,000 and health 500 to 480.
TEST(DayActions, CampaignAppearsBeforeItCharges)
{
    // At health 500 the attempt's health gate passes without a draw; had the
    // 20 health been taken first, the gate would draw.
    CampaignGame f;
    f.Prepare(f.Democrat(), 0, 0);
    Script::Roll(f.Rnd, 1);
    Script::OneToTen(f.Rnd, 7);
    // Two reseeds come in a row before the flips here, one added explicitly and one from the Flips
    // helper.
    Script::Flips(f.Rnd.ExpectReseed(), 0);

    CampaignAction(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.Democrat().Treasury(), 4'700'000);
    EXPECT_EQ(f.Democrat().Health(), 480);
    EXPECT_EQ(f.Game.States.GetDemocraticCampaignsInState(WashingtonDC), 1);
    EXPECT_EQ(f.Republican().Treasury(), 5'000'000);
}

// Draws 1 to 8 add that many hundred thousand dollars, with the treasury capped at $5,000,000
// (4,900,000 + 800,000 gives 5,000,000); a draw of 9 adds nothing. The second draw of 10 leads to
// no appearance.
TEST(FundRaise, RaisesHundredThousandsUpToTheCap)
{
    const struct {
        std::int32_t treasury;
        int draw;
        std::int32_t after;
    } rows[] = {
        {1'000'000, 1, 1'100'000}, {1'000'000, 8, 1'800'000}, {1'000'000, 9, 1'000'000},
        {4'900'000, 8, 5'000'000}, {5'000'000, 3, 5'000'000}, {0, 9, 0},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.Prepare(f.Democrat(), 0, 50, 500, row.treasury);
        f.Rnd.ExpectReseed().ExpectOneTo(9, row.draw).ExpectReseed().ExpectOneTo(10, 10);

        FundRaise(f.Game);

        EXPECT_EQ(f.Democrat().Treasury(), row.after) << row.treasury << " + draw " << row.draw;
        EXPECT_EQ(f.Democrat().Health(), 500); // the button takes the health, not FundRaise
        EXPECT_EQ(f.Democrat().Unpopularity(), 50);
        EXPECT_EQ(f.Game.States.GetDemocraticCampaignsInState(WashingtonDC), 0);
        EXPECT_TRUE(f.t.Ui.Calls.isEmpty());
        // FundRaise alone leaves the day to the wrapping action.
        EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2);
        EXPECT_TRUE(f.ScriptDone());
    }
}

TEST(FundRaise, SundayAppearanceAddsFortyBeforeItsRoll)
{
    // 10 + 20 + 20 = 50 when the appearance rolls 50: it goes no further.
    CampaignGame f;
    f.Game.Clock.SetDayOfWeek(1);
    f.Prepare(f.Republican(), 0, 10);
    f.SetTurn(1);
    f.Rnd.ExpectReseed().ExpectOneTo(9, 5).ExpectReseed().ExpectOneTo(10, 3);
    Script::Roll(f.Rnd, 50);

    FundRaiseAction(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.Republican().Unpopularity(), 50);
    EXPECT_EQ(f.Republican().Treasury(), 5'000'000);
    // The Fund Raise button costs 10 health, and the draw of 5 meets the $5,000,000 cap.
    EXPECT_EQ(f.Republican().Health(), 490);
    EXPECT_EQ(f.Game.States.GetRepublicanCampaignsInState(WashingtonDC), 1);
    EXPECT_EQ(f.Democrat().Unpopularity(), 50);
}

// Rest adds ten health per point drawn, capped at 500: 100 + 30 gives 130, while 460 + 70 stops at
// 500. Public service takes 20 health and $500,000, never going below 0, and lowers unpopularity
// by the draw, floored at 0: 50 - 30 gives 20, and 10 - 25 gives 0.
TEST(RestAndPublicService, StayWithinTheirBoundsAndCarryNoSundayPenalty)
{
    // All on a Sunday.
    const struct {
        const char* name;
        std::function<void(GameState&)> action;
        int draws, draw, health, unpopularity, treasury;
        int healthAfter, unpopularityAfter, treasuryAfter;
    } rows[] = {
        {"rest at 490", RestAction, 7, 1, 490, 50, 0, 500, 50, 0},
        {"rest at 460", RestAction, 7, 7, 460, 50, 0, 500, 50, 0},
        {"rest at 100", RestAction, 7, 3, 100, 50, 0, 130, 50, 0},
        {"public service at 10", PublicServiceAction, 30, 25, 20, 10, 500'000, 0, 0, 0},
        {"public service at 50", PublicServiceAction, 30, 30, 500, 50, 5'000'000, 480, 20, 4'500'000},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.Game.Clock.SetDayOfWeek(1);
        f.Prepare(f.Democrat(), 0, row.unpopularity, row.health, row.treasury);
        f.Rnd.ExpectReseed().ExpectOneTo(row.draws, row.draw);

        row.action(f.Game);

        EXPECT_EQ(f.Democrat().Health(), row.healthAfter) << row.name;
        EXPECT_EQ(f.Democrat().Unpopularity(), row.unpopularityAfter) << row.name;
        EXPECT_EQ(f.Democrat().Treasury(), row.treasuryAfter) << row.name;
        EXPECT_TRUE(f.ScriptDone()) << row.name;
    }
}

// These are the limits the buttons use: Campaign needs $300,000 and 20 health, Fund Raise no money
// and 10 health.
TEST(ActionCosts, AreTheEnablingThresholds)
{
    EXPECT_TRUE(ActionCosts::Campaign.AffordableWith(300'000, 20));
    EXPECT_FALSE(ActionCosts::Campaign.AffordableWith(299'999, 20));
    EXPECT_FALSE(ActionCosts::Campaign.AffordableWith(300'000, 19));
    EXPECT_TRUE(ActionCosts::FundRaise.AffordableWith(0, 10));
    EXPECT_FALSE(ActionCosts::FundRaise.AffordableWith(5'000'000, 9));
}

} // namespace
