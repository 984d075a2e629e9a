#include "campaign/ElectionWinner.h"

#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "frontend/modPresidentElectChart.h"

ElectionResult SenatePicksPresidentElect(RandomSource& random)
{
    random.Reseed();
    return random.OneTo(2) == 1 ? ElectionResult::DemocraticCandidateWins : ElectionResult::RepublicanCandidateWins;
}

void AddElectionWinnerToChart(const GameState& game, const QString& programFolder, ElectionResult winner)
{
    const bool democrat = winner == ElectionResult::DemocraticCandidateWins;
    if (!democrat && winner != ElectionResult::RepublicanCandidateWins)
        return;
    const clsCandidate& c = democrat ? game.DemocraticCandidate : game.RepublicanCandidate;
    AddPresidentElectToChart(programFolder, game.Clock.GetTotalWeeks(), c.Profession() + QLatin1Char(' ') + c.Name(),
                             democrat ? PartyDemocratic : PartyRepublican, c.ElectoralVotes(), c.PopularVotes(),
                             c.StatesCarriedInElection());
}
