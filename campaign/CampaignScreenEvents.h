#pragma once

class GameState;

// What the campaign screen's load and activation do to the game; the screen
// adds its own parts (its quit flag, its painting).

// A campaign screen just loaded: a campaign is in progress, and no hand-over
// nor election night is running.
void CampaignScreenLoad(GameState& game);

// The campaign screen became the active window, or a hand-over ended: on day
// 1 CurrentCandidate is pointed at the candidate whose turn it is (on other
// days it already is), then UpdateCampaignScreen.
void CampaignScreenActivate(GameState& game);
