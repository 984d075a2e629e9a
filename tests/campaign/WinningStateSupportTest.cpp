/*
 * Checks how an appearance in the candidate's home state moves that state's support and both
 * candidates' unpopularity, through CampaignInResidingState and the two attempt functions it leads
 * to. Each case builds a CampaignGame, sets the candidates with Prepare (positions, unpopularity,
 * health, treasury, state), scripts every random draw in the order the code must make it, runs one
 * call, then checks support letters and unpopularity. ScriptDone proves no scripted draw was left
 * over, so a skipped or extra draw fails a case as surely as a wrong result.
 */
#include "campaign/WinningStateSupport.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ScriptFn = std::function<void(ScriptedRandomSource&)>;

// Democratic and Republican strongholds, a Democratic leaning state, a
// Republican leaning one and a battleground, by index.
constexpr int Georgia = 9, Kentucky = 16, Massachusetts = 20;
// In the cases below, Massachusetts and Kentucky act as Democratic strongholds and Georgia as the
// Republican one. Connecticut and Alaska feed the leaning draw, and California is the
// battleground.
constexpr int Connecticut = 6, Alaska = 1, California = 4;

// The attempt of a candidate at health 500 whose issues fail: the gate's
// reseed and the hundred flips.
ScriptFn AttemptWithHeads(int heads)
{
    // Flips is handed the source that ExpectReseed returns, so the reseed is expected first. At
    // health 500 the gate draws nothing between the two, as the health gate row with draw 0 shows.
    return [heads](ScriptedRandomSource& rnd) { Script::Flips(rnd.ExpectReseed(), heads); };
}

// A roll of 100 against unpopularity 100 stops the rules at once: support and both unpopularities
// stay, and only the mover's party gains one appearance in the state.
TEST(WinningSupport, UnpopularityHundredChangesNothingButTheCount)
{
    const struct {
        int turn, state, day;
        const char* support;
    } rows[] = {
        {0, WashingtonDC, 2, "U"},
        {1, California, 1, "D"}, // Sunday: the penalty stops at 100
        {0, Georgia, 2, "R"},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.Game.States.SetStateCurrentlySupporting(row.state, row.support);
        f.SetTurn(row.turn);
        f.Game.Clock.SetDayOfWeek(static_cast<std::uint8_t>(row.day));
        f.Prepare(f.Democrat(), 0, 100, 500, 5'000'000, row.state);
        f.Prepare(f.Republican(), 0, 100, 500, 5'000'000, row.state);
        // The only draw made; any further one would find the script empty and fail the case.
        Script::Roll(f.Rnd, 100);

        CampaignInResidingState(f.Game);

        EXPECT_EQ(f.Support(row.state), row.support) << row.state;
        EXPECT_EQ(f.Democrat().Unpopularity(), 100);
        EXPECT_EQ(f.Republican().Unpopularity(), 100);
        // Turn 0 counts for the Democrat, turn 1 for the Republican.
        EXPECT_EQ(f.Game.States.GetDemocraticCampaignsInState(row.state), row.turn == 0 ? 1 : 0);
        EXPECT_EQ(f.Game.States.GetRepublicanCampaignsInState(row.state), row.turn == 0 ? 0 : 1);
        EXPECT_TRUE(f.ScriptDone()) << row.state;
    }
}

TEST(WinningSupport, SundayPenaltyIsAddedBeforeTheRoll)
{
    // Unpopularity 50 and a roll of 60: on a Monday the rules go on, on a
    // Sunday the raised 70 stops them.
    for (const int day : {1, 2}) {
        CampaignGame f;
        f.Game.Clock.SetDayOfWeek(static_cast<std::uint8_t>(day));
        Script::Roll(f.Rnd, 60);
        // On day 2 the roll of 60 beats unpopularity 50, so the one-to-ten draw and a failing
        // attempt follow.
        if (day == 2) {
            Script::OneToTen(f.Rnd, 7);
            AttemptWithHeads(0)(f.Rnd);
        }
        CampaignInResidingState(f.Game);
        // Day 1 is the Sunday: 50 plus the penalty of 20 is kept at 70 and nothing more is drawn.
        // On day 2 the failed attempt leaves 50.
        EXPECT_EQ(f.Democrat().Unpopularity(), day == 1 ? 70 : 50);
        EXPECT_TRUE(f.ScriptDone()) << "day " << day;
    }
}

