/*
 * Reads a TopoJSON file into named features of polygons in degrees. ReadTopoJsonFeatures parses
 * the document and decodes the shared arc table once with DecodeArcs. Then, for each Polygon or
 * MultiPolygon geometry of the named object, it stitches each ring from arc indexes; other
 * geometry types are skipped. Every error throws std::runtime_error through Fail.
 */
#include "TopoJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// Arcs are delta-encoded integer positions; the transform maps them to degrees.
QList<GeoRing> DecodeArcs(const QJsonObject& topology)
{
    const QJsonObject transform = topology.value("transform").toObject();
    const QJsonArray scale = transform.value("scale").toArray();
    const QJsonArray translate = transform.value("translate").toArray();
    if (scale.size() != 2 || translate.size() != 2)
        Fail("the topology has no quantisation transform");

    QList<GeoRing> arcs;
    for (const QJsonValue& arcValue : topology.value("arcs").toArray()) {
        GeoRing arc;
        double x = 0;
        double y = 0;
        for (const QJsonValue& positionValue : arcValue.toArray()) {
            const QJsonArray position = positionValue.toArray();
            // Positions are running sums of deltas, e.g. deltas (5, 2) then (3, -1) give (5, 2)
            // and (8, 1) before the transform.
            x += position.at(0).toDouble();
            y += position.at(1).toDouble();
            double lon = x * scale.at(0).toDouble() + translate.at(0).toDouble();
            const double lat = y * scale.at(1).toDouble() + translate.at(1).toDouble();
            // Positive longitudes move west by 360 so land across the 180th meridian stays beside
            // the rest in one continuous range, e.g. 179.5 becomes -180.5.
            if (lon > 0)
                lon -= 360;
            arc.append(QPointF(lon, lat));
        }
        arcs.append(arc);
    }
    return arcs;
}

// A negative index ~i means arc i walked backwards; consecutive arcs share
// their joint point, which is kept once.
GeoRing StitchRing(const QJsonArray& arcIndexes, const QList<GeoRing>& arcs)
{
    GeoRing ring;
    for (const QJsonValue& indexValue : arcIndexes) {
        const int index = indexValue.toInt();
        // Negative values use ~index: -1 is arc 0 reversed, -2 is arc 1 reversed.
        const int arcIndex = index >= 0 ? index : ~index;
        if (arcIndex >= arcs.size())
            Fail(QStringLiteral("arc index %1 out of range").arg(index));
        // A copy, so reversing and trimming leave the arc table unchanged.
        GeoRing arc = arcs.at(arcIndex);
        if (index < 0)
            std::reverse(arc.begin(), arc.end());
        if (!ring.isEmpty() && !arc.isEmpty())
            arc.removeFirst();
        ring.append(arc);
    }
    return ring;
}

GeoPolygon DecodePolygon(const QJsonArray& rings, const QList<GeoRing>& arcs)
{
    GeoPolygon polygon;
    for (const QJsonValue& ring : rings)
        polygon.append(StitchRing(ring.toArray(), arcs));
    return polygon;
}

} // namespace

QList<GeoFeature> ReadTopoJsonFeatures(const QString& path, const QString& objectName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse failure leaves the document null, with error holding the reason.
    if (document.isNull())
        Fail(QStringLiteral("%1 is not JSON: %2").arg(path, error.errorString()));

    const QJsonObject topology = document.object();
    const QList<GeoRing> arcs = DecodeArcs(topology);
    // A missing object yields an empty QJsonObject, which the check below catches.
    const QJsonObject collection = topology.value("objects").toObject().value(objectName).toObject();
    if (collection.isEmpty())
        Fail(QStringLiteral("%1 has no object \"%2\"").arg(path, objectName));

    QList<GeoFeature> features;
    for (const QJsonValue& geometryValue : collection.value("geometries").toArray()) {
        const QJsonObject geometry = geometryValue.toObject();
        GeoFeature feature;
        feature.Name = geometry.value("properties").toObject().value("name").toString();
        const QString type = geometry.value("type").toString();
        const QJsonArray parts = geometry.value("arcs").toArray();
        // For a Polygon the arcs array is its list of rings; for a MultiPolygon it is a list of
        // such lists, one per polygon.
        if (type == QLatin1String("Polygon")) {
            feature.Polygons.append(DecodePolygon(parts, arcs));
        } else if (type == QLatin1String("MultiPolygon")) {
            for (const QJsonValue& polygon : parts)
                feature.Polygons.append(DecodePolygon(polygon.toArray(), arcs));
        } else {
            continue; // points or lines carry no area
        }
        features.append(feature);
    }
    return features;
}
