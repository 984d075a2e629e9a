#pragma once

#include "campaign/screens/NoticeScreen.h"

// The notice that the Democratic candidate has won a debate. It changes nothing:
// its OK button only closes it.
class frmDemocratWinsDebate : public NoticeScreen {
    Q_OBJECT

public:
    explicit frmDemocratWinsDebate(Toolkit& tools);

    PictureBox* const picDemocratWinsDebate;
    QLabel* const lblTheDemocraticCandidateHasWonTheDebate;
};
