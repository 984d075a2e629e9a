#pragma once

#include <QString>

#include <functional>

class GameState;
enum class ElectionResult;

// Where the result screens hand a decided election. The front end keeps the
// President-Elect charts; the campaign's screens only report to it, so they
// never reach into the front end themselves.
struct ElectionRecords {
    // How entering a winner went.
    struct Entry {
        // Why his record could not be written; empty when he is entered (or
        // has no place).
        QString WhyLost;
        // Only another copy of the game writing into the folder stood in the
        // way: the same entry may go in a moment later.
        bool FolderBusy = false;
    };
    // Enters the winner into the chart of the campaign's length.
    std::function<Entry(const GameState& game, ElectionResult winner)> AddWinner;
    // Shows the charts on the campaign's length, once a result screen closes.
    std::function<void(int totalWeeks)> ShowCharts;
};
