#include "campaign/DiscreteOpportunity.h"
#include "campaign/SlanderArticle.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

namespace {

// Five states of interest, every other state held by the opponent so that it
// draws nothing: two own states, two undecided, and one more own state that
// the sweep's last draw leaves alone.
struct Sweep {
    int turn;
    QString own, opponent;
};

const Sweep Sweeps[] = {{0, "D", "R"}, {1, "R", "D"}};

struct DefectionFixture : CampaignGame {
    explicit DefectionFixture(const Sweep& s) : sweep(s)
    {
        SetTurn(s.turn);
        for (int i = 0; i < StateCount; ++i)
            Game.States.SetStateCurrentlySupporting(i, s.opponent);
        for (int i : {OwnA, OwnB, OwnC})
            Game.States.SetStateCurrentlySupporting(i, s.own);
        for (int i : {UndecidedA, UndecidedB})
            Game.States.SetStateCurrentlySupporting(i, PartyUndecided);
    }
    clsCandidate& Own() { return sweep.turn == 0 ? Democrat() : Republican(); }
    clsCandidate& Opponent() { return sweep.turn == 0 ? Republican() : Democrat(); }

    // The draws of the sweep in state order: own states 1..ownDraw, undecided
    // states 1..undecidedDraw.
    void Script(int ownDraw, int undecidedDraw, int ownA, int ownB, int ownC, int undecidedA, int undecidedB)
    {
        Rnd.ExpectReseed().ExpectOneTo(ownDraw, ownA);
        Rnd.ExpectReseed().ExpectOneTo(undecidedDraw, undecidedA);
        Rnd.ExpectReseed().ExpectOneTo(ownDraw, ownB);
        Rnd.ExpectReseed().ExpectOneTo(undecidedDraw, undecidedB);
        Rnd.ExpectReseed().ExpectOneTo(ownDraw, ownC);
    }
    int OpponentStates() const
    {
        int n = 0;
        for (int i = 0; i < StateCount; ++i)
            n += Support(i) == sweep.opponent;
        return n;
    }

    // After the draws Script(.., 1, 2, nothing, defect, nothing): one own state
    // to the opponent, one to undecided, one kept; one undecided state to the
    // opponent, one kept; nothing else moved.
    void ExpectOneOfEachMove() const
    {
        EXPECT_EQ(Support(OwnA), sweep.opponent);
        EXPECT_EQ(Support(OwnB), PartyUndecided);
        EXPECT_EQ(Support(OwnC), sweep.own);
        EXPECT_EQ(Support(UndecidedA), sweep.opponent);
        EXPECT_EQ(Support(UndecidedB), PartyUndecided);
        EXPECT_EQ(OpponentStates(), StateCount - 3);
    }

