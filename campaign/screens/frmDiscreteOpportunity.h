#pragma once

#include "toolkit/Screen.h"

class GameState;
class PictureBox;
class QFrame;
class QLabel;
class QPushButton;

// A secret offer to the candidate whose turn it is, left only by Yes or No.
// An accepted deal may leak: then the busted screen takes its place.
class frmDiscreteOpportunity : public Screen {
    Q_OBJECT

public:
    frmDiscreteOpportunity(Toolkit& tools, GameState& game);

    QLabel* const lblDiscreteOpportunity;
    QFrame* const linDiscreteOpportunityHeaderDivider;
    PictureBox* const picDiscreteOpportunity;
    QLabel* const lblOpportunityDescription;
    QLabel* const lblDoYouAccept;
    QPushButton* const cmdYes;
    QPushButton* const cmdNo;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel) override;

private:
    void cmdYes_Click();
    void cmdNo_Click();

    GameState& m_game;
    int m_Offer = 0;
    bool m_Answered = false;
};
