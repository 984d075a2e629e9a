#pragma once

#include "campaign/screens/EventNotice.h"

// The notice of a day of forced fund raising.
class frmMustFundRaise : public EventNotice {
    Q_OBJECT

public:
    frmMustFundRaise(Toolkit& tools, GameState& game);

    PictureBox* const picMustFundRaiseImage;
    QLabel* const lblMustFundRaise;
    QFrame* const linHospitalStay;
};
