#include "campaign/Debate.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

namespace {

constexpr int Alaska = 1, Kentucky = 16;

TEST(Debate, BetweenTwoStatesIsRefusedAndChangesNothing)
{
    CampaignGame f; // no draw is scripted: any draw fails the test
    f.Game.Clock.SetDayOfWeek(1);
    f.Game.Clock.SetLastDayAction("SPEECH");
    f.Prepare(f.Republican(), 0, 50, 500, 5'000'000, Kentucky);

    DebateAction(f.Game);

    EXPECT_EQ(f.t.Ui.Calls, QStringList{"ShowMessage DEBATE: Candidates must be in the same state before a debate "
                                        "can be requested."});
    for (const clsCandidate* c : {&f.Democrat(), &f.Republican()}) {
        EXPECT_EQ(c->Treasury(), 5'000'000);
        EXPECT_EQ(c->Health(), 500);
        EXPECT_EQ(c->Unpopularity(), 50);
    }
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 1);
    EXPECT_EQ(f.Game.Clock.GetLastDayAction(), "SPEECH     ");
    EXPECT_TRUE(f.ScriptDone());
}

TEST(Debate, ScoreCountsTenPerCriterionLessUnpopularity)
{
    // Kentucky supports and leans Democratic, with no concern at 0; Alaska
    // leans Republican, with concerns of 0 on three issues.
    const struct {
        const char* name;
        int state;
        const char* support;
        const char* party;
        int positions, unpopularity, score;
    } rows[] = {
        {"all seven", Kentucky, "D", "D", 10, 0, 70},
        {"all seven, unpopularity off", Kentucky, "D", "D", 10, 25, 45},
        {"letters only, unpopularity equal", Kentucky, "D", "D", 0, 20, 0},
        {"letters only, unpopularity above", Kentucky, "D", "D", 0, 35, 0},
        {"the other party", Kentucky, "D", "R", 10, 0, 50},
        {"concern 0 met by position 0", Alaska, "U", "D", 0, 0, 30},
        {"support for one, tendency for the other: D", Alaska, "D", "D", 0, 0, 40},
        {"support for one, tendency for the other: R", Alaska, "D", "R", 0, 0, 40},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.Game.States.SetStateCurrentlySupporting(row.state, row.support);
        f.Prepare(f.Democrat(), row.positions, row.unpopularity);
        EXPECT_EQ(DebateScore(f.Democrat(), row.party, f.Game.States, row.state), row.score) << row.name;
    }
}

