#include "frontend/modSavedCampaign.h"

#include "campaign/GameState.h"
#include "frontend/DataFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Both files are well under 4 KB; reading more of one that has grown by
// accident gains nothing.
constexpr qint64 SavedFileReadLimit = 64 * 1024;

} // namespace

QString SavedCampaignPath(const QString& programFolder, std::uint8_t slot)
{
    return QDir(programFolder).filePath(QStringLiteral("QORDATA%1.QOR").arg(slot));
}

QString SavedCampaignIndexPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("STORECAMP.QOR"));
}

SavedCampaignIndex ReadSavedCampaignIndex(const QString& programFolder)
{
    const auto bytes = ReadDataFile(SavedCampaignIndexPath(programFolder), SavedFileReadLimit);
    return bytes ? ParseSavedCampaignIndex(*bytes) : SavedCampaignIndex{};
}

std::optional<SavedCampaign> ReadSavedCampaign(const QString& programFolder, std::uint8_t slot)
{
    if (slot >= SlotCount)
        return std::nullopt;
    const auto bytes = ReadDataFile(SavedCampaignPath(programFolder, slot), SavedFileReadLimit);
    return bytes ? ParseSavedCampaign(*bytes) : std::nullopt;
}

bool SaveCampaign(const QString& programFolder, GameState& game, const WeeklyJournal& journal, std::uint8_t slot,
                  SavedCampaignIndex& index)
{
    if (slot >= SlotCount)
        return false;
    const QString slotPath = SavedCampaignPath(programFolder, slot);
    const std::optional<QByteArray> previousFile =
        QFileInfo(slotPath).isFile() ? ReadDataFile(slotPath, SavedFileReadLimit) : std::nullopt;
    const std::uint8_t previousSlot = game.LastSavedSlot;
    const SlotCaptions previousCaptions = index[slot];
    game.LastSavedSlot = slot;
    if (!WriteDataFile(slotPath, WriteSavedCampaign(CaptureSavedCampaign(game, journal)))) {
        game.LastSavedSlot = previousSlot;
        return false;
    }
    index[slot] = {CampaignCaption(game.DemocraticCandidate, game.RepublicanCandidate),
                   DurationCaption(game.Clock.GetWeekNumber(), game.Clock.GetTotalWeeks())};
    if (WriteDataFile(SavedCampaignIndexPath(programFolder), WriteSavedCampaignIndex(index)))
        return true;
    // A slot file the list does not name would show under the old captions:
    // the slot goes back to what it held.
    if (previousFile)
        WriteDataFile(slotPath, *previousFile);
    else
        QFile::remove(slotPath);
    game.LastSavedSlot = previousSlot;
    index[slot] = previousCaptions;
    return false;
}
