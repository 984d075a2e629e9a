/*
 * Opens a national debate offer by drawing its topic, then applies both candidates' answers. A
 * decline costs unpopularity and a lone acceptance earns relief. Two acceptances hold the debate,
 * whose winner is found, shown and then awarded.
 */
#include "campaign/NationalDebateOpportunity.h"

#include "campaign/CampaignConstants.h"
#include "campaign/EventRoll.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/UiPort.h"
#include "campaign/modNationalDebateOpportunityFormSubRoutines.h"

std::uint8_t NationalDebateOpportunityLoad(GameState& game)
{
    EventScreenLoad(game);
    // The range follows the count of topic names, giving 1..5 after the reseed.
    return static_cast<std::uint8_t>(ReseedAndDraw(game.Random(), static_cast<int>(NationalDebateTopicNames.size())));
}

void HoldNationalDebate(GameState& game, std::uint8_t topic)
{
    // The winner is settled before the notice shows, and the award and the unpopularity change
    // follow its closing in that order.
    const QString winner = DetermineNationalDebateWinner(game, topic);
    game.Ui().ShowDebateWinner(winner);
    // The notice has closed.
    AwardNationalDebateToWinner(game, topic, winner);
    DecreaseDebateLoserUnpopularity(game, winner);
}

void NationalDebateProceed(GameState& game, std::uint8_t topic, bool democratAccepts, bool republicanAccepts)
{
    clsCandidate& democrat = game.DemocraticCandidate;
    clsCandidate& republican = game.RepublicanCandidate;
    if (!democratAccepts && !republicanAccepts) {
        democrat.Unpopularity_Increase(NationalDebateDeclinedPenalty);
        republican.Unpopularity_Increase(NationalDebateDeclinedPenalty);
    } else if (!democratAccepts) {
        democrat.Unpopularity_Increase(NationalDebateLoneDeclinePenalty);
        republican.Unpopularity_Decrease(NationalDebateLoneAcceptRelief);
    } else if (!republicanAccepts) {
        democrat.Unpopularity_Decrease(NationalDebateLoneAcceptRelief);
        republican.Unpopularity_Increase(NationalDebateLoneDeclinePenalty);
    } else {
        HoldNationalDebate(game, topic);
    }
    // This sits outside the branches, so both candidates pay the cost and health even when one or
    // both declined.
    for (clsCandidate* candidate : {&democrat, &republican}) {
        candidate->Treasury_Decrease(NationalDebateCost);
        candidate->Health_Decrease(NationalDebateHealthCost);
    }
}
