/*
 * Turns the id raster into the shipped indexed image, then checks and previews it. ComposeMap
 * paints outlines, inset frames and the District's box. CheckMap converts the picture to RGB and
 * flood-fills from every seed as the game does, sharing one owner array across fills to catch
 * overlaps and land no seed reaches. PreviewMap colours each state for viewing.
 */
#include "MapPicture.h"

#include "model/StateFixedData.h"
#include "model/modStateColorFill.h"

#include <QColor>
#include <algorithm>

namespace {

// Positions in the colour table ComposeMap sets: black, StateBorderColor, DecorationColor.
constexpr int BackgroundIndex = 0;
constexpr int OutlineIndex = 1;
constexpr int DecorationIndex = 2;
constexpr QRgb DecorationColor = qRgb(0, 128, 128);

// The strip of insets below the lower 48.
constexpr int InsetTop = 134;
// Columns of the vertical frames drawn below InsetTop.
constexpr int AlaskaInsetRight = 80;
constexpr int HawaiiInsetRight = 200;

void DrawDistrictBox(QImage& map)
{
    const MapRegionExtent& box = StateFillSeeds[WashingtonDC].Seeds[0].Extent;
    // The frame lies one pixel outside the extent on every side, so the extent itself stays black
    // and forms the District's fillable area.
    for (int x = box.Left - 1; x <= box.Right + 1; ++x) {
        map.setPixel(x, box.Top - 1, OutlineIndex);
        map.setPixel(x, box.Bottom + 1, OutlineIndex);
    }
    for (int y = box.Top - 1; y <= box.Bottom + 1; ++y) {
        map.setPixel(box.Left - 1, y, OutlineIndex);
        map.setPixel(box.Right + 1, y, OutlineIndex);
    }
    // Three little stars over the box, as on the District's flag.
    const int starY = box.Top - 5;
    // Each star is a five-pixel plus, left of, over the middle of and right of the box, centred
    // five rows above its top.
    for (const int starX : {box.Left - 5, (box.Left + box.Right) / 2, box.Right + 5}) {
        for (const QPoint& d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            map.setPixel(starX + d.x(), starY + d.y(), DecorationIndex);
    }
}

// Four-connected flood fill that stops only at StateBorderColor pixels; pixels are marked when
// pushed, so each is taken once, and touchesEdge reports any reached pixel on the image border.
QList<QPoint> RegionPixels(const QImage& rgb, QPoint seed, bool& touchesEdge)
{
    QList<QPoint> pixels;
    std::vector<char> seen(static_cast<std::size_t>(rgb.width() * rgb.height()), 0);
    QList<QPoint> stack{seed};
    seen[static_cast<std::size_t>(seed.y() * rgb.width() + seed.x())] = 1;
    touchesEdge = false;
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        pixels.append(p);
        if (p.x() == 0 || p.y() == 0 || p.x() == rgb.width() - 1 || p.y() == rgb.height() - 1)
            touchesEdge = true;
        for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            if (!rgb.rect().contains(n))
                continue;
            char& mark = seen[static_cast<std::size_t>(n.y() * rgb.width() + n.x())];
            if (!mark && rgb.pixel(n) != StateBorderColor) {
                mark = 1;
                stack.append(n);
            }
        }
    }
    return pixels;
}

} // namespace

QImage ComposeMap(const IdRaster& raster)
{
    // The raster must be MapWidth by MapHeight, as it is indexed with the same coordinates.
    QImage map(MapWidth, MapHeight, QImage::Format_Indexed8);
    map.setColorTable({qRgb(0, 0, 0), StateBorderColor, DecorationColor});
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x)
            map.setPixel(x, y, raster.Outline[raster.Index(x, y)] ? OutlineIndex : BackgroundIndex);
    }
    // The full-width line separates the lower 48 from the insets; the two vertical frames start
    // just below it.
    for (int x = 0; x < MapWidth; ++x)
        map.setPixel(x, InsetTop, OutlineIndex);
    for (int y = InsetTop + 1; y < MapHeight; ++y) {
        map.setPixel(AlaskaInsetRight, y, OutlineIndex);
        map.setPixel(HawaiiInsetRight, y, OutlineIndex);
    }
    DrawDistrictBox(map);
    return map;
}

