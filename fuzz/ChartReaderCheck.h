#pragma once

#include "frontend/PresidentElectChartFile.h"

#include <QByteArrayView>

// What must hold for any bytes given to the chart reader: at most 17 entries,
// and what the game writes back from them reads back the same, so a damaged
// file is repaired by one write. Shared by the fuzz target and the test that
// replays its seeds. Returns what went wrong, or nullptr.
inline const char* CheckChartReader(QByteArrayView bytes)
{
    const PresidentElectChartContents first = ParsePresidentElectChart(bytes);
    if (first.Entries.size() > MaximumChartEntries)
        return "more than 17 entries read";
    // The writer replaces what the format cannot carry, so the file it writes
    // is the fixed point.
    const QByteArray written = WritePresidentElectChart(first.Entries);
    const PresidentElectChartContents again = ParsePresidentElectChart(written);
    if (!again.Sound || again.Entries.size() != first.Entries.size())
        return "a written chart does not read back whole";
    if (WritePresidentElectChart(again.Entries) != written)
        return "a written chart changes when written again";

    QList<PresidentElectChartEntry> entries = first.Entries;
    PlaceInPresidentElectChart(entries, {QStringLiteral("Gov. Fuzz"), QStringLiteral("D"), 300, 1, 1});
    if (entries.size() > MaximumChartEntries)
        return "an addition made the chart longer than 17";
    return nullptr;
}
