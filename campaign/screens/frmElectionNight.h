#pragma once

#include "toolkit/Screen.h"

class PictureBox;
class QLabel;
class QPushButton;

// The short notice that election night has come, shown modally before the
// count. Its OK button closes it; nothing else happens here.
class frmElectionNight : public Screen {
    Q_OBJECT

public:
    explicit frmElectionNight(Toolkit& tools);

    QLabel* const lblElectionNight;
    PictureBox* const picDemocraticCandidate;
    PictureBox* const picRepublicanCandidate;
    QPushButton* const cmdOk;
};
