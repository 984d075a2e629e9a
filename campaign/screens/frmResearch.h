#pragma once

#include "campaign/screens/StateWindowParts.h"
#include "toolkit/Screen.h"

#include <QRgb>

class GameState;
class PictureBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class StateInformationPanel;

// The one state marked on the research map.
inline constexpr QRgb ResearchStateFillColor = qRgb(206, 206, 0);

// Research of the states, free of charge: a state chosen from the list is
// marked on the map and described in the panel, beside the candidate's own
// view on the issues. Closing it changes nothing.
class frmResearch : public Screen, public StateWindowParts::YourViewOnTheIssues {
    Q_OBJECT

public:
    frmResearch(Toolkit& tools, GameState& game);

    // The residing state marked alone; the list and the panel stay as they are.
    void Form_Activate() override;

    QListWidget* lstStates;
    QGroupBox* fraResearchMap;
    PictureBox* picResearchMap;
    PictureBox* picEmptyStateMap;

    StateInformationPanel* StateInformation;
    QPushButton* cmdOk;

protected:
    void Form_Load() override;

private:
    void LayOutScreen();
    void lstStates_Click();
    void MarkState(int state);

    GameState& m_game;
};