TEST(WinningSupport, StateAlreadySupportingTheCandidateCanOnlyLowerHisUnpopularity)
{
    // Even a roll the candidate would pass leads only to the 1-in-5 draw.
    for (const auto& [draw, unpopularity] : {std::pair{3, 7}, std::pair{2, 10}, std::pair{5, 10}}) {
        CampaignGame f;
        f.Prepare(f.Democrat(), 10, 10, 500, 5'000'000, Kentucky);
        Script::Roll(f.Rnd, 100);
        // The 1-in-5 draw: 3 takes 3 off unpopularity (10 to 7), while 2 and 5 leave it, and the
        // state's D is never touched.
        f.Rnd.ExpectReseed().ExpectOneTo(5, draw);
        CampaignInResidingState(f.Game);
        EXPECT_EQ(f.Democrat().Unpopularity(), unpopularity) << draw;
        EXPECT_EQ(f.Support(Kentucky), "D");
        EXPECT_TRUE(f.ScriptDone()) << draw;
    }
}

TEST(WinningSupport, OpponentStrongholdStepIsAlwaysFollowedByTheAttempt)
{
    // The candidate has unpopularity 10, the opponent 50; the state starts
    // undecided. Heads 60 with the first appearance makes the attempt a sure win.
    const struct {
        // r2 picks the branch in these rows: 3 and 5 a backlash in the opponent's stronghold, 1
        // two attempts, 7 neither. rest scripts every draw after it.
        const char* name;
        int turn, state, r2;
        ScriptFn rest;
        const char* support;
        int opponentUnpopularity, ownUnpopularity;
    } rows[] = {
        {"backlash on 3, won back", 0, Georgia, 3, AttemptWithHeads(60), "D", 47, 7},
        {"backlash on 5, kept", 0, Georgia, 5, AttemptWithHeads(0), "R", 47, 10},
        {"Republican in a Democratic stronghold", 1, Massachusetts, 3, AttemptWithHeads(0), "D", 47, 10},
        {"two attempts on 1", 0, Georgia, 1,
         [](ScriptedRandomSource& rnd) {
             AttemptWithHeads(0)(rnd);
             AttemptWithHeads(60)(rnd);
         },
         "D", 50, 7},
        {"nothing on 7", 0, Georgia, 7, AttemptWithHeads(0), "U", 50, 10},
        {"no backlash in his own stronghold", 0, Kentucky, 3,
         [](ScriptedRandomSource& rnd) {
             rnd.ExpectReseed();
             Script::Coin(rnd, 2); // the own stronghold's draw
             Script::Flips(rnd, 0);
         },
         "U", 50, 10},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.SetTurn(row.turn);
        clsCandidate& own = *f.Game.CurrentCandidate;
        clsCandidate& opponent = row.turn == 0 ? f.Republican() : f.Democrat();
        f.Prepare(own, 0, 10, 500, 5'000'000, row.state);
        f.Prepare(opponent, 0, 50, 500, 5'000'000, row.state);
        // Starting undecided lets a backlash show as the opponent's letter.
        f.Game.States.SetStateCurrentlySupporting(row.state, "U");
        // Roll 50 is above the mover's unpopularity 10, so the rules go on to the one-to-ten draw.
        Script::Roll(f.Rnd, 50);
        Script::OneToTen(f.Rnd, row.r2);
        row.rest(f.Rnd);

        CampaignInResidingState(f.Game);

        EXPECT_EQ(f.Support(row.state), row.support) << row.name;
        // 47 marks a backlash, since the opponent's unpopularity fell by 3 as the state went to
        // him.
        EXPECT_EQ(opponent.Unpopularity(), row.opponentUnpopularity) << row.name;
        EXPECT_EQ(own.Unpopularity(), row.ownUnpopularity) << row.name;
        EXPECT_TRUE(f.ScriptDone()) << row.name;
    }
}

