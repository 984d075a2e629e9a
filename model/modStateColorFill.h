#pragma once

#include "model/PartyColors.h"
#include "model/StateInformation.h"

#include <QImage>
#include <QRgb>
#include <array>

// Pixel bounds (inclusive) of the region a seed fills on the map picture. The
// game never reads them; the map generator aims for them and the map's tests
// hold the picture to them.
struct MapRegionExtent {
    int Left;
    int Right;
    int Top;
    int Bottom;
};

// One seed point of a state and the region it fills.
struct StateFillSeed {
    int X;
    int Y;
    MapRegionExtent Extent;
};

// A state's seeds, one per separate region of the map, filled in this order.
struct StateFillSeedRow {
    int Count;
    std::array<StateFillSeed, 4> Seeds;
};

inline constexpr int MapWidth = 300;
inline constexpr int MapHeight = 190;

// By state index 0..50.
extern const std::array<StateFillSeedRow, StateCount> StateFillSeeds;

// Paints the state's region(s) in fillColor, spreading from each of its seeds
// through the four orthogonal neighbours only (the outlines are one pixel
// wide, so a diagonal step would leak) and stopping only at StateBorderColor.
// Any other colour, an earlier fill included, is painted over. An index outside
// 0..50 paints nothing. The fill works on Format_RGB32 pixels: a picture in
// another format is converted to Format_RGB32 first.
void StateColorFill(QImage& picture, int stateIndex, QRgb fillColor);

// The blank map picture embedded in the program, as Format_RGB32 ready for
// StateColorFill; a null image if the resource is missing.
QImage LoadStateMap();
