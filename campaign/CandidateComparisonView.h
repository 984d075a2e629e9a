#pragma once

#include <QString>

class GameState;

// What the candidate comparison shows for one party, row by row.
struct CandidateComparisonColumn {
    QString Name; // profession, one blank, name
    QString PoliticalParty;
    QString Location;
    QString ElectoralVotes;
    QString PopularVotes;
    QString SupportingStates;
    QString Unpopularity;
    QString Unemployment;
    QString Taxes;
    QString NationalDebt;
    QString DrugWar;
    QString Education;
    QString TotalCampaigns;
};

struct CandidateComparisonView {
    CandidateComparisonColumn Democratic;
    CandidateComparisonColumn Republican;
};

// Both candidates side by side as they stand now: their votes are the running
// poll totals the campaign screen's last redraw stored (the result, after the
// count), and the two tallies are taken over the 51 states. Changes nothing.
CandidateComparisonView ComputeCandidateComparison(const GameState& game);
