#pragma once

#include "MapLayout.h"

#include <QRect>
#include <vector>

// The map as one region id per pixel (0 for no state, r + 1 for region r) and
// the one-pixel outlines drawn between different ids.
struct IdRaster {
    int Width = 0;
    int Height = 0;
    std::vector<int> Id;
    std::vector<char> Outline;

    int Index(int x, int y) const { return y * Width + x; }
};

// Draws every region at 8x8 samples per pixel without antialiasing and gives
// each pixel the id with most samples, small regions' samples counting extra
// so that Delaware and Rhode Island keep a few pixels.
IdRaster RasteriseRegions(const QList<MapRegion>& regions);

// Draws outlines where different ids meet, on the pixel of the larger region
// (or of the sea), so the smaller region keeps its pixels.
void DrawOutlines(IdRaster& raster, const QList<MapRegion>& regions);

// The pixel bounds of each region's largest outline-free area.
QList<QRect> LargestAreas(const IdRaster& raster, const QList<MapRegion>& regions);

// Makes every region hold its seed as one four-connected area that outlines
// close: a seed that misses its region is joined to it by a short strip; a piece of a region
// apart from the seed's piece is joined to it across at most two pixels of
// empty land, or else goes to its neighbour (tiny islands go to the sea); and
// a sliver that the outlines cut off goes to its neighbour too. Each fix is
// described in `fixes`.
void RepairRegions(IdRaster& raster, const QList<MapRegion>& regions, QStringList& fixes);

// "Alabama", or "Alaska (2)" for a state's second region.
QString RegionName(const MapRegion& region);
