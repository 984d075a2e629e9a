#include "frontend/screens/AllScreens.h"

#include "campaign/GameState.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateAlternation.h"
#include "campaign/screens/frmDemocratWinsDebate.h"
#include "campaign/screens/frmDemocraticCandidateWinsElection.h"
#include "campaign/screens/frmElection.h"
#include "campaign/screens/frmElectionNight.h"
#include "campaign/screens/frmHospitalStay.h"
#include "campaign/screens/frmMustFundRaise.h"
#include "campaign/screens/frmNeitherCandidateWinsElection.h"
#include "campaign/screens/frmRepublicanCandidateWinsElection.h"
#include "campaign/screens/frmRepublicanWinsDebate.h"
#include "campaign/screens/frmSenatePicksPresidentElect.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "frontend/toolkit/Toolkit.h"
#include "model/screens/frmCandidateStatus.h"

void RegisterAllScreens(Toolkit& tools, GameState& game)
{
    ScreenRegistry& screens = tools.Screens();

    // Candidates and states.
    screens.Register<frmCandidateStatus>([&] { return new frmCandidateStatus(tools, game); });

    // The campaign screen, its notices and the end-of-week hand-over.
    screens.Register<frmCampaign>([&] { return new frmCampaign(tools, game); });
    screens.Register<frmDemocratWinsDebate>([&] { return new frmDemocratWinsDebate(tools); });
    screens.Register<frmRepublicanWinsDebate>([&] { return new frmRepublicanWinsDebate(tools); });
    screens.Register<frmHospitalStay>([&] { return new frmHospitalStay(tools, game); });
    screens.Register<frmMustFundRaise>([&] { return new frmMustFundRaise(tools, game); });
    screens.Register<frmCandidateAlternation>([&] { return new frmCandidateAlternation(tools, game); });

    // Election night, its results and the President-Elect charts.
    screens.Register<frmElectionNight>([&] { return new frmElectionNight(tools); });
    screens.Register<frmElection>([&] { return new frmElection(tools, game); });
    screens.Register<frmDemocraticCandidateWinsElection>(
        [&] { return new frmDemocraticCandidateWinsElection(tools, game); });
    screens.Register<frmRepublicanCandidateWinsElection>(
        [&] { return new frmRepublicanCandidateWinsElection(tools, game); });
    screens.Register<frmNeitherCandidateWinsElection>([&] { return new frmNeitherCandidateWinsElection(tools, game); });
    screens.Register<frmSenatePicksPresidentElect>([&] { return new frmSenatePicksPresidentElect(tools, game); });
    screens.Register<frmPresidentElectCharts>([&] { return new frmPresidentElectCharts(tools); });
}

void ShowFirstScreen(Toolkit& tools, GameState& game)
{
    // Until the title screen lets the players choose, every campaign is the
    // partial one of 18 weeks.
    game.Clock.SetTotalWeeks(18);
    tools.Screens().Show<frmCandidateStatus>();
}

void ShowTitleScreen(Toolkit& tools)
{
    // No title screen yet: nothing is shown, so closing the chart screen, the
    // last screen open, ends the program. The title screen goes here:
    //   tools.Screens().Show<frmQORTitle>();
    static_cast<void>(tools);
}
