#pragma once

#include "TopoJson.h"

#include <QPolygonF>
#include <QRectF>
#include <QStringList>

// The three parts of the picture, each fitted on its own.
enum class MapInset { Main, Alaska, Hawaii };

// The land filled from one seed of the seed table: one state, or one separate
// part of Alaska, Hawaii or Michigan.
struct MapRegion {
    int State = 0;
    int Seed = 0;
    MapInset Inset = MapInset::Main;
    QList<QPolygonF> Rings; // degrees as read, map pixels once fitted; filled even-odd
};

// Sorts the land of the 50 states and D.C. into the seed table's regions:
// D.C. joins Maryland (its own region is the box in the corner), Alaska is cut
// at 141 degrees west into mainland and panhandle, Michigan into its two
// peninsulas, Hawaii into its four island groups. Territories and the far
// north-western Hawaiian islands are left out.
QList<MapRegion> BuildRegions(const QList<GeoFeature>& features);

// Projects each inset (a Mercator projection) and scales it, with separate
// horizontal and vertical factors, so that its regions' bounding boxes best
// match the seed table's extents (least squares).
void FitToInsets(QList<MapRegion>& regions);

// The seed table's extent of a region as a box of pixel edges.
QRectF TargetBox(const MapRegion& region);
QRectF BoundingBox(const MapRegion& region);
double AreaInPixels(const MapRegion& region);
