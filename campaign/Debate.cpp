/*
 * Runs a debate in the state both candidates share. Each candidate is scored by DebateScore, a tie
 * is settled by a draw, and the winner's notice and unpopularity relief follow. Then the candidate
 * of the turn is charged and the day ends. DayActionUnderway is set around the notice and cleared
 * before EndDay.
 */
#include "campaign/Debate.h"

#include "campaign/CampaignConstants.h"
#include "campaign/DayActions.h"
#include "campaign/GameState.h"
#include "campaign/IssuesMet.h"
#include "campaign/RandomSource.h"
#include "campaign/UiPort.h"
#include "campaign/WinningStateSupport.h"

#include <algorithm>

namespace {
constexpr int PointsPerCriterion = 10;
constexpr int TieDraw = 2; // 1 the Democrat, 2 the Republican
constexpr int ReliefDraw = 50;

void WinDebate(GameState& game, clsCandidate& winner, const QString& Party)
{
    game.Ui().ShowDebateWinner(Party);
    // Drawn only once the notice has closed.
    RandomSource& random = game.Random();
    random.Reseed();
    // Relief is a 1 to 50 draw, narrowed to uint8_t for the decrease.
    winner.Unpopularity_Decrease(static_cast<std::uint8_t>(random.OneTo(ReliefDraw)));
}
} // namespace

std::uint8_t DebateScore(const clsCandidate& candidate, const QString& Party, const StateTable& States, int state)
{
    int points = 0;
    if (States.GetStateCurrentlySupporting(state) == Party)
        points += PointsPerCriterion;
    if (States.GetStatePoliticalTendency(state) == Party)
        points += PointsPerCriterion;
    points += PointsPerCriterion * IssuesMet(candidate, States, state);
    // For example, support and tendency both match and two issues are met, giving 40 points.
    // Unpopularity 25 leaves 15; unpopularity 60 clamps to 0.
    return static_cast<std::uint8_t>(std::max(0, points - candidate.Unpopularity()));
}

void DemocratWinsDebate(GameState& game)
{
    WinDebate(game, game.DemocraticCandidate, PartyDemocratic);
}

void RepublicanWinsDebate(GameState& game)
{
    WinDebate(game, game.RepublicanCandidate, PartyRepublican);
}

void DebateAction(GameState& game)
{
    clsCandidate& current = *game.CurrentCandidate;
    // The opponent is whichever candidate CurrentCandidate is not, told apart by address.
    const clsCandidate& opponent =
        &current == &game.DemocraticCandidate ? game.RepublicanCandidate : game.DemocraticCandidate;
    if (current.ResidingState() != opponent.ResidingState()) {
        game.Ui().ShowMessage(DebateRefusalText, DebateRefusalTitle);
        return;
    }
    const int state = current.ResidingState();
    // The winner's notice reactivates the campaign screen before the debate
    // has spent its day; that run must roll no event.
    game.DayActionUnderway = true;

    // The Sunday penalty hits both debaters before scoring, so it lowers both scores.
    if (game.Clock.GetDayOfWeek() == Sunday) {
        game.DemocraticCandidate.Unpopularity_Increase(SundayUnpopularityPenalty);
        game.RepublicanCandidate.Unpopularity_Increase(SundayUnpopularityPenalty);
    }

    const int democratic = DebateScore(game.DemocraticCandidate, PartyDemocratic, game.States, state);
    const int republican = DebateScore(game.RepublicanCandidate, PartyRepublican, game.States, state);
    bool democratWins = democratic > republican;
    // Equal scores are settled by the draw, including both being clamped to 0.
    if (democratic == republican) {
        game.Random().Reseed();
        democratWins = game.Random().OneTo(TieDraw) == 1;
    }

    if (democratWins)
        DemocratWinsDebate(game);
    else
        RepublicanWinsDebate(game);

    const clsCandidate& winner = democratWins ? game.DemocraticCandidate : game.RepublicanCandidate;
    // Only a winning candidate of the turn gains the appearance. The charge below is paid whether
    // he wins or loses.
    if (&winner == &current)
        CampaignInResidingState(game);
    ChargeAction(current, ActionCosts::Debate);
    // The flag is cleared before EndDay, so that redraw runs as an ordinary day end.
    game.DayActionUnderway = false;
    EndDay(game, DayActionTexts::Debate);
}
