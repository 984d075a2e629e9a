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

// True when anything is at the slot file's path, read or not: a save there
// replaces a campaign.
bool SavedCampaignFileExists(const QString& programFolder, std::uint8_t slot);

// A slot's campaign, read and checked whole; nothing when the file is
// missing, unreadable or damaged. The game is not touched: the load applies
// what it gets with ApplySavedCampaign.
std::optional<SavedCampaign> ReadSavedCampaign(const QString& programFolder, std::uint8_t slot);

// Saves the running campaign into slot: LastSavedSlot becomes the slot, the
// slot file is written whole, and the list as it stands in the folder is
// written whole again with the slot's captions replaced; index then holds
// that list. The folder is locked from reading the list to writing both
// files, so two copies of the game never lose each other's rows. The two
// files are written together, all or none: when either cannot be written, or
// the list is there but cannot be read, or another copy of the game is
// writing, nothing changes (not LastSavedSlot, not index, not a file) and the
// result says why, for the dialog to tell the player. Only tests give seams.
DataFileWriteResult SaveCampaign(const QString& programFolder, GameState& game, const WeeklyJournal& journal,
                                 std::uint8_t slot, SavedCampaignIndex& index, const DataFileSeams& seams = {});
