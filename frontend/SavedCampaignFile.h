#pragma once

#include "model/StateInformation.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class GameState;

inline constexpr int SlotCount = 10;
inline constexpr int JournalDays = 7;

// The seven lines of the campaign screen's weekly journal, Sunday first:
// lblDayOfWeekAction(0..6). The screen owns them, so they travel separately.
using WeeklyJournal = std::array<QString, JournalDays>;

// One state's line of a saved campaign.
struct SavedStateLine {
    QString CurrentlySupporting; // "D", "R" or "U"
    std::int16_t DemocraticCampaignsInState = 0;
    std::int16_t RepublicanCampaignsInState = 0;

    bool operator==(const SavedStateLine&) const = default;
};

// What a saved campaign keeps of one candidate.
struct SavedCandidate {
    QString Profession;
    QString Name;
    std::int32_t Treasury = 0;
    std::int16_t Health = 0;
    std::uint8_t ResidingState = 0;
    std::uint8_t Unemployment = 0;
    std::uint8_t Taxes = 0;
    std::uint8_t NationalDebt = 0;
    std::uint8_t DrugWar = 0;
    std::uint8_t Education = 0;
    std::uint8_t Unpopularity = 0;

    bool operator==(const SavedCandidate&) const = default;
};

// Everything a slot file holds, in file order.
struct SavedCampaign {
    std::array<SavedStateLine, StateCount> States;
    std::uint8_t CandidateTurn = 0;
    std::uint8_t DayOfWeek = 0;
    std::uint8_t WeekNumber = 0;
    std::uint8_t TotalWeeks = 0;
    SavedCandidate Democratic;
    SavedCandidate Republican;
    WeeklyJournal Journal;
    std::uint8_t LastSavedSlot = 0;

    bool operator==(const SavedCampaign&) const = default;
};

// The running campaign as a save writes it; LastSavedSlot must already be the
// slot it goes into.
SavedCampaign CaptureSavedCampaign(const GameState& game, const WeeklyJournal& journal);

// The slot file's 74 lines.
QByteArray WriteSavedCampaign(const SavedCampaign& saved);

// Checks a whole slot file; nothing unless every line reads with the right
// items and every value is one a running campaign can hold (a length the
// title offers, a week of it, a day 1 to 8, a turn 0 or 1, no negative
// appearances and no more for a candidate over all states than the
// campaign's days allow him, both candidates within their floors, caps and 32
// points, no double quote in a name (which a save cannot write), journal lines the campaign screen shows, a slot 0 to
// 9), so nothing loaded leads the rules astray. Only the first character of a party code counts.
std::optional<SavedCampaign> ParseSavedCampaign(QByteArrayView bytes);

// Replaces the running campaign by a saved one that was read from slot: the
// state table afresh, then support and appearances, the clock, both
// candidates, the last day's journal text, the slot numbers, the candidate of
// the turn, and CampaignLoaded. The journal lines themselves are the campaign
// screen's to show.
void ApplySavedCampaign(GameState& game, const SavedCampaign& saved, std::uint8_t slot);
