/*
 * Turns decoded boundary features into the seed table's regions and places them in pixel space.
 * BuildRegions sorts each state's polygons into its seeds by position and throws unless the region
 * count matches the seed table. FitToInsets then Mercator-projects each inset's rings in place and
 * applies one least-squares linear map per axis, so it runs once, after BuildRegions.
 */
#include "MapLayout.h"

#include "model/StateFixedData.h"
#include "model/modStateColorFill.h"

#include <QHash>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr int AlaskaIndex = 1;
constexpr int HawaiiIndex = 10;
constexpr int MarylandIndex = 19;
constexpr int MichiganIndex = 21;

// Alaska's border with Canada north of the panhandle.
constexpr double AlaskaPanhandleMeridian = -141.0;
// North of the Straits of Mackinac lies the Upper Peninsula.
constexpr double MichiganUpperPeninsulaLatitude = 45.75;
// West of Kauai: Niihau and the north-western islands, too small to show.
constexpr double HawaiiWesternLimit = -159.9;
// Alaska is drawn to the Bering Strait and the end of the Alaska Peninsula:
// the Aleutians and the Bering Sea islands would be specks at this scale and
// would shrink the mainland in its inset.
constexpr double AlaskaWesternLimit = -168.5;
// Polygons west of the panhandle meridian whose centre lies south of this latitude are dropped.
constexpr double AlaskaSouthernLimit = 54.5;

// Rough centres of Hawaii's island groups, in the seed table's order.
const QPointF HawaiiGroupCentres[] = {{-155.5, 19.6}, {-156.6, 20.85}, {-158.0, 21.45}, {-159.5, 22.05}};

// Maps each table name to its index; the District's name points at Maryland's index, so its land
// joins Maryland's regions and it gets no region of its own.
QHash<QString, int> StateIndexesByName()
{
    QHash<QString, int> indexes;
    for (int i = 0; i < StateCount; ++i)
        indexes.insert(QString::fromLatin1(StateFixedTable[static_cast<std::size_t>(i)].name), i);
    indexes.insert(QStringLiteral("District of Columbia"), MarylandIndex);
    return indexes;
}

QPolygonF ToPolygon(const GeoRing& ring)
{
    return QPolygonF(QList<QPointF>(ring.begin(), ring.end()));
}

// Keeps the part of a ring on one side of a meridian (Sutherland-Hodgman
// against one line; a concave ring may keep zero-width seams, which fill
// nothing).
QPolygonF ClipAtMeridian(const QPolygonF& ring, double meridian, bool keepWest)
{
    const auto inside = [&](const QPointF& p) { return keepWest ? p.x() <= meridian : p.x() >= meridian; };
    QPolygonF out;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF& current = ring[i];
        const QPointF& previous = ring[(i + ring.size() - 1) % ring.size()];
        // Where the edge crosses the meridian the crossing point is added; t is the fraction of
        // the way from previous to current, e.g. x going from -142 to -140 gives t = 0.5.
        if (inside(current) != inside(previous)) {
            const double t = (meridian - previous.x()) / (current.x() - previous.x());
            out.append(QPointF(meridian, previous.y() + t * (current.y() - previous.y())));
        }
        if (inside(current))
            out.append(current);
    }
    return out;
}

// Bounding-box centre of the polygon's first ring, the only ring used to sort a polygon.
QPointF Centre(const GeoPolygon& polygon)
{
    return ToPolygon(polygon.first()).boundingRect().center();
}

