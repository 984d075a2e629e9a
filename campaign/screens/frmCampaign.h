#pragma once

#include "model/StateInformation.h"
#include "toolkit/Screen.h"

class GameState;
class PictureBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The main window of a running campaign: the map of state support, the
// support bars and the poll for both parties, and for the candidate whose turn
// it is his status, his location, his week's journal and the eight actions.
class frmCampaign : public Screen {
    Q_OBJECT

public:
    frmCampaign(Toolkit& tools, GameState& game);

    // Whenever the screen becomes the active window, and at the end of a
    // hand-over: points CurrentCandidate on day 1, then UpdateCampaignScreen.
    void Form_Activate() override;

    // The redraw, then the turn driver.
    void UpdateCampaignScreen();
    // The redraw alone: everything shown, worked out afresh from the model.
    void RedrawCampaignScreen();
    void ClearWeeklyJournal();
    // A week's end: the window repainted at once, "<END>" as the day, the
    // hourglass, the focus off the buttons, and every action button disabled
    // until the next redraw.
    void ShowWeekEnd();

    QGroupBox* fraCandidateOptions;
    QPushButton* cmdCampaign;
    QPushButton* cmdTravel;
    QPushButton* cmdFundRaise;
    QPushButton* cmdRest;
    QPushButton* cmdDebate;
    QPushButton* cmdPublicService;
    QPushButton* cmdResearch;
    QPushButton* cmdGameOptions;
    QPushButton* cmdShowSubScreens;

    QGroupBox* fraStatePoliticalSupportComparison;
    QLabel* lblDemocraticPoliticalSupportComparisonTitle;
    QLabel* lblRepublicanPoliticalSupportComparisonTitle;
    QLabel* lblUndecidedPoliticalSupportComparisonTitle;
    QLabel* lblDemocraticPoliticalSupportComparisonGraph;
    QLabel* lblRepublicanPoliticalSupportComparisonGraph;
    QLabel* lblUndecidedPoliticalSupportComparisonGraph;
    QLabel* lblDemocraticPoliticalSupportComparisonPercentage;
    QLabel* lblRepublicanPoliticalSupportComparisonPercentage;
    QLabel* lblUndecidedPoliticalSupportComparisonPercentage;

    QGroupBox* fraStatePoliticalSupportMap;
    PictureBox* picStatePoliticalSupportMap;
    PictureBox* picEmptyStateMap;

    QGroupBox* fraCandidateStatus;
    QFrame* linCandidateStatusDividingBorder;
    QLabel* lblHealthTitle;
    QLabel* lblHealthValue;
    QLabel* lblHealthDescription;
    QLabel* lblTreasuryTitle;
    QLabel* lblTreasury;
    QLabel* lblUnpopularityTitle;
    QLabel* lblUnpopularity;
    QLabel* lblUnemploymentTitle;
    QLabel* lblTaxesTitle;
    QLabel* lblNationalDebtTitle;
    QLabel* lblDrugWarTitle;
    QLabel* lblEducationTitle;
    QLabel* lblUnemployment;
    QLabel* lblTaxes;
    QLabel* lblNationalDebt;
    QLabel* lblDrugWar;
    QLabel* lblEducation;

    QGroupBox* fraWeeklyJournal;
    QLabel* lblDayOfWeekTitle[7];
    QLabel* lblDayOfWeekAction[7];
    QLabel* lblDayTitle;
    QLabel* lblDayOfWeek;
    QLabel* lblWeekTitle;
    QLabel* lblWeekNumber;
    QLabel* lblOfTitle;
    QLabel* lblTotalWeeks;

    QGroupBox* fraCurrentPollResults;
    QLabel* lblDemocraticPollTitle;
    QLabel* lblRepublicanPollTitle;
    QLabel* lblDemocraticElectoralVotesTitle;
    QLabel* lblRepublicanElectoralVotesTitle;
    QLabel* lblDemocraticPopularVotesTitle;
    QLabel* lblRepublicanPopularVotesTitle;
    QLabel* lblDemocraticElectoralVotes;
    QLabel* lblRepublicanElectoralVotes;
    QLabel* lblDemocraticPopularVotes;
    QLabel* lblRepublicanPopularVotes;

    QGroupBox* fraStatePoliticalSupportStatus;
    QLabel* lblStateTitle[StateCount];
    QLabel* lblCandidatesLocation[StateCount];

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& Cancel) override;

private:
    void BuildCandidateOptions();
    void BuildSupportComparison();
    void BuildSupportMap();
    void BuildCandidateStatus();
    void BuildWeeklyJournal();
    void BuildPollResults();
    void BuildSupportStatus();
    void LayOutScreen();
    void ConnectButtons();

    void cmdCampaign_Click();
    void cmdTravel_Click();
    void cmdFundRaise_Click();
    void cmdRest_Click();
    void cmdDebate_Click();
    void cmdPublicService_Click();
    void cmdResearch_Click();
    void cmdGameOptions_Click();
    void cmdShowSubScreens_Click();

    GameState& m_game;
    bool m_SkipQuitQuestion = false;
};
