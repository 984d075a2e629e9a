#pragma once

#include "IdRaster.h"

#include <QImage>

// The finished map as the game ships it: 8 bits per pixel with a colour
// table of black, the outline colour and the decoration colour; outlines,
// the inset frames, the District's box and its decoration drawn in.
QImage ComposeMap(const IdRaster& raster);

struct MapCheck {
    QStringList Failures;
    QStringList Notes;  // each region's size, bounds and distance from its extent
    QList<QRect> Areas; // each region's bounds; null where its seed is not on an empty pixel
};

// Checks the finished picture the way the game fills it: each seed on an
// empty pixel, its four-connected area closed, off the edge, apart from every
// other seed's area and made only of its own state's land; no land left that
// no seed reaches; the District's area exactly its box.
MapCheck CheckMap(const QImage& picture, const IdRaster& raster, const QList<MapRegion>& regions);

// The map 4x enlarged with every state filled in a colour of its own, for a
// person to judge.
QImage PreviewMap(const QImage& picture);
