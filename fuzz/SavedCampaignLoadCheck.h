#pragma once

#include "campaign/CampaignScreenEvents.h"
#include "campaign/CampaignView.h"
#include "campaign/DayActions.h"
#include "campaign/Debate.h"
#include "campaign/ElectionCount.h"
#include "campaign/ElectionMap.h"
#include "campaign/GameState.h"
#include "campaign/IssuesMet.h"
#include "campaign/RandomSource.h"
#include "campaign/modNationalDebateOpportunityFormSubRoutines.h"
#include "frontend/SavedCampaignFile.h"
#include "model/FixedText.h"
#include "tests/support/CampaignScreenEmulation.h"
#include "tests/support/FakeUiPort.h"

#include <QByteArrayView>
#include <QHash>
#include <cmath>
#include <cstdint>
#include <limits>

// The largest value of every draw, so that a count scores as high as its
// rules allow.
class HighestDrawSource : public RandomSource {
public:
    void Reseed() override {}

protected:
    double Uniform() override { return std::nextafter(1.0, 0.0); }
};

// Whether the sums the rules keep in 16 bits hold what the campaign's
// appearances make of them: the national debate's totals on every topic, the
// comparison's total campaigns, and each state's election score at its
// highest draws, worked out again in a wide type. Returns what wrapped, or
// nullptr.
inline const char* CheckScoresFit(const GameState& game)
{
    constexpr long long Int16Max = std::numeric_limits<std::int16_t>::max();
    const StateTable& states = game.States;
    const clsCandidate& democrat = game.DemocraticCandidate;
    const clsCandidate& republican = game.RepublicanCandidate;

    for (int topic = 1; topic <= 5; ++topic) {
        std::int16_t democraticTotal = 0, republicanTotal = 0;
        long long democraticWide = 0, republicanWide = 0;
        for (int i = 0; i < StateCount; ++i) {
            const std::uint8_t concern = states.GetStateIssueConcern(i, topic);
            const std::int16_t democraticCampaigns = states.GetDemocraticCampaignsInState(i);
            const std::int16_t republicanCampaigns = states.GetRepublicanCampaignsInState(i);
            ScoreStateForNationalDebate(IssuePosition(democrat, topic), IssuePosition(republican, topic), concern,
                                        democraticTotal, republicanTotal, democraticCampaigns, republicanCampaigns);
            if (IssuePosition(democrat, topic) >= concern)
                democraticWide += 1 + democraticCampaigns;
            if (IssuePosition(republican, topic) >= concern)
                republicanWide += 1 + republicanCampaigns;
        }
        if (democraticTotal != democraticWide || republicanTotal != republicanWide)
            return "a national-debate total wraps";
    }

    long long democraticCampaigns = 0, republicanCampaigns = 0;
    for (int i = 0; i < StateCount; ++i) {
        democraticCampaigns += states.GetDemocraticCampaignsInState(i);
        republicanCampaigns += states.GetRepublicanCampaignsInState(i);
    }
    if (democraticCampaigns > Int16Max || republicanCampaigns > Int16Max)
        return "a total of campaigns wraps";

    // The election's score of a state grows by a fixed weight per
    // appearance; measured from no appearance and from one, the score of
    // those the state has must follow. Unpopularity 0 leaves the scores uncut.
    HighestDrawSource highest;
    FakeUiPort ui;
    GameState probe(highest, ui);
    probe.States.InitializeStateInformation();
    probe.DemocraticCandidate = democrat;
    probe.RepublicanCandidate = republican;
    probe.DemocraticCandidate.SetUnpopularity(0);
    probe.RepublicanCandidate.SetUnpopularity(0);
    for (int i = 0; i < StateCount; ++i) {
        probe.States.SetStateCurrentlySupporting(i, states.GetStateCurrentlySupporting(i));
        const auto scoreWith = [&](std::int16_t democratic, std::int16_t republican) {
            probe.States.SetDemocraticCampaignsInState(i, democratic);
            probe.States.SetRepublicanCampaignsInState(i, republican);
            return ScoreStateForElection(probe, i);
        };
        const StateScores none = scoreWith(0, 0);
        const StateScores one = scoreWith(1, 1);
        const std::int16_t democratic = states.GetDemocraticCampaignsInState(i);
        const std::int16_t republican = states.GetRepublicanCampaignsInState(i);
        const StateScores held = scoreWith(democratic, republican);
        const long long democraticWide =
            none.DemocraticStateScore +
            static_cast<long long>(one.DemocraticStateScore - none.DemocraticStateScore) * democratic;
        const long long republicanWide =
            none.RepublicanStateScore +
            static_cast<long long>(one.RepublicanStateScore - none.RepublicanStateScore) * republican;
        if (held.DemocraticStateScore != democraticWide || held.RepublicanStateScore != republicanWide)
            return "an election score wraps";
    }
    return nullptr;
}

