#pragma once

class GameState;
class Toolkit;

// Makes every screen of the game known to the registry. main() calls it once;
// tests call it to load and show each screen.
void RegisterAllScreens(Toolkit& tools, GameState& game);

// The screen the game starts at: the splash.
void ShowFirstScreen(Toolkit& tools);

// The title screen, where the splash and the chart screen lead.
void ShowTitleScreen(Toolkit& tools);
