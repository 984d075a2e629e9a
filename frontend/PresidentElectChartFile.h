#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// One winner in a President-Elect chart.
struct PresidentElectChartEntry {
    QString CandidateName; // profession, a blank, name
    QString Party;         // "D" or "R"
    std::int16_t ElectoralVotes = 0;
    std::int32_t PopularVotes = 0;
    std::uint8_t StatesCarried = 0;

    bool operator==(const PresidentElectChartEntry&) const = default;
};

inline constexpr int MaximumChartEntries = 17; // kept in a file
inline constexpr int RankedChartEntries = 16;  // competing with a newcomer
inline constexpr int ShownChartEntries = 15;   // on the chart screen

// The chart of one campaign length.
struct PresidentElectChartKind {
    std::uint8_t Weeks;
    const char* FileName;
    const char* Title;
};
inline constexpr std::array<PresidentElectChartKind, 6> PresidentElectChartKinds{{
    {4, "QORCHRTA.QOR", "President-Elect Chart for Sample Campaigns"},
    {9, "QORCHRTB.QOR", "President-Elect Chart for Test Campaigns"},
    {18, "QORCHRTC.QOR", "President-Elect Chart for Partial Campaigns"},
    {36, "QORCHRTD.QOR", "President-Elect Chart for Semi-Campaigns"},
    {72, "QORCHRTE.QOR", "President-Elect Chart for Full-Length Campaigns"},
    {250, "QORCHRTF.QOR", "President-Elect Chart for Tournament Campaigns"},
}};

// The chart of a campaign length; null for a length the game does not offer.
const PresidentElectChartKind* PresidentElectChartOfLength(int totalWeeks);

// What a chart file holds, as far as it could be read.
struct PresidentElectChartContents {
    // The entries in file order, at most 17.
    QList<PresidentElectChartEntry> Entries;
    // True when the file is exactly what the game writes for these entries,
    // so writing them back loses nothing of it.
    bool Sound = true;
};

// Checks a whole chart file before anything of it is used, and keeps every
// entry that reads. The count on the first line says how many entries to take
// from the lines after it, at most 17; lines that do not read as entries are
// passed over. When the first line is not a count, every line that reads as an
// entry is taken, at most 17.
PresidentElectChartContents ParsePresidentElectChart(QByteArrayView bytes);

// The file's bytes for these entries, best first: the count, then one line each.
QByteArray WritePresidentElectChart(const QList<PresidentElectChartEntry>& entries);

// Places a newcomer in a chart as it is read from its file. Only the first 16
// entries compete; he goes before the first that he beats on electoral votes,
// then popular votes, then states carried, an empty place counting as all
// zeros, so an equal goes after. An empty chart takes anyone. Returns false,
// leaving the chart as it was, when he finds no place; otherwise the chart
// keeps at most 17 entries.
bool PlaceInPresidentElectChart(QList<PresidentElectChartEntry>& entries, const PresidentElectChartEntry& newcomer);
