#include "MapWarp.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the weights of all controls are this small, the map stays put.
constexpr double StillWeight = 0.02;

// Spacing of the controls along a long straight side, such as the 49th
// parallel, so that the whole side moves and not only one corner of it.
constexpr double ControlSpacing = 2.5;
// How close to the extreme a point must be to count as lying on that side.
constexpr double SideTolerance = 0.75;

double Along(const QPointF& p, int side)
{
    return side < 2 ? p.x() : p.y();
}

// The points that make up a region's leftmost (0), rightmost (1), topmost (2)
// or bottommost (3) side.
QList<QPointF> SidePoints(const MapRegion& region, int side)
{
    const double sign = side % 2 == 0 ? -1 : 1;
    double extreme = -1e18;
    for (const QPolygonF& ring : region.Rings) {
        for (const QPointF& p : ring)
            extreme = std::max(extreme, sign * Along(p, side));
    }
    QList<QPointF> points;
    for (const QPolygonF& ring : region.Rings) {
        for (const QPointF& p : ring) {
            if (sign * Along(p, side) < extreme - SideTolerance)
                continue;
            const bool crowded = std::any_of(points.begin(), points.end(), [&](const QPointF& q) {
                return std::hypot(p.x() - q.x(), p.y() - q.y()) < ControlSpacing;
            });
            if (!crowded)
                points.append(p);
        }
    }
    return points;
}

} // namespace

MapWarp::MapWarp(const QList<MapRegion>& fitted, double reach) : m_Reach(reach)
{
    for (const MapRegion& region : fitted) {
        const QRectF box = BoundingBox(region);
        const QRectF target = TargetBox(region);
        const double shifts[] = {target.left() - box.left(), target.right() - box.right(), target.top() - box.top(),
                                 target.bottom() - box.bottom()};
        for (int side = 0; side < 4; ++side) {
            for (const QPointF& p : SidePoints(region, side))
                Controls.append({p, side < 2, shifts[side], static_cast<int>(Sides.size())});
            Sides.append(shifts[side]);
        }
    }
}

QPointF MapWarp::Apply(const QPointF& p) const
{
    double sx = 0, wx = StillWeight, sy = 0, wy = StillWeight;
    const double scale = 1.0 / (2 * m_Reach * m_Reach);
    for (const WarpControl& c : Controls) {
        const QPointF d = p - c.At;
        const double squared = d.x() * d.x() + d.y() * d.y();
        if (squared > 16 * m_Reach * m_Reach)
            continue;
        const double w = std::exp(-squared * scale);
        if (c.Horizontal) {
            sx += w * c.Shift;
            wx += w;
        } else {
            sy += w * c.Shift;
            wy += w;
        }
    }
    return p + QPointF(sx / wx, sy / wy);
}

QList<MapRegion> MapWarp::Applied(const QList<MapRegion>& fitted) const
{
    QList<MapRegion> warped = fitted;
    for (MapRegion& region : warped) {
        for (QPolygonF& ring : region.Rings) {
            for (QPointF& p : ring)
                p = Apply(p);
        }
    }
    return warped;
}

double MapWarp::LargestShift() const
{
    double largest = 0;
    for (const WarpControl& c : Controls)
        largest = std::max(largest, std::abs(c.Shift));
    return largest;
}
