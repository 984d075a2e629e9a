// Draws the game's map of the states from the US Census Bureau's cartographic
// boundaries (us-atlas, states-10m.json); see README.md.

#include "IdRaster.h"
#include "MapLayout.h"
#include "MapPicture.h"
#include "MapWarp.h"
#include "TopoJson.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMap>
#include <QTextStream>
#include <cmath>
#include <exception>

namespace {

// How far (in pixels) a control's pull reaches.
constexpr double WarpReach = 3.0;
constexpr int WarpRounds = 60;
// Share of a side's remaining miss added to its controls each round.
constexpr double WarpGain = 0.5;
constexpr double LargestWarp = 8.0;

struct Drawing {
    QList<MapRegion> Regions;
    IdRaster Raster;
    QStringList Fixes;
    QImage Map;
    MapCheck Check;
};

Drawing Draw(const QList<MapRegion>& fitted, const MapWarp& warp)
{
    Drawing drawing;
    drawing.Regions = warp.Applied(fitted);
    drawing.Raster = RasteriseRegions(drawing.Regions);
    RepairRegions(drawing.Raster, drawing.Regions, drawing.Fixes);
    drawing.Map = ComposeMap(drawing.Raster);
    drawing.Check = CheckMap(drawing.Map, drawing.Raster, drawing.Regions);
    return drawing;
}

// Where the regions land before any repair: what the warp steers by.
QList<QRect> Landing(const QList<MapRegion>& warped)
{
    IdRaster raster = RasteriseRegions(warped);
    DrawOutlines(raster, warped);
    return LargestAreas(raster, warped);
}

// How far each region's four sides (left, right, top, bottom) lie from their
// extents; zero for a region that did not land.
QList<double> Misses(const QList<MapRegion>& regions, const QList<QRect>& areas)
{
    QList<double> misses;
    for (qsizetype r = 0; r < regions.size(); ++r) {
        const QRectF target = TargetBox(regions[r]);
        const QRect& a = areas[r];
        if (a.isNull()) {
            misses << 0 << 0 << 0 << 0;
            continue;
        }
        misses << target.left() - a.left() << target.right() - (a.right() + 1) << target.top() - a.top()
               << target.bottom() - (a.bottom() + 1);
    }
    return misses;
}

// Lower is better: the finished picture's misses, a side more than a pixel off
// counting extra, and any failure of the check outweighing them all.
double Score(const Drawing& drawing)
{
    double score = 1000.0 * drawing.Check.Failures.size();
    for (const double m : Misses(drawing.Regions, drawing.Check.Areas))
        score += std::abs(m) + (std::abs(m) > 1 ? 4 : 0);
    return score;
}

// Pulls the sides onto their extents a little more each round and keeps the
// round whose finished picture scores best.
MapWarp FitWarp(const QList<MapRegion>& fitted)
{
    MapWarp warp(fitted, WarpReach);
    MapWarp best = warp;
    double bestScore = 1e18;
    for (int round = 0; round < WarpRounds; ++round) {
        const QList<MapRegion> warped = warp.Applied(fitted);
        const double score = Score(Draw(fitted, warp));
        if (score < bestScore) {
            bestScore = score;
            best = warp;
        }
        const QList<double> misses = Misses(warped, Landing(warped));
        for (WarpControl& control : warp.Controls)
            control.Shift = std::clamp(control.Shift + WarpGain * misses[control.Side], -LargestWarp, LargestWarp);
    }
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the map of the states for QOR."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("states-10m.json"), QStringLiteral("us-atlas 3 state boundaries"));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("The map picture to write."), QStringLiteral("png"),
                                          QStringLiteral(QOR_SOURCE_DIR "/assets/map/statemap.png"));
    const QCommandLineOption previewOption(QStringLiteral("preview"),
                                           QStringLiteral("Also write the map 4x enlarged with every state filled."),
                                           QStringLiteral("png"));
    parser.addOption(outputOption);
    parser.addOption(previewOption);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    QTextStream out(stdout);
    try {
        QList<MapRegion> fitted =
            BuildRegions(ReadTopoJsonFeatures(parser.positionalArguments().first(), QStringLiteral("states")));
        FitToInsets(fitted);
        const MapWarp warp = FitWarp(fitted);
        out << QStringLiteral("Warp: largest pull %1 px\n").arg(warp.LargestShift(), 0, 'f', 1);

        const Drawing drawing = Draw(fitted, warp);
        QMap<QString, int> fixCounts;
        for (const QString& fix : drawing.Fixes)
            ++fixCounts[fix];
        for (auto it = fixCounts.constBegin(); it != fixCounts.constEnd(); ++it) {
            const QString times = it.value() > 1 ? QStringLiteral(" (%1 times)").arg(it.value()) : QString();
            out << QStringLiteral("Fixed: %1%2\n").arg(it.key(), times);
        }
        for (const QString& note : drawing.Check.Notes)
            out << QStringLiteral("Region %1\n").arg(note);
        for (const QString& failure : drawing.Check.Failures)
            out << QStringLiteral("FAILS: %1\n").arg(failure);

        const QString output = parser.value(outputOption);
        if (!drawing.Map.save(output, "PNG")) {
            out << QStringLiteral("cannot write %1\n").arg(output);
            return 1;
        }
        out << QStringLiteral("Wrote %1\n").arg(output);
        if (parser.isSet(previewOption)) {
            const QString preview = parser.value(previewOption);
            if (!PreviewMap(drawing.Map).save(preview, "PNG")) {
                out << QStringLiteral("cannot write %1\n").arg(preview);
                return 1;
            }
            out << QStringLiteral("Wrote %1\n").arg(preview);
        }
        return drawing.Check.Failures.isEmpty() ? 0 : 1;
    } catch (const std::exception& e) {
        out << "mapgen: " << e.what() << '\n';
        return 1;
    }
}
