#pragma once

#include <array>
#include <cstdint>

// Issue numbers, in the order every list of issues uses.
enum IssueNumber : std::uint8_t {
    IssueUnemployment = 1,
    IssueTaxes = 2,
    IssueNationalDebt = 3,
    IssueDrugWar = 4,
    IssueEducation = 5,
};

struct ProfessionPreset {
    const char* title;
    std::uint8_t highIssue;
    std::uint8_t highPosition; // also the lowest high position that costs nothing
    std::uint8_t lowIssue;
    std::uint8_t lowPosition; // also the highest low position that costs nothing
};

// In the order ChangeProfession tests the titles.
inline constexpr std::array<ProfessionPreset, 7> ProfessionPresets{{
    {"Gov.", IssueUnemployment, 8, IssueDrugWar, 3},
    {"Jdg.", IssueUnemployment, 7, IssueNationalDebt, 2},
    {"Lwr.", IssueDrugWar, 8, IssueNationalDebt, 3},
    {"Dr.", IssueEducation, 8, IssueTaxes, 3},
    {"Sen.", IssueNationalDebt, 7, IssueTaxes, 2},
    {"Gen.", IssueTaxes, 9, IssueNationalDebt, 4},
    {"Rev.", IssueDrugWar, 9, IssueTaxes, 4},
}};
