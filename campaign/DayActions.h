#pragma once

#include <QString>

class GameState;
class clsCandidate;
struct ActionCost;

// The day actions of the campaign screen's buttons, for CurrentCandidate.
// Each spends one day and ends with the day-ending sequence. None checks what
// it charges: the campaign screen enables only what the candidate can pay.

// The day-ending sequence, the last steps of every day action: the journal
// text, one day on the clock, then the campaign screen's redraw (which runs
// the turn driver).
void EndDay(GameState& game, const QString& dayActionText);

// An action's charges through the candidate's own floors: money, then health.
void ChargeAction(clsCandidate& candidate, const ActionCost& cost);

// One fund-raising day's money, with its Sunday penalty and its one chance in
// ten of a campaign appearance. No journal text, no day, no redraw: the
// callers (the Fund Raise button, the forced fund raising) do those.
void FundRaise(GameState& game);

// Campaign: an appearance in the candidate's state, then its charges.
void CampaignAction(GameState& game);
// Fund Raise: FundRaise, then its health.
void FundRaiseAction(GameState& game);
// Rest: 10 to 70 health back, free and without a Sunday penalty.
void RestAction(GameState& game);
// Public Service: 1 to 30 unpopularity off, then its charges.
void PublicServiceAction(GameState& game);
