#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class ElectionMap;
class GameState;
class StateTable;

// Election night's count, in the steps the count screen takes for each state:
//
//   ElectionTotals totals;                              // all zero
//   for (int i = 0; i < StateCount; ++i) {
//       show DescribeStateForElection(game.States, i), repaint;
//       for (int blink = 0; blink < ElectionBlinksPerState; ++blink) {
//           map.FillState(i, ElectionBlinkColor(blink), StateBorderColor);
//           pause ElectionFlashIntervalMs;
//       }
//       CountStateInElection(game, map, i, totals);    // scores and awards
//       show the six totals;
//   }
//   pause ElectionResultDelayMs;
//   StoreElectionTotals(game, totals);
//   then the result screen of DetermineElectionResult(...).
//
// RunElection() does the same without the labels, blinks and pauses.

inline constexpr int ElectionFlashIntervalMs = 100;
inline constexpr int ElectionBlinksPerState = 20;
inline constexpr int ElectionResultDelayMs = 3000;

// The six running totals of one count.
struct ElectionTotals {
    std::int16_t DemocraticElectoralVotes = 0;
    std::int32_t DemocraticPopularVotes = 0;
    std::uint8_t DemocraticStatesCarried = 0;
    std::int16_t RepublicanElectoralVotes = 0;
    std::int32_t RepublicanPopularVotes = 0;
    std::uint8_t RepublicanStatesCarried = 0;
};

struct StateScores {
    std::int16_t DemocraticStateScore = 0;
    std::int16_t RepublicanStateScore = 0;
};

// The four state labels of the count screen for one state.
struct ElectionStateLabels {
    QString CurrentState;      // the name, 15 wide
    QString HasBeenSupporting; // "Democrat", "Republican" or "Undecided"
    QString ElectoralValue;    // decimal
    QString PoliticalTendency; // "Democrat", "Republican" or "Either Party"
};
ElectionStateLabels DescribeStateForElection(const StateTable& states, int stateIndex);

// The fill colour of blink 0..19 of a state: red, white, blue, red, ...
QRgb ElectionBlinkColor(int blink);

// Both candidates' scores for one state, with every reseed and draw in order:
// strongholds, tendency, the five issues (Democrat first on each), campaign
// appearances, current support, then each cut by its candidate's unpopularity.
StateScores ScoreStateForElection(GameState& game, int stateIndex);

// Awards the state to the higher score; equal scores go to a 1-or-2 draw.
void AwardStateByScores(GameState& game, ElectionMap& map, int stateIndex, const StateScores& scores,
                        ElectionTotals& totals);

// One state of the count: scored, then awarded. The support, tendency and
// campaign counts are all read before the award overwrites the support.
void CountStateInElection(GameState& game, ElectionMap& map, int stateIndex, ElectionTotals& totals);

// The count's totals replace the candidates' running poll totals.
void StoreElectionTotals(GameState& game, const ElectionTotals& totals);

enum class ElectionResult {
    DemocraticCandidateWins,
    RepublicanCandidateWins,
    SenatePicksPresidentElect,
    NeitherCandidateWins,
};

inline constexpr std::int16_t MinimumElectoralVotesToQualify = 208;

// More votes than the other and 208 or more wins; a tie at 208 or more goes to
// the Senate; anything else has no winner.
ElectionResult DetermineElectionResult(std::int16_t democraticElectoralVotes, std::int16_t republicanElectoralVotes);

// A whole count with no screen: all 51 states in order, the totals stored in
// the candidates, and the result.
ElectionResult RunElection(GameState& game, ElectionMap& map);
