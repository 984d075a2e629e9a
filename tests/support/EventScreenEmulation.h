#pragma once

#include "campaign/DiscreteOpportunity.h"
#include "campaign/EventRoll.h"
#include "campaign/GameState.h"
#include "campaign/NationalDebateOpportunity.h"
#include "campaign/RandomSource.h"
#include "campaign/SlanderArticle.h"
#include "tests/support/FakeUiPort.h"

#include <QString>
#include <functional>

// Makes the fake port's event screens play their events through the rules,
// as the real screens do, with the players' answers drawn from `answers`: the
// secret offer Yes or No, each candidate's Accept or Decline of a national
// debate. An exposed deal's busted screen comes up as "ShowBusted", with no
// screen under it to activate. `check` is called after each event screen's
// rules with the call's name, for the caller's invariants. Call it after
// EmulateCampaignScreen, whose notices it keeps.
inline void PlayEventScreens(FakeUiPort& ui, GameState& game, RandomSource& answers,
                             std::function<void(const QString& call)> check = {})
{
    const auto notices = ui.WhileShown;
    ui.WhileShown = [&ui, &game, &answers, notices, check](const QString& call) {
        if (call == QLatin1String("ShowSlanderArticle")) {
            const SlanderTopic& topic = SlanderArticleLoad(game);
            SlanderArticleUnload(game, topic.DefectionOdds, topic.UnpopularityIncrease);
        } else if (call == QLatin1String("ShowDiscreteOpportunity")) {
            const int offer = DiscreteOpportunityLoad(game);
            if (answers.OneTo(2) == 1)
                DiscreteOpportunityDecline(game);
            else if (DiscreteOpportunityAccept(game, offer))
                ui.ShowWithoutOwner(QStringLiteral("ShowBusted"));
        } else if (call == QLatin1String("ShowBusted")) {
            BustedUnload(game);
        } else if (call == QLatin1String("ShowNationalDebateOpportunity")) {
            const std::uint8_t topic = NationalDebateOpportunityLoad(game);
            const bool democratAccepts = answers.OneTo(2) == 1;
            const bool republicanAccepts = answers.OneTo(2) == 1;
            NationalDebateProceed(game, topic, democratAccepts, republicanAccepts);
            EventScreenUnload(game);
        } else {
            if (notices)
                notices(call);
            return;
        }
        if (check)
            check(call);
    };
}
