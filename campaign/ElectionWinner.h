#pragma once

#include "campaign/ElectionCount.h"

class RandomSource;

// The Senate's decision on a tie: a fresh draw of 1 or 2, 1 for the Democrat.
// Gives DemocraticCandidateWins or RepublicanCandidateWins.
ElectionResult SenatePicksPresidentElect(RandomSource& random);
