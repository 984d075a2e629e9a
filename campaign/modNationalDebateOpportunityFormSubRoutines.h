#pragma once

#include <QString>
#include <cstdint>

class GameState;

// The national debate between the two candidates on one issue (Topic, an
// IssueNumber 1..5), held when both accept its offer. A position meets a
// state's concern when it is at least the concern.

// The winner, "D" or "R": each state scores for each candidate who meets its
// concern, the totals are cut by the candidates' unpopularity, and the higher
// wins. Equal totals are drawn for (1..2 after a reseed: 1 the Democrat); no
// other draw comes before.
QString DetermineNationalDebateWinner(GameState& game, std::uint8_t Topic);

// One state's score: each candidate whose position meets the concern gains 1
// plus his own campaigns in the state.
void ScoreStateForNationalDebate(std::uint8_t DemocraticPosition, std::uint8_t RepublicanPosition, std::uint8_t Concern,
                                 std::int16_t& DemocraticScore, std::int16_t& RepublicanScore,
                                 std::int16_t DemocraticCampaigns, std::int16_t RepublicanCampaigns);

// A total cut by unpopularity (percent), in double precision in this order and
// rounded down: 10 at 30 gives 7, 25 at 56 gives 10.
std::int16_t CutNationalDebateTotal(std::int16_t total, std::uint8_t unpopularity);

// States whose concern the winner meets may swing to him; then his
// unpopularity falls by 1..100.
void AwardNationalDebateToWinner(GameState& game, std::uint8_t Topic, const QString& Winner);

// The swing test of one state: none below the concern (and no draw); after a
// reseed 1..10 when equal, 1..8 when above; a 3 swings the state, also one
// already supporting the winner.
void SwayStateToDebateWinner(GameState& game, std::uint8_t Position, const QString& Winner, std::uint8_t Concern,
                             std::uint8_t StateIndex);

// The loser's unpopularity falls too, by a draw of its own of 1..100.
void DecreaseDebateLoserUnpopularity(GameState& game, const QString& Winner);
