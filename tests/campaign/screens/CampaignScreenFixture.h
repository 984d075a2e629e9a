#pragma once

#include "app/AllScreens.h"
#include "campaign/GameState.h"
#include "campaign/modCampaignSubRoutines.h"
#include "campaign/screens/ScreenUiPort.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateAlternation.h"
#include "campaign/screens/frmDemocratWinsDebate.h"
#include "campaign/screens/frmHospitalStay.h"
#include "campaign/screens/frmMustFundRaise.h"
#include "campaign/screens/frmRepublicanWinsDebate.h"
#include "tests/support/NoticeCloser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/TestToolkit.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// The model of a 4-week campaign as START CAMPAIGN begins it: Gen. Smith
// against Sen. Jones, both in Washington D.C., the Republican's first Sunday.
inline void BeginTestCampaignModel(GameState& game)
{
    game.Clock.SetTotalWeeks(4);
    game.RepublicanCandidate.InitializeCandidateValues(QStringLiteral("Smith"), QStringLiteral("Gen."), 3, 9, 4, 5, 6,
                                                       12, 500, 2, 3, 9, 4, 5'000'000, WashingtonDC, 0, 0, 0);
    game.DemocraticCandidate.InitializeCandidateValues(QStringLiteral("Jones"), QStringLiteral("Sen."), 5, 2, 7, 5, 5,
                                                       7, 500, 3, 2, 7, 2, 5'000'000, WashingtonDC, 0, 0, 0);
    InitializeCampaignClock(game);
    game.States.InitializeStateInformation();
    // Whose turn it is, as the campaign screen's first activation points it.
    game.CurrentCandidate = &game.RepublicanCandidate;
}

// The campaign's screens on a test toolkit, played through the real screen
// port with a scripted random source: every draw a test does not script fails
// it. By default only this group's screens are registered, so a test decides
// itself what stands in for the screens of other parts of the game.
class CampaignScreenFixture : public ::testing::Test {
protected:
    enum class Registered { CampaignGroup, AllScreens };

    explicit CampaignScreenFixture(Registered registered = Registered::CampaignGroup)
    {
        if (registered == Registered::AllScreens) {
            RegisterAllScreens(T.Tools, Game);
            return;
        }
        ScreenRegistry& screens = Screens();
        screens.Register<frmCampaign>([this] { return new frmCampaign(T.Tools, Game); });
        screens.Register<frmDemocratWinsDebate>([this] { return new frmDemocratWinsDebate(T.Tools); });
        screens.Register<frmRepublicanWinsDebate>([this] { return new frmRepublicanWinsDebate(T.Tools); });
        screens.Register<frmHospitalStay>([this] { return new frmHospitalStay(T.Tools, Game); });
        screens.Register<frmMustFundRaise>([this] { return new frmMustFundRaise(T.Tools, Game); });
        screens.Register<frmCandidateAlternation>([this] { return new frmCandidateAlternation(T.Tools, Game); });
    }

    ~CampaignScreenFixture() override
    {
        Settle();
        EXPECT_EQ(Rnd.Remaining(), 0) << "scripted draws never made";
    }

    ScreenRegistry& Screens() { return T.Tools.Screens(); }
    frmCampaign& Campaign() { return Screens().Load<frmCampaign>(); }

    // A 4-week campaign begun as START CAMPAIGN begins it, up to the first
    // activation of the campaign screen and its first (empty) event roll.
    void StartCampaign()
    {
        BeginTestCampaignModel(Game);
        Ui.ClearWeeklyJournal();
        ExpectEmptyRoll();
        Screens().Show<frmCampaign>();
        Settle();
    }

    // One event roll that brings nothing.
    void ExpectEmptyRoll() { Rnd.ExpectReseed().ExpectOneTo(60, 1); }

    // Moves the clock as a test needs it, with CurrentCandidate following.
    void SetClock(int week, int turn, int day)
    {
        Game.Clock.SetWeekNumber(static_cast<std::uint8_t>(week));
        Game.Clock.SetCandidateTurn(static_cast<std::uint8_t>(turn));
        Game.Clock.SetDayOfWeek(static_cast<std::uint8_t>(day));
        Game.CurrentCandidate = &Game.CandidateOfTurn(static_cast<std::uint8_t>(turn));
    }

    static void Settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestToolkit T;
    ScriptedRandomSource Rnd;
    ScreenUiPort Ui{T.Tools};
    GameState Game{Rnd, Ui};
};