TEST(Debate, HeldOnAnyScoresEndsWithTheWinnersNoticeReliefAndTheChargesOfTheMover)
{
    // Both at unpopularity 100 score 0 and tie. The winner's relief of 1 is
    // drawn after his notice; the mover's appearance (if he won) then rolls 99
    // against 99 at undecided Washington D.C., which changes nothing more.
    const struct {
        int turn, tie;
        const char* winner;
        bool moverWins;
    } rows[] = {
        {0, 1, "D", true},
        {0, 2, "R", false},
        {1, 2, "R", true},
        {1, 1, "D", false},
    };
    for (const auto& row : rows) {
        CampaignGame f;
        f.SetTurn(row.turn);
        f.Prepare(f.Democrat(), 0, 100);
        f.Prepare(f.Republican(), 0, 100);
        Script::Coin(f.Rnd, row.tie).ExpectReseed().ExpectOneTo(50, 1);
        if (row.moverWins)
            Script::Roll(f.Rnd, 99);
        int drawsAtNotice = -1, winnerAtNotice = -1;
        clsCandidate& winner = row.tie == 1 ? f.Democrat() : f.Republican();
        clsCandidate& loser = row.tie == 1 ? f.Republican() : f.Democrat();
        f.t.Ui.OnCall = [&](const QString& call) {
            if (call.startsWith("ShowDebateWinner")) {
                drawsAtNotice = static_cast<int>(f.Rnd.Log().size());
                winnerAtNotice = winner.Unpopularity();
            }
        };
        clsCandidate& mover = *f.Game.CurrentCandidate;
        clsCandidate& other = row.turn == 0 ? f.Republican() : f.Democrat();

        DebateAction(f.Game);

        const QString label = QStringLiteral("turn %1 tie %2").arg(row.turn).arg(row.tie);
        EXPECT_EQ(f.t.Ui.Calls, (QStringList{QStringLiteral("ShowDebateWinner ") + row.winner, "UpdateCampaignScreen"}))
            << label.toStdString();
        EXPECT_EQ(drawsAtNotice, 2) << "only the tie draw comes before the notice";
        EXPECT_EQ(winnerAtNotice, 100);
        EXPECT_EQ(winner.Unpopularity(), 99);
        EXPECT_EQ(loser.Unpopularity(), 100);
        EXPECT_EQ(mover.Treasury(), 4'300'000) << label.toStdString();
        EXPECT_EQ(mover.Health(), 480);
        EXPECT_EQ(other.Treasury(), 5'000'000);
        EXPECT_EQ(other.Health(), 500);
        const int moverCount = row.turn == 0 ? f.Game.States.GetDemocraticCampaignsInState(WashingtonDC)
                                             : f.Game.States.GetRepublicanCampaignsInState(WashingtonDC);
        EXPECT_EQ(moverCount, row.moverWins ? 1 : 0) << label.toStdString();
        EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 3);
        EXPECT_EQ(f.Game.Clock.GetLastDayAction(), "Debate     ");
        EXPECT_TRUE(f.ScriptDone()) << label.toStdString();
    }
}

TEST(Debate, SundayPenaltiesComeBeforeTheScores)
{
    // In Kentucky with all positions 10 the Democrat has 70 points, the
    // Republican none. At unpopularity 60 the Democrat would win outright;
    // the Sunday 20 brings him to 0 as well, so the tie draw decides. He wins
    // it, his relief is 50, and his appearance adds 20 again before its roll
    // (Kentucky supports him: the 1-in-5 draw gives 3 off).
    CampaignGame f;
    f.Game.Clock.SetDayOfWeek(1);
    f.Prepare(f.Democrat(), 10, 60, 500, 5'000'000, Kentucky);
    f.Prepare(f.Republican(), 0, 0, 500, 5'000'000, Kentucky);
    Script::Coin(f.Rnd, 1).ExpectReseed().ExpectOneTo(50, 50);
    Script::Roll(f.Rnd, 1);
    f.Rnd.ExpectReseed().ExpectOneTo(5, 3);

    DebateAction(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.Democrat().Unpopularity(), 80 - 50 + 20 - 3);
    EXPECT_EQ(f.Republican().Unpopularity(), 20);
    EXPECT_EQ(f.Game.States.GetDemocraticCampaignsInState(Kentucky), 1);
    EXPECT_EQ(f.t.Ui.Calls.first(), "ShowDebateWinner D");
}

TEST(Debate, HigherScoreWinsWithoutADraw)
{
    // The Republican mover meets all criteria in Alaska at unpopularity 0.
    CampaignGame f;
    f.SetTurn(1);
    f.Prepare(f.Democrat(), 10, 0, 500, 5'000'000, Alaska);
    f.Prepare(f.Republican(), 10, 0, 500, 5'000'000, Alaska);
    f.Game.States.SetStateCurrentlySupporting(Alaska, "R");
    f.Rnd.ExpectReseed().ExpectOneTo(50, 10);
    Script::Roll(f.Rnd, 1);
    f.Rnd.ExpectReseed().ExpectOneTo(5, 1);

    DebateAction(f.Game);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.t.Ui.Calls.first(), "ShowDebateWinner R");
    EXPECT_EQ(f.Republican().Unpopularity(), 0);
    EXPECT_EQ(f.Game.States.GetRepublicanCampaignsInState(Alaska), 1);
}

} // namespace
