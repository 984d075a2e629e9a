#pragma once

#include "toolkit/Screen.h"

class GameState;
class PictureBox;
class QFrame;
class QGroupBox;
class QLabel;
struct ElectionTotals;
class ElectionMap;
enum class ElectionResult;

// The count of election night. Its first activation counts the 51 states on
// the map, one after another, stores the totals in the candidates, opens the
// result screen and closes itself. The player can neither interrupt nor close
// it meanwhile: every wait of the count is a pause that takes no input.
class frmElection : public Screen {
    Q_OBJECT

public:
    frmElection(Toolkit& tools, GameState& game);

    void Form_Activate() override;

    QGroupBox* const fraElectionMap;
    PictureBox* const picElectionMap;

    QGroupBox* const fraElectionData;
    QLabel* const lblCurrentStateTitle;
    QLabel* const lblHasBeenSupportingTitle;
    QLabel* const lblTendencyToSupportTitle;
    QLabel* const lblElectoralValueTitle;
    QLabel* const lblCurrentState;
    QLabel* const lblHasBeenSupporting;
    QLabel* const lblPoliticalTendency;
    QLabel* const lblElectoralValue;
    QFrame* const linCurrentStateBorder;

    QGroupBox* const fraCandidateElectionStatus;
    QLabel* const lblCandidate;
    QLabel* const lblElectoralVotesTitle;
    QLabel* const lblPopularVotesTitle;
    QLabel* const lblStatesCarried;
    QLabel* const lblUnpopularity;
    QLabel* const lblDemocraticCandidate;
    QLabel* const lblRepublicanCandidate;
    QLabel* const lblDemocraticElectoralVotes;
    QLabel* const lblDemocraticPopularVotes;
    QLabel* const lblDemocraticStatesCarried;
    QLabel* const lblDemocraticUnpopularity;
    QLabel* const lblRepublicanElectoralVotes;
    QLabel* const lblRepublicanPopularVotes;
    QLabel* const lblRepublicanStatesCarried;
    QLabel* const lblRepublicanUnpopularity;
    QFrame* const Line1;
    QFrame* const linCandidateElectionStatusHorizontalBorder;

private:
    void LayOutElectionData();
    void LayOutCandidateElectionStatus();
    void ClearStateLabels();
    void ShowStartingTable();
    void CountState(int stateIndex, ElectionMap& map, ElectionTotals& totals);
    void ShowTotals(const ElectionTotals& totals);
    void ShowResultScreen(ElectionResult result);

    GameState& m_game;
    bool m_counted = false;
};
