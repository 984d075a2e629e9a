#pragma once

#include <cstdint>

// The travel points of the 51 states on the 300 x 190 map picture, with the
// surcharge of the two states beyond the mainland. Only the travel screen's
// fares read them.

// The items GetStateTravelData answers.
namespace TravelDataItem {
inline constexpr std::uint8_t X = 1;
inline constexpr std::uint8_t Y = 2;
// Any item other than X and Y gives the surcharge; callers pass this one.
inline constexpr std::uint8_t Surcharge = 3;
} // namespace TravelDataItem

// The surcharge of Alaska and of Hawaii, in dollars; each end of a trip counts.
inline constexpr std::int32_t TravelSurcharge = 210'000;

// One item of a state's travel data. A state index above 50 gives 0 for every
// item.
std::int32_t GetStateTravelData(std::uint8_t stateIndex, std::uint8_t item);
