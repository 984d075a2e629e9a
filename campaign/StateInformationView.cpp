/*
 * Turns one state's table entries into the texts of the state information panel. Counts and
 * electoral value become decimals, party codes become words, and the five concerns are ranked by
 * level.
 */
#include "campaign/StateInformationView.h"

#include "model/StateInformation.h"
#include "model/modStateSubRoutines.h"

#include <utility>

QString PartyName(const QString& code, const QString& otherwise)
{
    if (code == PartyDemocratic)
        return QStringLiteral("Democrat");
    if (code == PartyRepublican)
        return QStringLiteral("Republican");
    return otherwise;
}

std::array<QString, 5> RankConcerns(const std::array<std::uint8_t, 5>& levels)
{
    std::array<QString, 5> names{QStringLiteral("Unemployment"), QStringLiteral("Taxes"),
                                 QStringLiteral("National Debt"), QStringLiteral("Drug War"),
                                 QStringLiteral("Education")};
    // A copy is ranked, so the levels passed in stay as given. Example: levels 3, 5, 5, 0, 1 end
    // as 5, 5, 3, 1, 0 with names Taxes, National Debt, Unemployment, Education and Drug War; each
    // exchange keeps names and levels paired.
    std::array<std::uint8_t, 5> ranked = levels;
    // j starts again from the first entry for every i: the tie order depends
    // on exactly this pass.
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        for (std::size_t j = 0; j < ranked.size(); ++j) {
            if (ranked[i] > ranked[j]) {
                std::swap(ranked[i], ranked[j]);
                std::swap(names[i], names[j]);
            }
        }
    }
    for (std::size_t k = 0; k < ranked.size(); ++k) {
        // The levels are in falling order by now, so cleared names sit only at the end.
        if (ranked[k] == 0)
            names[k].clear();
    }
    return names;
}

StateInformationView ComputeStateInformationView(const StateTable& states, int state)
{
    StateInformationView v;
    v.DemocraticCampaignsInState = QString::number(states.GetDemocraticCampaignsInState(state));
    v.RepublicanCampaignsInState = QString::number(states.GetRepublicanCampaignsInState(state));
    v.StateName = states.GetStateName(state);
    v.StateNickname = states.GetStateNickname(state);
    v.StateFlower = states.GetStateFlower(state);
    v.ElectoralValue = QString::number(states.GetStateElectoralVotes(state));
    // Any code other than the two parties' reads Undecided here but Either Party for the tendency
    // below.
    v.CurrentlySupporting = PartyName(states.GetStateCurrentlySupporting(state), QStringLiteral("Undecided"));
    v.Concerns = RankConcerns({states.GetStateUnemploymentConcern(state), states.GetStateTaxesConcern(state),
                               states.GetStateNationalDebtConcern(state), states.GetStateDrugWarConcern(state),
                               states.GetStateEducationConcern(state)});
    v.PoliticalTendency = PartyName(states.GetStatePoliticalTendency(state), QStringLiteral("Either Party"));
    return v;
}
