#pragma once

#include <QColor>
#include <cstdint>

class ElectionMap;
class GameState;

// One award of the count: the state goes to the winner's party and is painted
// in his colour, its votes cast are split between the two candidates, and the
// winner's and the loser's running totals grow in place. The scores are always
// given Democratic first.
//
// The winner's share of the votes cast is 0.51 when either score is 0 and his
// score's share of the two otherwise, rounded to the nearest vote with a half
// going to the even neighbour; the loser gets the rest.
void AwardStateToDemocrat(GameState& game, ElectionMap& map, std::uint8_t StateIndex, QRgb BorderColor,
                          std::int16_t DemocraticScore, std::int16_t RepublicanScore,
                          std::int16_t& WinnerElectoralVotes, std::int32_t& WinnerPopularVotes,
                          std::uint8_t& WinnerStatesCarried, std::int32_t& LoserPopularVotes);
void AwardStateToRepublican(GameState& game, ElectionMap& map, std::uint8_t StateIndex, QRgb BorderColor,
                            std::int16_t DemocraticScore, std::int16_t RepublicanScore,
                            std::int16_t& WinnerElectoralVotes, std::int32_t& WinnerPopularVotes,
                            std::uint8_t& WinnerStatesCarried, std::int32_t& LoserPopularVotes);

// The winner's votes of a state's votes cast, given his score and the other's.
std::int32_t WinnerShareOfVotes(std::int32_t votesCast, std::int16_t winnerScore, std::int16_t loserScore);
