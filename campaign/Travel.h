#pragma once

#include <cstdint>

class GameState;

// A trip of CurrentCandidate from the state he is in to another one: its fare
// and the trip itself. The travel screen shows the fare and makes the trip.

inline constexpr std::int32_t TravelCostPerMapUnit = 2'750;
inline constexpr std::int32_t TravelBaseCost = 200'000;
inline constexpr std::int16_t TravelHealthCost = 30;
// A trip into a state of the own party's tendency wins it on this draw.
inline constexpr int TravelTendencyDraw = 30;
inline constexpr int TravelTendencyWin = 15;

// The fare from state `from` to state `to`: the straight-line distance between
// their travel points at 2,750 dollars a map unit, both ends' surcharges and
// the 200,000 base, rounded to the nearest dollar (a half to the even one).
std::int32_t TravelFare(std::uint8_t from, std::uint8_t to);

// The trip to `destination` for `fare`: the Sunday penalty first, then the
// move, the fare and 30 health, the journal text and one day; then, in a state
// whose tendency is the own party's, the one chance in 30 of winning it.
// Shows nothing and does not redraw: the campaign screen redraws once the
// travel screen has closed.
void MakeTrip(GameState& game, std::uint8_t destination, std::int32_t fare);
