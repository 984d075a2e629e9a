// The committed map picture against the seed table: every fill of the game
// depends on this agreement.
#include "MapRegion.h"
#include "model/modStateColorFill.h"

#include <gtest/gtest.h>

namespace {

// The generator lands every region within this many pixels of its extent; a
// region further off has most likely moved into a neighbour's place.
constexpr int ExtentTolerance = 3;

QImage BlankMap()
{
    const QImage map = LoadStateMap();
    EXPECT_FALSE(map.isNull()) << "the map is not embedded";
    return map;
}

TEST(StateMapPicture, IsAnIndexedPictureWithTheInsetFrames)
{
    const QImage raw(QStringLiteral(":/map/statemap.png"));
    ASSERT_FALSE(raw.isNull());
    EXPECT_EQ(raw.size(), QSize(MapWidth, MapHeight));
    EXPECT_EQ(raw.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(raw.colorTable().contains(qRgb(0, 0, 0)));
    EXPECT_TRUE(raw.colorTable().contains(StateBorderColor));
    EXPECT_TRUE(raw.colorTable().contains(qRgb(0, 128, 128)));

    const QImage map = BlankMap();
    EXPECT_EQ(map.format(), QImage::Format_RGB32);
    for (int x = 0; x < MapWidth; ++x)
        EXPECT_EQ(map.pixel(x, 134), StateBorderColor) << x;
    for (int y = 135; y < MapHeight; ++y) {
        EXPECT_EQ(map.pixel(80, y), StateBorderColor) << y;
        EXPECT_EQ(map.pixel(200, y), StateBorderColor) << y;
    }
}

TEST(StateMapPicture, EverySeedHoldsAClosedRegionOfItsOwnNearItsExtent)
{
    const QImage map = BlankMap();
    ASSERT_FALSE(map.isNull());
    // Which seed's region each pixel lies in, to see that no two regions meet.
    std::vector<int> owner(static_cast<std::size_t>(MapWidth * MapHeight), -1);
    for (int state = 0; state < StateCount; ++state) {
        const StateFillSeedRow& row = StateFillSeeds[static_cast<std::size_t>(state)];
        for (int s = 0; s < row.Count; ++s) {
            SCOPED_TRACE(testing::Message() << "state " << state << ", seed " << s);
            const StateFillSeed& seed = row.Seeds[static_cast<std::size_t>(s)];
            ASSERT_EQ(map.pixel(seed.X, seed.Y), qRgb(0, 0, 0)) << "the seed is not on a blank pixel";
            const MapRegion region = FindRegion(map, seed.X, seed.Y);
            EXPECT_FALSE(region.TouchesEdge);
            EXPECT_LE(std::abs(region.Bounds.left() - seed.Extent.Left), ExtentTolerance);
            EXPECT_LE(std::abs(region.Bounds.right() - seed.Extent.Right), ExtentTolerance);
            EXPECT_LE(std::abs(region.Bounds.top() - seed.Extent.Top), ExtentTolerance);
            EXPECT_LE(std::abs(region.Bounds.bottom() - seed.Extent.Bottom), ExtentTolerance);
            for (std::size_t i = 0; i < owner.size(); ++i) {
                if (!region.Inside[i])
                    continue;
                if (owner[i] != -1) {
                    ADD_FAILURE() << "shares pixel (" << i % MapWidth << ", " << i / MapWidth
                                  << ") with the region of seed " << owner[i] / 10 << "/" << owner[i] % 10;
                    break;
                }
                owner[i] = state * 10 + s;
            }
        }
    }
}

TEST(StateMapPicture, WashingtonDCIsExactlyItsBox)
{
    const QImage map = BlankMap();
    ASSERT_FALSE(map.isNull());
    const StateFillSeed& seed = StateFillSeeds[WashingtonDC].Seeds[0];
    const MapRegion region = FindRegion(map, seed.X, seed.Y);
    EXPECT_EQ(region.Size, 15);
    EXPECT_EQ(region.Bounds, QRect(QPoint(270, 142), QPoint(274, 144)));
}

// All 51 states painted, each in a colour of its own: every region pixel takes
// its state's colour and everything else (outlines, inset frames, the
// decoration, the sea and the closed areas of no state, such as the lake
// between Michigan's two parts) is exactly as before.
TEST(StateMapPicture, PaintingEveryStateTouchesNothingElse)
{
    const QImage blank = BlankMap();
    ASSERT_FALSE(blank.isNull());
    const auto colourOf = [](int state) { return qRgb(state + 1, 255 - state, 77); };
    std::vector<int> stateAt(static_cast<std::size_t>(MapWidth * MapHeight), -1);
    for (int state = 0; state < StateCount; ++state) {
        const StateFillSeedRow& row = StateFillSeeds[static_cast<std::size_t>(state)];
        for (int s = 0; s < row.Count; ++s) {
            const StateFillSeed& seed = row.Seeds[static_cast<std::size_t>(s)];
            const MapRegion region = FindRegion(blank, seed.X, seed.Y);
            for (std::size_t i = 0; i < stateAt.size(); ++i) {
                if (region.Inside[i])
                    stateAt[i] = state;
            }
        }
    }

    QImage map = blank;
    for (int state = 0; state < StateCount; ++state)
        StateColorFill(map, state, colourOf(state));

    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            const int state = stateAt[static_cast<std::size_t>(y * MapWidth + x)];
            if (state >= 0) {
                ASSERT_EQ(map.pixel(x, y), colourOf(state)) << x << ", " << y;
            } else {
                ASSERT_EQ(map.pixel(x, y), blank.pixel(x, y)) << x << ", " << y;
            }
        }
    }
}

} // namespace
