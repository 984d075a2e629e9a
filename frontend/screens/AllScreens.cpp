#include "frontend/screens/AllScreens.h"

#include "campaign/GameState.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateAlternation.h"
#include "campaign/screens/frmDemocratWinsDebate.h"
#include "campaign/screens/frmHospitalStay.h"
#include "campaign/screens/frmMustFundRaise.h"
#include "campaign/screens/frmRepublicanWinsDebate.h"
#include "frontend/toolkit/Toolkit.h"

void RegisterAllScreens(Toolkit& tools, GameState& game)
{
    // The campaign screen, its notices and the end-of-week hand-over.
    tools.Screens().Register<frmCampaign>([&] { return new frmCampaign(tools, game); });
    tools.Screens().Register<frmDemocratWinsDebate>([&] { return new frmDemocratWinsDebate(tools); });
    tools.Screens().Register<frmRepublicanWinsDebate>([&] { return new frmRepublicanWinsDebate(tools); });
    tools.Screens().Register<frmHospitalStay>([&] { return new frmHospitalStay(tools, game); });
    tools.Screens().Register<frmMustFundRaise>([&] { return new frmMustFundRaise(tools, game); });
    tools.Screens().Register<frmCandidateAlternation>([&] { return new frmCandidateAlternation(tools, game); });
}

void ShowFirstScreen(Toolkit& tools) { static_cast<void>(tools); }
