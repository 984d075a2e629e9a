#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// A polygon as rings of (longitude, latitude): the outer ring first, then holes.
using GeoRing = QList<QPointF>;
using GeoPolygon = QList<GeoRing>;

struct GeoFeature {
    QString Name;
    QList<GeoPolygon> Polygons;
};

// Reads the named geometry collection of a TopoJSON topology (quantised, with
// a transform). Longitudes east of 180 degrees west wrap to below -180, so the
// western Aleutians stay beside the rest of Alaska. Throws std::runtime_error
// on a file it cannot read.
QList<GeoFeature> ReadTopoJsonFeatures(const QString& path, const QString& objectName);
