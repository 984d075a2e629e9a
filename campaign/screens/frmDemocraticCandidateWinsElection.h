#pragma once

#include "campaign/screens/ElectionResultScreen.h"

class GameState;

// The Democrat has won: he enters the chart as the screen loads.
class frmDemocraticCandidateWinsElection : public ElectionResultScreen {
    Q_OBJECT

public:
    frmDemocraticCandidateWinsElection(Toolkit& tools, GameState& game, ElectionRecords records);

    QLabel* const lblTheDemocraticCandidateHasWonTheElection;
    QLabel* const lblCandidateNameIsOurNewPresidentElect;

protected:
    void Form_Load() override;
};
