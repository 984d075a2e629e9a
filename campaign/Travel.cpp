/*
 * Prices and makes a trip of the current candidate: TravelFare turns two states' travel data into
 * a rounded fare, and MakeTrip spends that fare, a day and some health, then may win the
 * destination for the own party.
 */
#include "campaign/Travel.h"

#include "campaign/CampaignConstants.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/StateDefections.h"
#include "campaign/modTravelFormSubRoutines.h"

#include <cmath>

std::int32_t TravelFare(std::uint8_t from, std::uint8_t to)
{
    const std::int32_t dx = GetStateTravelData(from, TravelDataItem::X) - GetStateTravelData(to, TravelDataItem::X);
    const std::int32_t dy = GetStateTravelData(from, TravelDataItem::Y) - GetStateTravelData(to, TravelDataItem::Y);
    // With dx 3 and dy 4 the distance is 5, so 5 × 2,750 = 13,750; with both surcharges at 0 the
    // fare is 13,750 + 200,000 = 213,750.
    const double distance = std::sqrt(static_cast<double>(dy) * dy + static_cast<double>(dx) * dx);
    const double fare = distance * TravelCostPerMapUnit + GetStateTravelData(from, TravelDataItem::Surcharge) +
                        GetStateTravelData(to, TravelDataItem::Surcharge) + TravelBaseCost;
    return static_cast<std::int32_t>(std::nearbyint(fare));
}

void MakeTrip(GameState& game, std::uint8_t destination, std::int32_t fare)
{
    clsCandidate& candidate = *game.CurrentCandidate;
    // Checked before IncrementDayOfWeek, so the penalty falls on a trip made on Sunday itself, not
    // on the day after it.
    if (game.Clock.GetDayOfWeek() == Sunday)
        candidate.Unpopularity_Increase(SundayUnpopularityPenalty);
    candidate.SetResidingState(destination);
    candidate.Treasury_Decrease(fare);
    candidate.Health_Decrease(TravelHealthCost);
    game.Clock.SetLastDayAction(DayActionTexts::Travel);
    game.Clock.IncrementDayOfWeek();

    const QString party = PartiesOfTurn(game).Own;
    // Read after SetResidingState, so this is the destination and not the state left.
    const int state = candidate.ResidingState();
    // The state's present support is not looked at: a state already won is
    // won again, with the lower unpopularity that goes with it.
    if (game.States.GetStatePoliticalTendency(state) == party) {
        if (ReseedAndDraw(game.Random(), TravelTendencyDraw) == TravelTendencyWin) {
            candidate.Unpopularity_Decrease(UnpopularityStep);
            game.States.SetStateCurrentlySupporting(state, party);
        }
    }
}
