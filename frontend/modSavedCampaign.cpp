#include "frontend/modSavedCampaign.h"

#include "campaign/GameState.h"
#include "frontend/DataFileFormat.h"

#include <QDir>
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

namespace {

// The list as read, with each slot whose file reads whole under the captions
// its save gave it.
SavedCampaignIndex IndexOf(const QString& programFolder, const DataFileRead& list)
{
    SavedCampaignIndex index =
        list.Status == DataFileReadStatus::Read ? ParseSavedCampaignIndex(list.Bytes) : SavedCampaignIndex{};
    // A save puts the slot file in place just before the list, so a save cut
    // short in between leaves the list a save behind: the file is the truth.
    for (std::uint8_t slot = 0; slot < SlotCount; ++slot)
        if (const auto saved = ReadSavedCampaign(programFolder, slot))
            index[slot] = CaptionsOfSavedCampaign(*saved);
    return index;
}

} // namespace

SavedCampaignIndex ReadSavedCampaignIndex(const QString& programFolder)
{
    return IndexOf(programFolder, ReadDataFile(SavedCampaignIndexPath(programFolder), SavedFileReadLimit));
}

bool SavedCampaignFileExists(const QString& programFolder, std::uint8_t slot)
{
    const QFileInfo file(SavedCampaignPath(programFolder, slot));
    return file.exists() || file.isSymLink();
}

std::optional<SavedCampaign> ReadSavedCampaign(const QString& programFolder, std::uint8_t slot)
{
    if (slot >= SlotCount)
        return std::nullopt;
    const DataFileRead file = ReadDataFile(SavedCampaignPath(programFolder, slot), SavedFileReadLimit);
    return file.Status == DataFileReadStatus::Read ? ParseSavedCampaign(file.Bytes) : std::nullopt;
}

DataFileWriteResult SaveCampaign(const QString& programFolder, GameState& game, const WeeklyJournal& journal,
                                 std::uint8_t slot, SavedCampaignIndex& index, const DataFileSeams& seams)
{
    if (slot >= SlotCount)
        return {QStringLiteral("there is no slot %1").arg(slot)};
    // The list is read and written again under one lock, so a row another
    // copy of the game saved meanwhile is kept.
    const DataFolderLock lock(programFolder);
    if (!lock)
        return {lock.Error()};
    // A list that is there but cannot be read would be rewritten from ten
    // empty slots, losing the other slots' captions.
    const QString indexPath = SavedCampaignIndexPath(programFolder);
    const DataFileRead list = ReadDataFile(indexPath, SavedFileReadLimit);
    if (list.Status == DataFileReadStatus::Unreadable)
        return {list.Error};
    const std::uint8_t previousSlot = game.LastSavedSlot;
    game.LastSavedSlot = slot;
    const QByteArray slotFile = WriteSavedCampaign(CaptureSavedCampaign(game, journal));
    SavedCampaignIndex listed = IndexOf(programFolder, list);
    listed[slot] = {CampaignCaption(game.DemocraticCandidate, game.RepublicanCandidate),
                    DurationCaption(game.Clock.GetWeekNumber(), game.Clock.GetTotalWeeks())};
    // Both or neither: a slot file the list does not name would show under
    // the old captions.
    const DataFileWriteResult saved = WriteDataFiles(
        lock, {{SavedCampaignPath(programFolder, slot), slotFile}, {indexPath, WriteSavedCampaignIndex(listed)}},
        seams);
    if (!saved) {
        game.LastSavedSlot = previousSlot;
        return saved;
    }
    index = listed;
    return saved;
}
