#pragma once

#include "campaign/ElectionCount.h"
#include "frontend/modPresidentElectChart.h"

#include <QString>

class GameState;

// What a winner screen does as it loads: enters its winner, with both his
// stored election totals and his profession and name, into the chart of the
// campaign's length. Any other result enters no one. A failure, with its
// reason, when the winner's place could not be written into the chart file;
// FolderBusy when only another copy of the game writing stood in the way.
ChartEntryResult AddElectionWinnerToChart(const GameState& game, const QString& programFolder, ElectionResult winner);
