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

// The list's ten lines.
QByteArray WriteSavedCampaignIndex(const SavedCampaignIndex& index);

// The captions are only labels, so a damaged list still gives every line that
// reads; a slot whose line is missing or damaged shows as never saved.
SavedCampaignIndex ParseSavedCampaignIndex(QByteArrayView bytes);
