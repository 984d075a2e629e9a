/*
 * Carries out the campaign rules' requests on screens held by the toolkit's registry. Requests
 * aimed at the campaign screen go through LoadedCampaignScreen and are dropped when it is not
 * loaded; ClearWeeklyJournal is the exception and loads it. The fixed pop-up screens are shown
 * modally by type, while the two election screens are looked up by name and skipped until
 * registered. Messages get the campaign screen as their parent, or null once it is gone.
 */
#include "campaign/screens/ScreenUiPort.h"

#include "campaign/TurnDriver.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateAlternation.h"
#include "campaign/screens/frmDemocratWinsDebate.h"
#include "campaign/screens/frmDiscreteOpportunity.h"
#include "campaign/screens/frmHospitalStay.h"
#include "campaign/screens/frmMustFundRaise.h"
#include "campaign/screens/frmNationalDebateOpportunity.h"
#include "campaign/screens/frmRepublicanWinsDebate.h"
#include "campaign/screens/frmSlanderArticle.h"
#include "model/StateInformation.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Toolkit.h"

namespace {
const QString ElectionNightScreen = QStringLiteral("frmElectionNight");
const QString ElectionScreen = QStringLiteral("frmElection");
} // namespace

frmCampaign* ScreenUiPort::LoadedCampaignScreen() const
{
    ScreenRegistry& screens = m_tools.Screens();
    // IsLoaded is checked first because Load would create the screen when it is absent.
    return screens.IsLoaded<frmCampaign>() ? &screens.Load<frmCampaign>() : nullptr;
}

bool ScreenUiPort::IsRegistered(const QString& name) const
{
    return m_tools.Screens().Names().contains(name);
}

void ScreenUiPort::ClearWeeklyJournal()
{
    // Touching the journal loads the campaign screen: a new campaign relies
    // on it.
    m_tools.Screens().Load<frmCampaign>().ClearWeeklyJournal();
}

void ScreenUiPort::UpdateCampaignScreen()
{
    if (frmCampaign* campaign = LoadedCampaignScreen())
        campaign->UpdateCampaignScreen();
}

void ScreenUiPort::RedrawCampaignScreen()
{
    if (frmCampaign* campaign = LoadedCampaignScreen())
        campaign->RedrawCampaignScreen();
}

void ScreenUiPort::ShowDebateWinner(const QString& Party)
{
    // Any party text other than PartyDemocratic, an empty one included, shows the Republican
    // screen.
    if (Party == PartyDemocratic)
        m_tools.Screens().ShowModal<frmDemocratWinsDebate>();
    else
        m_tools.Screens().ShowModal<frmRepublicanWinsDebate>();
}

void ScreenUiPort::ShowMessage(const QString& text, const QString& title)
{
    ::ShowMessage(m_tools.Answerer(), LoadedCampaignScreen(), text, title);
}

void ScreenUiPort::ShowHospitalStay()
{
    m_tools.Screens().ShowModal<frmHospitalStay>();
}

void ScreenUiPort::ShowMustFundRaise()
{
    m_tools.Screens().ShowModal<frmMustFundRaise>();
}

void ScreenUiPort::ShowNationalDebateOpportunity()
{
    m_tools.Screens().ShowModal<frmNationalDebateOpportunity>();
}

void ScreenUiPort::ShowSlanderArticle()
{
    m_tools.Screens().ShowModal<frmSlanderArticle>();
}

void ScreenUiPort::ShowDiscreteOpportunity()
{
    m_tools.Screens().ShowModal<frmDiscreteOpportunity>();
}

void ScreenUiPort::ShowCandidateAlternation()
{
    m_tools.Screens().ShowModal<frmCandidateAlternation>();
}

void ScreenUiPort::ShowWeekEnd()
{
    if (frmCampaign* campaign = LoadedCampaignScreen())
        campaign->ShowWeekEnd();
}

void ScreenUiPort::WeekEndDelay()
{
    // Pause receives the seconds times 1000, e.g. 3000 for a value of 3.
    m_tools.Pause(WeekEndDelaySeconds * 1000);
}

void ScreenUiPort::RestoreCampaignScreenPointer()
{
    if (frmCampaign* campaign = LoadedCampaignScreen())
        campaign->SetHourglass(false);
}

void ScreenUiPort::RepaintCampaignScreen()
{
    if (frmCampaign* campaign = LoadedCampaignScreen())
        campaign->Refresh();
}

void ScreenUiPort::ShowElectionNight()
{
    // Election night is shown modally, so this returns only after it closes.
    if (IsRegistered(ElectionNightScreen))
        m_tools.Screens().ShowModal(ElectionNightScreen);
}

void ScreenUiPort::CloseCampaignScreen()
{
    if (frmCampaign* campaign = LoadedCampaignScreen()) {
        // Hidden before closing, so the window leaves the screen whether or not its unload lets
        // the close go through.
        campaign->hide();
        campaign->close();
    }
}

void ScreenUiPort::ShowElection()
{
    // Unlike election night, this screen is shown without waiting for it to close.
    if (IsRegistered(ElectionScreen))
        m_tools.Screens().Show(ElectionScreen);
}
