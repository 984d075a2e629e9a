/*
 * Holds each state's starting values as constant C data, one table entry for each of the
 * StateCount states; every field except the two campaign counts has a counterpart in
 * StateInformation.
 */
#pragma once

#include "model/StateInformation.h"

#include <array>

// The data every campaign starts from, copied in by InitializeStateInformation.
struct StateFixedData {
    const char* name;
    const char* capital;
    const char* nickname;
    const char* flower;
    std::uint8_t electoralVotes;
    std::int32_t popularVotes;
    char initialSupport;
    std::uint8_t unemploymentConcern;
    std::uint8_t taxesConcern;
    std::uint8_t nationalDebtConcern;
    std::uint8_t drugWarConcern;
    std::uint8_t educationConcern;
    char politicalTendency;
};

extern const std::array<StateFixedData, StateCount> StateFixedTable;
