/*
 * Fills the toolkit's screen registry with one factory per screen type, each building its screen
 * with new from the shared Toolkit and, for most, the GameState, and offers two entry points that
 * show a registered screen by type. RegisterAllScreens must run before ShowFirstScreen or
 * ShowTitleScreen, since those ask the registry for frmSplash and frmQORTitle. The factories
 * capture tools and game by reference, so both objects must outlive every use of the factories.
 */
#include "app/AllScreens.h"

#include "campaign/GameState.h"
#include "campaign/screens/frmBusted.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateAlternation.h"
#include "campaign/screens/frmCandidateComparison.h"
#include "campaign/screens/frmCandidateStatus.h"
#include "campaign/screens/frmDemocratWinsDebate.h"
#include "campaign/screens/frmDemocraticCandidateWinsElection.h"
#include "campaign/screens/frmDiscreteOpportunity.h"
#include "campaign/screens/frmElection.h"
#include "campaign/screens/frmElectionNight.h"
#include "campaign/screens/frmHospitalStay.h"
#include "campaign/screens/frmMustFundRaise.h"
#include "campaign/screens/frmNationalDebateOpportunity.h"
#include "campaign/screens/frmNeitherCandidateWinsElection.h"
#include "campaign/screens/frmRepublicanCandidateWinsElection.h"
#include "campaign/screens/frmRepublicanWinsDebate.h"
#include "campaign/screens/frmResearch.h"
#include "campaign/screens/frmSelectResearchArea.h"
#include "campaign/screens/frmSenatePicksPresidentElect.h"
#include "campaign/screens/frmSlanderArticle.h"
#include "campaign/screens/frmTravel.h"
#include "frontend/screens/ChartElectionRecords.h"
#include "frontend/screens/frmGameOptions.h"
#include "frontend/screens/frmLoadCampaign.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "frontend/screens/frmQORTitle.h"
#include "frontend/screens/frmSaveCampaign.h"
#include "frontend/screens/frmShowSubScreens.h"
#include "frontend/screens/frmSplash.h"
#include "toolkit/Toolkit.h"

void RegisterAllScreens(Toolkit& tools, GameState& game)
{
    // Taken once as a reference so every Register call below targets the same registry that
    // tools.Screens() returns.
    ScreenRegistry& screens = tools.Screens();

    // The splash and the title screen.
    screens.Register<frmSplash>([&] { return new frmSplash(tools); });
    // The title screen, unlike the splash, is handed the GameState as well as the toolkit.
    screens.Register<frmQORTitle>([&] { return new frmQORTitle(tools, game); });

    // Candidates and states.
    screens.Register<frmCandidateStatus>([&] { return new frmCandidateStatus(tools, game); });

    // The campaign screen, its notices and the end-of-week hand-over.
    screens.Register<frmCampaign>([&] { return new frmCampaign(tools, game); });
    // The two debate notices are built from tools alone; their constructors receive no GameState.
    screens.Register<frmDemocratWinsDebate>([&] { return new frmDemocratWinsDebate(tools); });
    screens.Register<frmRepublicanWinsDebate>([&] { return new frmRepublicanWinsDebate(tools); });
    screens.Register<frmHospitalStay>([&] { return new frmHospitalStay(tools, game); });
    screens.Register<frmMustFundRaise>([&] { return new frmMustFundRaise(tools, game); });
    screens.Register<frmCandidateAlternation>([&] { return new frmCandidateAlternation(tools, game); });

    // Travel and research.
    screens.Register<frmTravel>([&] { return new frmTravel(tools, game); });
    screens.Register<frmSelectResearchArea>([&] { return new frmSelectResearchArea(tools); });
    screens.Register<frmResearch>([&] { return new frmResearch(tools, game); });
    screens.Register<frmCandidateComparison>([&] { return new frmCandidateComparison(tools, game); });
    // The event screens of the roll.
    screens.Register<frmSlanderArticle>([&] { return new frmSlanderArticle(tools, game); });
    screens.Register<frmDiscreteOpportunity>([&] { return new frmDiscreteOpportunity(tools, game); });
    screens.Register<frmBusted>([&] { return new frmBusted(tools, game); });
    screens.Register<frmNationalDebateOpportunity>([&] { return new frmNationalDebateOpportunity(tools, game); });

    // Election night, its results and the President-Elect charts.
    screens.Register<frmElectionNight>([&] { return new frmElectionNight(tools); });
    screens.Register<frmElection>([&] { return new frmElection(tools, game); });
    // Built once here, before any result screen exists, and each of the three result factories
    // below passes this same value instead of building its own.
    const ElectionRecords records = ChartElectionRecords(tools);
    // records is captured by value because it is a local of this function: a by-reference capture
    // would dangle once RegisterAllScreens returns, while tools and game still refer to objects
    // that live outside it.
    screens.Register<frmDemocraticCandidateWinsElection>(
        [&tools, &game, records] { return new frmDemocraticCandidateWinsElection(tools, game, records); });
    screens.Register<frmRepublicanCandidateWinsElection>(
        [&tools, &game, records] { return new frmRepublicanCandidateWinsElection(tools, game, records); });
    screens.Register<frmNeitherCandidateWinsElection>(
        [&tools, &game, records] { return new frmNeitherCandidateWinsElection(tools, game, records); });
    screens.Register<frmSenatePicksPresidentElect>([&] { return new frmSenatePicksPresidentElect(tools, game); });
    screens.Register<frmPresidentElectCharts>([&] { return new frmPresidentElectCharts(tools); });

    // The hidden developer screen.
    screens.Register<frmShowSubScreens>([&] { return new frmShowSubScreens(tools); });
    // The options menu and the saved campaigns.
    screens.Register<frmGameOptions>([&] { return new frmGameOptions(tools, game); });
    screens.Register<frmSaveCampaign>([&] { return new frmSaveCampaign(tools, game); });
    screens.Register<frmLoadCampaign>([&] { return new frmLoadCampaign(tools, game); });
}

void ShowFirstScreen(Toolkit& tools)
{
    // Requires RegisterAllScreens to have registered frmSplash on this same toolkit's registry.
    tools.Screens().Show<frmSplash>();
}

void ShowTitleScreen(Toolkit& tools)
{
    // Likewise requires frmQORTitle to be registered first.
    tools.Screens().Show<frmQORTitle>();
}
