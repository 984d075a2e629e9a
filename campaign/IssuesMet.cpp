/*
 * Counts how many of a state's five issue concerns a candidate's positions reach, reading the
 * position for each issue number through one switch.
 */
#include "campaign/IssuesMet.h"

#include "model/ProfessionPresets.h"
#include "model/clsCandidate.h"
#include "model/modStateSubRoutines.h"

std::uint8_t IssuePosition(const clsCandidate& candidate, int issueNumber)
{
    switch (issueNumber) {
    case IssueUnemployment:
        return candidate.Unemployment();
    case IssueTaxes:
        return candidate.Taxes();
    case IssueNationalDebt:
        return candidate.NationalDebt();
    case IssueDrugWar:
        return candidate.DrugWar();
    case IssueEducation:
        return candidate.Education();
    default:
        return 0;
    }
}

int IssuesMet(const clsCandidate& candidate, const StateTable& States, int state)
{
    int met = 0;
    // Example: positions equal to the state's concerns on all five issues give 5, since the test
    // is at least, not greater.
    for (int issue = IssueUnemployment; issue <= IssueEducation; ++issue)
        if (IssuePosition(candidate, issue) >= States.GetStateIssueConcern(state, issue))
            ++met;
    return met;
}
