/*
 * Enters the winner of a finished election into a President-Elect chart: his titled name, party
 * code and stored totals go to AddPresidentElectToChart along with the campaign's total weeks.
 */
#include "frontend/ElectionWinnerChart.h"

#include "campaign/GameState.h"
#include "frontend/modPresidentElectChart.h"

ChartEntryResult AddElectionWinnerToChart(const GameState& game, const QString& programFolder, ElectionResult winner)
{
    const bool democrat = winner == ElectionResult::DemocraticCandidateWins;
    // Any result other than one of the two wins returns a default ChartEntryResult and writes
    // nothing.
    if (!democrat && winner != ElectionResult::RepublicanCandidateWins)
        return {};
    const clsCandidate& c = democrat ? game.DemocraticCandidate : game.RepublicanCandidate;
    return AddPresidentElectToChart(programFolder, game.Clock.GetTotalWeeks(), c.TitledName(),
                                    democrat ? PartyDemocratic : PartyRepublican, c.ElectoralVotes(), c.PopularVotes(),
                                    c.StatesCarriedInElection());
}
