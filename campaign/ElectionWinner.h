#pragma once

#include "campaign/ElectionCount.h"

#include <QString>

class GameState;
class RandomSource;

// The Senate's decision on a tie: a fresh draw of 1 or 2, 1 for the Democrat.
// Gives DemocraticCandidateWins or RepublicanCandidateWins.
ElectionResult SenatePicksPresidentElect(RandomSource& random);

// What a winner screen does as it loads: enters its winner, with both his
// stored election totals and his profession and name, into the chart of the
// campaign's length. Any other result enters no one.
void AddElectionWinnerToChart(const GameState& game, const QString& programFolder, ElectionResult winner);
