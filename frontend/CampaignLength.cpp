/*
 * Turns a title-screen list index into its campaign length in weeks and stores that on the clock.
 */
#include "frontend/CampaignLength.h"

#include "campaign/modCampaignSubRoutines.h"

void StoreCampaignLength(CampaignClock& clock, int listIndex)
{
    if (listIndex < 0 || listIndex >= static_cast<int>(CampaignLengths.size()))
        return;
    clock.SetTotalWeeks(CampaignLengths[static_cast<std::size_t>(listIndex)].Weeks);
}
