#pragma once

#include "campaign/screens/StateWindowParts.h"
#include "toolkit/Screen.h"

#include <QRgb>
#include <cstdint>

class GameState;
class PictureBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class StateInformationPanel;

// The travel map's fills, shown by the legends too.
inline constexpr QRgb ResidingStateFillColor = qRgb(0, 255, 0);
inline constexpr QRgb DestinationStateFillColor = qRgb(255, 255, 0);

// The trip of the candidate whose turn it is: a destination chosen from the
// list, shown on the map with its fare; OK makes the trip, Cancel and every
// other way of closing change nothing. The campaign screen's Travel button
// shows it modally and redraws once it has closed.
class frmTravel : public Screen, public StateWindowParts::YourViewOnTheIssues {
    Q_OBJECT

public:
    frmTravel(Toolkit& tools, GameState& game);

    // The map repainted with the residing state alone; the list, the fare and
    // the panel stay as they are.
    void Form_Activate() override;

    QListWidget* lstStates;
    QGroupBox* fraTravelMap;
    PictureBox* picTravelMap;
    PictureBox* picEmptyStateMap;
    QLabel* lblStateYoureIn;
    QLabel* lblStateToTravelTo;

    QLabel* lblYourTreasuryTitle;
    QLabel* lblYourTreasury;
    QLabel* lblCostToTravelTitle;
    QLabel* lblCostToTravel;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    StateInformationPanel* StateInformation;

    // The fare of the trip to the state last selected other than the
    // residing one; what OK charges.
    std::int32_t CostToTravel() const { return m_CostToTravel; }

protected:
    void Form_Load() override;

private:
    void LayOutScreen();
    void lstStates_Click();
    void cmdOk_Click();
    // M1 to M3, and M4 and M5 when `destination` is given.
    void PaintTravelMap(int destination);

    GameState& m_game;
    std::int32_t m_CostToTravel = 0;
};
