/*
 * Turns region polygons into a map-sized grid of region ids, then repairs it so each region is one
 * four-connected area that holds its seed pixel. RasteriseRegions paints every region in its own
 * id colour on an oversampled canvas, and each map pixel takes the weighted majority of its
 * samples; 0 is sea and region r has id r+1. RepairRegions repeats seed claiming, joining or
 * dropping stray pieces, drawing outlines and giving away slivers until a round changes nothing,
 * and logs each change in `fixes`. Ranks by area decide which side of a border becomes outline,
 * and LargestAreas boxes what remains paintable.
 */
#include "IdRaster.h"

#include "model/StateFixedData.h"
#include "model/modStateColorFill.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <deque>
#include <map>
#include <numeric>

namespace {

// Each map pixel is decided by an Oversampling × Oversampling block of canvas samples, so a pixel
// that several regions partly cover goes by how much of it each one holds.
constexpr int Oversampling = 8;
// Samples of regions smaller than this many pixels weigh more in the vote.
constexpr double SmallRegionArea = 60;
// How far apart two pieces of one region may lie and still be joined.
constexpr int LongestBridge = 2;

// Only orthogonal steps are used: all connectivity here is four-connected, so two pixels that
// touch only at a corner belong to separate areas.
const QPoint Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The seed is looked up by the region's state and seed number, and its point is used directly as a
// raster position in map pixels.
QPoint SeedOf(const MapRegion& region)
{
    const StateFillSeed& seed =
        StateFillSeeds[static_cast<std::size_t>(region.State)].Seeds[static_cast<std::size_t>(region.Seed)];
    return {seed.X, seed.Y};
}

// Smaller regions rank higher; where two regions meet, the lower-ranked pixel
// becomes outline, so a tiny state keeps all of its pixels. No state ranks
// lowest, so coasts are drawn on the sea.
std::vector<double> Ranks(const QList<MapRegion>& regions)
{
    // Index 0 is the sea, ranked far below any region. Region r sits at r+1 with minus its area,
    // so a region of 10 px ranks -10, above one of 100 px at -100.
    std::vector<double> ranks(static_cast<std::size_t>(regions.size()) + 1, -1e18);
    for (qsizetype r = 0; r < regions.size(); ++r)
        ranks[static_cast<std::size_t>(r) + 1] = -AreaInPixels(regions[r]);
    return ranks;
}

// Calls visit(n) for the index n of each of the four orthogonal neighbours
// of pixel i that lie on the picture.
template <typename Visit> void ForEachNeighbour(const IdRaster& raster, int i, Visit visit)
{
    // The index splits into column and row by the width; for example, width 100 and i 250 give x
    // 50 and y 2.
    const int x = i % raster.Width;
    const int y = i / raster.Width;
    for (const QPoint& d : Neighbours) {
        const int nx = x + d.x();
        const int ny = y + d.y();
        if (nx >= 0 && ny >= 0 && nx < raster.Width && ny < raster.Height)
            visit(raster.Index(nx, ny));
    }
}

void DrawOutlinesByRank(IdRaster& raster, const std::vector<double>& ranks)
{
    // A pixel becomes outline when some neighbour has a different id that outranks its own. Of two
    // touching regions only the larger one's edge turns to outline, and any sea pixel beside a
    // region does. Every pixel is rewritten, so earlier marks are cleared.
    for (int i = 0; i < static_cast<int>(raster.Id.size()); ++i) {
        const int id = raster.Id[i];
        bool outline = false;
        ForEachNeighbour(raster, i,
                         [&](int n) { outline = outline || (raster.Id[n] != id && ranks[raster.Id[n]] > ranks[id]); });
        raster.Outline[i] = outline ? 1 : 0;
    }
}

// Four-connected areas of equal non-zero id (outline pixels left out when
// asked); -1 elsewhere.
std::vector<int> LabelAreas(const IdRaster& raster, bool skipOutline, int& count)
{
    // Labels count up from 0 in the order areas are first met while scanning the raster, and
    // `count` ends as their number.
    std::vector<int> labels(raster.Id.size(), -1);
    count = 0;
    // Sea never opens an area. With skipOutline set, an outline pixel neither starts nor carries
    // an area, so outlines split a region into pieces.
    const auto open = [&](int i) { return raster.Id[i] != 0 && !(skipOutline && raster.Outline[i]); };
    for (int start = 0; start < static_cast<int>(raster.Id.size()); ++start) {
        if (labels[start] != -1 || !open(start))
            continue;
        // The fill is depth-first with an explicit stack instead of recursion, so the fill's depth
        // does not grow with the area's size.
        std::vector<int> stack{start};
        labels[start] = count;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ForEachNeighbour(raster, i, [&](int n) {
                if (labels[n] == -1 && open(n) && raster.Id[n] == raster.Id[start]) {
                    labels[n] = count;
                    stack.push_back(n);
                }
            });
        }
        ++count;
    }
    return labels;
}

