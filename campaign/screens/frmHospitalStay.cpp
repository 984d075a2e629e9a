/*
 * Builds the hospital-stay notice by giving EventNotice the window title, a backdrop colour, the
 * picture, and the heading and description with their names and texts. It then binds its three
 * pointers to the base's Picture, Heading and Line members.
 */
#include "campaign/screens/frmHospitalStay.h"

#include "assets/Pictures.h"

frmHospitalStay::frmHospitalStay(Toolkit& tools, GameState& game)
    : EventNotice(tools, game,
                  {QStringLiteral("Hospital Stay"), qRgb(128, 64, 64), QStringLiteral("picHospitalStayImage"),
                   Pictures::HospitalStay, QStringLiteral("lblHospitalStay"), QStringLiteral("Hospital Stay"),
                   QStringLiteral("lblDescription"),
                   QStringLiteral("You just can't keep going this way!  You must recover in the hospital today to "
                                  "try to regain your health.  Any plans you had for today have obviously been "
                                  "canceled.")}),
      picHospitalStayImage(Picture), lblHospitalStay(Heading), linHospitalStay(Line)
{
}
