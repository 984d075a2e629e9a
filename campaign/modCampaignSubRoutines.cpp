/*
 * Keeps the campaign clock's day name and journal text at fixed widths and starts or passes the
 * turn; the two free functions reach the clock's private fields as its friends.
 */
#include "campaign/modCampaignSubRoutines.h"

#include "campaign/GameState.h"
#include "campaign/UiPort.h"
#include "model/FixedText.h"

#include <array>

namespace {
constexpr std::array<const char*, 8> DayNames{"Sunday",   "Monday", "Tuesday",  "Wednesday",
                                              "Thursday", "Friday", "Saturday", "<END>"};
}

CampaignClock::CampaignClock() : LastDayAction(NulText(LastDayActionWidth)) {}

QString CampaignClock::GetDayOfWeekName() const
{
    // Days 1..8 map to DayNames[0..7]: day 3 gives "Tuesday", day 8 (WeekUsedUp) gives "<END>",
    // and day 0 or 9 and up gives NULs.
    if (DayOfWeek < 1 || DayOfWeek > DayNames.size())
        return NulText(DayOfWeekNameWidth);
    return FixedWidth(QString::fromLatin1(DayNames[DayOfWeek - 1]), DayOfWeekNameWidth);
}

void CampaignClock::SetLastDayAction(const QString& text)
{
    LastDayAction = FixedWidth(text, LastDayActionWidth);
}

void InitializeCampaignClock(GameState& game)
{
    game.Clock.DayOfWeek = 1;
    game.Clock.WeekNumber = 1;
    game.Clock.CandidateTurn = 1;
    game.LastLoadedSlot = 0;
    game.LastSavedSlot = 0;
}

void ToggleCandidateTurn(GameState& game)
{
    game.Clock.CandidateTurn = game.Clock.CandidateTurn == 0 ? 1 : 0;
    game.Ui().ClearWeeklyJournal();
}
