#pragma once

#include "frontend/SavedCampaignFile.h"
#include "frontend/SavedCampaignIndex.h"

#include <QByteArrayView>

// What must hold for any bytes given to the slot-file reader: what the game
// writes back from what it read reads back the same. Shared by the fuzz
// target and the test that replays its seeds. Returns what went wrong, or
// nullptr.
inline const char* CheckSavedCampaignReader(QByteArrayView bytes)
{
    if (const auto saved = ParseSavedCampaign(bytes)) {
        const QByteArray written = WriteSavedCampaign(*saved);
        const auto again = ParseSavedCampaign(written);
        if (!again)
            return "a written slot file does not read back";
        if (WriteSavedCampaign(*again) != written)
            return "a written slot file changes when written again";
    }
    return nullptr;
}

// The same for the slot list: whatever it reads, the list the game writes
// from it reads back to the same list; and no caption it lets through is
// longer than the game writes, so none can stretch the dialogs.
inline const char* CheckSavedCampaignIndexReader(QByteArrayView bytes)
{
    const SavedCampaignIndex index = ParseSavedCampaignIndex(bytes);
    for (const SlotCaptions& slot : index)
        if (slot.CampaignCaption.size() > LongestCampaignCaption ||
            slot.DurationCaption.size() > LongestDurationCaption)
            return "a caption longer than the game writes";
    const QByteArray list = WriteSavedCampaignIndex(index);
    if (WriteSavedCampaignIndex(ParseSavedCampaignIndex(list)) != list)
        return "a written slot list changes when written again";
    return nullptr;
}