int MostCommonNeighbour(const IdRaster& raster, const std::vector<int>& pixels, int exclude)
{
    // A neighbouring pixel is counted once for every area pixel it touches, so a long shared
    // border weighs more than a corner contact. Pixels of the area's own id are not counted.
    std::map<int, int> counts;
    for (const int i : pixels) {
        ForEachNeighbour(raster, i, [&](int n) {
            if (raster.Id[n] != exclude)
                ++counts[raster.Id[n]];
        });
    }
    // std::map visits ids in ascending order and only a strictly higher count replaces the best,
    // so ties go to the lowest id. With no neighbour of another id, the result is 0, the sea.
    int best = 0;
    int bestCount = 0;
    for (const auto& [id, n] : counts) {
        if (n > bestCount) {
            best = id;
            bestCount = n;
        }
    }
    return best;
}

// The shortest four-connected run of passable pixels leading from `starts`
// to a pixel labelled `target`, neither end included; empty when there is
// none of at most `longest` pixels.
template <typename Passable>
std::vector<int> ShortestRun(const IdRaster& raster, const std::vector<int>& starts, const std::vector<int>& labels,
                             int target, int longest, Passable passable)
{
    constexpr int Unseen = -2;
    constexpr int Start = -1;
    // The search is breadth-first from all starts at once. parent records the step back towards a
    // start, and depth counts run pixels so far, with starts at 0.
    std::vector<int> parent(raster.Id.size(), Unseen);
    std::vector<int> depth(raster.Id.size(), 0);
    std::deque<int> queue;
    for (const int i : starts) {
        parent[i] = Start;
        queue.push_back(i);
    }
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        bool reached = false;
        ForEachNeighbour(raster, i, [&](int n) {
            // The target test comes before the depth limit, so a pixel at depth `longest` can
            // still finish the run; with longest 2, a run has at most 2 pixels.
            if (reached || parent[n] != Unseen)
                return;
            if (labels[n] == target) {
                reached = true;
            } else if (depth[i] < longest && passable(n)) {
                parent[n] = i;
                depth[n] = depth[i] + 1;
                queue.push_back(n);
            }
        });
        // The first pixel found beside the target ends the search, and breadth-first order makes
        // its run a shortest one. The walk back stops before reaching the start pixel.
        if (reached) {
            std::vector<int> run;
            for (int p = i; parent[p] != Start; p = parent[p])
                run.push_back(p);
            return run;
        }
    }
    return {};
}

// A run of empty pixels, at most LongestBridge long, joining `piece` to the
// area labelled `target`; empty when there is none, or when a higher-ranked
// neighbour would turn the run into outline at once.
std::vector<int> Bridge(const IdRaster& raster, const std::vector<int>& piece, const std::vector<int>& labels,
                        int target, const std::vector<double>& ranks, const std::vector<char>& givenAway)
{
    // All pixels of a piece share one id, so its first pixel gives that id.
    const int id = raster.Id[piece.front()];
    // Only sea pixels not given away can carry a bridge, so a bridge never cuts through another
    // region and never rebuilds a sliver already handed out.
    const std::vector<int> run = ShortestRun(raster, piece, labels, target, LongestBridge,
                                             [&](int n) { return raster.Id[n] == 0 && !givenAway[n]; });
    // DrawOutlinesByRank would turn a run pixel beside a higher-ranked region into outline,
    // splitting the region again, so such a bridge is refused.
    const auto overruled = [&](int i) {
        bool higher = false;
        ForEachNeighbour(raster, i, [&](int n) {
            higher = higher || (raster.Id[n] != 0 && raster.Id[n] != id && ranks[raster.Id[n]] > ranks[id]);
        });
        return higher;
    };
    return std::any_of(run.begin(), run.end(), overruled) ? std::vector<int>{} : run;
}

QString NameOfId(const QList<MapRegion>& regions, int id)
{
    // Ids start at 1 for regions[0], so id − 1 finds the region.
    return id == 0 ? QStringLiteral("the sea") : RegionName(regions[id - 1]);
}

