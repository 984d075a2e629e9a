/*
 * Builds the screen shown when neither candidate wins. The shared election-result base receives
 * the none-elected picture, the window title, the headline and the explanation line. The two label
 * fields then take the base's headline and line labels, in that order. Loading fills the result
 * table and names no winner.
 */
#include "campaign/screens/frmNeitherCandidateWinsElection.h"

#include "assets/Pictures.h"

frmNeitherCandidateWinsElection::frmNeitherCandidateWinsElection(Toolkit& tools, GameState& game,
                                                                 ElectionRecords records)
    : ElectionResultScreen(tools, game, std::move(records),
                           {Pictures::NoneElected, QStringLiteral("Neither Candidate Wins Election"),
                            // The headline keeps the Democratic screen's name here too.
                            "lblTheDemocraticCandidateHasWonTheElection",
                            QStringLiteral("Neither Candidate has Won the Election!"),
                            "lblNeitherCandidateCanQualifyForPresidentElect",
                            QStringLiteral("Neither Candidate can qualify for President-Elect because their "
                                           "Electoral Votes were not 208 or higher.")}),
      lblTheDemocraticCandidateHasWonTheElection(Headline()), lblNeitherCandidateCanQualifyForPresidentElect(Line())
{
}

void frmNeitherCandidateWinsElection::Form_Load()
{
    // Only the table is filled; the two winner screens call AnnounceWinner here instead.
    FillResultTable();
}
