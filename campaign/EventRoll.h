#pragma once

#include <cstdint>

class GameState;

// The event roll of the campaign screen's redraw, for CurrentCandidate: a
// hospital day when his health is low, a forced fund raising when his money
// is, otherwise a small chance of one of the three event screens.

// The hospital check runs below this health.
inline constexpr std::int16_t LowHealthLimit = 201;
// Fund raising is forced at this treasury or less.
inline constexpr std::int32_t LowTreasuryLimit = 200'000;
inline constexpr std::int32_t HospitalStayCost = 500'000;
inline constexpr std::int32_t HospitalStayHealth = 30;
inline constexpr std::int16_t MustFundRaiseHealthCost = 10;

// The roll. Run only by the turn driver, on days 1 to 7 while no event screen
// is up. It may spend one day (hospital or forced fund raising: journal text
// and day, no redraw) or open one event screen; it never redraws. Tells
// whether it spent the day itself: a day spent by a run nested in an event
// screen's closing is that run's, which has redrawn and rolled for it already.
bool CheckForRandomEvents(GameState& game);

// Whether today becomes a hospital day, and if so the day itself. Leaves
// GoingToHospital true exactly when a stay took place.
void CheckForHospitalStay(GameState& game);

// One forced fund-raising day, or nothing while one is already running.
void MustFundRaise(GameState& game);

// The load and unload of every event screen and notice: the campaign screen
// makes no roll while an event is played out on a screen of its own.
void EventScreenLoad(GameState& game);
void EventScreenUnload(GameState& game);