// The load dialog's load into a game on an emulated campaign screen: the
// model restored, the journal lines shown, the campaign screen loaded.
inline void LoadAsTheLoadDialogDoes(GameState& game, FakeUiPort& ui, const SavedCampaign& saved)
{
    EmulateCampaignScreen(ui, game);
    ApplySavedCampaign(game, saved, saved.LastSavedSlot);
    ui.Journal = saved.Journal;
    CampaignScreenLoad(game);
}

// What a player can do at once with any campaign the load accepts: the
// campaign screen draws it (writing the day before's journal line from the
// clock) and the game saves it. That save must read back, and with the values
// that were loaded; loading it again gives the same game. Returns what went
// wrong, or nullptr.
inline const char* CheckLoadedCampaignSavesAsLoaded(const SavedCampaign& saved)
{
    HighestDrawSource random; // nothing here draws
    FakeUiPort ui;
    GameState game(random, ui);
    LoadAsTheLoadDialogDoes(game, ui, saved);
    ui.Draw();

    const SavedCampaign captured = CaptureSavedCampaign(game, ui.Journal);
    SavedCampaign expected = saved;
    // The drawn line is the clock's text of that day, filled out with blanks.
    if (saved.DayOfWeek >= 2) {
        QString& dayBefore = expected.Journal.at(static_cast<std::size_t>(saved.DayOfWeek - 2));
        dayBefore = FixedWidth(dayBefore, LastDayActionWidth);
    }
    if (captured != expected)
        return "a loaded campaign saves other values than were loaded";
    const auto again = ParseSavedCampaign(WriteSavedCampaign(captured));
    if (!again)
        return "a loaded campaign, saved at once, does not read back";
    if (*again != captured)
        return "a saved campaign reads back with other values";

    FakeUiPort secondUi;
    GameState second(random, secondUi);
    ApplySavedCampaign(second, *again, again->LastSavedSlot);
    if (CaptureSavedCampaign(second, again->Journal) != captured ||
        second.Clock.GetLastDayAction() != game.Clock.GetLastDayAction())
        return "a saved campaign loads back into another game";
    return nullptr;
}

