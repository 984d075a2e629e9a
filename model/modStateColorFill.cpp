#include "model/modStateColorFill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// Seeds and the extents of their regions, in pixels of the 300 x 190 map.
const std::array<StateFillSeedRow, StateCount> StateFillSeeds{{
    {1, {{{158, 90, {149, 159, 81, 101}}}}},                               // Alabama
    {2, {{{48, 165, {17, 51, 139, 187}}, {55, 175, {52, 66, 174, 187}}}}}, // Alaska: mainland, panhandle
    {1, {{{78, 92, {65, 83, 72, 96}}}}},                                   // Arizona
    {1, {{{138, 75, {130, 141, 73, 87}}}}},                                // Arkansas
    {1, {{{58, 92, {33, 66, 45, 92}}}}},                                   // California
    {1, {{{98, 65, {85, 104, 51, 70}}}}},                                  // Colorado
    {1, {{{203, 42, {198, 204, 42, 48}}}}},                                // Connecticut
    {1, {{{193, 60, {190, 193, 59, 60}}}}},                                // Delaware
    {1, {{{168, 100, {153, 177, 99, 120}}}}},                              // Florida
    {1, {{{168, 90, {159, 172, 81, 98}}}}},                                // Georgia
    {4,
     {{{150, 173, {147, 158, 162, 174}},
       {138, 153, {132, 141, 150, 154}},
       {125, 151, {123, 127, 149, 151}},
       {107, 143, {107, 109, 142, 144}}}}},                                // Hawaii: Hawaii, Maui group, Oahu, Kauai
    {1, {{{70, 40, {57, 75, 11, 43}}}}},                                   // Idaho
    {1, {{{150, 55, {138, 150, 42, 65}}}}},                                // Illinois
    {1, {{{155, 55, {151, 159, 45, 62}}}}},                                // Indiana
    {1, {{{130, 50, {122, 140, 39, 54}}}}},                                // Iowa
    {1, {{{118, 65, {106, 126, 57, 70}}}}},                                // Kansas
    {1, {{{148, 65, {145, 168, 59, 72}}}}},                                // Kentucky
    {1, {{{138, 95, {132, 146, 89, 106}}}}},                               // Louisiana
    {1, {{{210, 30, {209, 220, 16, 32}}}}},                                // Maine
    {1, {{{178, 60, {176, 193, 59, 66}}}}},                                // Maryland
    {1, {{{210, 40, {198, 214, 35, 43}}}}},                                // Massachusetts
    {2, {{{160, 40, {151, 165, 26, 43}}, {148, 20, {143, 158, 19, 28}}}}}, // Michigan: lower, upper peninsula
    {1, {{{130, 20, {119, 141, 11, 37}}}}},                                // Minnesota
    {1, {{{148, 90, {138, 148, 81, 102}}}}},                               // Mississippi
    {1, {{{128, 65, {126, 144, 56, 73}}}}},                                // Missouri
    {1, {{{90, 30, {63, 96, 11, 33}}}}},                                   // Montana
    {1, {{{120, 50, {98, 123, 44, 55}}}}},                                 // Nebraska
    {1, {{{58, 65, {50, 67, 45, 75}}}}},                                   // Nevada
    {1, {{{206, 30, {204, 209, 26, 36}}}}},                                // New Hampshire
    {1, {{{195, 60, {192, 199, 49, 61}}}}},                                // New Jersey
    {1, {{{98, 92, {85, 101, 72, 96}}}}},                                  // New Mexico
    {1, {{{190, 40, {176, 198, 27, 47}}}}},                                // New York
    {1, {{{178, 75, {160, 190, 73, 82}}}}},                                // North Carolina
    {1, {{{100, 20, {98, 120, 11, 26}}}}},                                 // North Dakota
    {1, {{{170, 55, {161, 171, 44, 58}}}}},                                // Ohio
    {1, {{{128, 75, {103, 128, 72, 85}}}}},                                // Oklahoma
    {1, {{{50, 40, {34, 57, 24, 43}}}}},                                   // Oregon
    {1, {{{190, 55, {173, 191, 42, 57}}}}},                                // Pennsylvania
    {1, {{{206, 42, {206, 209, 42, 45}}}}},                                // Rhode Island
    {1, {{{178, 85, {168, 182, 80, 92}}}}},                                // South Carolina
    {1, {{{120, 30, {98, 120, 28, 43}}}}},                                 // South Dakota
    {1, {{{158, 75, {141, 166, 73, 79}}}}},                                // Tennessee
    {1, {{{128, 92, {93, 132, 75, 117}}}}},                                // Texas
    {1, {{{78, 65, {69, 83, 45, 70}}}}},                                   // Utah
    {1, {{{200, 30, {200, 204, 27, 35}}}}},                                // Vermont
    {1, {{{178, 63, {164, 189, 62, 71}}}}},                                // Virginia
    {1, {{{50, 20, {35, 56, 11, 25}}}}},                                   // Washington
    {1, {{{272, 142, {270, 274, 142, 144}}}}},                             // Washington D.C.: the box in its inset
    {1, {{{168, 63, {166, 175, 56, 67}}}}},                                // West Virginia
    {1, {{{145, 25, {135, 149, 21, 40}}}}},                                // Wisconsin
    {1, {{{90, 40, {77, 96, 33, 49}}}}},                                   // Wyoming
}};

