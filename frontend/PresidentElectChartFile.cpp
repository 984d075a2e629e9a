/*
 * Reads, writes and ranks the President-Elect chart files kept for each campaign length.
 * ParsePresidentElectChart splits the bytes into lines, takes a count on the first line if there
 * is one, and keeps each entry line that reads. It marks the contents Sound only when
 * WritePresidentElectChart gives back the input byte for byte. PlaceInPresidentElectChart ranks a
 * newcomer against the entries with Beats, so a caller can read a file, place the winner and write
 * the list back.
 */
#include "frontend/PresidentElectChartFile.h"

#include "frontend/DataFileFormat.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<PresidentElectChartEntry> ParseEntry(QByteArrayView line)
{
    DataLineReader reader(line);
    const auto name = reader.String();
    const auto party = reader.String();
    const auto electoral = reader.Integer16();
    const auto popular = reader.Integer32();
    const auto states = reader.Byte();
    // All five items must read and nothing may follow them; otherwise the caller passes the line
    // over.
    if (!name || !party || !electoral || !popular || !states || !reader.AtEnd())
        return std::nullopt;
    return PresidentElectChartEntry{*name, *party, *electoral, *popular, *states};
}

// Strictly greater on the first field that differs; a full tie returns false, so an equal newcomer
// goes after the one already there.
bool Beats(const PresidentElectChartEntry& newcomer, const PresidentElectChartEntry& entry)
{
    if (newcomer.ElectoralVotes != entry.ElectoralVotes)
        return newcomer.ElectoralVotes > entry.ElectoralVotes;
    if (newcomer.PopularVotes != entry.PopularVotes)
        return newcomer.PopularVotes > entry.PopularVotes;
    return newcomer.StatesCarried > entry.StatesCarried;
}

} // namespace

const PresidentElectChartKind* PresidentElectChartOfLength(int totalWeeks)
{
    for (const auto& kind : PresidentElectChartKinds)
        if (kind.Weeks == totalWeeks)
            return &kind;
    return nullptr;
}

PresidentElectChartContents ParsePresidentElectChart(QByteArrayView bytes)
{
    PresidentElectChartContents chart;
    const QList<QByteArrayView> lines = SplitDataFileLines(bytes);
    DataLineReader header(lines.value(0));
    const auto count = header.Integer32();
    const bool counted = count && *count >= 0 && header.AtEnd();
    // With a count, the entries are the lines after it; without one, every
    // line that reads as an entry. A line that does not read is passed over,
    // so one damaged line costs one entry, not those after it.
    const qsizetype wanted = counted ? std::min<qsizetype>(*count, MaximumChartEntries) : MaximumChartEntries;
    for (qsizetype i = counted ? 1 : 0; i < lines.size() && chart.Entries.size() < wanted; ++i)
        if (const auto entry = ParseEntry(lines[i]))
            chart.Entries.append(*entry);
    // Comparing the rewritten bytes catches skipped lines, a count that disagrees and entries past
    // 17: a count of 20 with 20 good lines keeps 17 entries, writes 17 as the count, and is not
    // Sound.
    chart.Sound = WritePresidentElectChart(chart.Entries) == bytes;
    return chart;
}

QByteArray WritePresidentElectChart(const QList<PresidentElectChartEntry>& entries)
{
    DataFileWriter writer;
    writer.Number(entries.size()).EndLine();
    for (const auto& e : entries)
        writer.String(e.CandidateName)
            .String(e.Party)
            .Number(e.ElectoralVotes)
            .Number(e.PopularVotes)
            .Number(e.StatesCarried)
            .EndLine();
    return writer.Bytes();
}

bool PlaceInPresidentElectChart(QList<PresidentElectChartEntry>& entries, const PresidentElectChartEntry& newcomer)
{
    if (entries.isEmpty()) {
        entries.append(newcomer);
        return true;
    }
    // A 17th entry never competes and drops out when anyone comes in.
    const qsizetype ranked = std::min<qsizetype>(entries.size(), RankedChartEntries);
    // All counts zero; this stands for every place below the ranked entries.
    const PresidentElectChartEntry emptyPlace;
    // With 3 entries that all beat him, p runs on from 3 against emptyPlace, and he is inserted at
    // 3 if any of his totals is above zero. With 17 entries, resize(16) drops the 17th before the
    // insert.
    for (qsizetype p = 0; p < RankedChartEntries; ++p) {
        const PresidentElectChartEntry& there = p < ranked ? entries[p] : emptyPlace;
        if (Beats(newcomer, there)) {
            entries.resize(ranked);
            entries.insert(std::min(p, ranked), newcomer);
            return true;
        }
    }
    return false;
}
