#pragma once

#include "campaign/screens/NoticeScreen.h"

// The notice that the Republican candidate has won a debate. It changes nothing:
// its OK button only closes it.
class frmRepublicanWinsDebate : public NoticeScreen {
    Q_OBJECT

public:
    explicit frmRepublicanWinsDebate(Toolkit& tools);

    PictureBox* const picRepublicanWinsDebate;
    QLabel* const lblTheRepublicanCandidateHasWonTheDebate;
};
