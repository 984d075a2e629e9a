#include "campaign/modTravelFormSubRoutines.h"

#include "model/StateInformation.h"

#include <array>

namespace {

struct StateTravelPoint {
    std::int32_t X;
    std::int32_t Y;
    std::int32_t Surcharge;
};

// By state index. Alaska and Hawaii leave from California's point and pay the
// surcharge; Washington D.C.'s point lies between Maryland's and Virginia's.
constexpr std::array<StateTravelPoint, StateCount> StateTravelPoints{{
    {158, 90, 0},              // Alabama
    {58, 92, TravelSurcharge}, // Alaska
    {78, 92, 0},               // Arizona
    {138, 75, 0},              // Arkansas
    {58, 92, 0},               // California
    {98, 65, 0},               // Colorado
    {203, 42, 0},              // Connecticut
    {193, 60, 0},              // Delaware
    {168, 100, 0},             // Florida
    {168, 90, 0},              // Georgia
    {58, 92, TravelSurcharge}, // Hawaii
    {70, 40, 0},               // Idaho
    {150, 55, 0},              // Illinois
    {155, 55, 0},              // Indiana
    {130, 50, 0},              // Iowa
    {118, 65, 0},              // Kansas
    {148, 65, 0},              // Kentucky
    {138, 95, 0},              // Louisiana
    {210, 30, 0},              // Maine
    {178, 60, 0},              // Maryland
    {210, 40, 0},              // Massachusetts
    {160, 40, 0},              // Michigan
    {130, 20, 0},              // Minnesota
    {148, 90, 0},              // Mississippi
    {128, 65, 0},              // Missouri
    {90, 30, 0},               // Montana
    {120, 50, 0},              // Nebraska
    {58, 65, 0},               // Nevada
    {206, 30, 0},              // New Hampshire
    {195, 60, 0},              // New Jersey
    {98, 92, 0},               // New Mexico
    {190, 40, 0},              // New York
    {178, 75, 0},              // North Carolina
    {100, 20, 0},              // North Dakota
    {170, 55, 0},              // Ohio
    {128, 75, 0},              // Oklahoma
    {50, 40, 0},               // Oregon
    {190, 55, 0},              // Pennsylvania
    {206, 42, 0},              // Rhode Island
    {178, 85, 0},              // South Carolina
    {120, 30, 0},              // South Dakota
    {158, 75, 0},              // Tennessee
    {128, 92, 0},              // Texas
    {78, 65, 0},               // Utah
    {200, 30, 0},              // Vermont
    {178, 63, 0},              // Virginia
    {50, 20, 0},               // Washington
    {178, 62, 0},              // Washington D.C.
    {168, 63, 0},              // West Virginia
    {145, 25, 0},              // Wisconsin
    {90, 40, 0},               // Wyoming
}};

} // namespace

std::int32_t GetStateTravelData(std::uint8_t stateIndex, std::uint8_t item)
{
    if (stateIndex >= StateCount)
        return 0;
    const StateTravelPoint& point = StateTravelPoints[stateIndex];
    if (item == TravelDataItem::X)
        return point.X;
    if (item == TravelDataItem::Y)
        return point.Y;
    return point.Surcharge;
}
