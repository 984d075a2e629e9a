/*
 * Sets up the Republican win screen on the shared election-result base. It passes the
 * Republican-elected picture, the title and the headline, and gives the explanation line empty
 * text. When the screen loads, the base announces the Republican as winner.
 */
#include "campaign/screens/frmRepublicanCandidateWinsElection.h"

#include "assets/Pictures.h"
#include "campaign/ElectionCount.h"

frmRepublicanCandidateWinsElection::frmRepublicanCandidateWinsElection(Toolkit& tools, GameState& game,
                                                                       ElectionRecords records)
    : ElectionResultScreen(tools, game, std::move(records),
                           {Pictures::RepublicanElected, QStringLiteral("Republican Candidate Wins Election"),
                            "lblTheRepublicanCandidateHasWonTheElection",
                            QStringLiteral("The Republican Candidate has Won the Election!"),
                            "lblCandidateNameIsOurNewPresidentElect", QString()}),
      lblTheRepublicanCandidateHasWonTheElection(Headline()), lblCandidateNameIsOurNewPresidentElect(Line())
{
}

void frmRepublicanCandidateWinsElection::Form_Load()
{
    // This runs at load, so the winner enters the chart each time the screen opens, not when it is
    // built.
    AnnounceWinner(ElectionResult::RepublicanCandidateWins);
}