MapCheck CheckMap(const QImage& picture, const IdRaster& raster, const QList<MapRegion>& regions)
{
    MapCheck check;
    QStringList& failures = check.Failures;
    // RGB32 makes pixel() return QRgb values comparable with black and StateBorderColor.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // -1 marks unclaimed pixels; the District uses 1000 plus its state index to keep it apart from
    // region indexes.
    std::vector<int> owner(static_cast<std::size_t>(MapWidth * MapHeight), -1); // region index, or 1000 + state
    const auto claim = [&](const QList<QPoint>& pixels, int who, const QString& name) {
        for (const QPoint& p : pixels) {
            int& o = owner[static_cast<std::size_t>(p.y() * MapWidth + p.x())];
            // The first pixel already owned by another records one failure and stops claiming the
            // rest of this list.
            if (o != -1 && o != who) {
                failures << QStringLiteral("%1 shares pixels with another region").arg(name);
                return;
            }
            o = who;
        }
    };

    for (qsizetype r = 0; r < regions.size(); ++r) {
        const MapRegion& region = regions[r];
        const StateFillSeed& seed =
            StateFillSeeds[static_cast<std::size_t>(region.State)].Seeds[static_cast<std::size_t>(region.Seed)];
        const QString name = RegionName(region);
        if (rgb.pixel(seed.X, seed.Y) != qRgb(0, 0, 0)) {
            failures << QStringLiteral("%1: the seed is not on an empty pixel").arg(name);
            // A null rectangle keeps Areas aligned with regions by index.
            check.Areas.append(QRect());
            continue;
        }
        bool touchesEdge = false;
        const QList<QPoint> pixels = RegionPixels(rgb, QPoint(seed.X, seed.Y), touchesEdge);
        if (touchesEdge)
            failures << QStringLiteral("%1 reaches the edge of the picture").arg(name);
        const bool ownLand = std::all_of(pixels.begin(), pixels.end(), [&](const QPoint& p) {
            // Raster ids are region index plus one, 0 meaning no state.
            return raster.Id[raster.Index(p.x(), p.y())] == r + 1;
        });
        if (!ownLand)
            failures << QStringLiteral("%1 spreads beyond its own land").arg(name);
        claim(pixels, static_cast<int>(r), name);

        QRect box;
        for (const QPoint& p : pixels)
            box = box.isNull() ? QRect(p, p) : box.united(QRect(p, p));
        const MapRegionExtent& e = seed.Extent;
        // Largest distance of any side from the extent; e.g. a box left at 10 against an extent
        // left at 12, other sides matching, gives 2.
        const int off = std::max({std::abs(box.left() - e.Left), std::abs(box.right() - e.Right),
                                  std::abs(box.top() - e.Top), std::abs(box.bottom() - e.Bottom)});
        check.Areas.append(box);
        check.Notes << QStringLiteral("%1: %2 px, %3..%4, %5..%6, at most %7 px from its extent")
                           .arg(name)
                           .arg(pixels.size())
                           .arg(box.left())
                           .arg(box.right())
                           .arg(box.top())
                           .arg(box.bottom())
                           .arg(off);
    }

    const StateFillSeed& district = StateFillSeeds[WashingtonDC].Seeds[0];
    bool touchesEdge = false;
    const QList<QPoint> districtPixels = RegionPixels(rgb, QPoint(district.X, district.Y), touchesEdge);
    // Both corners are inclusive, so width times height counts the box's pixels; the fill must
    // match that count with every pixel inside.
    const QRect districtBox(QPoint(district.Extent.Left, district.Extent.Top),
                            QPoint(district.Extent.Right, district.Extent.Bottom));
    const bool exactBox = districtPixels.size() == districtBox.width() * districtBox.height() &&
                          std::all_of(districtPixels.begin(), districtPixels.end(),
                                      [&](const QPoint& p) { return districtBox.contains(p); });
    if (!exactBox)
        failures << QStringLiteral("Washington D.C. does not fill exactly its box");
    claim(districtPixels, 1000 + WashingtonDC, QStringLiteral("Washington D.C."));

    int unreachable = 0;
    // Land pixels off the outlines that no fill, the District's included, has claimed.
    for (int i = 0; i < MapWidth * MapHeight; ++i) {
        if (raster.Id[static_cast<std::size_t>(i)] != 0 && !raster.Outline[static_cast<std::size_t>(i)] &&
            owner[static_cast<std::size_t>(i)] == -1)
            ++unreachable;
    }
    if (unreachable > 0)
        failures << QStringLiteral("%1 px of land belong to no seed's area").arg(unreachable);
    return check;
}

QImage PreviewMap(const QImage& picture)
{
    QImage filled = picture.convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < StateCount; ++i) {
        // Golden-angle hues, alternating lightness, so neighbours rarely look alike.
        const int hue = (i * 137) % 360;
        // E.g. state 3 gets hue 411 mod 360 = 51, saturation 150 as 3 is odd, and value 180 as it
        // is a multiple of three.
        StateColorFill(filled, i, QColor::fromHsv(hue, i % 2 ? 150 : 230, i % 3 ? 235 : 180).rgb());
    }
    // Nearest-neighbour scaling keeps every pixel a sharp 4x4 block.
    return filled.scaled(filled.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
