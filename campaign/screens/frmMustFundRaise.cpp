/*
 * Builds the forced fund-raising notice. EventNotice gets the title, a backdrop colour, the
 * picture, and the heading and description names and texts. The three pointers, linHospitalStay
 * among them, are bound to the base's Picture, Heading and Line.
 */
#include "campaign/screens/frmMustFundRaise.h"

#include "assets/Pictures.h"

frmMustFundRaise::frmMustFundRaise(Toolkit& tools, GameState& game)
    : EventNotice(tools, game,
                  {QStringLiteral("Must Fund Raise"), qRgb(0, 64, 0), QStringLiteral("picMustFundRaiseImage"),
                   Pictures::MustFundRaise, QStringLiteral("lblMustFundRaise"), QStringLiteral("Must Fund Raise"),
                   QStringLiteral("lblDescription"),
                   QStringLiteral("You are running out of money!  In order to continue with your campaign, you "
                                  "must fund raise today.  Any plans that you had will naturally have to be "
                                  "canceled.")}),
      picMustFundRaiseImage(Picture), lblMustFundRaise(Heading), linHospitalStay(Line)
{
}
