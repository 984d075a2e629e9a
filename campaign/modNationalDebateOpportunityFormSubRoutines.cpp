/*
 * Plays the national debate on one topic. The winner comes from per-state scores over all states,
 * cut by each candidate's unpopularity. The winner's award then swings states and lowers his
 * unpopularity, and a separate call lowers the loser's. Every draw goes through ReseedAndDraw on
 * the game's random source.
 */
#include "campaign/modNationalDebateOpportunityFormSubRoutines.h"

#include "campaign/GameState.h"
#include "campaign/IssuesMet.h"
#include "campaign/RandomSource.h"

namespace {
constexpr int TieDraw = 2; // 1 the Democrat, 2 the Republican
constexpr int SwayWhenEqual = 10;
constexpr int SwayWhenAbove = 8;
constexpr int SwayValue = 3;
constexpr int UnpopularityDraw = 100;

// Any Party other than "D" gives the Republican.
clsCandidate& CandidateOfParty(GameState& game, const QString& Party)
{
    return Party == PartyDemocratic ? game.DemocraticCandidate : game.RepublicanCandidate;
}

void DecreaseUnpopularityByDraw(GameState& game, clsCandidate& candidate)
{
    // The draw of 1..100 is narrowed to uint8, which holds all of it.
    candidate.Unpopularity_Decrease(static_cast<std::uint8_t>(ReseedAndDraw(game.Random(), UnpopularityDraw)));
}
} // namespace

QString DetermineNationalDebateWinner(GameState& game, std::uint8_t Topic)
{
    const clsCandidate& democrat = game.DemocraticCandidate;
    const clsCandidate& republican = game.RepublicanCandidate;
    std::int16_t democraticTotal = 0;
    std::int16_t republicanTotal = 0;
    // Both totals start at 0 and gather over every state; a state whose concern both candidates
    // meet adds to both totals.
    for (int i = 0; i < StateCount; ++i)
        ScoreStateForNationalDebate(IssuePosition(democrat, Topic), IssuePosition(republican, Topic),
                                    game.States.GetStateIssueConcern(i, Topic), democraticTotal, republicanTotal,
                                    game.States.GetDemocraticCampaignsInState(i),
                                    game.States.GetRepublicanCampaignsInState(i));

    // The cut comes before the comparison, so a larger raw total can still lose: 20 at
    // unpopularity 60 gives 8, below 10 at unpopularity 0.
    democraticTotal = CutNationalDebateTotal(democraticTotal, democrat.Unpopularity());
    republicanTotal = CutNationalDebateTotal(republicanTotal, republican.Unpopularity());
    if (democraticTotal > republicanTotal)
        return PartyDemocratic;
    if (republicanTotal > democraticTotal)
        return PartyRepublican;
    return ReseedAndDraw(game.Random(), TieDraw) == 1 ? PartyDemocratic : PartyRepublican;
}

void ScoreStateForNationalDebate(std::uint8_t DemocraticPosition, std::uint8_t RepublicanPosition, std::uint8_t Concern,
                                 std::int16_t& DemocraticScore, std::int16_t& RepublicanScore,
                                 std::int16_t DemocraticCampaigns, std::int16_t RepublicanCampaigns)
{
    // Campaigns count only in a state whose concern the candidate meets; a state he misses scores
    // nothing for him, however often he campaigned there.
    if (DemocraticPosition >= Concern)
        DemocraticScore = static_cast<std::int16_t>(DemocraticScore + 1 + DemocraticCampaigns);
    if (RepublicanPosition >= Concern)
        RepublicanScore = static_cast<std::int16_t>(RepublicanScore + 1 + RepublicanCampaigns);
}

std::int16_t CutNationalDebateTotal(std::int16_t total, std::uint8_t unpopularity)
{
    const double cut = total - (unpopularity / 100.0 * total);
    return static_cast<std::int16_t>(cut);
}

void AwardNationalDebateToWinner(GameState& game, std::uint8_t Topic, const QString& Winner)
{
    clsCandidate& winner = CandidateOfParty(game, Winner);
    // States are tried in index order, each with its own reseed and draw, before the unpopularity
    // draw.
    for (int i = 0; i < StateCount; ++i)
        SwayStateToDebateWinner(game, IssuePosition(winner, Topic), Winner, game.States.GetStateIssueConcern(i, Topic),
                                static_cast<std::uint8_t>(i));
    DecreaseUnpopularityByDraw(game, winner);
}

void SwayStateToDebateWinner(GameState& game, std::uint8_t Position, const QString& Winner, std::uint8_t Concern,
                             std::uint8_t StateIndex)
{
    if (Position < Concern)
        return;
    const int draws = Position == Concern ? SwayWhenEqual : SwayWhenAbove;
    if (ReseedAndDraw(game.Random(), draws) == SwayValue)
        game.States.SetStateCurrentlySupporting(StateIndex, Winner);
}

void DecreaseDebateLoserUnpopularity(GameState& game, const QString& Winner)
{
    // The loser is the other party: a Winner other than "D" makes the Democrat the loser.
    DecreaseUnpopularityByDraw(game,
                               CandidateOfParty(game, Winner == PartyDemocratic ? PartyRepublican : PartyDemocratic));
}
