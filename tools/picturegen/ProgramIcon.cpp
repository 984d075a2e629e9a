/*
 * Draws the campaign-button icon on a fixed 256 grid scaled to the requested side. Inside a
 * clipped disc it paints navy over stripes, stars and, from side 48 up, a lettered band, then adds
 * an ink ring and, above side 16, a gold rim.
 */
#include "ProgramIcon.h"

#include "Canvas.h"
#include "Fonts.h"
#include "Palette.h"

#include <QPainter>

QImage RenderProgramIcon(int side)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    Canvas::BeginPainting(painter);
    // Drawn on a 256 grid and scaled, so every size is the same button; the
    // outline keeps at least one pixel.
    const double scale = side / 256.0;
    painter.scale(scale, scale);
    // Line width in grid units: side 16 gives max(2, 16) = 16, which is one pixel; side 64 gives 4
    // × 3 = 12, which is three pixels; side 256 gives 2 × 3 = 6 pixels.
    const double line = std::max(Palette::LineWidth, 1.0 / scale) * (side >= 64 ? 3.0 : 1.0);
    const QPointF centre(128, 128);
    QPainterPath button;
    // A radius of 124 − line/2 keeps the stroked outline's outer edge at 124, inside the 128
    // half-side.
    button.addEllipse(centre, 124 - line / 2, 124 - line / 2);

    painter.save();
    painter.setClipPath(button);
    painter.fillRect(QRectF(0, 0, 256, 128), Palette::Navy);
    const int stripes = side >= 48 ? 7 : 3;
    const double stripe = 128.0 / stripes;
    for (int i = 0; i < stripes; ++i) {
        // The extra half unit overlaps each stripe onto the next, which hides seams between them.
        painter.fillRect(QRectF(0, 128 + i * stripe, 256, stripe + 0.5), i % 2 == 0 ? Palette::Red : Palette::White);
    }
    const bool lettered = side >= 48;
    if (lettered) {
        painter.fillRect(QRectF(0, 98, 256, 64), Palette::Navy);
        painter.setPen(QPen(Palette::Gold, line));
        painter.drawLine(QPointF(0, 98), QPointF(256, 98));
        painter.drawLine(QPointF(0, 162), QPointF(256, 162));
        QFont font(Fonts::Serif);
        font.setPixelSize(62);
        font.setBold(true);
        painter.setFont(font);
        // The letters in the colours they have on the set-up screen.
        const QColor colours[] = {QColor(255, 128, 128), QColor(255, 255, 255), QColor(128, 128, 255)};
        const QString letters = QStringLiteral("QOR");
        for (int i = 0; i < 3; ++i) {
            painter.setPen(colours[i]);
            painter.drawText(QRectF(40 + i * 60, 98, 60, 66), Qt::AlignCenter, letters.mid(i, 1));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::White);
    if (lettered) {
        for (int i = 0; i < 3; ++i) {
            painter.drawPath(Canvas::StarPath(QPointF(80 + i * 48, 60 - (i == 1 ? 12 : 0)), 20));
        }
    } else {
        painter.drawPath(Canvas::StarPath(QPointF(128, 72), side > 16 ? 50 : 64));
    }
    // Restoring lifts the clip, so the outline strokes are not cut at the disc edge.
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::Ink, line));
    painter.drawEllipse(centre, 124 - line / 2, 124 - line / 2);
    // The gold rim needs room: the smallest icon keeps its ink edge only.
    if (side > 16) {
        painter.setPen(QPen(Palette::Gold, line));
        // The gold ring is centred at 124 − 1.5·line, so with the same width it lies just inside
        // the ink ring's inner edge.
        painter.drawEllipse(centre, 124 - line * 1.5, 124 - line * 1.5);
    }
    return icon;
}
