#include "campaign/WinningStateSupport.h"

#include "campaign/CampaignConstants.h"
#include "campaign/GameState.h"
#include "campaign/IssuesMet.h"
#include "campaign/RandomSource.h"

#include <cstdint>

namespace {

constexpr int CoinFlips = 100;
constexpr int CampaigningThreshold = 50;
constexpr int WeeklyDivisor = 8;
constexpr int NoHealthGateDraw = 100;

// The two sides of an appearance, from whose turn it is.
struct Sides {
    QString Own;
    QString Opponent;
    clsCandidate& OpponentCandidate;
    int State;
    std::int16_t OwnCampaigns;
    std::int16_t OpponentCampaigns;
};

Sides SidesOf(GameState& game)
{
    const bool democrat = game.Clock.GetCandidateTurn() == 0;
    const int state = game.CurrentCandidate->ResidingState();
    const std::int16_t democratic = game.States.GetDemocraticCampaignsInState(state);
    const std::int16_t republican = game.States.GetRepublicanCampaignsInState(state);
    return democrat ? Sides{PartyDemocratic, PartyRepublican, game.RepublicanCandidate, state, democratic, republican}
                    : Sides{PartyRepublican, PartyDemocratic, game.DemocraticCandidate, state, republican, democratic};
}

// A win: the candidate's unpopularity first, then the state's support. A state
// that already supports the party still brings the lower unpopularity.
void WinState(GameState& game, const QString& Party)
{
    game.CurrentCandidate->Unpopularity_Decrease(UnpopularityStep);
    game.States.SetStateCurrentlySupporting(game.CurrentCandidate->ResidingState(), Party);
}

// Draws after the reseed the caller made.
bool PassesHealthGate(RandomSource& random, int health)
{
    if (health >= clsCandidate::MaximumHealth)
        return true;
    for (const HealthGateBand& band : StateWinHealthGate)
        if (health >= band.Lowest)
            return random.OneTo(band.Draw) == band.Draw;
    return random.OneTo(NoHealthGateDraw) == NoHealthGateDraw;
}

// The share is worked out in double precision in this order and cut to its
// whole part: 1,160 appearances in 250 weeks give 28, not 29.
int CampaigningShare(int appearances, int totalWeeks)
{
    const int weeks8 = totalWeeks * WeeklyDivisor;
    return static_cast<int>(static_cast<double>(appearances) / weeks8 * 100 / 2);
}

void OpponentStrongholdStep(GameState& game, const Sides& sides)
{
    RandomSource& random = game.Random();
    random.Reseed();
    const int r2 = random.OneTo(10);
    if (!PartyStrongholdStates.Contains(sides.Opponent, sides.State))
        return;
    if (r2 == 1) {
        AttemptToWinStateSupport(game, sides.Own);
    } else if (r2 == 3 || r2 == 5) {
        sides.OpponentCandidate.Unpopularity_Decrease(UnpopularityStep);
        game.States.SetStateCurrentlySupporting(sides.State, sides.Opponent);
    }
}

void BattlegroundStep(GameState& game, const Sides& sides)
{
    RandomSource& random = game.Random();
    random.Reseed();
    const int r3 = random.OneTo(10);
    if (r3 >= 5) {
        AttemptToWinStateSupport(game, sides.Own);
    } else if (r3 == 2) {
        random.Reseed();
        const int r4 = random.OneTo(100);
        if (sides.OpponentCampaigns > sides.OwnCampaigns && sides.OpponentCandidate.Unpopularity() < r4) {
            game.States.SetStateCurrentlySupporting(sides.State, sides.Opponent);
            sides.OpponentCandidate.Unpopularity_Decrease(UnpopularityStep);
            game.CurrentCandidate->Unpopularity_Increase(UnpopularityStep);
        }
    }
}

} // namespace

void CampaignInResidingState(GameState& game)
{
    clsCandidate& candidate = *game.CurrentCandidate;
    const int state = candidate.ResidingState();
    // Counted before anything else, so the campaigning test sees it.
    if (game.Clock.GetCandidateTurn() == 0)
        game.States.IncrementDemocraticCampaignsInState(state);
    else
        game.States.IncrementRepublicanCampaignsInState(state);

    const Sides sides = SidesOf(game);
    if (game.Clock.GetDayOfWeek() == Sunday)
        candidate.Unpopularity_Increase(SundayUnpopularityPenalty);

    RandomSource& random = game.Random();
    random.Reseed();
    const int r = random.OneTo(100);
    const bool supportsOwnParty = game.States.GetStateCurrentlySupporting(state) == sides.Own;
    if (!supportsOwnParty && candidate.Unpopularity() < r) {
        OpponentStrongholdStep(game, sides);
        // The kind of state is looked at whatever the stronghold step did.
        if (IsBattlegroundState(state))
            BattlegroundStep(game, sides);
        else
            AttemptToWinStateSupport(game, sides.Own);
        return;
    }
    if (supportsOwnParty) {
        random.Reseed();
        if (random.OneTo(5) == 3)
            candidate.Unpopularity_Decrease(UnpopularityStep);
    }
}

void AttemptToWinStateSupport(GameState& game, const QString& Party)
{
    RandomSource& random = game.Random();
    const clsCandidate& candidate = *game.CurrentCandidate;
    const int state = candidate.ResidingState();

    random.Reseed();
    if (!PassesHealthGate(random, candidate.Health()))
        return;

    // Each of the following is a win of its own, whatever the ones before gave.
    if (IssuesMet(candidate, game.States, state) == 5) {
        random.Reseed();
        if (random.OneTo(2) == 1)
            WinState(game, Party);
    }
    // A lost stronghold comes back more easily than a leaning state is won
    // (1 in 3 below), as the party's own voters are still there.
    if (PartyStrongholdStates.Contains(Party, state)) {
        random.Reseed();
        if (random.OneTo(2) == 1)
            WinState(game, Party);
    }
    if (PartyLeaningStates.Contains(Party, state)) {
        random.Reseed();
        if (random.ZeroBelow(3) == 2)
            WinState(game, Party);
    }
    AttemptToWinStateSupportByCampaigning(game, Party);
}

void AttemptToWinStateSupportByCampaigning(GameState& game, const QString& Party)
{
    RandomSource& random = game.Random();
    const Sides sides = SidesOf(game);
    const int share = CampaigningShare(sides.OwnCampaigns, game.Clock.GetTotalWeeks());

    random.Reseed();
    int heads = 0;
    for (int flip = 0; flip < CoinFlips; ++flip)
        if (random.OneTo(2) == 2)
            ++heads;
    if (heads + share <= CampaigningThreshold)
        return;

    if (sides.OwnCampaigns > sides.OpponentCampaigns &&
        game.CurrentCandidate->Unpopularity() < sides.OpponentCandidate.Unpopularity()) {
        WinState(game, Party);
        return;
    }
    random.Reseed();
    if (random.OneTo(2) == 1)
        WinState(game, Party);
}
