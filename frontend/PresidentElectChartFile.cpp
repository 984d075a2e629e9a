#include "frontend/PresidentElectChartFile.h"

#include "frontend/DataFileFormat.h"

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
    if (!name || !party || !electoral || !popular || !states || !reader.AtEnd())
        return std::nullopt;
    return PresidentElectChartEntry{*name, *party, *electoral, *popular, *states};
}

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
    if (lines.isEmpty()) {
        chart.Sound = false;
        return chart;
    }
    DataLineReader header(lines.front());
    const auto count = header.Integer32();
    if (!count || *count < 0 || !header.AtEnd()) {
        chart.Sound = false;
        return chart;
    }
    const qsizetype toRead = std::min<qsizetype>(*count, MaximumChartEntries);
    for (qsizetype i = 1; i <= toRead; ++i) {
        const auto entry = i < lines.size() ? ParseEntry(lines[i]) : std::nullopt;
        if (!entry) {
            chart.Sound = false;
            break;
        }
        chart.Entries.append(*entry);
    }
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
    const PresidentElectChartEntry emptyPlace;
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
