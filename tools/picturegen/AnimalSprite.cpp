/*
 * Turns an emoji glyph into a sprite that matches the hand-drawn props. MakeAnimalSprite paints
 * the glyph, tilted and optionally mirrored, on an oversized canvas; OpaqueBounds crops it; the
 * crop is scaled to leave room for the rim; SteepenAlpha sharpens the edge that scaling softened;
 * Outlined adds the ink rim. MakeAnimalSprite and Outlined compute the rim padding the same way,
 * so the finished image comes back at the asked height.
 */
#include "AnimalSprite.h"

#include "Fonts.h"
#include "Palette.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

QString GlyphOf(Animal animal)
{
    // Donkey gets one code point and any other animal the other; fromUcs4 turns the single UTF-32
    // value into the surrogate pair a QString needs.
    const char32_t codePoint = animal == Animal::Donkey ? U'\U0001FACF' : U'\U0001F418';
    return QString::fromUcs4(&codePoint, 1);
}

QRect OpaqueBounds(const QImage& image)
{
    // Starts from an empty box (left past the right edge, right at -1) so the first pixel over the
    // alpha threshold of 8 sets all four sides; if no pixel passes, right stays -1 and a null
    // QRect comes back.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The glyph's bitmap is small (about 110 pixels); enlarging it softens its
// edge, so the alpha is steepened back to a crisp but antialiased rim.
void SteepenAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                continue;
            }
            // Doubles each alpha's distance from half opacity: 64 or less becomes 0, 100 becomes
            // 72, and 192 or more becomes 255. A zero result clears the whole pixel, so no colour
            // is left under full transparency.
            const int steep = std::clamp((alpha - 128) * 2 + 128, 0, 255);
            line[x] = steep == 0 ? 0 : qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), steep);
        }
    }
}

// Puts an ink rim of the set's line weight around every opaque pixel.
QImage Outlined(const QImage& sprite)
{
    const int pad = qCeil(Palette::LineWidth) + 1;
    const QImage source = sprite.convertToFormat(QImage::Format_ARGB32);
    QImage rim(source.width() + 2 * pad, source.height() + 2 * pad, QImage::Format_ARGB32);
    rim.fill(Qt::transparent);
    const double radius = Palette::LineWidth;
    for (int y = 0; y < rim.height(); ++y) {
        for (int x = 0; x < rim.width(); ++x) {
            double best = 0;
            for (int dy = -pad; dy <= pad; ++dy) {
                for (int dx = -pad; dx <= pad; ++dx) {
                    const int sx = x - pad + dx, sy = y - pad + dy;
                    if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) {
                        continue;
                    }
                    // Partial coverage at the rim's edge keeps it antialiased.
                    const double reach = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    // Each rim pixel takes the strongest weighted source alpha within reach, a
                    // grey dilation. With a line width of 2, a source pixel two steps straight
                    // across weighs 0.5, and one diagonal step away (distance 1.41) weighs the
                    // full 1.
                    best = std::max(best, reach * qAlpha(source.pixel(sx, sy)));
                }
            }
            QColor ink = Palette::Ink;
            ink.setAlpha(int(best + 0.5));
            rim.setPixelColor(x, y, ink);
        }
    }
    // The source is painted over the rim after the conversion, so the glyph covers the inside of
    // the dilation and only the ring outside it shows; the pad keeps that ring inside the enlarged
    // image.
    QImage result = rim.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.drawImage(pad, pad, source);
    return result;
}

} // namespace

QImage MakeAnimalSprite(Animal animal, int height, const AnimalPose& pose)
{
    // Draw big enough that the tilted glyph fits, then crop.
    const int pixelSize = height;
    const int side = pixelSize * 3;
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(side / 2.0, side / 2.0);
        painter.rotate(pose.TiltDegrees);
        // Scale applies to points before the rotation, so the mirror happens first and the tilt
        // stays clockwise for both facings.
        if (pose.FacingRight) {
            painter.scale(-1, 1);
        }
        painter.setFont(Fonts::Emoji(pixelSize));
        painter.drawText(QRectF(-side / 2.0, -side / 2.0, side, side), Qt::AlignCenter, GlyphOf(animal));
    }
    // Cropping to the opaque pixels drops the canvas's empty margin, so the height fit below is
    // measured on the glyph itself. A null rectangle from OpaqueBounds makes copy take the whole
    // canvas.
    QImage cropped = canvas.copy(OpaqueBounds(canvas)).convertToFormat(QImage::Format_ARGB32);
    // Fit the outlined sprite into the asked height.
    const int inner = height - 2 * (qCeil(Palette::LineWidth) + 1);
    // Outlined adds pad pixels on each side, so the crop is fitted to the height less twice the
    // pad. For height 100 and a pad of 3 that is 94, and the outline brings it back to 100.
    if (cropped.height() != inner) {
        cropped = cropped.scaledToHeight(inner, Qt::SmoothTransformation);
    }
    SteepenAlpha(cropped);
    return Outlined(cropped);
}