TEST(WinningSupport, BattlegroundBacklashNeedsStrictlyMoreOpponentAppearances)
{
    // The Democrat (unpopularity 10) has appeared twice before, so three times
    // with this appearance; the Republican has unpopularity 40.
    const struct {
        const char* name;
        // r3 is the second one-to-ten draw: 5 and 10 lead to an attempt, 1 and 4 to nothing even
        // against nine Republican appearances, and 2 to the backlash check.
        int r3, republicanCampaigns;
        ScriptFn rest;
        const char* support;
        int democrat, republican;
    } rows[] = {
        {"attempt on 5", 5, 0, AttemptWithHeads(0), "U", 10, 40},
        {"attempt on 10", 10, 0, AttemptWithHeads(60), "D", 7, 40},
        {"nothing on 1", 1, 9, [](ScriptedRandomSource&) {}, "U", 10, 40},
        {"nothing on 4", 4, 9, [](ScriptedRandomSource&) {}, "U", 10, 40},
        {"equal counts", 2, 3, [](ScriptedRandomSource& rnd) { Script::Roll(rnd, 100); }, "U", 10, 40},
        {"one more", 2, 4, [](ScriptedRandomSource& rnd) { Script::Roll(rnd, 41); }, "R", 13, 37},
        {"opponent not below the draw", 2, 4, [](ScriptedRandomSource& rnd) { Script::Roll(rnd, 40); }, "U", 10, 40},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.Prepare(f.Democrat(), 0, 10, 500, 5'000'000, California);
        f.Prepare(f.Republican(), 0, 40, 500, 5'000'000, California);
        f.Game.States.SetDemocraticCampaignsInState(California, 2);
        f.Game.States.SetRepublicanCampaignsInState(California, static_cast<std::int16_t>(row.republicanCampaigns));
        Script::Roll(f.Rnd, 50);
        Script::OneToTen(f.Rnd, 6); // drawn in every state
        Script::OneToTen(f.Rnd, row.r3);
        // With equal counts of three, a roll of 100 is still drawn but no backlash follows. With
        // four, a roll of 41 above the Republican's 40 moves the state to R and shifts 3
        // unpopularity from him to the Democrat, while 40 does nothing.
        row.rest(f.Rnd);

        CampaignInResidingState(f.Game);

        EXPECT_EQ(f.Support(California), row.support) << row.name;
        EXPECT_EQ(f.Democrat().Unpopularity(), row.democrat) << row.name;
        EXPECT_EQ(f.Republican().Unpopularity(), row.republican) << row.name;
        EXPECT_TRUE(f.ScriptDone()) << row.name;
    }
}

// The gate's range grows as health falls: 499 and 451 draw 1 to 2, 450 draws 1 to 3, 400 and 351
// draw 1 to 4, 101 draws 1 to 9, 100 draws 1 to 10, 50 and 1 draw 1 to 11, and 0 draws 1 to 100.
// At 500 nothing is drawn. Each passing row draws the top value, each failing row one below it.
TEST(WinningSupport, HealthGateMakesOneDrawAtMostAfterTheAttemptsReseed)
{
    const struct {
        int health, draw, value;
        bool passes;
    } rows[] = {
        {500, 0, 0, true},  {499, 2, 2, true},   {451, 2, 1, false},  {450, 3, 3, true},   {400, 4, 4, true},
        {400, 4, 3, false}, {351, 4, 4, true},   {101, 9, 9, true},   {100, 10, 10, true}, {50, 11, 11, true},
        {1, 11, 10, false}, {0, 100, 100, true}, {0, 100, 99, false},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.Prepare(f.Democrat(), 0, 10, row.health);
        f.Rnd.ExpectReseed();
        if (row.draw > 0)
            f.Rnd.ExpectOneTo(row.draw, row.value);
        // Only a passing gate goes on to the hundred flips; a failing one ends the attempt with no
        // further draws.
        if (row.passes)
            Script::Flips(f.Rnd, 0);
        AttemptToWinStateSupport(f.Game, "D");
        EXPECT_TRUE(f.ScriptDone()) << "health " << row.health << " draw " << row.value;
    }
}

TEST(WinningSupport, CampaigningShareIsCutToItsWholePart)
{
    // heads + share must pass 50: one head fewer than 51 - share fails.
    const struct {
        // Each row's share comment equals appearances × 100 ÷ (16 × weeks), e.g. 10 × 100 ÷ 64 =
        // 15.625, cut to 15.
        int weeks, appearances, share;
    } rows[] = {
        {4, 10, 15},     // 15.625
        {9, 7, 4},       // 4.86
        {250, 1160, 28}, // a hair below 29 in double precision
        {4, 1, 1},       // 1.5625
        {250, 1, 0},
    };
    for (const auto& row : rows) {
        for (const bool enough : {false, true}) {
            CampaignGame f;
            f.Game.Clock.SetTotalWeeks(static_cast<std::uint8_t>(row.weeks));
            f.Game.States.SetDemocraticCampaignsInState(WashingtonDC, static_cast<std::int16_t>(row.appearances));
            f.Prepare(f.Democrat(), 0, 10);
            // Heads are set so that heads plus share is 50 or 51: with share 15, 35 heads fail and
            // 36 win.
            Script::Flips(f.Rnd, (enough ? 51 : 50) - row.share);

            AttemptToWinStateSupportByCampaigning(f.Game, "D");

            EXPECT_EQ(f.Support(WashingtonDC), enough ? "D" : "U") << row.weeks << " weeks, " << row.appearances;
            // A win takes 3 off the winner's unpopularity, 10 to 7.
            EXPECT_EQ(f.Democrat().Unpopularity(), enough ? 7 : 10);
        }
    }
}

