/*
 * Finds which party's turn it is, then sweeps all states, drawing for each of that party's states
 * and each undecided one whether it defects, turns undecided or stays.
 */
#include "campaign/StateDefections.h"

#include "campaign/CampaignConstants.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"

namespace {
constexpr int DefectionValue = 1;
constexpr int UndecidedValue = 2;
} // namespace

TurnParties PartiesOfTurn(GameState& game)
{
    // Turn 0 is the Democrat's, and any other turn is the Republican's, whose opponent is the
    // Democrat.
    if (game.Clock.GetCandidateTurn() == 0)
        return {PartyDemocratic, PartyRepublican, game.RepublicanCandidate};
    return {PartyRepublican, PartyDemocratic, game.DemocraticCandidate};
}

void DefectToOpponent(GameState& game, const TurnParties& parties, int state)
{
    game.States.SetStateCurrentlySupporting(state, parties.Opponent);
    parties.OpponentCandidate.Unpopularity_Decrease(UnpopularityStep);
}

void DrawStateDefections(GameState& game, const DefectionDraws& draws)
{
    const TurnParties parties = PartiesOfTurn(game);
    for (int state = 0; state < StateCount; ++state) {
        // Support is read once per state, so a state just turned undecided is not drawn again in
        // the same sweep.
        const QString support = game.States.GetStateCurrentlySupporting(state);
        if (support == parties.Own) {
            const int r = ReseedAndDraw(game.Random(), draws.OwnDraw);
            if (r == DefectionValue)
                DefectToOpponent(game, parties, state);
            else if (r == UndecidedValue)
                game.States.SetStateCurrentlySupporting(state, PartyUndecided);
        } else if (support == PartyUndecided) {
            if (ReseedAndDraw(game.Random(), draws.UndecidedDraw) == draws.UndecidedDefection)
                DefectToOpponent(game, parties, state);
        }
    }
}
