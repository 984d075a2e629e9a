#pragma once

#include "campaign/CampaignScreenEvents.h"
#include "campaign/CampaignView.h"
#include "campaign/EventRoll.h"
#include "campaign/GameState.h"
#include "campaign/TurnDriver.h"
#include "tests/support/FakeUiPort.h"

#include <QStringList>

// Makes a fake port behave as the campaign screen and the screens it opens:
// the redraw computes the view and writes the journal line, and the full one
// then runs the turn driver; the notices and event screens set RandomEventShowing when they load
// and clear it when they unload (answered at once, so nothing else happens on
// them); every modal screen's closing runs the campaign screen's activation;
// pauses are instant.
inline void EmulateCampaignScreen(FakeUiPort& ui, GameState& game)
{
    ui.Draw = [&ui, &game] {
        const CampaignView view = ComputeCampaignView(game);
        if (view.Journal)
            ui.Journal.at(static_cast<std::size_t>(view.Journal->Index)) = view.Journal->Text;
    };
    ui.Redraw = [&ui, &game] {
        ui.Draw();
        RunTurnDriver(game);
    };
    ui.WhileShown = [&game](const QString& call) {
        static const QStringList eventScreens{QStringLiteral("ShowHospitalStay"), QStringLiteral("ShowMustFundRaise"),
                                              QStringLiteral("ShowNationalDebateOpportunity"),
                                              QStringLiteral("ShowSlanderArticle"),
                                              QStringLiteral("ShowDiscreteOpportunity")};
        if (eventScreens.contains(call)) {
            EventScreenLoad(game);
            EventScreenUnload(game);
        }
    };
    ui.Activate = [&game] { CampaignScreenActivate(game); };
}