namespace {

constexpr QRgb RgbMask = 0x00FFFFFF;
constexpr QRgb OpaqueAlpha = 0xFF000000;

// The picture's pixels, detached once, with their row stride.
struct PixelRows {
    QRgb* Pixels;
    qsizetype Stride; // in pixels
    int Width;
    int Height;

    QRgb* Row(int y) const { return Pixels + static_cast<qsizetype>(y) * Stride; }
};

// The pixels a fill has painted, as a rectangle, so their marks can be taken
// off afterwards.
struct PaintedArea {
    int Left = std::numeric_limits<int>::max();
    int Right = -1;
    int Top = std::numeric_limits<int>::max();
    int Bottom = -1;

    void Add(int left, int right, int y)
    {
        Left = std::min(Left, left);
        Right = std::max(Right, right);
        Top = std::min(Top, y);
        Bottom = std::max(Bottom, y);
    }
};

// Span fill: each popped point grows into the longest run of its row that is
// not border and not yet painted by this fill; the rows above and below are
// scanned over that run only, which keeps the spread to the four orthogonal
// neighbours. RGB32 keeps its top byte at 0xFF and shows none of it, so a
// pixel painted here carries a top byte of 0 until the fill ends: that mark
// (rather than "already in the fill colour") lets a fill cross pixels that
// happen to hold the fill colour already, with no visited map to allocate.
void FillRegion(const PixelRows& picture, int seedX, int seedY, QRgb markedFill, PaintedArea& painted,
                std::vector<QPoint>& pending)
{
    constexpr QRgb border = StateBorderColor & RgbMask;
    const auto open = [](const QRgb* row, int x) {
        const QRgb pixel = row[x];
        return (pixel & OpaqueAlpha) != 0 && (pixel & RgbMask) != border;
    };

    pending.assign(1, QPoint(seedX, seedY));
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        const int y = p.y();
        QRgb* row = picture.Row(y);
        if (!open(row, p.x()))
            continue;
        int left = p.x();
        while (left > 0 && open(row, left - 1))
            --left;
        int right = p.x();
        while (right + 1 < picture.Width && open(row, right + 1))
            ++right;
        std::fill(row + left, row + right + 1, markedFill);
        painted.Add(left, right, y);
        for (const int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= picture.Height)
                continue;
            const QRgb* next = picture.Row(ny);
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool isOpen = open(next, x);
                if (isOpen && !inRun)
                    pending.emplace_back(x, ny);
                inRun = isOpen;
            }
        }
    }
}

} // namespace

void StateColorFill(QImage& picture, int stateIndex, QRgb fillColor)
{
    if (stateIndex < 0 || stateIndex >= StateCount || picture.isNull())
        return;
    if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);

    const QRgb markedFill = fillColor & RgbMask;
    const StateFillSeedRow& row = StateFillSeeds[static_cast<std::size_t>(stateIndex)];
    // bits() detaches a shared picture once; every row is then reached from it.
    const PixelRows pixels{reinterpret_cast<QRgb*>(picture.bits()),
                           picture.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), picture.width(),
                           picture.height()};
    PaintedArea painted;
    std::vector<QPoint> pending;
    pending.reserve(64);
    for (int i = 0; i < row.Count; ++i) {
        const StateFillSeed& seed = row.Seeds[static_cast<std::size_t>(i)];
        if (picture.rect().contains(seed.X, seed.Y))
            FillRegion(pixels, seed.X, seed.Y, markedFill, painted, pending);
    }
    // Every painted pixel lies in the area: give them their top byte back.
    for (int y = painted.Top; y <= painted.Bottom; ++y) {
        QRgb* line = pixels.Row(y);
        for (int x = painted.Left; x <= painted.Right; ++x)
            line[x] |= OpaqueAlpha;
    }
}

QImage LoadStateMap()
{
    const QImage map(QStringLiteral(":/map/statemap.png"));
    return map.isNull() ? map : map.convertToFormat(QImage::Format_RGB32);
}