// What must hold for any slot file the load accepts: saved at once, it reads
// back as it was loaded (above); and the campaign it gives plays on. For the
// play it is loaded as the load dialog loads it, into a campaign screen
// emulated headless; the players then take days by a rotation of the actions
// the screen enables, and the states are counted as on election night. The
// clock must stay in its week and its campaign, every value in its range, no
// 16-bit sum may wrap, and every day taken must move the clock on. Undefined
// behaviour on the way is the sanitizers' to find. Shared by the fuzz target
// and the test that replays its seeds. Returns what went wrong, or nullptr.
//
// PlayLoadedCampaign is the play alone, for any campaign, so a test can show
// it finds what the reader refuses.
inline const char* PlayLoadedCampaign(const SavedCampaign& saved, std::uint64_t seed)
{
    // Enough days to cross a hand-over and a week's end.
    constexpr int DaysPlayed = 30;
    constexpr int AllElectoralVotes = 538;

    SeededRandomSource random(seed);
    FakeUiPort ui;
    GameState game(random, ui);
    LoadAsTheLoadDialogDoes(game, ui, saved);

    const auto sound = [&game]() -> const char* {
        const CampaignClock& clock = game.Clock;
        if (clock.GetDayOfWeek() < 1 || clock.GetDayOfWeek() > WeekUsedUp)
            return "a day outside the week";
        if (clock.GetWeekNumber() < 1 || clock.GetWeekNumber() > clock.GetTotalWeeks())
            return "a week outside the campaign";
        if (clock.GetCandidateTurn() > 1)
            return "a turn of neither candidate";
        for (const clsCandidate* c : {&game.DemocraticCandidate, &game.RepublicanCandidate})
            if (c->Treasury() < 0 || c->Treasury() > clsCandidate::MaximumTreasury || c->Health() < 0 ||
                c->Health() > clsCandidate::MaximumHealth || c->Unpopularity() > clsCandidate::MaximumUnpopularity)
                return "a candidate out of range";
        for (int i = 0; i < StateCount; ++i)
            if (game.States.GetDemocraticCampaignsInState(i) < 0 || game.States.GetRepublicanCampaignsInState(i) < 0)
                return "negative appearances";
        return nullptr;
    };

    if (const char* fault = sound())
        return fault;
    if (const char* fault = CheckScoresFit(game))
        return fault;
    // The campaign screen shown: its activation redraws and runs the turn
    // driver, which ends a used-up week at once.
    CampaignScreenActivate(game);
    void (*const rotation[])(GameState&) = {CampaignAction, DebateAction, FundRaiseAction, PublicServiceAction};
    for (int n = 0; n < DaysPlayed && !ui.CampaignScreenClosed; ++n) {
        if (const char* fault = sound())
            return fault;
        if (game.Clock.GetDayOfWeek() == WeekUsedUp)
            return "a used-up week that the turn driver left standing";
        if (game.CurrentCandidate != &game.CandidateOfTurn(game.Clock.GetCandidateTurn()))
            return "the candidate of the turn is not the one who acts";
        const CampaignView::ActionButtons b = ComputeCampaignView(game).Buttons;
        const bool enabled[] = {b.Campaign, b.Debate, b.FundRaise, b.PublicService};
        void (*action)(GameState&) = RestAction;
        for (int i = 0; i < 4; ++i)
            if (enabled[(n + i) % 4]) {
                action = rotation[(n + i) % 4];
                break;
            }
        // A debate between two states is refused and takes no day.
        const bool takesADay = action != DebateAction ||
                               game.DemocraticCandidate.ResidingState() == game.RepublicanCandidate.ResidingState();
        const int before =
            game.Clock.GetWeekNumber() * 16 + game.Clock.GetCandidateTurn() * 8 + game.Clock.GetDayOfWeek();
        action(game);
        const int after =
            game.Clock.GetWeekNumber() * 16 + game.Clock.GetCandidateTurn() * 8 + game.Clock.GetDayOfWeek();
        if (takesADay && after == before && !ui.CampaignScreenClosed)
            return "a day taken that did not move the clock";
    }
    if (const char* fault = sound())
        return fault;
    // Play only adds appearances, so the sums are at their highest now.
    if (const char* fault = CheckScoresFit(game))
        return fault;

    NoElectionMap map;
    RunElection(game, map);
    if (game.DemocraticCandidate.ElectoralVotes() + game.RepublicanCandidate.ElectoralVotes() != AllElectoralVotes)
        return "a count that does not share out every electoral vote";
    return nullptr;
}

inline const char* CheckSavedCampaignLoad(QByteArrayView bytes)
{
    const auto saved = ParseSavedCampaign(bytes);
    if (!saved)
        return nullptr;
    if (const char* fault = CheckLoadedCampaignSavesAsLoaded(*saved))
        return fault;
    return PlayLoadedCampaign(*saved, qHash(bytes));
}
