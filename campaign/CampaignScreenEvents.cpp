/*
 * Applies the campaign screen's load and activation to the game. Loading sets three flags.
 * Activation repoints CurrentCandidate on day 1, then asks the UI port to redraw.
 */
#include "campaign/CampaignScreenEvents.h"

#include "campaign/GameState.h"
#include "campaign/UiPort.h"

void CampaignScreenLoad(GameState& game)
{
    game.CampaignInProgress = true;
    game.AlternatingCandidates = false;
    game.ElectionUnderway = false;
}

void CampaignScreenActivate(GameState& game)
{
    if (game.Clock.GetDayOfWeek() == 1) {
        const std::uint8_t turn = game.Clock.GetCandidateTurn();
        // A turn value other than 0 or 1 leaves CurrentCandidate as it was.
        if (turn == 1)
            game.CurrentCandidate = &game.RepublicanCandidate;
        else if (turn == 0)
            game.CurrentCandidate = &game.DemocraticCandidate;
    }
    game.Ui().UpdateCampaignScreen();
}
