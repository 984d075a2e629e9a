/*
 * Builds the campaign screen's view model from GameState in one pass over the states. Each state
 * is classified by its one-character support code, coloured, and added to a per-party tally of
 * states, electoral votes and popular votes. The tallies are written back into both candidates, so
 * computing the view changes the game. Status, issues, journal, week and caption come from the
 * candidate of the clock's turn. ComputeActionButtons derives the enabled buttons from that
 * candidate's treasury and health through ActionCosts.
 */
#include "campaign/CampaignView.h"

#include "campaign/CampaignConstants.h"
#include "campaign/GameState.h"
#include "model/NumberFormats.h"
#include "model/PartyColors.h"

namespace {
// Running totals for one group. The undecided group only counts States; its vote fields stay 0.
struct Tally {
    int States = 0;
    std::int16_t ElectoralVotes = 0;
    std::int32_t PopularVotes = 0;
};

CampaignView::SupportBar Bar(int states)
{
    // The share is truncated, not rounded: 17 of 51 states gives 33.33, shown as 33%.
    const int share = static_cast<int>(static_cast<double>(states) / StateCount * 100);
    return {states, QString(states, QLatin1Char('=')), FormatDecimal(share, '%')};
}

// T and H are the treasury and health. Rest, Research and GameOptions are always enabled; the
// other buttons depend on AffordableWith accepting both values.
CampaignView::ActionButtons ButtonsFor(std::int32_t T, std::int16_t H)
{
    CampaignView::ActionButtons b;
    b.Campaign = ActionCosts::Campaign.AffordableWith(T, H);
    b.Travel = ActionCosts::Travel.AffordableWith(T, H);
    b.FundRaise = ActionCosts::FundRaise.AffordableWith(T, H);
    b.Rest = true;
    b.Debate = ActionCosts::Debate.AffordableWith(T, H);
    b.PublicService = ActionCosts::PublicService.AffordableWith(T, H);
    b.Research = true;
    b.GameOptions = true;
    return b;
}
} // namespace

QString HealthDescription(int health)
{
    // Inclusive ranges are checked from the top. Anything outside them falls through to Critical,
    // including 0, negatives and values above 500. For example, 250 gives Good and 50 gives
    // Critical.
    if (health == 500)
        return QStringLiteral("Optimal");
    if (health >= 401 && health <= 499)
        return QStringLiteral("Outstanding");
    if (health >= 301 && health <= 400)
        return QStringLiteral("Excellent");
    if (health >= 201 && health <= 300)
        return QStringLiteral("Good");
    if (health >= 101 && health <= 200)
        return QStringLiteral("Fair");
    if (health >= 51 && health <= 100)
        return QStringLiteral("Poor");
    return QStringLiteral("Critical");
}

CampaignView::ActionButtons ComputeActionButtons(const GameState& game)
{
    // The candidate is chosen by the clock's candidate turn, not by CurrentCandidate.
    const clsCandidate& candidate = game.CandidateOfTurn(game.Clock.GetCandidateTurn());
    return ButtonsFor(candidate.Treasury(), candidate.Health());
}

CampaignView ComputeCampaignView(GameState& game)
{
    CampaignView v;
    const CampaignClock& clock = game.Clock;
    const StateTable& states = game.States;

    Tally democratic, republican, undecided;
    for (int i = 0; i < StateCount; ++i) {
        // One character, read without a copy of the string: this runs for
        // every state at every redraw.
        const QString& support = states.GetStateCurrentlySupporting(i);
        // A support string that is not exactly one character long yields a null QChar. That
        // matches neither party, so the state counts as undecided.
        const QChar code = support.size() == 1 ? support.front() : QChar();
        Tally* group = &undecided;
        if (code == PartyDemocratic.front()) {
            group = &democratic;
            v.StateFillColor[i] = DemocraticFillColor;
            v.StateTitleColor[i] = DemocraticLabelColor;
        } else if (code == PartyRepublican.front()) {
            group = &republican;
            v.StateFillColor[i] = RepublicanFillColor;
            v.StateTitleColor[i] = RepublicanLabelColor;
        } else {
            v.StateFillColor[i] = UndecidedFillColor;
            v.StateTitleColor[i] = UndecidedLabelColor;
        }
        // Every state lands in exactly one group, so the three States counts add up to StateCount.
        ++group->States;
        if (group != &undecided) {
            // The int16_t electoral total is narrowed back after each addition.
            group->ElectoralVotes = static_cast<std::int16_t>(group->ElectoralVotes + states.GetStateElectoralVotes(i));
            group->PopularVotes += states.GetStatePopularVotes(i);
        }
    }

    // These stored totals are what later readers, such as the candidate comparison, see as the
    // candidates' votes.
    game.DemocraticCandidate.SetElectoralVotes(democratic.ElectoralVotes);
    v.DemocraticElectoralVotes = FormatDecimal(democratic.ElectoralVotes);
    game.RepublicanCandidate.SetElectoralVotes(republican.ElectoralVotes);
    v.RepublicanElectoralVotes = FormatDecimal(republican.ElectoralVotes);
    game.DemocraticCandidate.SetPopularVotes(democratic.PopularVotes);
    v.DemocraticPopularVotes = FormatVotes(democratic.PopularVotes);
    game.RepublicanCandidate.SetPopularVotes(republican.PopularVotes);
    v.RepublicanPopularVotes = FormatVotes(republican.PopularVotes);

    const std::uint8_t turn = clock.GetCandidateTurn();
    const clsCandidate& candidate = game.CandidateOfTurn(turn);
    v.Unpopularity = FormatDecimal(candidate.Unpopularity(), '%');
    v.Treasury = FormatTreasuryInDollars(candidate.Treasury());
    v.HealthValue = FormatDecimal(candidate.Health());
    v.HealthDescription = HealthDescription(candidate.Health());

    v.Democratic = Bar(democratic.States);
    v.Republican = Bar(republican.States);
    v.Undecided = Bar(undecided.States);

    v.CandidatesLocation = candidate.ResidingState();

    v.Unemployment = FormatDecimal(candidate.Unemployment());
    v.Taxes = FormatDecimal(candidate.Taxes());
    v.NationalDebt = FormatDecimal(candidate.NationalDebt());
    v.DrugWar = FormatDecimal(candidate.DrugWar());
    v.Education = FormatDecimal(candidate.Education());

    // Day 2 writes Sunday's line, day 8 Saturday's. The journal has no line
    // for a day past 8, which only inconsistent loaded data reaches.
    const int day = clock.GetDayOfWeek();
    if (day > 1 && day <= WeekUsedUp)
        v.Journal = CampaignView::JournalLine{day - 2, clock.GetLastDayAction()};

    v.DayOfWeek = clock.GetDayOfWeekName();
    // Past the campaign's length, for example week 13 of 12, a '*' replaces the week number.
    v.WeekNumber =
        clock.GetWeekNumber() > clock.GetTotalWeeks() ? QStringLiteral("*") : FormatDecimal(clock.GetWeekNumber());
    v.TotalWeeks = FormatDecimal(clock.GetTotalWeeks());

    v.Caption = QStringLiteral("QOR: ") + candidate.TitledName();
    // Only turns 0 and 1 get a party suffix; any other turn leaves the caption as the titled name
    // alone.
    if (turn == 0)
        v.Caption += QStringLiteral(", Democrat");
    else if (turn == 1)
        v.Caption += QStringLiteral(", Republican");

    // The turn is resolved again inside ComputeActionButtons, by the same clock turn as candidate
    // above.
    v.Buttons = ComputeActionButtons(game);
    return v;
}
