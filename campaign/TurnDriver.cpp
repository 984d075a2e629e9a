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
} // namespace

void RunTurnDriver(GameState& game)
{
    const CampaignClock& clock = game.Clock;
    const int N = clock.GetTotalWeeks();

    const int day = clock.GetDayOfWeek();
    if (day >= 1 && day <= 7 && clock.GetWeekNumber() <= N && !game.RandomEventShowing && !DayActionUnderway(game))
        CheckForRandomEvents(game);

    // The roll may have spent a day: read the clock again.
    if (clock.GetDayOfWeek() != WeekUsedUp) {
        // A hospital day or a forced fund raising is shown at once: otherwise
        // the screen would go on offering the day already spent, with the
        // money, health and buttons from before it, and that day's journal
        // line would never be written. The new day gets no roll of its own.
        if (clock.GetDayOfWeek() != day)
            game.Ui().RedrawCampaignScreen();
        return;
    }
    const int week = clock.GetWeekNumber();
    const std::uint8_t turn = clock.GetCandidateTurn();
    if (week < N || (week == N && turn == Republican))
        HandOverWeek(game);
    else if (week == N && turn == Democrat && !game.ElectionUnderway)
        BeginElectionNight(game);
}
