#include "frontend/modSavedCampaign.h"

#include "campaign/GameState.h"
#include "frontend/DataFileFormat.h"
#include "frontend/DataFileSystem.h"

#include <QDir>

#include <sys/stat.h>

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

SavedSlotLook LookAtSavedSlot(const QString& programFolder, std::uint8_t slot)
{
    struct stat status {};
    if (::lstat(NativePath(SavedCampaignPath(programFolder, slot)).constData(), &status) != 0)
        return {};
    return {true,
            std::uint64_t(status.st_dev),
            std::uint64_t(status.st_ino),
            std::uint32_t(status.st_mode & S_IFMT),
            std::int64_t(status.st_size),
            std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool SavedCampaignFileExists(const QString& programFolder, std::uint8_t slot)
{
    return LookAtSavedSlot(programFolder, slot).Used;
}

std::optional<SavedCampaign> ReadSavedCampaign(const QString& programFolder, std::uint8_t slot)
{
    if (slot >= SlotCount)
        return std::nullopt;
    const DataFileRead file = ReadDataFile(SavedCampaignPath(programFolder, slot), SavedFileReadLimit);
    return file.Status == DataFileReadStatus::Read ? ParseSavedCampaign(file.Bytes) : std::nullopt;
}

SaveCampaignResult SaveCampaign(const QString& programFolder, GameState& game, const WeeklyJournal& journal,
                                std::uint8_t slot, const SavedSlotLook& seen, SavedCampaignIndex& index,
                                const DataFileSeams& seams)
{
    if (slot >= SlotCount)
        return {SaveOutcome::Failed, QStringLiteral("there is no slot %1").arg(slot)};
    // The list is read and written again under one lock, so a row another
    // copy of the game saved meanwhile is kept.
    const DataFolderLock lock(programFolder);
    if (!lock)
        return {lock.Busy() ? SaveOutcome::FolderBusy : SaveOutcome::Failed, lock.Error()};
    // The player agreed to replace what the dialog saw, or was asked nothing
    // over an empty slot: a campaign another copy saved there since is not
    // his to lose unasked.
    if (LookAtSavedSlot(programFolder, slot) != seen)
        return {SaveOutcome::SlotTaken, QStringLiteral("another copy of QOR has just saved into slot %1").arg(slot)};
    // A list that is there but cannot be read would be rewritten from ten
    // empty slots, losing the other slots' captions.
    const QString indexPath = SavedCampaignIndexPath(programFolder);
    const DataFileRead list = ReadDataFile(indexPath, SavedFileReadLimit);
    if (list.Status == DataFileReadStatus::Unreadable)
        return {SaveOutcome::Failed, list.Error};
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
        return {SaveOutcome::Failed, saved.Error};
    }
    index = listed;
    return {};
}
