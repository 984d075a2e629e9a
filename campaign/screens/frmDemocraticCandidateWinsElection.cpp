/*
 * Shows the Democratic win. The constructor hands ElectionResultScreen the picture, the window
 * title, and the names and texts of two labels, the second text empty. It binds its pointers to
 * the base's Headline() and Line(), and loading passes DemocraticCandidateWins to AnnounceWinner.
 */
#include "campaign/screens/frmDemocraticCandidateWinsElection.h"

#include "assets/Pictures.h"
#include "campaign/ElectionCount.h"

frmDemocraticCandidateWinsElection::frmDemocraticCandidateWinsElection(Toolkit& tools, GameState& game,
                                                                       ElectionRecords records)
    : ElectionResultScreen(tools, game, std::move(records),
                           {Pictures::DemocratElected, QStringLiteral("Democratic Candidate Wins Election"),
                            "lblTheDemocraticCandidateHasWonTheElection",
                            QStringLiteral("The Democratic Candidate has Won the Election!"),
                            "lblCandidateNameIsOurNewPresidentElect", QString()}),
      lblTheDemocraticCandidateHasWonTheElection(Headline()), lblCandidateNameIsOurNewPresidentElect(Line())
{
}

void frmDemocraticCandidateWinsElection::Form_Load()
{
    AnnounceWinner(ElectionResult::DemocraticCandidateWins);
}
