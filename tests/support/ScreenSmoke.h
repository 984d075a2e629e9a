#pragma once

#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ScriptedRandomSource.h"
#include "toolkit/PictureBox.h"

#include <QSize>

#include <ostream>
#include <utility>
#include <vector>

// One screen's smoke test: loaded and shown over a fresh game with the state
// table set up and the Republican's turn, it has its caption, every named
// control shows its text, its pictures have their sizes, and it fits a
// 1280 x 800 screen.
struct ScreenSmokeCase {
    const char* Screen;
    const char* Caption;
    std::vector<std::pair<const char*, const char*>> Texts;
    std::vector<std::pair<const char*, QSize>> Pictures;
};

inline void PrintTo(const ScreenSmokeCase& c, std::ostream* os)
{
    *os << c.Screen;
}

inline void RunScreenSmoke(const ScreenSmokeCase& c)
{
    GameOnScreens<ScriptedRandomSource> s;
    s.Game.States.InitializeStateInformation();
    // The windows of a candidate's turn show the Republican, who moves first.
    s.Game.CurrentCandidate = &s.Game.RepublicanCandidate;
    Screen& screen = s.Screens().Load(QLatin1String(c.Screen));
    // Shown as a window, without the registry's activation: the smoke test
    // looks at the screen as it loads.
    screen.show();

    EXPECT_EQ(screen.windowTitle(), QLatin1String(c.Caption));
    for (const auto& [name, text] : c.Texts)
        EXPECT_EQ(ControlText(screen, QLatin1String(name)), QString::fromUtf8(text)) << name;
    for (const auto& [name, size] : c.Pictures) {
        const auto* box = screen.findChild<const PictureBox*>(QLatin1String(name));
        ASSERT_TRUE(box) << name;
        EXPECT_EQ(box->Picture().size(), size) << name;
    }
    const QSize shown = screen.grab().size();
    EXPECT_LE(shown.width(), 1280);
    EXPECT_LE(shown.height(), 800);
}