// The label of the largest area of each id; -1 where an id has none.
std::vector<int> LargestAreaLabels(const IdRaster& raster, const std::vector<int>& labels, int count, int ids)
{
    // One pass gives each area's size and id. The next loop keeps, for each id, the label with the
    // most pixels, and the first one met wins a tie.
    std::vector<int> sizes(static_cast<std::size_t>(count), 0);
    std::vector<int> idOfLabel(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (labels[i] >= 0) {
            ++sizes[static_cast<std::size_t>(labels[i])];
            idOfLabel[static_cast<std::size_t>(labels[i])] = raster.Id[i];
        }
    }
    // Slot 0, the sea, stays -1, since LabelAreas never labels sea.
    std::vector<int> largest(static_cast<std::size_t>(ids) + 1, -1);
    for (int label = 0; label < count; ++label) {
        int& best = largest[static_cast<std::size_t>(idOfLabel[static_cast<std::size_t>(label)])];
        if (best == -1 || sizes[static_cast<std::size_t>(label)] > sizes[static_cast<std::size_t>(best)])
            best = label;
    }
    return largest;
}

// A seed off its region is joined to the region's largest piece by the
// shortest strip of pixels; a seed beside a higher-ranked region would become
// outline, so that neighbour pixel joins the seed's region.
bool ClaimSeeds(IdRaster& raster, const QList<MapRegion>& regions, const std::vector<double>& ranks, QStringList& fixes)
{
    // A strip may pass through pixels of any id, up to 4 of them between the seed and the largest
    // piece.
    constexpr int LongestStrip = 4;
    bool changed = false;
    for (qsizetype r = 0; r < regions.size(); ++r) {
        const int id = static_cast<int>(r) + 1;
        const QPoint seed = SeedOf(regions[r]);
        const int seedIndex = raster.Index(seed.x(), seed.y());
        // The raster is relabelled for each such seed, since a claim made for an earlier region
        // may have changed it.
        if (raster.Id[seedIndex] != id) {
            int count = 0;
            const std::vector<int> labels = LabelAreas(raster, false, count);
            const int largest = LargestAreaLabels(raster, labels, count, static_cast<int>(regions.size()))[id];
            const std::vector<int> strip =
                ShortestRun(raster, {seedIndex}, labels, largest, LongestStrip, [](int) { return true; });
            // The count adds the seed pixel to the strip. A seed right beside the piece reports 1
            // px; a seed with one pixel between it and the piece reports 2 px.
            fixes << QStringLiteral("%1: its seed fell on %2; a strip of %3 px joins it to %1")
                         .arg(RegionName(regions[r]), NameOfId(regions, raster.Id[seedIndex]))
                         .arg(strip.size() + 1);
            raster.Id[seedIndex] = id;
            for (const int i : strip)
                raster.Id[i] = id;
            changed = true;
        }
        // A neighbour from a smaller region outranks this one and would make the seed outline, so
        // taking that pixel over keeps the seed paintable. The sea ranks lowest, so sea pixels are
        // never taken here.
        for (const QPoint& d : Neighbours) {
            int& n = raster.Id[raster.Index(seed.x() + d.x(), seed.y() + d.y())];
            if (n != id && ranks[n] > ranks[id]) {
                fixes << QStringLiteral("%1: a pixel of %2 beside its seed joins %1")
                             .arg(RegionName(regions[r]), NameOfId(regions, n));
                n = id;
                changed = true;
            }
        }
    }
    return changed;
}

std::vector<std::vector<int>> PixelsByLabel(const std::vector<int>& labels, int count)
{
    // Groups pixel indices by area label in raster order, skipping unlabelled pixels.
    std::vector<std::vector<int>> pixels(static_cast<std::size_t>(count));
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (labels[i] >= 0)
            pixels[static_cast<std::size_t>(labels[i])].push_back(i);
    }
    return pixels;
}

// Calls visit(pixels, id, labels, seedLabel) for every area of a region
// other than the one that holds the region's seed; says whether there was any.
template <typename Visit>
bool ForEachStrayArea(const IdRaster& raster, const QList<MapRegion>& regions, bool skipOutline, Visit visit)
{
    int count = 0;
    const std::vector<int> labels = LabelAreas(raster, skipOutline, count);
    const auto areas = PixelsByLabel(labels, count);
    bool any = false;
    for (int label = 0; label < count; ++label) {
        const std::vector<int>& area = areas[static_cast<std::size_t>(label)];
        // Every area has at least one pixel, and all its pixels share the id of the first.
        const int id = raster.Id[area.front()];
        const QPoint seed = SeedOf(regions[id - 1]);
        // The area holding the seed is the one the region keeps, and every other area of that id
        // counts as stray. Labels are computed once, so changes made by visit show only on the
        // next call.
        const int seedLabel = labels[raster.Index(seed.x(), seed.y())];
        if (label != seedLabel) {
            visit(area, id, labels, seedLabel);
            any = true;
        }
    }
    return any;
}

