#include "frontend/modPresidentElectChart.h"

#include "frontend/DataFileFormat.h"
#include "model/NumberFormats.h"
#include "model/StateInformation.h"

#include <QDir>

namespace {

// A good chart file is well under 2 KB; reading more than this of a file that
// has grown by accident gains nothing.
constexpr qint64 ChartFileReadLimit = 64 * 1024;

QList<PresidentElectChartEntry> ReadChartEntries(const QString& path, QString* unreadable)
{
    const DataFileRead file = ReadDataFile(path, ChartFileReadLimit);
    if (unreadable)
        *unreadable = file.Error;
    if (file.Status != DataFileReadStatus::Read)
        return {};
    return ParsePresidentElectChart(file.Bytes).Entries;
}

} // namespace

QString PresidentElectChartPath(const QString& programFolder, const PresidentElectChartKind& chart)
{
    return QDir(programFolder).filePath(QString::fromLatin1(chart.FileName));
}

ChartEntryResult AddPresidentElectToChart(const QString& programFolder, int totalWeeks, const QString& CandidateName,
                                          const QString& Party, std::int16_t ElectoralVotes, std::int32_t PopularVotes,
                                          std::uint8_t StatesCarried)
{
    const PresidentElectChartKind* chart = PresidentElectChartOfLength(totalWeeks);
    if (!chart)
        return {};
    // The chart is read and written again under one lock, so an entry
    // another copy of the game makes meanwhile is not lost.
    const DataFolderLock lock(programFolder);
    if (!lock)
        return {lock.Error(), lock.Busy()};
    const QString path = PresidentElectChartPath(programFolder, *chart);
    const DataFileRead file = ReadDataFile(path, ChartFileReadLimit);
    // A chart that is there but cannot be read is never written over: its
    // entries would be lost.
    if (file.Status == DataFileReadStatus::Unreadable)
        return {file.Error};
    PresidentElectChartContents contents;
    if (file.Status == DataFileReadStatus::Read)
        contents = ParsePresidentElectChart(file.Bytes);
    if (!PlaceInPresidentElectChart(contents.Entries,
                                    {CandidateName, Party, ElectoralVotes, PopularVotes, StatesCarried}))
        return {};
    // Rewriting a damaged chart drops what could not be read: the whole file,
    // also past what was read, is kept first, and without it the chart stays
    // as it is.
    if (!contents.Sound && !file.Bytes.isEmpty())
        if (const DataFileWriteResult kept = WriteDataFileBackup(lock, path); !kept)
            return {kept.Error};
    // A failed write keeps the old file; the caller tells the player.
    return {WriteDataFile(lock, path, WritePresidentElectChart(contents.Entries)).Error};
}

PresidentElectChartRows PresidentElectChartRowsOf(const QList<PresidentElectChartEntry>& entries)
{
    PresidentElectChartRows rows;
    const qsizetype shown = std::min<qsizetype>(entries.size(), ShownChartEntries);
    for (qsizetype j = 0; j < shown; ++j) {
        const PresidentElectChartEntry& e = entries[j];
        rows[static_cast<std::size_t>(j)] = {
            QString::number(j + 1),
            e.CandidateName,
            e.Party == PartyDemocratic ? QStringLiteral("Democrat") : QStringLiteral("Republican"),
            QString::number(e.ElectoralVotes),
            FormatVotes(e.PopularVotes),
            QString::number(e.StatesCarried),
        };
    }
    return rows;
}

PresidentElectChartRows DisplayPresidentElectChart(const QString& programFolder, int totalWeeks, QString* unreadable)
{
    const PresidentElectChartKind* chart = PresidentElectChartOfLength(totalWeeks);
    if (!chart)
        chart = &PresidentElectChartKinds.back();
    return PresidentElectChartRowsOf(ReadChartEntries(PresidentElectChartPath(programFolder, *chart), unreadable));
}