TEST(WinningSupport, SureWinNeedsMoreAppearancesAndLowerUnpopularity)
{
    // coin 0: a sure win with no draw.
    const struct {
        // coin is the tie-break draw, 0 where none is drawn; in these rows 1 wins and 2 loses.
        int turn, own, opponent, ownUnpopularity, opponentUnpopularity, coin;
        bool won;
    } rows[] = {
        {0, 5, 4, 10, 20, 0, true},  {0, 5, 5, 10, 20, 2, false}, {0, 5, 4, 20, 20, 2, false},
        {0, 5, 4, 20, 20, 1, true},  {0, 4, 5, 10, 20, 1, true},  {1, 5, 4, 10, 20, 0, true},
        {1, 4, 5, 10, 20, 2, false},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.SetTurn(row.turn);
        const QString party = row.turn == 0 ? "D" : "R";
        clsCandidate& opponent = row.turn == 0 ? f.Republican() : f.Democrat();
        f.Prepare(*f.Game.CurrentCandidate, 0, row.ownUnpopularity);
        f.Prepare(opponent, 0, row.opponentUnpopularity);
        const auto own = static_cast<std::int16_t>(row.own), other = static_cast<std::int16_t>(row.opponent);
        f.Game.States.SetDemocraticCampaignsInState(WashingtonDC, row.turn == 0 ? own : other);
        f.Game.States.SetRepublicanCampaignsInState(WashingtonDC, row.turn == 0 ? other : own);
        // 60 heads passes in every row, so the comparison of appearances and unpopularity decides.
        Script::Flips(f.Rnd, 60);
        if (row.coin > 0)
            Script::Coin(f.Rnd, row.coin);

        AttemptToWinStateSupportByCampaigning(f.Game, party);

        EXPECT_EQ(f.Support(WashingtonDC), row.won ? party : "U") << row.turn << ": " << row.own << "/" << row.opponent;
        // Only the winner's unpopularity falls, by 3; the opponent's is untouched.
        EXPECT_EQ(f.Game.CurrentCandidate->Unpopularity(), row.ownUnpopularity - (row.won ? 3 : 0));
        EXPECT_EQ(opponent.Unpopularity(), row.opponentUnpopularity);
        EXPECT_TRUE(f.ScriptDone()) << row.turn << ": " << row.own << "/" << row.opponent;
    }
}

TEST(WinningSupport, EachSuccessOfOneAttemptIsAWinOfItsOwn)
{
    // Positions 10 meet every concern. Unpopularity 30; the flips give a sure
    // win when heads is 51 (one appearance against none, 30 below 50).
    const struct {
        const char* name;
        int turn, state;
        ScriptFn script;
        const char* support;
        int unpopularity;
    } rows[] = {
        {"issue, leaning and campaigning", 0, Connecticut,
         [](ScriptedRandomSource& rnd) {
             // The gate's reseed comes first, then the issue coin (1 a success), the leaning draw
             // and the flips.
             Script::Leaning(Script::Coin(rnd.ExpectReseed(), 1), 2);
             Script::Flips(rnd, 51);
         },
         "D", 21},
        {"issue, own stronghold and campaigning", 0, Kentucky,
         [](ScriptedRandomSource& rnd) {
             // In a stronghold the second coin is the own stronghold's draw, taking the place of
             // the leaning draw.
             Script::Coin(Script::Coin(rnd.ExpectReseed(), 1), 1);
             Script::Flips(rnd, 51);
         },
         "D", 21},
        {"only the leaning draw", 1, Alaska,
         [](ScriptedRandomSource& rnd) {
             Script::Leaning(Script::Coin(rnd.ExpectReseed(), 2), 2);
             Script::Flips(rnd, 0);
         },
         "R", 27},
        {"all three fail", 0, Kentucky,
         [](ScriptedRandomSource& rnd) {
             Script::Coin(Script::Coin(rnd.ExpectReseed(), 2), 2);
             Script::Flips(rnd, 49);
         },
         "U", 30},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.SetTurn(row.turn);
        f.Prepare(*f.Game.CurrentCandidate, 10, 30, 500, 5'000'000, row.state);
        f.Game.States.SetStateCurrentlySupporting(row.state, "U");
        if (row.turn == 0)
            f.Game.States.SetDemocraticCampaignsInState(row.state, 1);
        else
            f.Game.States.SetRepublicanCampaignsInState(row.state, 1);
        row.script(f.Rnd);

        AttemptToWinStateSupport(f.Game, row.turn == 0 ? "D" : "R");

        EXPECT_EQ(f.Support(row.state), row.support) << row.name;
        // Each success takes 3 off: three give 21, one gives 27, none leaves 30.
        EXPECT_EQ(f.Game.CurrentCandidate->Unpopularity(), row.unpopularity) << row.name;
        EXPECT_TRUE(f.ScriptDone()) << row.name;
    }
}

} // namespace
