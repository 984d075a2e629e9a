#pragma once

#include "toolkit/Screen.h"

#include <array>

class QPushButton;

// One button of the developer screen: the control, its caption and the screen
// it shows.
struct SubScreenButton {
    const char* Button;
    const char* Caption;
    const char* Screen;
};

// The developer screen's buttons, in the order they stand on it.
inline constexpr std::array<SubScreenButton, 22> SubScreenButtons{{
    {"cmdBusted", "&Busted!!!", "frmBusted"},
    {"cmdCandidateAlternation", "Candidate A&lternation", "frmCandidateAlternation"},
    {"cmdCandidateComparison", "Candidate Co&mparison", "frmCandidateComparison"},
    {"cmdDemocratWinsDebate", "&Democrat Wins Debate", "frmDemocratWinsDebate"},
    {"cmdDemocratWinsElection", "Democrat &Wins Election", "frmDemocraticCandidateWinsElection"},
    {"cmdDiscreteOpportunity", "Dis&crete Opportunity", "frmDiscreteOpportunity"},
    {"cmdElection", "&Election", "frmElection"},
    {"cmdElectionNight", "Election Ni&ght", "frmElectionNight"},
    {"cmdGameOptions", "&Game Options", "frmGameOptions"},
    {"cmdHospitalStay", "Hospital Sta&y", "frmHospitalStay"},
    {"cmdLoadCampaign", "&Load Campaign", "frmLoadCampaign"},
    {"cmdMustFundRaise", "Must &Fund Raise", "frmMustFundRaise"},
    {"cmdNationalDebateOpportunity", "&National Debate Opportunity", "frmNationalDebateOpportunity"},
    {"cmdNeitherCandidateWinsElection", "Ne&ither Candidate Wins Election", "frmNeitherCandidateWinsElection"},
    {"cmdPresidentElectCharts", "&President-Elect Charts", "frmPresidentElectCharts"},
    {"cmdRepublicanWinsDebate", "&Republican Wins Debate", "frmRepublicanWinsDebate"},
    {"cmdRepublicanWinsElection", "Rep&ublican Wins Election", "frmRepublicanCandidateWinsElection"},
    {"cmdResearch", "Rese&arch", "frmResearch"},
    {"cmdSaveCampaign", "&Save Campaign", "frmSaveCampaign"},
    {"cmdSelectResearchArea", "Select Researc&h Area", "frmSelectResearchArea"},
    {"cmdSlanderArticle", "&Slander Article", "frmSlanderArticle"},
    {"cmdTravel", "&Travel", "frmTravel"},
}};

// A developer's aid, reached only through the campaign screen's hidden button:
// each button shows one secondary screen on its own, modeless and with no
// owner, so it can be looked at without playing up to it. The screens behave
// as in play. Screens are shown by name, so a button whose screen the game
// does not have is disabled. OK closes this screen alone.
class frmShowSubScreens : public Screen {
    Q_OBJECT

public:
    explicit frmShowSubScreens(Toolkit& tools);

    QPushButton* const cmdBusted;
    QPushButton* const cmdCandidateAlternation;
    QPushButton* const cmdCandidateComparison;
    QPushButton* const cmdDemocratWinsDebate;
    QPushButton* const cmdDemocratWinsElection;
    QPushButton* const cmdDiscreteOpportunity;
    QPushButton* const cmdElection;
    QPushButton* const cmdElectionNight;
    QPushButton* const cmdGameOptions;
    QPushButton* const cmdHospitalStay;
    QPushButton* const cmdLoadCampaign;
    QPushButton* const cmdMustFundRaise;
    QPushButton* const cmdNationalDebateOpportunity;
    QPushButton* const cmdNeitherCandidateWinsElection;
    QPushButton* const cmdPresidentElectCharts;
    QPushButton* const cmdRepublicanWinsDebate;
    QPushButton* const cmdRepublicanWinsElection;
    QPushButton* const cmdResearch;
    QPushButton* const cmdSaveCampaign;
    QPushButton* const cmdSelectResearchArea;
    QPushButton* const cmdSlanderArticle;
    QPushButton* const cmdTravel;
    QPushButton* const cmdOk;

private:
    QPushButton* SubScreenButtonNamed(const char* name);
    void LayOut();
    void ShowSubScreen(const QString& screen);
};
