/*
 * Implements the day actions for CurrentCandidate. Each one applies its effects, charges through
 * ChargeAction where it has a cost, and finishes with EndDay. EndDay records the journal text,
 * advances the day and triggers the redraw. FundRaise is the shared money draw, and it ends no day
 * by itself.
 */
#include "campaign/DayActions.h"

#include "campaign/CampaignConstants.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/UiPort.h"
#include "campaign/WinningStateSupport.h"

namespace {
constexpr std::int32_t FundRaisingStep = 100'000;
constexpr int FundRaisingDraw = 9; // a 9 raises nothing
constexpr int AppearanceDraw = 10;
constexpr int AppearanceValue = 3;
constexpr int RestDraw = 7;
constexpr int RestHealthStep = 10;
constexpr int PublicServiceDraw = 30;
} // namespace

void ChargeAction(clsCandidate& candidate, const ActionCost& cost)
{
    candidate.Treasury_Decrease(cost.Treasury);
    candidate.Health_Decrease(cost.Health);
}

void EndDay(GameState& game, const QString& dayActionText)
{
    game.Clock.SetLastDayAction(dayActionText);
    game.Clock.IncrementDayOfWeek();
    game.Ui().UpdateCampaignScreen();
}

void FundRaise(GameState& game)
{
    clsCandidate& candidate = *game.CurrentCandidate;
    RandomSource& random = game.Random();
    if (game.Clock.GetDayOfWeek() == Sunday)
        candidate.Unpopularity_Increase(SundayUnpopularityPenalty);

    random.Reseed();
    // A draw of 1 to 8 raises that many steps: 4 gives 400,000. Only the top value, 9, raises
    // nothing.
    const int r = random.OneTo(FundRaisingDraw);
    if (r < FundRaisingDraw)
        candidate.Treasury_Increase(r * FundRaisingStep);

    // The appearance chance gets its own reseed after the money draw.
    random.Reseed();
    if (random.OneTo(AppearanceDraw) == AppearanceValue)
        CampaignInResidingState(game);
}

void CampaignAction(GameState& game)
{
    CampaignInResidingState(game);
    ChargeAction(*game.CurrentCandidate, ActionCosts::Campaign);
    EndDay(game, DayActionTexts::Speech);
}

void FundRaiseAction(GameState& game)
{
    FundRaise(game);
    // Only the health part of the FundRaise cost is charged here.
    game.CurrentCandidate->Health_Decrease(ActionCosts::FundRaise.Health);
    EndDay(game, DayActionTexts::FundRaise);
}

void RestAction(GameState& game)
{
    RandomSource& random = game.Random();
    random.Reseed();
    // Health rises by 10 times a 1 to 7 draw; a draw of 4 gives 40.
    game.CurrentCandidate->Health_Increase(RestHealthStep * random.OneTo(RestDraw));
    EndDay(game, DayActionTexts::Rest);
}

void PublicServiceAction(GameState& game)
{
    clsCandidate& candidate = *game.CurrentCandidate;
    RandomSource& random = game.Random();
    random.Reseed();
    // The 1 to 30 draw fits the uint8_t that the decrease takes.
    candidate.Unpopularity_Decrease(static_cast<std::uint8_t>(random.OneTo(PublicServiceDraw)));
    ChargeAction(candidate, ActionCosts::PublicService);
    EndDay(game, DayActionTexts::PublicService);
}
