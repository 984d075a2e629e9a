/*
 * Counts the election state by state. ScoreStateForElection builds a random score per party from
 * strongholds, tendency, issues, campaigns and current support, then cuts each score by that
 * candidate's unpopularity. AwardStateByScores gives the state to the higher score, drawing on a
 * tie, and the award routines accumulate ElectionTotals. RunElection walks every state, stores the
 * totals in both candidates, and maps the electoral votes to an ElectionResult. The label and
 * blink helpers serve the election map's display.
 */
#include "campaign/ElectionCount.h"

#include "campaign/CampaignConstants.h"
#include "campaign/ElectionMap.h"
#include "campaign/GameState.h"
#include "campaign/IssuesMet.h"
#include "campaign/RandomSource.h"
#include "campaign/StateInformationView.h"
#include "campaign/modElectionFormSubRoutines.h"
#include "model/PartyColors.h"
#include "model/ProfessionPresets.h"

#include <array>
#include <cmath>

namespace {

constexpr int StrongholdDrawRange = 30;
constexpr int TendencyDrawRange = 20;
constexpr int IssueEqualDrawRange = 20;
constexpr int IssueAboveDrawRange = 25;
constexpr int CampaignWeight = 3;
constexpr int CurrentSupportBonus = 40;

// Every draw of the count comes straight after its own reseed.
int FreshDraw(RandomSource& random, int range)
{
    random.Reseed();
    return random.ZeroBelow(range);
}

// Nothing for a state without the concern or a position short of it.
int IssueTerm(RandomSource& random, std::uint8_t concern, std::uint8_t position)
{
    // For example, with concern 3, position 3 draws with range 20 and position 4 with range 25.
    // Position 2, or concern 0, scores nothing.
    if (concern == 0 || position < concern)
        return 0;
    return FreshDraw(random, position == concern ? IssueEqualDrawRange : IssueAboveDrawRange);
}

std::int16_t CutByUnpopularity(std::int16_t score, std::uint8_t unpopularity)
{
    // For example, 50 at unpopularity 30 gives 50 - 15 = 35. 45 at 25 gives 33.75, which nearbyint
    // rounds to 34 under the default rounding mode.
    const double cut = score - score * (unpopularity / 100.0);
    return static_cast<std::int16_t>(std::nearbyint(cut));
}

} // namespace

ElectionStateLabels DescribeStateForElection(const StateTable& states, int stateIndex)
{
    return {states.GetStateName(stateIndex),
            PartyName(states.GetStateCurrentlySupporting(stateIndex), QStringLiteral("Undecided")),
            QString::number(states.GetStateElectoralVotes(stateIndex)),
            PartyName(states.GetStatePoliticalTendency(stateIndex), QStringLiteral("Either Party"))};
}

QRgb ElectionBlinkColor(int blink)
{
    static constexpr std::array<QRgb, 3> colors{DemocraticFillColor, RepublicanFillColor, UndecidedFillColor};
    // The blink counter cycles Democratic, Republican, Undecided; blink 4 gives Republican.
    return colors[static_cast<std::size_t>(blink) % colors.size()];
}

StateScores ScoreStateForElection(GameState& game, int stateIndex)
{
    RandomSource& random = game.Random();
    const StateTable& states = game.States;
    const clsCandidate& democrat = game.DemocraticCandidate;
    const clsCandidate& republican = game.RepublicanCandidate;
    int democraticScore = 0;
    int republicanScore = 0;

    // A state listed among both parties' strongholds draws once for each party.
    if (PartyStrongholdStates.Contains(PartyDemocratic, stateIndex))
        democraticScore += FreshDraw(random, StrongholdDrawRange);
    if (PartyStrongholdStates.Contains(PartyRepublican, stateIndex))
        republicanScore += FreshDraw(random, StrongholdDrawRange);

    const QString tendency = states.GetStatePoliticalTendency(stateIndex);
    if (tendency == PartyDemocratic)
        democraticScore += FreshDraw(random, TendencyDrawRange);
    else if (tendency == PartyRepublican)
        republicanScore += FreshDraw(random, TendencyDrawRange);

    // Issues run from IssueUnemployment to IssueEducation inclusive, with the Democrat's term
    // drawn first for each issue.
    for (int issue = IssueUnemployment; issue <= IssueEducation; ++issue) {
        const std::uint8_t concern = states.GetStateIssueConcern(stateIndex, issue);
        democraticScore += IssueTerm(random, concern, IssuePosition(democrat, issue));
        republicanScore += IssueTerm(random, concern, IssuePosition(republican, issue));
    }

    // Each campaign held in the state adds a fixed 3 points, without any draw.
    democraticScore += CampaignWeight * states.GetDemocraticCampaignsInState(stateIndex);
    republicanScore += CampaignWeight * states.GetRepublicanCampaignsInState(stateIndex);

    const QString support = states.GetStateCurrentlySupporting(stateIndex);
    if (support == PartyDemocratic)
        democraticScore += CurrentSupportBonus;
    else if (support == PartyRepublican)
        republicanScore += CurrentSupportBonus;

    // The int scores are narrowed to int16_t before the cut.
    return {CutByUnpopularity(static_cast<std::int16_t>(democraticScore), democrat.Unpopularity()),
            CutByUnpopularity(static_cast<std::int16_t>(republicanScore), republican.Unpopularity())};
}

