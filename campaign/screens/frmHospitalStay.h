#pragma once

#include "campaign/screens/EventNotice.h"

// The notice of a day in hospital.
class frmHospitalStay : public EventNotice {
    Q_OBJECT

public:
    frmHospitalStay(Toolkit& tools, GameState& game);

    PictureBox* const picHospitalStayImage;
    QLabel* const lblHospitalStay;
    QFrame* const linHospitalStay;
};
