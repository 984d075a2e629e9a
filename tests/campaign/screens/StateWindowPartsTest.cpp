#include "campaign/screens/StateWindowParts.h"
#include "model/PartyColors.h"
#include "model/modStateColorFill.h"
#include "toolkit/PictureBox.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using StateWindowParts::MapMark;
using StateWindowParts::PaintMap;

constexpr QRgb Red = qRgb(200, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 200);
constexpr QRgb Grey = qRgb(128, 128, 128);

// The blank map with each mark filled in the straightforward way.
QImage Expected(const QImage& blank, const std::vector<MapMark>& marks)
{
    QImage picture = blank;
    for (const MapMark& mark : marks)
        StateColorFill(picture, mark.State, mark.Color);
    return picture;
}

struct MapWindow {
    QWidget Window;
    PictureBox* Map = new PictureBox(&Window, 2);
    PictureBox* EmptyMap = new PictureBox(&Window, 1);

    MapWindow()
    {
        EmptyMap->SetPicture(LoadStateMap());
        Map->SetPicture(LoadStateMap());
    }
};

// Each step paints the map from its marks: the map is painted again only
// when something it was painted from changed, and shows the marks after
// every step.
TEST(PaintMap, FillsAgainOnlyWhenTheMapsInputsChanged)
{
    MapWindow w;
    ASSERT_FALSE(std::as_const(*w.EmptyMap).Picture().isNull());
    const QImage blank = LoadStateMap();
    std::vector<MapMark> marks;
    for (int i = 0; i < StateCount; ++i)
        marks.push_back({i, i % 3 == 0 ? Red : (i % 3 == 1 ? Blue : Grey)});
    std::vector<MapMark> changed = marks;
    changed[0].Color = Blue;
    std::vector<MapMark> twoChanged = changed;
    twoChanged[50].Color = Red;
    std::vector<MapMark> fewer(marks.begin(), marks.begin() + 10);
    // The later mark of a state marked twice is the one that shows.
    const std::vector<MapMark> twice = {{5, Red}, {5, Blue}};
    const std::vector<MapMark> twiceFirstChanged = {{5, Grey}, {5, Blue}};
    // A fill in the outlines' colour stops the fills that come after it.
    const std::vector<MapMark> outlined = {{5, StateBorderColor}, {6, Red}};
    const std::vector<MapMark> outlinedChanged = {{5, Red}, {6, Blue}};
    const std::vector<MapMark> swapped = {{6, Red}, {5, Blue}};

    struct Step {
        const char* What;
        std::function<void()> Before;
        const std::vector<MapMark>& Marks;
        bool Painted;
    };
    const Step steps[] = {
        {"first painting", [] {}, marks, true},
        {"the same marks", [] {}, marks, false},
        {"the same marks again", [] {}, marks, false},
        {"a state changes sides", [] {}, changed, true},
        {"and changes back", [] {}, marks, true},
        {"two states change sides", [] {}, twoChanged, true},
        {"a state marked twice", [] {}, twice, true},
        {"its first mark changes", [] {}, twiceFirstChanged, true},
        {"a state in the outlines' colour", [] {}, outlined, true},
        {"and then in another", [] {}, outlinedChanged, true},
        {"the same colours on other states", [] {}, swapped, true},
        {"fewer marks", [] {}, fewer, true},
        {"the same fewer marks", [] {}, fewer, false},
        {"the map drawn into", [&w] { StateColorFill(w.Map->Picture(), 20, Red); }, fewer, true},
        {"the map given another picture", [&w] { w.Map->SetPicture(LoadStateMap()); }, fewer, true},
        {"the blank map taken to draw into", [&w] { w.EmptyMap->Picture(); }, fewer, true},
        {"nothing since", [] {}, fewer, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Before();
        EXPECT_EQ(PaintMap(*w.Map, *w.EmptyMap, step.Marks), step.Painted);
        EXPECT_EQ(std::as_const(*w.Map).Picture(), Expected(blank, step.Marks));
    }
}

// Another blank map in the same place gives another map.
TEST(PaintMap, FollowsAChangedBlankMap)
{
    MapWindow w;
    const std::vector<MapMark> marks = {{5, Red}};
    ASSERT_TRUE(PaintMap(*w.Map, *w.EmptyMap, marks));
    QImage dotted = LoadStateMap();
    dotted.setPixel(0, 0, qRgb(1, 2, 3));
    w.EmptyMap->SetPicture(dotted);
    EXPECT_TRUE(PaintMap(*w.Map, *w.EmptyMap, marks));
    EXPECT_EQ(std::as_const(*w.Map).Picture(), Expected(dotted, marks));
}

} // namespace
