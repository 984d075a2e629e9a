/*
 * Rolls the campaign screen's daily events for CurrentCandidate. A low-health hospital check comes
 * first, then a forced fund raising on a low treasury. Only when neither spends the day does a
 * draw of 1 to 60 take place, which may lead to a second draw and one event screen.
 * GoingToHospital and MustFundRaiseInProgress stay set while their notices are up, so a redraw
 * nested in a notice's closing returns early instead of rolling again. The event screens mark
 * themselves as showing through EventScreenLoad and EventScreenUnload.
 */
#include "campaign/EventRoll.h"

#include "campaign/CampaignConstants.h"
#include "campaign/DayActions.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/UiPort.h"

namespace {
constexpr int EventDraw = 60;
constexpr int NationalDebateEvent = 21;
constexpr int NationalDebateDraw = 3;
constexpr int SlanderEvent = 8;
constexpr int SlanderDraw = 4;
constexpr int SlanderValue = 3;
constexpr int DiscreteEvent = 15;
constexpr int DiscreteDraw = 2;
// A hospital or second draw that brings its event.
constexpr int EventValue = 2;

// The range of the hospital draw by health; 0 for no draw.
int HospitalDrawFor(std::int16_t health)
{
    if (health >= 101 && health <= 200)
        return 30;
    if (health >= 51 && health <= 100)
        return 10;
    if (health >= 11 && health <= 50)
        return 5;
    if (health >= 1 && health <= 10)
        return 2;
    return 0;
}

bool CanPayNationalDebate(const clsCandidate& candidate)
{
    return candidate.Treasury() >= NationalDebateCost && candidate.Health() >= NationalDebateHealthCost;
}
} // namespace

bool CheckForRandomEvents(GameState& game)
{
    if (game.AlternatingCandidates)
        return false;
    game.RandomEventShowing = false;
    if (game.GoingToHospital)
        return false; // the redraw that runs while a hospital notice closes

    clsCandidate& candidate = *game.CurrentCandidate;
    // The flag is cleared first so that only a stay made by this check can read as true below, and
    // it is cleared again after the stay so later rolls are not skipped.
    if (candidate.Health() < LowHealthLimit) {
        game.GoingToHospital = false;
        CheckForHospitalStay(game);
        if (game.GoingToHospital) {
            game.GoingToHospital = false;
            return true;
        }
    }
    if (candidate.Treasury() <= LowTreasuryLimit) {
        // One already running spends its day itself.
        const bool running = game.MustFundRaiseInProgress;
        MustFundRaise(game);
        return !running;
    }

    UiPort& ui = game.Ui();
    // Example: a 21 here, then a 2 from 1..3, offers the debate, one roll in 180, and only when
    // both candidates can pay its money and health.
    int r = ReseedAndDraw(game.Random(), EventDraw);
    if (r == NationalDebateEvent) {
        r = ReseedAndDraw(game.Random(), NationalDebateDraw);
        if (r == EventValue) {
            const clsCandidate& opponent =
                game.Clock.GetCandidateTurn() == 0 ? game.RepublicanCandidate : game.DemocraticCandidate;
            if (CanPayNationalDebate(candidate) && CanPayNationalDebate(opponent))
                ui.ShowNationalDebateOpportunity();
        }
    }
    // The second draws above replace r and never give 8 or 15, so one roll
    // opens one event screen at most.
    if (r == SlanderEvent) {
        r = ReseedAndDraw(game.Random(), SlanderDraw);
        if (r == SlanderValue)
            ui.ShowSlanderArticle();
    }
    if (r == DiscreteEvent) {
        if (ReseedAndDraw(game.Random(), DiscreteDraw) == EventValue)
            ui.ShowDiscreteOpportunity();
    }
    return false;
}

void CheckForHospitalStay(GameState& game)
{
    // The reseed happens even when no draw follows, as for health 0, which always brings a stay.
    game.Random().Reseed();
    const std::int16_t h = game.CurrentCandidate->Health();
    const int draws = HospitalDrawFor(h);
    const bool stay = h == 0 || (draws > 0 && game.Random().OneTo(draws) == EventValue);
    if (!stay)
        return;

    game.GoingToHospital = true;
    game.Ui().ShowHospitalStay();
    // The notice has closed: the stay is charged and spends the day.
    game.CurrentCandidate->Treasury_Decrease(HospitalStayCost);
    game.CurrentCandidate->Health_Increase(HospitalStayHealth);
    game.Clock.SetLastDayAction(DayActionTexts::Hospital);
    game.Clock.IncrementDayOfWeek();
}

void MustFundRaise(GameState& game)
{
    if (game.MustFundRaiseInProgress)
        return;
    // Set before the notice so that a redraw run while it is up meets the guard in
    // CheckForRandomEvents and returns without rolling; cleared only after the day is spent.
    game.MustFundRaiseInProgress = true;
    game.Ui().ShowMustFundRaise();
    FundRaise(game);
    game.CurrentCandidate->Health_Decrease(MustFundRaiseHealthCost);
    game.Clock.SetLastDayAction(DayActionTexts::MustFundRaise);
    game.Clock.IncrementDayOfWeek();
    game.MustFundRaiseInProgress = false;
}

void EventScreenLoad(GameState& game)
{
    game.RandomEventShowing = true;
}

void EventScreenUnload(GameState& game)
{
    game.RandomEventShowing = false;
}
