#pragma once

#include "frontend/DataFileWrite.h"
#include "frontend/PresidentElectChartFile.h"

#include <QString>
#include <array>
#include <cstdint>

// The chart files lie in the program's folder, which the caller passes in.

// How an entry went: Error says why the winner is not in the chart, and is
// empty when he is or has no place in it.
struct [[nodiscard]] ChartEntryResult {
    QString Error;
    // Only because another copy of the game was writing into the folder all
    // the while the entry waited: the same entry may go in a moment later.
    bool FolderBusy = false;

    explicit operator bool() const { return Error.isEmpty(); }
};

// Enters a winner into the chart of the campaign length: the file is rewritten
// whole, atomically, when he finds a place, and left untouched when he does
// not. A missing file is an empty chart. A damaged one counts with every entry
// that reads, and a copy of it is kept beside it (QORCHRTx.QOR.bak) before the
// addition writes a good file. A length the game does not offer has no chart.
// The folder is locked from reading the chart to writing it. A failure, with
// its reason, when the winner has a place but cannot be entered: a chart that
// is there but cannot be read (no permission, not a regular file) is never
// written over, and a file that cannot be written, or whose damaged copy
// cannot be kept, stays as it was; a folder another copy of the game is
// writing into is left alone, for the caller to try again.
ChartEntryResult AddPresidentElectToChart(const QString& programFolder, int totalWeeks, const QString& CandidateName,
                                          const QString& Party, std::int16_t ElectoralVotes, std::int32_t PopularVotes,
                                          std::uint8_t StatesCarried);

// The six labels of one row of the chart screen.
struct PresidentElectChartRow {
    QString Ranking;
    QString CandidatesName;
    QString PoliticalParty;
    QString ElectoralVotes;
    QString PopularVotes;
    QString StatesCarried;

    bool operator==(const PresidentElectChartRow&) const = default;
};
using PresidentElectChartRows = std::array<PresidentElectChartRow, ShownChartEntries>;

// The 15 rows the chart screen shows for these entries: entry j + 1 on row j,
// all six labels empty past the end.
PresidentElectChartRows PresidentElectChartRowsOf(const QList<PresidentElectChartEntry>& entries);

// The rows of the chart of a campaign length, read from its file. The screen
// tests its options from Sample to Full-Length, so any length that is not one
// of those five reads the Tournament chart. A missing, unreadable or damaged
// file shows what could be read of it, if anything; unreadable, when given,
// receives why a file that is there could not be read, or nothing.
PresidentElectChartRows DisplayPresidentElectChart(const QString& programFolder, int totalWeeks,
                                                   QString* unreadable = nullptr);

// The path of a chart file in the program's folder.
QString PresidentElectChartPath(const QString& programFolder, const PresidentElectChartKind& chart);
