#pragma once

#include "campaign/screens/ElectionResultScreen.h"

class GameState;

// The Republican has won: he enters the chart as the screen loads.
class frmRepublicanCandidateWinsElection : public ElectionResultScreen {
    Q_OBJECT

public:
    frmRepublicanCandidateWinsElection(Toolkit& tools, GameState& game, ElectionRecords records);

    QLabel* const lblTheRepublicanCandidateHasWonTheElection;
    QLabel* const lblCandidateNameIsOurNewPresidentElect;

protected:
    void Form_Load() override;
};
