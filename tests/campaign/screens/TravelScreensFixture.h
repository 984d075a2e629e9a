/*
 * Extends the campaign-screen fixture with factories for the travel, research-area, research and
 * candidate-comparison screens, registered once in the constructor. Each factory builds its screen
 * on the shared toolkit, and most also take the game. Take copies the values a cancelled trip must
 * leave unchanged into a Snapshot that compares member by member. SeedPixel and PixelsOf read a
 * PictureBox's picture with alpha masked off, so tests compare colours only.
 */
#pragma once

#include "campaign/screens/frmCandidateComparison.h"
#include "campaign/screens/frmResearch.h"
#include "campaign/screens/frmSelectResearchArea.h"
#include "campaign/screens/frmTravel.h"
#include "model/modStateColorFill.h"
#include "tests/campaign/screens/CampaignScreenFixture.h"
#include "tests/support/ModalSteps.h"
#include "toolkit/PictureBox.h"

#include <QImage>
#include <QLabel>

// The campaign's screens with the travel and research windows beside them.
class TravelScreensFixture : public CampaignScreenFixture {
protected:
    TravelScreensFixture()
    {
        // The lambdas capture this, so each Load builds a fresh screen on the fixture's own
        // toolkit and game.
        Screens().Register<frmTravel>([this] { return new frmTravel(T.Tools, Game); });
        Screens().Register<frmSelectResearchArea>([this] { return new frmSelectResearchArea(T.Tools); });
        Screens().Register<frmResearch>([this] { return new frmResearch(T.Tools, Game); });
        Screens().Register<frmCandidateComparison>([this] { return new frmCandidateComparison(T.Tools, Game); });
    }

    // Everything a look or a cancelled trip must leave as it was.
    struct Snapshot {
        std::int32_t Treasury[2];
        int Health[2], Unpopularity[2], Residing[2];
        int Day, Week, Turn;
        QStringList Support;
        // Defaulted equality compares every array element and the whole support list, so a change
        // in any one state or candidate makes snapshots differ.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const
    {
        Snapshot s{};
        // Index 0 is the Democratic candidate and index 1 the Republican, in every array of the
        // snapshot.
        const clsCandidate* both[2] = {&Game.DemocraticCandidate, &Game.RepublicanCandidate};
        for (int i = 0; i < 2; ++i) {
            s.Treasury[i] = both[i]->Treasury();
            s.Health[i] = both[i]->Health();
            s.Unpopularity[i] = both[i]->Unpopularity();
            s.Residing[i] = both[i]->ResidingState();
        }
        s.Day = Game.Clock.GetDayOfWeek();
        s.Week = Game.Clock.GetWeekNumber();
        s.Turn = Game.Clock.GetCandidateTurn();
        // One entry per state in state order, so the same support shifted to another state still
        // counts as a change.
        for (int i = 0; i < StateCount; ++i)
            s.Support << Game.States.GetStateCurrentlySupporting(i);
        return s;
    }

    static QRgb SeedPixel(const PictureBox& box, int state)
    {
        // The first fill seed is a point the fill starts from inside the state, so its pixel shows
        // the colour the state was painted.
        const StateFillSeed& seed = StateFillSeeds[static_cast<std::size_t>(state)].Seeds[0];
        return box.Picture().pixel(seed.X, seed.Y) & RGB_MASK;
    }

    static int PixelsOf(const PictureBox& box, QRgb color)
    {
        const QImage& picture = box.Picture();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += (picture.pixel(x, y) & RGB_MASK) == (color & RGB_MASK);
        return count;
    }

    // The colour comes from the palette the label draws its text with, not from its pixels.
    static QRgb TextColor(const QLabel& label) { return label.palette().color(QPalette::WindowText).rgb(); }

    template <class T> static T& As(QWidget& window)
    {
        auto* screen = qobject_cast<T*>(&window);
        // Records a failure naming the expected class when the window is of another type.
        EXPECT_TRUE(screen) << "not a " << T::staticMetaObject.className();
        return *screen;
    }
};
