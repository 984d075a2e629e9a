#pragma once

class QColor;
class QPainter;
class QRect;

// Fills `area` exactly as one QPainter::fillRect would, in bands of at most
// 64 device lines. Qt fills a translucent rectangle taller than that on its
// thread pool, in parts: for a frame's 1-pixel side, hundreds of lines tall,
// waking the pool costs far more than the fill.
void FillOnPaintingThread(QPainter& painter, const QRect& area, const QColor& colour);