// Pieces of a region apart from its seed's piece, before any outline.
bool JoinOrDropPieces(IdRaster& raster, const QList<MapRegion>& regions, const std::vector<double>& ranks,
                      const std::vector<char>& givenAway, QStringList& fixes)
{
    // Pieces are found without outlines, so only true gaps in the region count.
    return ForEachStrayArea(raster, regions, false,
                            [&](const std::vector<int>& piece, int id, const std::vector<int>& labels, int seedLabel) {
                                const QString name = RegionName(regions[id - 1]);
                                const std::vector<int> bridge =
                                    Bridge(raster, piece, labels, seedLabel, ranks, givenAway);
                                // A bridge of sea pixels reconnects the piece, and the piece keeps
                                // its pixels.
                                if (!bridge.empty()) {
                                    for (const int i : bridge)
                                        raster.Id[i] = id;
                                    fixes << QStringLiteral("%1: a piece of %2 px is joined across %3 px of sea")
                                                 .arg(name)
                                                 .arg(piece.size())
                                                 .arg(bridge.size());
                                    return;
                                }
                                // Without a bridge, the piece merges into the id that borders it
                                // most, which may be the sea.
                                const int to = MostCommonNeighbour(raster, piece, id);
                                for (const int i : piece)
                                    raster.Id[i] = to;
                                fixes << QStringLiteral("%1: a separate piece of %2 px goes to %3")
                                             .arg(name)
                                             .arg(piece.size())
                                             .arg(NameOfId(regions, to));
                            });
}

// Areas the outlines cut off a region's seed area: nobody could paint them.
// Their pixels are remembered so that no later bridge rebuilds them.
bool GiveAwaySlivers(IdRaster& raster, const QList<MapRegion>& regions, std::vector<char>& givenAway,
                     QStringList& fixes)
{
    // Areas are labelled with outline pixels left out, so a part of a region reachable from its
    // seed only through outline counts as stray.
    return ForEachStrayArea(raster, regions, true,
                            [&](const std::vector<int>& sliver, int id, const std::vector<int>&, int) {
                                // Outline pixels belong to no area, so only the sliver's open
                                // pixels change owner. Marking them in givenAway keeps a later
                                // bridge from running through those that became sea.
                                const int to = MostCommonNeighbour(raster, sliver, id);
                                for (const int i : sliver) {
                                    raster.Id[i] = to;
                                    givenAway[i] = 1;
                                }
                                fixes << QStringLiteral("%1: a sliver of %2 px cut off by outlines goes to %3")
                                             .arg(RegionName(regions[id - 1]))
                                             .arg(sliver.size())
                                             .arg(NameOfId(regions, to));
                            });
}

} // namespace

QString RegionName(const MapRegion& region)
{
    // A state with several seeds names each region by its 1-based seed number, so seed 0 of a
    // two-seed state gives the state's name followed by (1).
    const QString name = QString::fromLatin1(StateFixedTable[static_cast<std::size_t>(region.State)].name);
    return StateFillSeeds[static_cast<std::size_t>(region.State)].Count > 1
               ? QStringLiteral("%1 (%2)").arg(name).arg(region.Seed + 1)
               : name;
}

