/*
 * Settles a tied count with a reseed and a draw of 1 or 2, where 1 means the Democrat wins.
 */
#include "campaign/ElectionWinner.h"

#include "campaign/GameState.h"
#include "campaign/RandomSource.h"

ElectionResult SenatePicksPresidentElect(RandomSource& random)
{
    random.Reseed();
    return random.OneTo(2) == 1 ? ElectionResult::DemocraticCandidateWins : ElectionResult::RepublicanCandidateWins;
}
