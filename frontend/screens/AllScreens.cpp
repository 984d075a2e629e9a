#include "frontend/screens/AllScreens.h"

#include "campaign/GameState.h"
#include "frontend/toolkit/Toolkit.h"

void RegisterAllScreens(Toolkit& tools, GameState& game)
{
    static_cast<void>(tools);
    static_cast<void>(game);
}

void ShowFirstScreen(Toolkit& tools) { static_cast<void>(tools); }
