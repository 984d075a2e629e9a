#pragma once

#include "toolkit/Screen.h"

#include <cstdint>

class GameState;
class PictureBox;
class QFrame;
class QLabel;
class QPushButton;

// A newspaper page slandering the candidate whose turn it is. Its damage is
// done when it closes, by OK or by its close box alike.
class frmSlanderArticle : public Screen {
    Q_OBJECT

public:
    frmSlanderArticle(Toolkit& tools, GameState& game);

    QLabel* const lblNewspaperName;
    QFrame* const linSlanderArticleLineUnderHeader;
    QLabel* const lblSlanderTopic;
    QFrame* const linSlanderArticleLineUnderTopic;
    QLabel* const lblTextLeftColumn;
    PictureBox* const imgSlanderArticleNewspaperPicture;
    QPushButton* const cmdOk;

protected:
    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;

private:
    GameState& m_game;
    std::uint8_t m_DefectionOdds = 0;
    std::uint8_t m_UnpopularityIncrease = 0;
};
