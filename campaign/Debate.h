#pragma once

#include <QString>
#include <cstdint>

class GameState;
class StateTable;
class clsCandidate;

inline const QString DebateRefusalText =
    QStringLiteral("Candidates must be in the same state before a debate can be requested.");
inline const QString DebateRefusalTitle = QStringLiteral("DEBATE");

// The Debate button, for CurrentCandidate against the other candidate. Both
// must stand in the same state; otherwise the refusal is shown and nothing
// changes. A debate held spends the day and charges the candidate whose turn
// it is, won or lost.
void DebateAction(GameState& game);

// A candidate's score in a debate held in the state: 10 points each for the
// state's support and its tendency being his party and for every issue on
// which he meets the state's concern, less his unpopularity, never below 0.
std::uint8_t DebateScore(const clsCandidate& candidate, const QString& Party, const StateTable& States, int state);

// The winner's notice, and after it has closed his relief of 1 to 50
// unpopularity.
void DemocratWinsDebate(GameState& game);
void RepublicanWinsDebate(GameState& game);
