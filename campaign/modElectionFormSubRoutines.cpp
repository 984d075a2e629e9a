/*
 * Awards one counted state to a party: the state's support is set to that party, the state is
 * filled in the party colour on the map, and its votes cast are split between the two candidates.
 * The totals, held by the caller, grow by amounts that together add up to exactly the votes cast.
 */
#include "campaign/modElectionFormSubRoutines.h"

#include "campaign/ElectionMap.h"
#include "campaign/GameState.h"
#include "model/PartyColors.h"

#include <cmath>

namespace {

constexpr double ZeroScoreWinnerShare = 0.51;

void AwardState(GameState& game, ElectionMap& map, std::uint8_t stateIndex, QRgb borderColor, const QString& party,
                QRgb fillColor, std::int16_t winnerScore, std::int16_t loserScore, std::int16_t& winnerElectoralVotes,
                std::int32_t& winnerPopularVotes, std::uint8_t& winnerStatesCarried, std::int32_t& loserPopularVotes)
{
    game.States.SetStateCurrentlySupporting(stateIndex, party);
    map.FillState(stateIndex, fillColor, borderColor);

    const std::int32_t votesCast = game.States.GetStatePopularVotes(stateIndex);
    const std::int32_t winnerVotes = WinnerShareOfVotes(votesCast, winnerScore, loserScore);
    // Electoral votes and states carried are narrowed back to the caller's int16 and uint8 types.
    winnerElectoralVotes =
        static_cast<std::int16_t>(winnerElectoralVotes + game.States.GetStateElectoralVotes(stateIndex));
    winnerPopularVotes += winnerVotes;
    winnerStatesCarried = static_cast<std::uint8_t>(winnerStatesCarried + 1);
    // The loser takes the remainder, not a rounded share of his own, so no vote is lost or counted
    // twice.
    loserPopularVotes += votesCast - winnerVotes;
}

} // namespace

std::int32_t WinnerShareOfVotes(std::int32_t votesCast, std::int16_t winnerScore, std::int16_t loserScore)
{
    // The 0.51 branch also keeps 0/0 away when both scores are 0. Scores of 30 and 20 over
    // 1,000,000 votes give a share of 0.6 and 600,000 votes; scores of 5 and 5 over 5 votes give
    // 2.5, rounded to 2.
    const double share = (winnerScore == 0 || loserScore == 0)
                             ? ZeroScoreWinnerShare
                             : static_cast<double>(winnerScore) / (winnerScore + loserScore);
    // std::nearbyint in the default rounding mode sends a half to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(share * votesCast));
}

void AwardStateToDemocrat(GameState& game, ElectionMap& map, std::uint8_t StateIndex, QRgb BorderColor,
                          std::int16_t DemocraticScore, std::int16_t RepublicanScore,
                          std::int16_t& WinnerElectoralVotes, std::int32_t& WinnerPopularVotes,
                          std::uint8_t& WinnerStatesCarried, std::int32_t& LoserPopularVotes)
{
    AwardState(game, map, StateIndex, BorderColor, PartyDemocratic, DemocraticFillColor, DemocraticScore,
               RepublicanScore, WinnerElectoralVotes, WinnerPopularVotes, WinnerStatesCarried, LoserPopularVotes);
}

void AwardStateToRepublican(GameState& game, ElectionMap& map, std::uint8_t StateIndex, QRgb BorderColor,
                            std::int16_t DemocraticScore, std::int16_t RepublicanScore,
                            std::int16_t& WinnerElectoralVotes, std::int32_t& WinnerPopularVotes,
                            std::uint8_t& WinnerStatesCarried, std::int32_t& LoserPopularVotes)
{
    // The scores are swapped here so that AwardState always receives the winner's score first.
    AwardState(game, map, StateIndex, BorderColor, PartyRepublican, RepublicanFillColor, RepublicanScore,
               DemocraticScore, WinnerElectoralVotes, WinnerPopularVotes, WinnerStatesCarried, LoserPopularVotes);
}
