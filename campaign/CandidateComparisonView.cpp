/*
 * Fills the two comparison columns from each candidate's stored values and the state table. Votes
 * are read as the candidates hold them, not recounted. Supporting states and campaign totals are
 * tallied fresh over every state.
 */
#include "campaign/CandidateComparisonView.h"

#include "campaign/GameState.h"
#include "model/NumberFormats.h"
#include "model/StateInformation.h"

namespace {

// The residing state's index is turned into its name. Unpopularity gets a '%' suffix; the issue
// figures are plain numbers.
CandidateComparisonColumn ColumnOf(const clsCandidate& candidate, const StateTable& states, const QString& party)
{
    CandidateComparisonColumn c;
    c.Name = candidate.TitledName();
    c.PoliticalParty = party;
    c.Location = states.GetStateName(candidate.ResidingState());
    c.ElectoralVotes = QString::number(candidate.ElectoralVotes());
    c.PopularVotes = FormatVotes(candidate.PopularVotes());
    c.Unpopularity = QString::number(candidate.Unpopularity()) + QLatin1Char('%');
    c.Unemployment = QString::number(candidate.Unemployment());
    c.Taxes = QString::number(candidate.Taxes());
    c.NationalDebt = QString::number(candidate.NationalDebt());
    c.DrugWar = QString::number(candidate.DrugWar());
    c.Education = QString::number(candidate.Education());
    return c;
}

} // namespace

CandidateComparisonView ComputeCandidateComparison(const GameState& game)
{
    const StateTable& states = game.States;
    CandidateComparisonView v;
    v.Democratic = ColumnOf(game.DemocraticCandidate, states, QStringLiteral("Democrat"));
    v.Republican = ColumnOf(game.RepublicanCandidate, states, QStringLiteral("Republican"));

    // An undecided state counts for neither party.
    int democraticStates = 0, republicanStates = 0;
    int democraticCampaigns = 0, republicanCampaigns = 0;
    for (int i = 0; i < StateCount; ++i) {
        // Support is compared as a whole string with each party code.
        const QString support = states.GetStateCurrentlySupporting(i);
        if (support == PartyDemocratic)
            ++democraticStates;
        else if (support == PartyRepublican)
            ++republicanStates;
        // Campaigns are summed over every state, whichever party it currently supports.
        democraticCampaigns += states.GetDemocraticCampaignsInState(i);
        republicanCampaigns += states.GetRepublicanCampaignsInState(i);
    }
    v.Democratic.SupportingStates = QString::number(democraticStates);
    v.Republican.SupportingStates = QString::number(republicanStates);
    // Both campaign totals go through FormatCampaigns, while the state counts are plain numbers.
    v.Democratic.TotalCampaigns = FormatCampaigns(democraticCampaigns);
    v.Republican.TotalCampaigns = FormatCampaigns(republicanCampaigns);
    return v;
}
