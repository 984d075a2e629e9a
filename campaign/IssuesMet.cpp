#include "campaign/IssuesMet.h"

#include "model/ProfessionPresets.h"
#include "model/clsCandidate.h"
#include "model/modStateSubRoutines.h"

#include <array>

int IssuesMet(const clsCandidate& candidate, const StateTable& States, int state)
{
    // In IssueNumber order.
    const std::array<int, 5> positions{candidate.Unemployment(), candidate.Taxes(), candidate.NationalDebt(),
                                       candidate.DrugWar(), candidate.Education()};
    int met = 0;
    for (int issue = IssueUnemployment; issue <= IssueEducation; ++issue)
        if (positions[issue - IssueUnemployment] >= States.GetStateIssueConcern(state, issue))
            ++met;
    return met;
}
