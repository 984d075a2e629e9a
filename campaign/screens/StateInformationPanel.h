#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
struct StateInformationView;

// The state information panel of the travel and research windows: the
// campaigns both parties made in a state and what the state is and wants.
// Its controls carry the same names in both windows.
class StateInformationPanel : public QWidget {
    Q_OBJECT

public:
    explicit StateInformationPanel(QWidget* parent);

    // Writes the labels in the panel's order.
    void Fill(const StateInformationView& view);

    QGroupBox* frmCampaignsInState;
    QLabel* lblDemocraticCampaignsInStateTitle;
    QLabel* lblDemocraticCampaignsInState;
    QLabel* lblRepublicanCampaignsInStateTitle;
    QLabel* lblRepublicanCampaignsInState;

    QGroupBox* fraStateInformation;
    QLabel* lblStateNameTitle;
    QLabel* lblStateName;
    QLabel* lblStateNicknameTitle;
    QLabel* lblStateNickname;
    QLabel* lblStateFlowerTitle;
    QLabel* lblStateFlower;
    QLabel* lblElectoralValueTitle;
    QLabel* lblElectoralValue;
    QLabel* lblCurrentSupportingTitle;
    QLabel* lblCurrentlySupporting;
    QLabel* lblConcernedAboutTitle;
    QLabel* lblRankedFromHighestToLowestTitle;
    QLabel* lblConcern[5];
    QLabel* lblPoliticalTendencyTitle;
    QLabel* lblPoliticalTendency;

private:
    void BuildCampaignsInState();
    void BuildStateInformation();
};