IdRaster RasteriseRegions(const QList<MapRegion>& regions)
{
    QImage canvas(MapWidth * Oversampling, MapHeight * Oversampling, QImage::Format_RGB32);
    // Colour value 0 is the sea, matching id 0.
    canvas.fill(0);
    std::vector<int> order(static_cast<std::size_t>(regions.size()));
    std::iota(order.begin(), order.end(), 0);
    // Large first, so that where outlines overlap a little the smaller state wins.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return AreaInPixels(regions[a]) > AreaInPixels(regions[b]); });
    {
        QPainter painter(&canvas);
        // Without antialiasing, every canvas pixel carries exactly one region's colour and can be
        // read back as an id; a blended edge colour would match no region.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        // Rings are given in map pixels, and scaling the painter spreads each map pixel over an
        // Oversampling-wide block of canvas pixels.
        painter.scale(Oversampling, Oversampling);
        for (const int r : order) {
            QPainterPath path;
            // With odd-even filling, a ring inside another one becomes a hole.
            path.setFillRule(Qt::OddEvenFill);
            for (const QPolygonF& ring : regions[r].Rings)
                path.addPolygon(ring);
            // The fill colour's RGB value is the id r+1 itself.
            painter.setBrush(QColor::fromRgb(static_cast<QRgb>(r + 1)));
            painter.drawPath(path);
        }
    }

    // Regions smaller than SmallRegionArea get a heavier vote. An area of 20 px weighs 1 + (60 −
    // 20)/20 = 3 per sample, while an area of 60 px or more weighs 1, like the sea.
    std::vector<double> weight(static_cast<std::size_t>(regions.size()) + 1, 1.0);
    for (qsizetype r = 0; r < regions.size(); ++r)
        weight[static_cast<std::size_t>(r) + 1] =
            1.0 + std::max(0.0, (SmallRegionArea - AreaInPixels(regions[r])) / 20);

    IdRaster raster;
    raster.Width = MapWidth;
    raster.Height = MapHeight;
    raster.Id.assign(MapWidth * MapHeight, 0);
    raster.Outline.assign(MapWidth * MapHeight, 0);
    std::vector<double> votes(weight.size());
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            // Each sample adds its id's weight, and the id with the largest sum takes the map
            // pixel. max_element returns the first maximum, so on a tie the lowest id wins and the
            // sea wins an even split.
            std::fill(votes.begin(), votes.end(), 0.0);
            for (int sy = 0; sy < Oversampling; ++sy) {
                const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y * Oversampling + sy));
                for (int sx = 0; sx < Oversampling; ++sx) {
                    // The mask drops the alpha byte that RGB32 keeps set, leaving only the id.
                    const int id = static_cast<int>(row[x * Oversampling + sx] & 0xFFFFFF);
                    votes[static_cast<std::size_t>(id)] += weight[static_cast<std::size_t>(id)];
                }
            }
            raster.Id[raster.Index(x, y)] =
                static_cast<int>(std::max_element(votes.begin(), votes.end()) - votes.begin());
        }
    }
    return raster;
}

void RepairRegions(IdRaster& raster, const QList<MapRegion>& regions, QStringList& fixes)
{
    const std::vector<double> ranks = Ranks(regions);
    // givenAway lasts across rounds, so pixels handed out as slivers stay out of reach of every
    // later bridge.
    std::vector<char> givenAway(raster.Id.size(), 0);
    // Seed claims and piece joining repeat until a round changes nothing. Only then are outlines
    // drawn, and if they cut off slivers, giving those away starts another round. After 50 rounds
    // without settling, a note is added to fixes.
    for (int round = 0; round < 50; ++round) {
        bool changed = ClaimSeeds(raster, regions, ranks, fixes);
        // JoinOrDropPieces comes before `|| changed`, so it still runs when the seed claims
        // already changed something.
        changed = JoinOrDropPieces(raster, regions, ranks, givenAway, fixes) || changed;
        if (changed)
            continue;
        DrawOutlinesByRank(raster, ranks);
        if (!GiveAwaySlivers(raster, regions, givenAway, fixes))
            return;
    }
    fixes << QStringLiteral("the repairs did not settle");
}

void DrawOutlines(IdRaster& raster, const QList<MapRegion>& regions)
{
    // Draws outlines only, without any repairs, and replaces any earlier Outline marks.
    DrawOutlinesByRank(raster, Ranks(regions));
}

QList<QRect> LargestAreas(const IdRaster& raster, const QList<MapRegion>& regions)
{
    int count = 0;
    // Outline pixels are left out, so each box covers the largest part of a region that can
    // actually be painted.
    const std::vector<int> labels = LabelAreas(raster, true, count);
    const std::vector<int> largest = LargestAreaLabels(raster, labels, count, static_cast<int>(regions.size()));
    // Default rects are null, so a region with no area keeps a null rect.
    QList<QRect> areas(regions.size());
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        const int id = raster.Id[i];
        if (labels[i] < 0 || labels[i] != largest[static_cast<std::size_t>(id)])
            continue;
        QRect& box = areas[id - 1];
        const QRect pixel(i % raster.Width, i / raster.Width, 1, 1);
        // A null box is replaced by the first pixel rather than united with it, so the box starts
        // exactly at that pixel.
        box = box.isNull() ? pixel : box.united(pixel);
    }
    return areas;
}
