#pragma once

class QColor;
class QGroupBox;
class QPainter;
class QRect;

// Fills `area` exactly as one QPainter::fillRect would, in bands of at most
// 64 device lines. Qt fills a translucent rectangle taller than that on its
// thread pool, in parts: for a frame's 1-pixel side, hundreds of lines tall,
// waking the pool costs far more than the fill.
void FillOnPaintingThread(QPainter& painter, const QRect& area, const QColor& colour);

// A frame's border drawn as one plain line, in the colour of the style's own
// frame line over the same background, where the style lays the frame out;
// its title drawn from a cached layout. The style's border is a picture
// scaled to each frame's size, which cost more to paint than everything
// inside the frames.
void UseLineFrame(QGroupBox& frame);
