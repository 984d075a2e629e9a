#include "toolkit/LineFrame.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace {
constexpr int MaxBandLines = 64;
} // namespace

// Neighbouring bands meet at the same device line, whatever the scale: each
// edge is rounded from the same logical line, so the bands cover what one
// fill covers, each device line once.
void FillOnPaintingThread(QPainter& painter, const QRect& area, const QColor& colour)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int band = std::max(1, static_cast<int>(MaxBandLines / ratio));
    for (int y = area.top(); y <= area.bottom(); y += band)
        painter.fillRect(QRect(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y)), colour);
}
