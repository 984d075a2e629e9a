#pragma once

#include "toolkit/Screen.h"

#include <cstdint>

class GameState;
class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The offer of a national debate, answered by both candidates at once and
// left only through Proceed. It spends no day.
class frmNationalDebateOpportunity : public Screen {
    Q_OBJECT

public:
    frmNationalDebateOpportunity(Toolkit& tools, GameState& game);

    QLabel* lblNationalDebateOpportunity;
    PictureBox* picNationalDebateImage;
    QLabel* lblTopic;
    QGroupBox* fraResponse;
    QGroupBox* fraDemocraticCandidate;
    QRadioButton* optDemocraticAccept;
    QRadioButton* optDemocraticDecline;
    QGroupBox* fraRepublicanCandidate;
    QRadioButton* optRepublicanAccept;
    QRadioButton* optRepublicanDecline;
    QPushButton* cmdCandidateComparison;
    QPushButton* cmdProceed;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel) override;
    void Form_Unload(bool& Cancel) override;

private:
    void cmdCandidateComparison_Click();
    void cmdProceed_Click();

    GameState& m_game;
    std::uint8_t m_DebateTopic = 0;
    bool m_Proceeded = false;
};