// Nearest group centre by straight distance in degrees; a tie keeps the earlier group.
int HawaiiGroup(const QPointF& centre)
{
    int best = 0;
    double bestDistance = 1e9;
    for (int i = 0; i < 4; ++i) {
        const QPointF d = centre - HawaiiGroupCentres[i];
        const double distance = std::hypot(d.x(), d.y());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Returns the existing region for this state and seed, or appends one with its inset chosen from
// the state.
MapRegion& RegionFor(QList<MapRegion>& regions, int state, int seed)
{
    for (MapRegion& region : regions) {
        if (region.State == state && region.Seed == seed)
            return region;
    }
    MapRegion region;
    region.State = state;
    region.Seed = seed;
    region.Inset = state == AlaskaIndex ? MapInset::Alaska : state == HawaiiIndex ? MapInset::Hawaii : MapInset::Main;
    regions.append(region);
    return regions.last();
}

double MercatorY(double latitude)
{
    // Negated so that northern latitudes get smaller y, as image rows grow downwards; e.g.
    // latitude 0 gives 0 and 45 gives about -50.5.
    const double phi = latitude * std::numbers::pi / 180.0;
    return -std::log(std::tan(std::numbers::pi / 4 + phi / 2)) * 180.0 / std::numbers::pi;
}

// Least squares of t = a * p + b over pairs of (projected, target) values.
std::pair<double, double> FitLine(const QList<std::pair<double, double>>& pairs)
{
    double sp = 0, st = 0, spp = 0, spt = 0;
    for (const auto& [p, t] : pairs) {
        sp += p;
        st += t;
        spp += p * p;
        spt += p * t;
    }
    const double n = static_cast<double>(pairs.size());
    // Normal equations; e.g. pairs (0, 10) and (2, 14) give a = (2*28 - 2*24) / (2*4 - 4) = 2 and
    // b = (24 - 2*2) / 2 = 10.
    const double a = (n * spt - sp * st) / (n * spp - sp * sp);
    return {a, (st - a * sp) / n};
}

} // namespace

QRectF TargetBox(const MapRegion& region)
{
    const MapRegionExtent& e =
        StateFillSeeds[static_cast<std::size_t>(region.State)].Seeds[static_cast<std::size_t>(region.Seed)].Extent;
    // Extents hold inclusive pixel indices; adding one turns them into edges, so Left 10 and Right
    // 19 give a box 10 wide.
    return QRectF(QPointF(e.Left, e.Top), QPointF(e.Right + 1, e.Bottom + 1));
}

QRectF BoundingBox(const MapRegion& region)
{
    QRectF box;
    for (const QPolygonF& ring : region.Rings)
        box = box.isNull() ? ring.boundingRect() : box.united(ring.boundingRect());
    return box;
}

double AreaInPixels(const MapRegion& region)
{
    double area = 0; // even-odd: holes lie inside outer rings, so subtracting is right
    for (const QPolygonF& ring : region.Rings) {
        double twice = 0;
        // Shoelace sum over the closed ring, the last vertex pairing with the first; half its
        // absolute value is the ring's area.
        for (qsizetype i = 0; i < ring.size(); ++i) {
            const QPointF& a = ring[i];
            const QPointF& b = ring[(i + 1) % ring.size()];
            twice += a.x() * b.y() - b.x() * a.y();
        }
        area += std::abs(twice) / 2;
    }
    return area;
}

QList<MapRegion> BuildRegions(const QList<GeoFeature>& features)
{
    const QHash<QString, int> indexes = StateIndexesByName();
    QList<MapRegion> regions;
    for (const GeoFeature& feature : features) {
        const auto found = indexes.constFind(feature.Name);
        if (found == indexes.constEnd())
            continue; // a territory
        const int state = *found;
        for (const GeoPolygon& polygon : feature.Polygons) {
            const QPointF centre = Centre(polygon);
            // Far-western and south-western Alaska polygons are dropped; each kept ring is cut at
            // the panhandle meridian into seed 0 (west) and seed 1 (east), a piece kept only with
            // at least three points.
            if (state == AlaskaIndex) {
                if (centre.x() < AlaskaWesternLimit ||
                    (centre.x() < AlaskaPanhandleMeridian && centre.y() < AlaskaSouthernLimit))
                    continue;
                for (const GeoRing& ring : polygon) {
                    const QPolygonF west = ClipAtMeridian(ToPolygon(ring), AlaskaPanhandleMeridian, true);
                    const QPolygonF east = ClipAtMeridian(ToPolygon(ring), AlaskaPanhandleMeridian, false);
                    if (west.size() >= 3)
                        RegionFor(regions, state, 0).Rings.append(west);
                    if (east.size() >= 3)
                        RegionFor(regions, state, 1).Rings.append(east);
                }
                continue;
            }
            // Other states put every polygon in seed 0; Michigan uses seed 1 north of its
            // latitude, Hawaii the nearest island group.
            int seed = 0;
            if (state == MichiganIndex) {
                seed = centre.y() > MichiganUpperPeninsulaLatitude ? 1 : 0;
            } else if (state == HawaiiIndex) {
                if (centre.x() < HawaiiWesternLimit)
                    continue;
                seed = HawaiiGroup(centre);
            }
            MapRegion& region = RegionFor(regions, state, seed);
            for (const GeoRing& ring : polygon)
                region.Rings.append(ToPolygon(ring));
        }
    }
    // Counts the seeds that need a region, leaving out the District; a state with too few or too
    // many pieces changes the count.
    int expected = 0;
    for (int i = 0; i < StateCount; ++i)
        expected += i == WashingtonDC ? 0 : StateFillSeeds[static_cast<std::size_t>(i)].Count;
    if (regions.size() != expected)
        throw std::runtime_error("the boundary file lacks some states");
    return regions;
}

void FitToInsets(QList<MapRegion>& regions)
{
    for (const MapInset inset : {MapInset::Main, MapInset::Alaska, MapInset::Hawaii}) {
        QList<std::pair<double, double>> xs;
        QList<std::pair<double, double>> ys;
        for (MapRegion& region : regions) {
            if (region.Inset != inset)
                continue;
            // Each region lies in one inset, so its y values are projected exactly once.
            for (QPolygonF& ring : region.Rings) {
                for (QPointF& p : ring)
                    p.setY(MercatorY(p.y()));
            }
            const QRectF box = BoundingBox(region);
            const QRectF target = TargetBox(region);
            // Each region adds two x and two y pairs, so every region's box sides weigh equally in
            // its inset's fit.
            xs.append({box.left(), target.left()});
            xs.append({box.right(), target.right()});
            ys.append({box.top(), target.top()});
            ys.append({box.bottom(), target.bottom()});
        }
        const auto [ax, bx] = FitLine(xs);
        const auto [ay, by] = FitLine(ys);
        for (MapRegion& region : regions) {
            if (region.Inset != inset)
                continue;
            for (QPolygonF& ring : region.Rings) {
                for (QPointF& p : ring)
                    p = QPointF(ax * p.x() + bx, ay * p.y() + by);
            }
        }
    }
}
