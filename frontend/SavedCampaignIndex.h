#pragma once

#include "frontend/SavedCampaignFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

class clsCandidate;

// The two captions the save and load dialogs show for a slot; both empty for
// a slot never saved.
struct SlotCaptions {
    QString CampaignCaption;
    QString DurationCaption;

    bool operator==(const SlotCaptions&) const = default;
};

// The slot list "STORECAMP.QOR": entry n belongs to slot n.
using SavedCampaignIndex = std::array<SlotCaptions, SlotCount>;

// "Gov. Your Name Here (D) vs. Sen. Your Name Here (R)"
QString CampaignCaption(const clsCandidate& democratic, const clsCandidate& republican);
// "Week 3 of 18"
QString DurationCaption(std::uint8_t WeekNumber, std::uint8_t TotalWeeks);
// The captions a save into a slot gives its row, from what the slot file holds.
SlotCaptions CaptionsOfSavedCampaign(const SavedCampaign& saved);

// The longest captions the game writes: two titles, two names of the longest
// the set-up screen takes, and the largest week numbers a file can hold.
extern const qsizetype LongestCampaignCaption;
extern const qsizetype LongestDurationCaption;

// The list's ten lines.
QByteArray WriteSavedCampaignIndex(const SavedCampaignIndex& index);

// The captions are only labels, so a damaged list still gives every line that
// reads; a slot whose line is missing or damaged (a third item, a caption
// longer than the game writes) shows as never saved.
SavedCampaignIndex ParseSavedCampaignIndex(QByteArrayView bytes);
