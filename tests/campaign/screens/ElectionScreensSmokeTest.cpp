/*
 * Runs one table-driven smoke test over the six election screens: each ScreenSmokeCase names a
 * form, its expected window title, the controls with the text each must show, and the pictures
 * with the size each must have. RunScreenSmoke does all the checking for one case. ResultTable
 * builds the control lists of the three outcome screens from their own lines plus the table they
 * share. The closing lambda names every test instance after its form.
 */
#include "tests/support/ScreenSmoke.h"

namespace {

// Holds no state of its own; each instance receives one ScreenSmokeCase from the Values list
// instantiated below.
class ElectionScreensSmoke : public ::testing::TestWithParam<ScreenSmokeCase> {};

TEST_P(ElectionScreensSmoke, LoadsAndShowsWithItsControlsAndTexts)
{
    // The test only supplies its case; all loading, showing and comparison of controls, texts and
    // picture sizes happens inside RunScreenSmoke.
    RunScreenSmoke(GetParam());
}

// Portrait size shared by the election-night and Senate screens, which both check a Democratic and
// a Republican candidate picture.
const QSize CandidatePicture(73, 70);
// Picture size shared by the three outcome screens, all of which check the same picDemocratElect
// box.
const QSize ResultPicture(421, 280);

// The controls all three result screens share.
std::vector<std::pair<const char*, const char*>> ResultTable(std::vector<std::pair<const char*, const char*>> own)
{
    // The screen's own entries stay first and the thirteen shared ones are appended after them;
    // `own` is taken by value, so the braced list from the call site is extended and returned
    // without touching anything else.
    own.insert(own.end(), {{"lblCandidatePartyTitle", "Candidate Party"},
                           {"lblElectoralVotesTitle", "Electoral Votes"},
                           {"lblPopularVotesTitle", "Popular Votes"},
                           {"lblStatesCarried", "States Carried"},
                           {"lblDemocrat", "Democrat"},
                           {"lblRepublican", "Republican"},
                           {"lblDemocraticElectoralVotes", "0"},
                           {"lblDemocraticPopularVotes", "0"},
                           {"lblDemocraticStatesCarried", "0"},
                           {"lblRepublicanElectoralVotes", "0"},
                           {"lblRepublicanPopularVotes", "0"},
                           {"lblRepublicanStatesCarried", "0"},
                           {"cmdOk", "&Ok"}});
    return own;
}

// Each case gives, in order, the form's object name, its title, control name and text pairs, then
// picture name and size pairs. The last argument turns each case's Screen field into the instance
// name, so a failure reads as frmElection rather than as an index; this relies on every form name
// being unique and a valid test-name identifier.
INSTANTIATE_TEST_SUITE_P(
    ElectionNight, ElectionScreensSmoke,
    ::testing::Values(
        ScreenSmokeCase{"frmElectionNight",
                        "Election Night",
                        {{"lblElectionNight", "Election Night!"}, {"cmdOk", "&Ok"}},
                        {{"picDemocraticCandidate", CandidatePicture}, {"picRepublicanCandidate", CandidatePicture}}},
        ScreenSmokeCase{"frmElection",
                        "Election",
                        {{"fraElectionMap", "Election Map"},
                         {"fraElectionData", "Election Data"},
                         {"lblCurrentStateTitle", "State"},
                         {"lblHasBeenSupportingTitle", "Has Been Supporting"},
                         {"lblTendencyToSupportTitle", "Tendency To Support"},
                         {"lblElectoralValueTitle", "Electoral Value"},
                         {"lblCurrentState", ""},
                         {"lblHasBeenSupporting", ""},
                         {"lblPoliticalTendency", ""},
                         {"lblElectoralValue", ""},
                         {"fraCandidateElectionStatus", "Candidate Election Status"},
                         {"lblCandidate", "Candidate"},
                         {"lblElectoralVotesTitle", "Electoral Votes"},
                         {"lblPopularVotesTitle", "Popular Votes"},
                         {"lblStatesCarried", "States Carried"},
                         {"lblUnpopularity", "Unpopularity"},
                         {"lblDemocraticCandidate", "Democrat"},
                         {"lblRepublicanCandidate", "Republican"}},
                        {{"picElectionMap", QSize(300, 190)}}},
        ScreenSmokeCase{"frmDemocraticCandidateWinsElection",
                        "Democratic Candidate Wins Election",
                        ResultTable({{"lblTheDemocraticCandidateHasWonTheElection",
                                      "The Democratic Candidate has Won the Election!"},
                                     {"lblCandidateNameIsOurNewPresidentElect", "  is our new President-Elect"}}),
                        {{"picDemocratElect", ResultPicture}}},
        ScreenSmokeCase{"frmRepublicanCandidateWinsElection",
                        "Republican Candidate Wins Election",
                        ResultTable({{"lblTheRepublicanCandidateHasWonTheElection",
                                      "The Republican Candidate has Won the Election!"},
                                     {"lblCandidateNameIsOurNewPresidentElect", "  is our new President-Elect"}}),
                        {{"picDemocratElect", ResultPicture}}},
        ScreenSmokeCase{
            "frmNeitherCandidateWinsElection",
            "Neither Candidate Wins Election",
            ResultTable({{"lblTheDemocraticCandidateHasWonTheElection", "Neither Candidate has Won the Election!"},
                         {"lblNeitherCandidateCanQualifyForPresidentElect",
                          "Neither Candidate can qualify for President-Elect because their Electoral "
                          "Votes were not 208 or higher."}}),
            {{"picDemocratElect", ResultPicture}}},
        ScreenSmokeCase{
            "frmSenatePicksPresidentElect",
            "Senate Picks President-Elect",
            {{"lblExplanation", "Both candidates won the same amount of Electoral Votes.  At this point the "
                                "U.S. Senate must decide which candidate will become the President-Elect."},
             {"lblQuestionMark", "?"},
             {"cmdOk", "&Ok"}},
            {{"picDemocraticCandidate", CandidatePicture}, {"picRepublicanCandidate", CandidatePicture}}}),
    [](const auto& info) { return std::string(info.param.Screen); });

} // namespace
