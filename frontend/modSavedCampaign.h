#pragma once

#include "frontend/DataFileWrite.h"
#include "frontend/SavedCampaignFile.h"
#include "frontend/SavedCampaignIndex.h"

#include <QString>
#include <cstdint>
#include <optional>

class GameState;

// The slot files and the slot list lie in the program's folder, which the
// caller passes in. The save and load dialogs are the only callers.

QString SavedCampaignPath(const QString& programFolder, std::uint8_t slot); // "QORDATA<slot>.QOR"
QString SavedCampaignIndexPath(const QString& programFolder);               // "STORECAMP.QOR"

// The slot list as the dialogs show it when they open. A missing list is ten
// slots never saved, so a first run needs no file. A slot whose file reads
// gets the captions its save gave it, whatever the list says: a save killed
// between putting the file and the list in place leaves the list behind.
SavedCampaignIndex ReadSavedCampaignIndex(const QString& programFolder);

// What is at a slot file's path, as the save dialog sees it before it decides
// whether to ask about replacing it: nothing, or one particular file (or
// link, or folder), told apart from any later one put in its place by its
// identity and its last change. Its links and mode do not count: a clean-up
// or a chmod leaves the same save.
struct SavedSlotLook {
    bool Used = false; // anything is there, read or not: a save replaces it
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint32_t Type = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const SavedSlotLook&) const = default;
};
SavedSlotLook LookAtSavedSlot(const QString& programFolder, std::uint8_t slot);

// True when anything is at the slot file's path, read or not: a save there
// replaces a campaign.
bool SavedCampaignFileExists(const QString& programFolder, std::uint8_t slot);

// A slot's campaign, read and checked whole; nothing when the file is
// missing, unreadable or damaged. The game is not touched: the load applies
// what it gets with ApplySavedCampaign.
std::optional<SavedCampaign> ReadSavedCampaign(const QString& programFolder, std::uint8_t slot);

// How a save went.
enum class SaveOutcome {
    Saved,
    SlotTaken,  // the slot no longer holds what the dialog saw: another copy of the game saved there meanwhile
    FolderBusy, // another copy of the game was writing into the folder all the while the save waited
    Failed,     // a file could not be read or written; Error says why
};
struct [[nodiscard]] SaveCampaignResult {
    SaveOutcome Outcome = SaveOutcome::Saved;
    QString Error; // why the save is not in the folder; empty when it is

    explicit operator bool() const { return Outcome == SaveOutcome::Saved; }
};

// Saves the running campaign into slot: LastSavedSlot becomes the slot, the
// slot file is written whole, and the list as it stands in the folder is
// written whole again with the slot's captions replaced; index then holds
// that list. The folder is locked from looking at the slot and reading the
// list to writing both files, so two copies of the game never lose each
// other's rows, and a save replaces only what the player agreed to: when the
// slot is no longer what seen says (LookAtSavedSlot before the question),
// nothing is written. The two files are written together, all or none: when
// either cannot be written, or the list is there but cannot be read, or
// another copy of the game is writing, nothing changes (not LastSavedSlot,
// not index, not a file) and the result says why, for the dialog to tell
// the player. Only tests give seams.
SaveCampaignResult SaveCampaign(const QString& programFolder, GameState& game, const WeeklyJournal& journal,
                                std::uint8_t slot, const SavedSlotLook& seen, SavedCampaignIndex& index,
                                const DataFileSeams& seams = {});
