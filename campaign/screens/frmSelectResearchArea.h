#pragma once

#include "toolkit/Screen.h"

class PictureBox;
class QPushButton;

// The research menu: state research, the candidate comparison, or nothing.
// It closes itself before it opens the window chosen, so whoever showed it
// modally goes on when the state research closes, or at once for the
// comparison, which stays open beside the campaign screen.
class frmSelectResearchArea : public Screen {
    Q_OBJECT

public:
    explicit frmSelectResearchArea(Toolkit& tools);

    QPushButton* frmStateResearch;
    QPushButton* cmdCandidateComparison;
    QPushButton* cmdCancel;
    PictureBox* picDemocraticCandidate;
    PictureBox* picRepublicanCandidate;
    PictureBox* picStateMap;

private:
    void frmStateResearch_Click();
    void cmdCandidateComparison_Click();
};
