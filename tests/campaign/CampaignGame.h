#pragma once

#include "campaign/GameState.h"
#include "tests/support/TestGame.h"

// Scripts of the rules' random decisions, one helper per decision, each with
// the reseed that comes before it.
namespace Script {
// The appearance's roll against the unpopularity.
inline ScriptedRandomSource& Roll(ScriptedRandomSource& rnd, int r)
{
    return rnd.ExpectReseed().ExpectOneTo(100, r);
}
// The opponent's stronghold draw, and the battleground's.
inline ScriptedRandomSource& OneToTen(ScriptedRandomSource& rnd, int r)
{
    return rnd.ExpectReseed().ExpectOneTo(10, r);
}
// A one-in-two win: the issue test, the own stronghold, the campaigning coin.
inline ScriptedRandomSource& Coin(ScriptedRandomSource& rnd, int r)
{
    return rnd.ExpectReseed().ExpectOneTo(2, r);
}
inline ScriptedRandomSource& Leaning(ScriptedRandomSource& rnd, int r)
{
    return rnd.ExpectReseed().ExpectZeroBelow(3, r);
}
// The hundred flips after one reseed, `heads` of them 2.
inline ScriptedRandomSource& Flips(ScriptedRandomSource& rnd, int heads)
{
    return rnd.ExpectReseed().ExpectOneToRepeated(2, 2, heads).ExpectOneToRepeated(2, 1, 100 - heads);
}
} // namespace Script

// A 4-week campaign on a Monday with the Democrat to move, both candidates in
// Washington D.C. with health 500, the full treasury, unpopularity 50 and all
// positions 0, and the states as a campaign starts them. Tests that loop over
// cases make one per case.
struct CampaignGame {
    CampaignGame()
    {
        Game.States.InitializeStateInformation();
        Game.Clock.SetTotalWeeks(4);
        Game.Clock.SetWeekNumber(1);
        Game.Clock.SetDayOfWeek(2);
        Prepare(Democrat(), 0, 50);
        Prepare(Republican(), 0, 50);
        SetTurn(0);
    }

    // Rewrites a candidate: every issue position the same, stored unchecked.
    static void Prepare(clsCandidate& c, int positions, int unpopularity, int health = 500,
                        std::int32_t treasury = 5'000'000, int state = WashingtonDC)
    {
        const auto p = static_cast<std::uint8_t>(positions);
        c.InitializeCandidateValues("", "", p, p, p, p, p, static_cast<std::uint8_t>(unpopularity),
                                    static_cast<std::int16_t>(health), 0, 0, 0, 0, treasury,
                                    static_cast<std::uint8_t>(state), 0, 0, 0);
    }

    void SetTurn(int turn)
    {
        Game.Clock.SetCandidateTurn(static_cast<std::uint8_t>(turn));
        Game.CurrentCandidate = &Game.CandidateOfTurn(static_cast<std::uint8_t>(turn));
    }

    // Whether the script has been played to its end.
    bool ScriptDone() const { return t.Random.Remaining() == 0; }

    clsCandidate& Democrat() { return Game.DemocraticCandidate; }
    clsCandidate& Republican() { return Game.RepublicanCandidate; }
    QString Support(int state) const { return Game.States.GetStateCurrentlySupporting(state); }

    TestGame t;
    ScriptedRandomSource& Rnd = t.Random;
    GameState& Game = t.Game;
};
