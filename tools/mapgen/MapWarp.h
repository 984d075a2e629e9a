#pragma once

#include "MapLayout.h"

// A smooth displacement of the fitted map that pulls each region's sides onto
// the seed table's extents. Controls sit along each region's extreme sides
// (leftmost, rightmost, topmost, bottommost) and ask for a shift along one
// axis; between controls the shifts blend with Gaussian weights, so shared
// borders move together and the map bends rather than tears.
struct WarpControl {
    QPointF At;
    bool Horizontal = true;
    double Shift = 0;
    int Side = 0; // index into MapWarp::Sides
};

class MapWarp {
public:
    // Controls for the four sides of every region, in the order left, right,
    // top, bottom, each starting at the shift that would put its side on its
    // extent.
    MapWarp(const QList<MapRegion>& fitted, double reach);

    QPointF Apply(const QPointF& p) const;
    QList<MapRegion> Applied(const QList<MapRegion>& fitted) const;
    double LargestShift() const;

    QList<WarpControl> Controls;
    // One entry per region side (4 per region): the side's initial miss.
    QList<double> Sides;

private:
    double m_Reach;
};
