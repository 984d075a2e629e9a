#pragma once

class GameState;
class Toolkit;

// Makes every screen of the game known to the registry. main() calls it once;
// tests call it to load and show each screen.
void RegisterAllScreens(Toolkit& tools, GameState& game);

// The screen the game starts at, with the campaign's length it starts with.
void ShowFirstScreen(Toolkit& tools, GameState& game);

// The title screen, where the chart screen leads when it closes.
void ShowTitleScreen(Toolkit& tools);
