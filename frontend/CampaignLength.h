#pragma once

#include <array>
#include <cstdint>

class CampaignClock;

// A campaign length the title screen offers: its list item and the weeks it
// stores as the campaign's length.
struct CampaignLengthItem {
    const char* Item;
    std::uint8_t Weeks;
};

// In list order; the list index picks the entry.
inline constexpr std::array<CampaignLengthItem, 6> CampaignLengths{{
    {"Sample Campaign (4 Weeks)", 4},
    {"Test Campaign (9 Weeks)", 9},
    {"Partial Campaign (18 Weeks)", 18},
    {"Semi-Campaign (36 Weeks)", 36},
    {"Full-Length Campaign (72 Weeks)", 72},
    {"Tournament Campaign (250 Weeks)", 250},
}};

// The item the list opens on: the partial campaign of 18 weeks.
inline constexpr int PartialCampaignIndex = 2;

// Stores the weeks of the list item `listIndex` as the campaign's length. With
// no item selected (an index outside the list, -1 for none) the length keeps
// its value.
void StoreCampaignLength(CampaignClock& clock, int listIndex);
