#pragma once

#include "campaign/CampaignScreenEvents.h"
#include "campaign/CampaignView.h"
#include "campaign/DayActions.h"
#include "campaign/Debate.h"
#include "campaign/ElectionCount.h"
#include "campaign/ElectionMap.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "frontend/SavedCampaignFile.h"
#include "tests/support/CampaignScreenEmulation.h"
#include "tests/support/FakeUiPort.h"

#include <QByteArrayView>
#include <QHash>

// What must hold for any slot file the load accepts: the campaign it gives
// plays on. It is loaded as the load dialog loads it, into a campaign screen
// emulated headless; the players then take days by a rotation of the actions
// the screen enables, and the states are counted as on election night. The
// clock must stay in its week and its campaign, every value in its range, and
// every day taken must move the clock on. Undefined behaviour on the way is
// the sanitizers' to find. Shared by the fuzz target and the test that
// replays its seeds. Returns what went wrong, or nullptr.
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
    EmulateCampaignScreen(ui, game);
    ApplySavedCampaign(game, saved, saved.LastSavedSlot);
    ui.Journal = saved.Journal;
    CampaignScreenLoad(game);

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

    NoElectionMap map;
    RunElection(game, map);
    if (game.DemocraticCandidate.ElectoralVotes() + game.RepublicanCandidate.ElectoralVotes() != AllElectoralVotes)
        return "a count that does not share out every electoral vote";
    return nullptr;
}

inline const char* CheckSavedCampaignLoad(QByteArrayView bytes)
{
    const auto saved = ParseSavedCampaign(bytes);
    return saved ? PlayLoadedCampaign(*saved, qHash(bytes)) : nullptr;
}
