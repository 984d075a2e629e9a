/*
 * Ties a notice to the week's event handling: loading it calls EventScreenLoad on the game, and
 * unloading it calls EventScreenUnload.
 */
#include "campaign/screens/EventNotice.h"

#include "campaign/EventRoll.h"

EventNotice::EventNotice(Toolkit& tools, GameState& game, const NoticeContents& contents)
    : NoticeScreen(tools, contents), lblDescription(Text), m_game(game)
{
}

void EventNotice::Form_Load()
{
    EventScreenLoad(m_game);
}

void EventNotice::Form_Unload(bool& /*Cancel*/)
{
    EventScreenUnload(m_game);
}
