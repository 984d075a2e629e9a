#include "frontend/screens/AllScreens.h"

#include "campaign/GameState.h"
#include "frontend/toolkit/Toolkit.h"
#include "model/screens/frmCandidateStatus.h"

void RegisterAllScreens(Toolkit& tools, GameState& game)
{
    // Candidates and states.
    tools.Screens().Register<frmCandidateStatus>([&] { return new frmCandidateStatus(tools, game); });
}

void ShowFirstScreen(Toolkit& tools, GameState& game)
{
    // Until the title screen lets the players choose, every campaign is the
    // partial one of 18 weeks.
    game.Clock.SetTotalWeeks(18);
    tools.Screens().Show<frmCandidateStatus>();
}
