/*
 * Declares the set-up window's class, its named control fields, and two private helper types.
 * CandidateSide pairs the controls that BuildCandidateFrame returns with the candidate they edit
 * and the name restored when the name box is left blank. FrameControlNames holds references to the
 * named member pointers, so that NameFrameControls can fill one frame's fields in a single call.
 * m_SkipQuitQuestion lets Start Campaign close the window without the quit question.
 */
#pragma once

#include "campaign/screens/CandidateFrame.h"
#include "toolkit/Screen.h"

class clsCandidate;
class GameState;
class QFrame;
class QPushButton;
class StretchedPicture;

// The set-up screen: the two players give their candidates a name, a
// profession and positions on the five issues, then start the campaign.
// Every change goes straight into the game's candidates; the labels show
// what the candidates hold.
class frmCandidateStatus : public Screen {
    Q_OBJECT

public:
    // Keeps a reference to game, which must outlive the window.
    frmCandidateStatus(Toolkit& tools, GameState& game);

    // Set by BuildTitleBlock in the constructor.
    QLabel* lblQ;
    QLabel* lblO;
    QLabel* lblR;
    QLabel* lblTheTitle;
    QLabel* lblBallotrixTitle;
    QLabel* lblGameTitle;
    QLabel* imgTrademarkIndicator1;
    QLabel* imgTrademarkIndicator2;
    QFrame* linTitleStatusBorder;
    QLabel* lblInstructions;
    StretchedPicture* Image1;
    QPushButton* cmdStartCampaign;

    // Set in the constructor by NameDemocraticControls, from the frame that BuildCandidateFrame
    // built.
    QGroupBox* fraDemocraticCandidate;
    QComboBox* cboDemocraticCandidateProfession;
    QLineEdit* txtDemocraticCandidateName;
    QLabel* lblDemocraticUnpopularityTitle;
    QLabel* lblDemocraticUnpopularity;
    QGroupBox* fraDemocraticIssues;
    // The five bars, in the order of the issue table in the source file.
    QScrollBar* hsbDemocraticUnemployment;
    QScrollBar* hsbDemocraticTaxes;
    QScrollBar* hsbDemocraticNationalDebt;
    QScrollBar* hsbDemocraticDrugWar;
    QScrollBar* hsbDemocraticEducation;
    QLabel* lblDemocraticUnemployment;
    QLabel* lblDemocraticTaxes;
    QLabel* lblDemocraticNationalDebt;
    QLabel* lblDemocraticDrugWar;
    QLabel* lblDemocraticEducation;
    QLabel* lblDemocraticUnemploymentTitle;
    QLabel* lblDemocraticTaxesTitle;
    QLabel* lblDemocraticNationalDebtTitle;
    QLabel* lblDemocraticDrugWarTitle;
    QLabel* lblDemocraticEducationTitle;
    QLabel* lblDemocraticTotalIssuePointsTitle;
    QLabel* lblDemocraticTotalIssuePoints;
    QLabel* lblDemocraticOf32;

    // Set by NameRepublicanControls, in the same layout as the Democratic fields.
    QGroupBox* fraRepublicanCandidate;
    QComboBox* cboRepublicanCandidateProfession;
    QLineEdit* txtRepublicanCandidateName;
    QLabel* lblRepublicanUnpopularityTitle;
    QLabel* lblRepublicanUnpopularity;
    QGroupBox* fraRepublicanIssues;
    QScrollBar* hsbRepublicanUnemployment;
    QScrollBar* hsbRepublicanTaxes;
    QScrollBar* hsbRepublicanNationalDebt;
    QScrollBar* hsbRepublicanDrugWar;
    QScrollBar* hsbRepublicanEducation;
    QLabel* lblRepublicanUnemployment;
    QLabel* lblRepublicanTaxes;
    QLabel* lblRepublicanNationalDebt;
    QLabel* lblRepublicanDrugWar;
    QLabel* lblRepublicanEducation;
    QLabel* lblRepublicanUnemploymentTitle;
    QLabel* lblRepublicanTaxesTitle;
    QLabel* lblRepublicanNationalDebtTitle;
    QLabel* lblRepublicanDrugWarTitle;
    QLabel* lblRepublicanEducationTitle;
    QLabel* lblRepublicanTotalIssuePointsTitle;
    QLabel* lblRepublicanTotalIssuePoints;
    QLabel* lblRepublicanOf32;

protected:
    // Resets both candidates to the default governor each time the window loads.
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel) override;
    // Watches the two name boxes for loss of focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One frame and the candidate it sets up.
    struct CandidateSide {
        // Empty until the constructor assigns the result of BuildCandidateFrame.
        CandidateFrameControls Controls;
        // Points at a candidate held in GameState; the side does not own it.
        clsCandidate* Candidate;
        // Written into the name box when it is left blank.
        QString DefaultName;
    };

    // The members above that name one frame's controls.
    struct FrameControlNames {
        // Each reference binds to one member field, so assigning through it sets that field.
        QGroupBox*& Frame;
        QComboBox*& Profession;
        QLineEdit*& Name;
        QLabel*& UnpopularityTitle;
        QLabel*& Unpopularity;
        QGroupBox*& Issues;
        // Addresses of the five fields per kind, indexed by issue number.
        std::array<QScrollBar**, CandidateFrameControls::IssueCount> IssueBars;
        std::array<QLabel**, CandidateFrameControls::IssueCount> IssueValues;
        std::array<QLabel**, CandidateFrameControls::IssueCount> IssueTitles;
        QLabel*& TotalIssuePointsTitle;
        QLabel*& TotalIssuePoints;
        QLabel*& Of32;
    };

    void BuildTitleBlock();
    void NameDemocraticControls();
    void NameRepublicanControls();
    // Static, because it writes only through names and never touches this.
    static void NameFrameControls(const CandidateFrameControls& controls, const FrameControlNames& names);
    // The lambdas it connects keep a reference to the side.
    void ConnectSide(CandidateSide& side);
    void SetFocusOrder();

    void LoadCandidate(CandidateSide& side);
    void cboCandidateProfession_Click(CandidateSide& side);
    void hsbIssue_Change(CandidateSide& side, int issue);
    void txtCandidateName_Change(CandidateSide& side);
    void txtCandidateName_LostFocus(CandidateSide& side);
    void cmdStartCampaign_Click();

    void ShowIssueValues(CandidateSide& side);
    static void ShowUnpopularity(CandidateSide& side, int unpopularity);

    GameState& m_game;
    CandidateSide m_democratic;
    CandidateSide m_republican;
    // When true, Form_QueryUnload lets the window close without asking.
    bool m_SkipQuitQuestion = false;
};
