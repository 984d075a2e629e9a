#include "campaign/TurnDriver.h"

#include "campaign/CampaignScreenEvents.h"
#include "campaign/CandidateAlternation.h"
#include "campaign/EventRoll.h"
#include "campaign/GameState.h"
#include "campaign/UiPort.h"

namespace {
constexpr std::uint8_t Republican = 1;
constexpr std::uint8_t Democrat = 0;

// Whether a day action or a forced fund raising is between its start and the
// spending of its own day. A run nested in it (its notice closing) rolls
// nothing, so no other day comes first and no week ends under it.
bool DayActionUnderway(const GameState& game)
{
    return game.DayActionUnderway || game.MustFundRaiseInProgress;
}

void ShowWeekEndPause(UiPort& ui)
{
    ui.ShowWeekEnd();
    ui.WeekEndDelay();
    ui.RestoreCampaignScreenPointer();
}

void HandOverWeek(GameState& game)
{
    game.AlternatingCandidates = true;
    game.Clock.ResetDayOfWeek();
    ShowWeekEndPause(game.Ui());
    AlternateCandidates(game);
    game.AlternatingCandidates = false;
    // Day 1: points CurrentCandidate at the new candidate and redraws for him.
    CampaignScreenActivate(game);
}

void BeginElectionNight(GameState& game)
{
    UiPort& ui = game.Ui();
    game.ElectionUnderway = true;
    ShowWeekEndPause(ui);
    ui.RepaintCampaignScreen();
    ui.ShowElectionNight();
    ui.CloseCampaignScreen();
    ui.ShowElection();
}

bool RollsToday(const GameState& game, int day)
{
    const CampaignClock& clock = game.Clock;
    return day >= 1 && day <= 7 && clock.GetWeekNumber() <= clock.GetTotalWeeks() && !game.RandomEventShowing &&
           !DayActionUnderway(game);
}

} // namespace

void RunTurnDriver(GameState& game)
{
    const CampaignClock& clock = game.Clock;
    const int N = clock.GetTotalWeeks();

    // A roll that spends a day (a hospital stay, a forced fund raising) is
    // shown at once, journal line, money, health and buttons, and that redraw
    // rolls for the next day as any redraw does: so a candidate left broke or
    // ill cannot have a day free of the checks. Looping here instead of
    // running the whole redraw again keeps a week of forced days from nesting
    // seven runs deep. Only a day the roll spent itself is taken on here: a
    // day spent by a run nested in an event screen's closing had its redraw
    // and its next roll in that run, and a second would roll that day twice.
    for (int day = clock.GetDayOfWeek(); RollsToday(game, day);) {
        if (!CheckForRandomEvents(game))
            break;
        game.Ui().RedrawCampaignScreen();
        day = clock.GetDayOfWeek();
    }

    // The roll may have spent a day: read the clock again.
    if (clock.GetDayOfWeek() != WeekUsedUp)
        return;
    const int week = clock.GetWeekNumber();
    const std::uint8_t turn = clock.GetCandidateTurn();
    if (week < N || (week == N && turn == Republican))
        HandOverWeek(game);
    else if (week == N && turn == Democrat && !game.ElectionUnderway)
        BeginElectionNight(game);
}
