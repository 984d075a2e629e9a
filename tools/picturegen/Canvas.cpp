/*
 * Supplies the drawing primitives the pictures are built from: a fresh premultiplied image, the
 * painter hints they all draw with, and helpers that fill and ink-outline paths, build star paths,
 * paint seeded night skies and fading light wedges, and set text. The helpers leave the pen, brush
 * and font they set on the painter, so a caller that draws afterwards without setting its own
 * inherits them.
 */
#include "Canvas.h"

#include "Palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <random>

namespace Canvas {

QImage NewPicture(int width, int height, const QColor& background)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

void BeginPainting(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QImage NightScene(int width, int height, unsigned seed, int starCount)
{
    QImage picture = NewPicture(width, height, Palette::Navy);
    QPainter painter(&picture);
    BeginPainting(painter);
    PaintNightSky(painter, picture.rect(), seed, starCount);
    return picture;
}

// Takes the colour by value, so the caller's copy keeps its alpha.
QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

void FillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill)
{
    QPen pen(Palette::Ink, Palette::LineWidth);
    // Round joins and caps keep thick outlines from spiking at sharp corners such as star points.
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

void FillOutlinedRect(QPainter& painter, const QRectF& rect, const QColor& fill)
{
    QPainterPath path;
    path.addRect(rect);
    FillOutlined(painter, path, fill);
}

QPainterPath StarPath(QPointF centre, double outerRadius, double rotationDegrees)
{
    // A regular five-pointed star: inner radius by the golden ratio.
    const double innerRadius = outerRadius * 0.382;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? outerRadius : innerRadius;
        // Ten points 36 degrees apart alternate outer and inner radius. The -90 offset puts point
        // 0 straight above the centre in y-down coordinates, so with no rotation the star has one
        // point at the top.
        const double angle = qDegreesToRadians(rotationDegrees - 90.0 + i * 36.0);
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

void PaintNightSky(QPainter& painter, const QRectF& area, unsigned seed, int starCount)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, Palette::NavyDeep);
    gradient.setColorAt(1.0, Palette::Navy);
    painter.fillRect(area, gradient);

    // A seeded mt19937 repeats the sky for the same seed; adding or reordering any draw from
    // random changes every star after it.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(area.left(), area.right());
    std::uniform_real_distribution<double> down(area.top(), area.bottom());
    std::uniform_int_distribution<int> brightness(90, 230);
    std::uniform_int_distribution<int> size(0, 9);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < starCount; ++i) {
        QColor star = Palette::White;
        star.setAlpha(brightness(random));
        painter.setBrush(star);
        const QPointF at(across(random), down(random));
        // One star in ten (a draw of 0 out of 0 to 9) gets the larger radius.
        const double radius = size(random) == 0 ? 1.3 : 0.7;
        painter.drawEllipse(at, radius, radius);
    }
}

void PaintBeam(QPainter& painter, QPointF from, QPointF to, double halfWidthAtTarget, const QColor& colour)
{
    const QPointF direction = to - from;
    const double length = std::hypot(direction.x(), direction.y());
    // Unit normal to the beam's axis. The wedge is a triangle with its apex at from and a base
    // twice halfWidthAtTarget wide, lying across to.
    const QPointF normal(-direction.y() / length, direction.x() / length);
    QPainterPath wedge;
    wedge.moveTo(from);
    wedge.lineTo(to + normal * halfWidthAtTarget);
    wedge.lineTo(to - normal * halfWidthAtTarget);
    wedge.closeSubpath();

    QColor faded = colour;
    faded.setAlpha(0);
    // The gradient runs along the axis, so the light is full at the source and fully transparent
    // at the target.
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, colour);
    gradient.setColorAt(1.0, faded);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(wedge);
}

void DrawCentredText(QPainter& painter, const QRectF& rect, const QString& text, const QString& family,
                     double pixelSize, bool bold, const QColor& colour)
{
    QFont font(family);
    // Pixel sizes are whole numbers, so 13.6 becomes 14.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, text);
}

void DrawOutlinedText(QPainter& painter, const QRectF& rect, const QString& text, const QString& family,
                      double pixelSize, const QColor& fill)
{
    QFont font(family);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    QPainterPath path;
    // addText puts the baseline at y 0, so the path is centred by its ink bounds rather than by
    // the font's line box, and the letters sit in the middle of rect whatever their ascent.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(rect.center() - bounds.center());
    // Below this size an ink rim would swallow the letter's counters.
    constexpr double SmallestOutlined = 24.0;
    // A size of 20, for example, is filled with no pen at all.
    if (pixelSize < SmallestOutlined) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(path);
        return;
    }
    FillOutlined(painter, path, fill);
}

} // namespace Canvas
