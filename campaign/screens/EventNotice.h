#pragma once

#include "campaign/screens/NoticeScreen.h"

class GameState;

// A notice that plays out an event of the week (a hospital stay, a forced
// fund raising): while it is loaded the campaign screen rolls no event.
class EventNotice : public NoticeScreen {
    Q_OBJECT

public:
    EventNotice(Toolkit& tools, GameState& game, const NoticeContents& contents);

    QLabel* const lblDescription;

protected:
    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;

private:
    GameState& m_game;
};
