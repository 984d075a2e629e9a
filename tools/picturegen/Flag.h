#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

// The Stars and Stripes, flat or waving.
namespace Flag {

// The flag flat in the rectangle, outlined. Small flags get fewer, larger
// stars so the canton still reads as starred.
void DrawFlat(QPainter& painter, const QRectF& rect);

// How the cloth moves: a travelling wave that is still at the pole and grows
// towards the fly end, plus a droop of the fly end.
struct Wave {
    double Amplitude = 0.0; // pixels at the fly end
    double Cycles = 1.0;    // waves along the flag
    double Phase = 0.0;     // radians
    double Droop = 0.0;     // pixels the fly end hangs lower
    double Shading = 0.3;   // light and shade on the folds, 0..1
};

// Draws the flag waving, its hoist on the rectangle's left edge.
void DrawWaving(QPainter& painter, const QRectF& rect, const Wave& wave);

} // namespace Flag