    static constexpr int OwnA = 3, UndecidedA = 10, OwnB = 20, UndecidedB = 30, OwnC = 50;
    Sweep sweep;
};

TEST(SlanderArticle, DrawsItsTopicAfterAReseedAndHoldsTheRollOff)
{
    for (int topic = 1; topic <= 7; ++topic) {
        CampaignGame f;
        f.Rnd.ExpectReseed().ExpectOneTo(7, topic);

        const SlanderTopic& drawn = SlanderArticleLoad(f.Game);

        EXPECT_EQ(&drawn, &SlanderTopics.at(static_cast<std::size_t>(topic - 1)));
        EXPECT_TRUE(f.Game.RandomEventShowing);
        EXPECT_TRUE(f.ScriptDone());
    }
    EXPECT_EQ(SlanderTopics[2].Headline, "Candidate Was A Draft-Dodger!");
    EXPECT_EQ(SlanderTopics[2].FontSize, 52);
}

TEST(SlanderArticle, TheArticleIs643CharactersWithTwoBlanksAfterEachFullStopAndNoneAtTheEnd)
{
    EXPECT_EQ(SlanderArticleText.size(), 643);
    EXPECT_EQ(SlanderArticleText.count(QStringLiteral(".  ")), SlanderArticleText.count(QLatin1Char('.')));
    EXPECT_TRUE(SlanderArticleText.endsWith(QStringLiteral("will be made into this")));
}

TEST(SlanderArticle, ClosingRaisesUnpopularityThenDrawsOwnAndUndecidedStatesByTheTopicsOdds)
{
    // Odds n: an own state goes to the opponent on 1 and to undecided on 2 of
    // 1..n; an undecided state goes to the opponent on 1 of 1..2n.
    for (const Sweep& sweep : Sweeps) {
        for (const int odds : {3, 5, 8, 10, 15}) {
            SCOPED_TRACE(testing::Message() << "turn " << sweep.turn << ", odds " << odds);
            DefectionFixture f(sweep);
            f.Prepare(f.Own(), 0, 20);
            f.Prepare(f.Opponent(), 0, 40);
            f.Game.RandomEventShowing = true;
            f.Script(odds, 2 * odds, 1, 2, odds, 1, 2);

            SlanderArticleUnload(f.Game, static_cast<std::uint8_t>(odds), 50);

            EXPECT_TRUE(f.ScriptDone());
            f.ExpectOneOfEachMove();
            EXPECT_EQ(f.Own().Unpopularity(), 70);
            EXPECT_EQ(f.Opponent().Unpopularity(), 34) << "3 off for each defection";
            EXPECT_FALSE(f.Game.RandomEventShowing);
        }
    }
}

TEST(SlanderArticle, AgainstACandidateWithNoStatesStillRaisesHimAndMayMoveUndecidedStates)
{
    CampaignGame f; // the Democrat's turn
    for (int i = 0; i < StateCount; ++i)
        f.Game.States.SetStateCurrentlySupporting(i, i < 2 ? PartyUndecided : PartyRepublican);
    f.Prepare(f.Democrat(), 0, 60);
    f.Rnd.ExpectReseed().ExpectOneTo(6, 1).ExpectReseed().ExpectOneTo(6, 6);

    SlanderArticleUnload(f.Game, 3, 100);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(f.Democrat().Unpopularity(), 100);
    EXPECT_EQ(f.Support(0), PartyRepublican);
    EXPECT_EQ(f.Support(1), PartyUndecided);
    EXPECT_EQ(f.Republican().Unpopularity(), 47);
}

TEST(Busted, SetsUnpopularityTo100WhateverItWasThenOneInThreeOwnStatesDefect)
{
    // Own states: 1 of 1..3 to the opponent, 2 to undecided; undecided
    // states: 3 of 1..5 to the opponent.
    for (const Sweep& sweep : Sweeps) {
        for (const int before : {0, 37, 100}) {
            SCOPED_TRACE(testing::Message() << "turn " << sweep.turn << ", unpopularity " << before);
            DefectionFixture f(sweep);
            f.Prepare(f.Own(), 0, before);
            f.Prepare(f.Opponent(), 0, 2);
            f.Game.RandomEventShowing = true;
            f.Script(3, 5, 1, 2, 3, 3, 1);

            BustedUnload(f.Game);

            EXPECT_TRUE(f.ScriptDone());
            EXPECT_EQ(f.Own().Unpopularity(), 100);
            f.ExpectOneOfEachMove();
            EXPECT_EQ(f.Opponent().Unpopularity(), 0) << "floored";
            EXPECT_FALSE(f.Game.RandomEventShowing);
        }
    }
}

TEST(Busted, OnlyAThreeMovesAnUndecidedState)
{
    for (const int r : {1, 2, 4, 5}) {
        DefectionFixture f(Sweeps[0]);
        f.Script(3, 5, 3, 3, 3, r, r);

        BustedUnload(f.Game);

        EXPECT_EQ(f.Support(f.UndecidedA), PartyUndecided) << r;
        EXPECT_EQ(f.Support(f.UndecidedB), PartyUndecided) << r;
        EXPECT_EQ(f.Republican().Unpopularity(), 50) << r;
    }
}

} // namespace
