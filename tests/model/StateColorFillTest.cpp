#include "MapRegion.h"
#include "model/modStateColorFill.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);

constexpr int AlaskaIndex = 1;
constexpr int DelawareIndex = 7;
constexpr int HawaiiIndex = 10;
constexpr int MichiganIndex = 21;
constexpr int TexasIndex = 42;

class StateColorFillTest : public testing::Test {
protected:
    void SetUp() override
    {
        Blank = LoadStateMap();
        ASSERT_FALSE(Blank.isNull());
    }

    // The pixels the state's seeds reach on the blank map.
    std::vector<bool> RegionsOf(int state) const
    {
        std::vector<bool> inside(static_cast<std::size_t>(MapWidth * MapHeight), false);
        const StateFillSeedRow& row = StateFillSeeds[static_cast<std::size_t>(state)];
        for (int s = 0; s < row.Count; ++s) {
            const StateFillSeed& seed = row.Seeds[static_cast<std::size_t>(s)];
            const MapRegion region = FindRegion(Blank, seed.X, seed.Y);
            for (std::size_t i = 0; i < inside.size(); ++i)
                inside[i] = inside[i] || region.Inside[i];
        }
        return inside;
    }

    QImage Blank;
};

// A state of several regions is painted in all of them, and nothing else is.
TEST_F(StateColorFillTest, PaintsEveryRegionOfAState)
{
    struct Case {
        int state;
        int regions;
    };
    for (const Case c : {Case{MichiganIndex, 2}, Case{HawaiiIndex, 4}, Case{AlaskaIndex, 2}, Case{TexasIndex, 1}}) {
        SCOPED_TRACE(c.state);
        const StateFillSeedRow& row = StateFillSeeds[static_cast<std::size_t>(c.state)];
        ASSERT_EQ(row.Count, c.regions);
        QImage map = Blank;
        StateColorFill(map, c.state, Red);
        for (int s = 0; s < row.Count; ++s)
            EXPECT_EQ(map.pixel(row.Seeds[static_cast<std::size_t>(s)].X, row.Seeds[static_cast<std::size_t>(s)].Y),
                      Red);
        const std::vector<bool> inside = RegionsOf(c.state);
        for (int y = 0; y < MapHeight; ++y) {
            for (int x = 0; x < MapWidth; ++x)
                ASSERT_EQ(map.pixel(x, y), inside[static_cast<std::size_t>(y * MapWidth + x)] ? Red : Blank.pixel(x, y))
                    << x << ", " << y;
        }
    }
}

// The election count repaints a state in one colour after another.
TEST_F(StateColorFillTest, RepaintingInAnotherColourLeavesOnlyTheLastOne)
{
    for (const int state : {MichiganIndex, TexasIndex, DelawareIndex}) {
        SCOPED_TRACE(state);
        QImage repainted = Blank;
        StateColorFill(repainted, state, Red);
        StateColorFill(repainted, state, Blue);
        QImage blueOnly = Blank;
        StateColorFill(blueOnly, state, Blue);
        EXPECT_NE(blueOnly, Blank);
        EXPECT_EQ(repainted, blueOnly);
    }
}

// The fill marks what it has painted in the pixels' unused top byte while it
// runs; none of those marks may stay behind, whatever was painted before.
TEST_F(StateColorFillTest, LeavesEveryPixelsTopByteAsRgb32WantsIt)
{
    QImage map = Blank;
    for (const QRgb colour : {Red, Blue, Red}) {
        for (int state = 0; state < StateCount; ++state)
            StateColorFill(map, state, colour);
    }
    for (int y = 0; y < MapHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(map.constScanLine(y));
        for (int x = 0; x < MapWidth; ++x)
            ASSERT_EQ(qAlpha(line[x]), 255) << x << ", " << y;
    }
    EXPECT_EQ(map.pixel(StateFillSeeds[TexasIndex].Seeds[0].X, StateFillSeeds[TexasIndex].Seeds[0].Y), Red);
}

TEST_F(StateColorFillTest, AnIndexWithoutARowPaintsNothing)
{
    for (const int index : {51, 255, -1}) {
        QImage map = Blank;
        StateColorFill(map, index, Red);
        EXPECT_EQ(map, Blank) << index;
    }
}

// A picture of its own around Delaware's seed: an outline that is closed only
// for steps to the four orthogonal neighbours (a diamond, whose pixels touch
// only at corners). A fill that stepped diagonally would escape it.
TEST(StateColorFillOnAHandMadePicture, NeverStepsDiagonally)
{
    QImage picture(MapWidth, MapHeight, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    const StateFillSeed& seed = StateFillSeeds[DelawareIndex].Seeds[0];
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (std::abs(dx) + std::abs(dy) == 2)
                picture.setPixel(seed.X + dx, seed.Y + dy, StateBorderColor);
        }
    }
    StateColorFill(picture, DelawareIndex, Red);

    int red = 0;
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x)
            red += picture.pixel(x, y) == Red ? 1 : 0;
    }
    EXPECT_EQ(red, 5);                                               // the seed and its four neighbours
    EXPECT_EQ(picture.pixel(seed.X + 2, seed.Y + 1), qRgb(0, 0, 0)); // one diagonal step out
}

// The fill stops only at the outline colour: pixels that already hold the fill
// colour, or any other colour, are painted and passed through.
TEST(StateColorFillOnAHandMadePicture, PaintsOverEveryColourButTheOutline)
{
    QImage picture(MapWidth, MapHeight, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    const QRect box(QPoint(270, 142), QPoint(274, 144));
    for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
        picture.setPixel(x, box.top() - 1, StateBorderColor);
        picture.setPixel(x, box.bottom() + 1, StateBorderColor);
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        picture.setPixel(box.left() - 1, y, StateBorderColor);
        picture.setPixel(box.right() + 1, y, StateBorderColor);
        picture.setPixel(273, y, Red); // a wall in the fill colour beside the seed
    }
    picture.setPixel(274, 143, qRgb(0, 128, 128));
    picture.setPixel(271, 144, Blue);

    StateColorFill(picture, WashingtonDC, Red);
    for (int y = box.top() - 1; y <= box.bottom() + 1; ++y) {
        for (int x = box.left() - 1; x <= box.right() + 1; ++x)
            EXPECT_EQ(picture.pixel(x, y), box.contains(x, y) ? Red : StateBorderColor) << x << ", " << y;
    }
}

// A caller holding the indexed picture as loaded still gets a painted state.
TEST(StateColorFillOnAHandMadePicture, WorksOnAPictureInAnotherFormat)
{
    QImage picture(QStringLiteral(":/map/statemap.png"));
    ASSERT_EQ(picture.format(), QImage::Format_Indexed8);
    StateColorFill(picture, WashingtonDC, Blue);
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.pixel(272, 143), Blue);
    EXPECT_EQ(picture.pixel(269, 143), StateBorderColor);
}

} // namespace
