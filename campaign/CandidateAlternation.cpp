#include "campaign/CandidateAlternation.h"

#include "campaign/GameState.h"
#include "campaign/UiPort.h"

void AlternateCandidates(GameState& game)
{
    // Its closing redraws the campaign screen for the outgoing candidate; the
    // flag keeps that redraw from rolling.
    game.Ui().ShowCandidateAlternation();
    ToggleCandidateTurn(game);
    if (game.Clock.GetCandidateTurn() == 1)
        game.Clock.IncrementWeekNumber();
}
