#pragma once

#include "campaign/screens/ElectionResultScreen.h"

class GameState;

// Neither candidate reached the qualifying electoral votes: no one enters
// the chart.
class frmNeitherCandidateWinsElection : public ElectionResultScreen {
    Q_OBJECT

public:
    frmNeitherCandidateWinsElection(Toolkit& tools, GameState& game, ElectionRecords records);

    QLabel* const lblTheDemocraticCandidateHasWonTheElection;
    QLabel* const lblNeitherCandidateCanQualifyForPresidentElect;

protected:
    void Form_Load() override;
};
