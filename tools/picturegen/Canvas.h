#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// Drawing helpers shared by every picture: outlined shapes in the set's line
// weight, stars, skies and light beams.
namespace Canvas {

QImage NewPicture(int width, int height, const QColor& background);
void BeginPainting(QPainter& painter);

// A picture of the given size under a starry night sky (see PaintNightSky).
QImage NightScene(int width, int height, unsigned seed, int starCount);

QColor WithAlpha(QColor colour, int alpha);

// Fills the path and strokes it in ink at the set's line weight.
void FillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill);
void FillOutlinedRect(QPainter& painter, const QRectF& rect, const QColor& fill);

QPainterPath StarPath(QPointF centre, double outerRadius, double rotationDegrees = 0.0);

// A vertical navy gradient with a scatter of small stars; the same seed gives
// the same sky.
void PaintNightSky(QPainter& painter, const QRectF& area, unsigned seed, int starCount);

// A soft wedge of light from a point towards a target, for spotlights.
void PaintBeam(QPainter& painter, QPointF from, QPointF to, double halfWidthAtTarget, const QColor& colour);

// Text in a Liberation face, centred in the rectangle.
void DrawCentredText(QPainter& painter, const QRectF& rect, const QString& text, const QString& family,
                     double pixelSize, bool bold, const QColor& colour);

// Text as an outlined shape, centred in the rectangle: for big letters that
// must read on any background.
void DrawOutlinedText(QPainter& painter, const QRectF& rect, const QString& text, const QString& family,
                      double pixelSize, const QColor& fill);

} // namespace Canvas
