/*
 * Plays out the secret offer event. Load opens the event and draws an offer; decline closes it.
 * Accept first draws whether the deal is exposed. If it is not, GrantDiscreteOpportunity applies
 * the offer and the event closes. If it is, the event stays open until BustedUnload maxes
 * unpopularity and draws defections.
 */
#include "campaign/DiscreteOpportunity.h"

#include "campaign/CampaignConstants.h"
#include "campaign/EventRoll.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/StateDefections.h"

namespace {
constexpr int BustedValue = 1;
constexpr int PromotionDraw = 10;
constexpr int PromotionValue = 1;

// Offer 4: every state draws, also one already on his side, where only the
// unpopularity drops.
void FreePromotions(GameState& game, const QString& own)
{
    // Each state draws on its own, so any number of states from none to all may switch.
    for (int state = 0; state < StateCount; ++state) {
        if (ReseedAndDraw(game.Random(), PromotionDraw) == PromotionValue) {
            game.States.SetStateCurrentlySupporting(state, own);
            // The unpopularity drop is applied once for each state that draws the winning value.
            game.CurrentCandidate->Unpopularity_Decrease(UnpopularityStep);
        }
    }
}
} // namespace

int DiscreteOpportunityLoad(GameState& game)
{
    EventScreenLoad(game);
    // The range is the offer table's size, so the returned offer is numbered 1 to 5.
    return ReseedAndDraw(game.Random(), static_cast<int>(DiscreteOpportunityOffers.size()));
}

void DiscreteOpportunityDecline(GameState& game)
{
    EventScreenUnload(game);
}

bool DiscreteOpportunityAccept(GameState& game, int offer)
{
    // Exposure returns before anything is granted and before the event is unloaded.
    if (ReseedAndDraw(game.Random(), BustedChance) == BustedValue)
        return true;
    GrantDiscreteOpportunity(game, offer);
    EventScreenUnload(game);
    return false;
}

void GrantDiscreteOpportunity(GameState& game, int offer)
{
    clsCandidate& candidate = *game.CurrentCandidate;
    switch (offer) {
    case 1:
        candidate.SetTreasury(clsCandidate::MaximumTreasury);
        break;
    case 2:
        candidate.SetHealth(clsCandidate::MaximumHealth);
        break;
    case 3:
        game.States.SetStateCurrentlySupporting(Oregon, PartiesOfTurn(game).Own);
        break;
    case 4:
        FreePromotions(game, PartiesOfTurn(game).Own);
        break;
    case 5:
        candidate.SetTreasury(clsCandidate::MaximumTreasury);
        candidate.SetHealth(clsCandidate::MaximumHealth);
        break;
    // An offer number outside 1 to 5 grants nothing.
    default:
        break;
    }
}

void BustedUnload(GameState& game)
{
    game.CurrentCandidate->SetUnpopularity(clsCandidate::MaximumUnpopularity);
    // The three values are the draw ranges handed to DrawStateDefections.
    DrawStateDefections(game, {3, 5, 3});
    EventScreenUnload(game);
}
