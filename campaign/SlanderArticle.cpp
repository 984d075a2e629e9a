/*
 * Draws a slander topic as the article page opens, and on closing applies its unpopularity and a
 * defection sweep before ending the event.
 */
#include "campaign/SlanderArticle.h"

#include "campaign/EventRoll.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/StateDefections.h"

const SlanderTopic& SlanderArticleLoad(GameState& game)
{
    EventScreenLoad(game);
    const int topic = ReseedAndDraw(game.Random(), static_cast<int>(SlanderTopics.size()));
    return SlanderTopics.at(static_cast<std::size_t>(topic - 1));
}

void SlanderArticleUnload(GameState& game, std::uint8_t defectionOdds, std::uint8_t unpopularityIncrease)
{
    game.CurrentCandidate->Unpopularity_Increase(unpopularityIncrease);
    // Example: odds 10 gives own states a draw of 1..10 and undecided states 1..20, each defecting
    // on 1.
    DrawStateDefections(game, {defectionOdds, 2 * defectionOdds, 1});
    EventScreenUnload(game);
}
