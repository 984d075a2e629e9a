#pragma once

#include <QString>
#include <array>

class GameState;

// How a campaign appearance wins a state's support, and sometimes loses it.
// All three work on the state where CurrentCandidate resides, for the party
// whose turn it is; they change only the model and show nothing. Every random
// decision reseeds first, except the health gate's draw and the coin flips
// after the first one, which continue the sequence.

// One appearance of CurrentCandidate in his state: counts it, charges the
// Sunday penalty, then may attempt to win the state or let the opponent strike
// back. Needs CurrentCandidate set.
void CampaignInResidingState(GameState& game);

// The attempt: the health gate, then the issue test, the party's own
// stronghold, its leaning states and the campaigning test, each a win of its
// own. Party is "D" or "R", the party of CurrentCandidate.
void AttemptToWinStateSupport(GameState& game, const QString& Party);

// The campaigning test: the candidate's appearances in the state against a
// hundred coin flips. Needs a campaign length (TotalWeeks) of at least 1.
void AttemptToWinStateSupportByCampaigning(GameState& game, const QString& Party);

// A band of the health gate: from Lowest health up, a draw of 1..Draw passes
// on Draw. Health 500 passes without a draw; below the last band, 1..100.
struct HealthGateBand {
    int Lowest;
    int Draw;
};
inline constexpr std::array<HealthGateBand, 10> StateWinHealthGate{{
    {451, 2},
    {401, 3},
    {351, 4},
    {301, 5},
    {251, 6},
    {201, 7},
    {151, 8},
    {101, 9},
    {51, 10},
    {1, 11},
}};