void AwardStateByScores(GameState& game, ElectionMap& map, int stateIndex, const StateScores& scores,
                        ElectionTotals& totals)
{
    const std::int16_t d = scores.DemocraticStateScore;
    const std::int16_t r = scores.RepublicanStateScore;
    // The higher score wins. Equal scores go to a 1 to 2 draw, with 1 for the Democrat.
    bool toDemocrat = r < d;
    if (r == d) {
        game.Random().Reseed();
        toDemocrat = game.Random().OneTo(2) == 1;
    }
    // The award routines take the state index as uint8_t, which fits every index below StateCount.
    const auto index = static_cast<std::uint8_t>(stateIndex);
    // Each award also receives the loser's popular-vote total along with the winner's totals.
    if (toDemocrat)
        AwardStateToDemocrat(game, map, index, StateBorderColor, d, r, totals.DemocraticElectoralVotes,
                             totals.DemocraticPopularVotes, totals.DemocraticStatesCarried,
                             totals.RepublicanPopularVotes);
    else
        AwardStateToRepublican(game, map, index, StateBorderColor, d, r, totals.RepublicanElectoralVotes,
                               totals.RepublicanPopularVotes, totals.RepublicanStatesCarried,
                               totals.DemocraticPopularVotes);
}

void CountStateInElection(GameState& game, ElectionMap& map, int stateIndex, ElectionTotals& totals)
{
    AwardStateByScores(game, map, stateIndex, ScoreStateForElection(game, stateIndex), totals);
}

void StoreElectionTotals(GameState& game, const ElectionTotals& totals)
{
    game.DemocraticCandidate.SetElectoralVotes(totals.DemocraticElectoralVotes);
    game.DemocraticCandidate.SetPopularVotes(totals.DemocraticPopularVotes);
    game.DemocraticCandidate.SetStatesCarriedInElection(totals.DemocraticStatesCarried);
    game.RepublicanCandidate.SetElectoralVotes(totals.RepublicanElectoralVotes);
    game.RepublicanCandidate.SetPopularVotes(totals.RepublicanPopularVotes);
    game.RepublicanCandidate.SetStatesCarriedInElection(totals.RepublicanStatesCarried);
}

ElectionResult DetermineElectionResult(std::int16_t democraticElectoralVotes, std::int16_t republicanElectoralVotes)
{
    const int d = democraticElectoralVotes;
    const int r = republicanElectoralVotes;
    // Winning needs more votes and at least MinimumElectoralVotesToQualify. The strict comparisons
    // leave the Senate case only for equal totals that both qualify. When neither side qualifies,
    // nobody wins.
    if (d > r && d >= MinimumElectoralVotesToQualify)
        return ElectionResult::DemocraticCandidateWins;
    if (r > d && r >= MinimumElectoralVotesToQualify)
        return ElectionResult::RepublicanCandidateWins;
    if (d >= MinimumElectoralVotesToQualify || r >= MinimumElectoralVotesToQualify)
        return ElectionResult::SenatePicksPresidentElect;
    return ElectionResult::NeitherCandidateWins;
}

ElectionResult RunElection(GameState& game, ElectionMap& map)
{
    ElectionTotals totals;
    // States are counted in index order, starting from the default ElectionTotals.
    for (int i = 0; i < StateCount; ++i)
        CountStateInElection(game, map, i, totals);
    // The totals are stored before the result is decided, so the candidates hold the counted
    // totals whatever the outcome. They replace the poll totals the campaign view wrote.
    StoreElectionTotals(game, totals);
    return DetermineElectionResult(totals.DemocraticElectoralVotes, totals.RepublicanElectoralVotes);
}
