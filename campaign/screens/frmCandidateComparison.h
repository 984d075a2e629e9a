#pragma once

#include "toolkit/Screen.h"

#include <QRgb>

class GameState;
class PictureBox;
class QFrame;
class QLabel;
class QPushButton;

// The two candidates side by side, as they stood when the window was last
// asked for: it follows no later change while it stays open, but each request
// to show it (the research menu's beside the campaign screen, the national
// debate offer's modal one) fills it again, even when it is open already.
class frmCandidateComparison : public Screen {
    Q_OBJECT

public:
    frmCandidateComparison(Toolkit& tools, GameState& game);

    static constexpr QRgb RowTitleColor = qRgb(255, 255, 192);
    static constexpr QRgb DemocraticValueColor = qRgb(255, 192, 192);
    static constexpr QRgb RepublicanValueColor = qRgb(224, 224, 224);

    QLabel* lblAttributes;
    QLabel* lblCandidates;
    PictureBox* picDemocraticCandidate;
    PictureBox* picRepublicanCandidate;
    QPushButton* cmdOk;

    QLabel* lblName;
    QLabel* lblDemocraticName;
    QLabel* lblRepublicanName;
    QLabel* lblPoliticalParty;
    QLabel* lblDemocraticPoliticalParty;
    QLabel* lblRepublicanPoliticalParty;
    QLabel* lblLocation;
    QLabel* lblDemocraticLocation;
    QLabel* lblRepublicanLocation;
    QLabel* lblElectoralVotes;
    QLabel* lblDemocraticElectoralVotes;
    QLabel* lblRepublicanElectoralVotes;
    QLabel* lblPopularVotes;
    QLabel* lblDemocraticPopularVotes;
    QLabel* lblRepublicanPopularVotes;
    QLabel* lblSupportingStates;
    QLabel* lblDemocraticSupportingStates;
    QLabel* lblRepublicanSupportingStates;
    QLabel* lblUnpopularity;
    QLabel* lblDemocraticUnpopularity;
    QLabel* lblRepublicanUnpopularity;
    QLabel* lblUnemployment;
    QLabel* lblDemocraticUnemployment;
    QLabel* lblRepublicanUnemployment;
    QLabel* lblTaxes;
    QLabel* lblDemocraticTaxes;
    QLabel* lblRepublicanTaxes;
    QLabel* lblNationalDebt;
    QLabel* lblDemocraticNationalDebt;
    QLabel* lblRepublicanNationalDebt;
    QLabel* lblDrugWar;
    QLabel* lblDemocraticDrugWar;
    QLabel* lblRepublicanDrugWar;
    QLabel* lblEducation;
    QLabel* lblDemocraticEducation;
    QLabel* lblRepublicanEducation;
    QLabel* lblTotalCampaigns;
    QLabel* lblDemocraticTotalCampaigns;
    QLabel* lblRepublicanTotalCampaigns;

protected:
    void Form_Load() override;
    void AboutToShow() override;

private:
    void BuildTable();
    // Fills every row from the candidates as they stand now.
    void FillFromCandidates();

    GameState& m_game;
};
