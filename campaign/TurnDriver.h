#pragma once

class GameState;

// The pause before a hand-over and before election night.
inline constexpr int WeekEndDelaySeconds = 3;

// The second half of the campaign screen's redraw: on days 1 to 7 of a week
// within the campaign, with no event screen up and no day action under way,
// the event roll; then, with the clock read again, on day 8 the hand-over to
// the other candidate or, after the Democrat's last week, election night. A
// roll that spends a day itself has the screen redrawn (RedrawCampaignScreen)
// and rolls again for the next day, as the redraw's own driver would; a roll
// that spends the seventh day so ends the week in the same run, after the
// screen has shown that day. A day spent by a run nested in the roll is left
// to that run.
void RunTurnDriver(GameState& game);
