#pragma once

class GameState;

// The end-of-week hand-over proper, run by the turn driver with
// AlternatingCandidates set and the day already back at 1: the hand-over
// screen, then the turn to the other candidate (which empties the journal),
// and a new week when the Republican takes over. It neither redraws nor
// touches CurrentCandidate; the driver does both afterwards.
void AlternateCandidates(GameState& game);
