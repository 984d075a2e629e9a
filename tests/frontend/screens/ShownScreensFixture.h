#pragma once

#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "tests/support/ScreenTestSupport.h"

#include <QTest>

// Every screen over a game with its state table set up, the Republican's turn
// and money enough for any trip: the windows as a player meets them, shown.
struct ShownScreensFixture {
    GameOnScreens<SeededRandomSource> S{7};

    ShownScreensFixture()
    {
        S.Game.States.InitializeStateInformation();
        S.Game.CurrentCandidate = &S.Game.RepublicanCandidate;
        S.Game.RepublicanCandidate.SetTreasury(5'000'000);
    }

    Screen& Shown(const QString& name)
    {
        Screen& screen = S.Screens().Load(name);
        screen.show();
        return screen;
    }

    // Shown and active, so the window's focus is the keyboard's.
    Screen& Active(const QString& name)
    {
        Screen& screen = Shown(name);
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen)) << name.toStdString();
        return screen;
    }
};
