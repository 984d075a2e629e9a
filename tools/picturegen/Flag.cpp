/*
 * Draws the thirteen-stripe flag flat or waving. DrawFlat paints the stripes, the blue canton, its
 * stars via DrawStars and a final ink outline, and saves and restores the painter around its own
 * pen and brush changes. DrawWaving does not bend paths. FlatTexture renders DrawFlat at three
 * times the size into an image, and DrawWaving builds each output pixel by sampling that image
 * through a sine displacement and a fold shading, then lays the finished layer on the painter at
 * an integer offset.
 */
#include "Flag.h"

#include "Canvas.h"
#include "Palette.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Flag {

namespace {

constexpr int StripeCount = 13;
constexpr double CantonWidthShare = 0.4;
// The canton spans seven of the thirteen stripes, so it ends exactly at the bottom of the seventh
// stripe.
constexpr double CantonHeightShare = 7.0 / 13.0;

// Stars alternate between wide rows of wideRow stars and narrow rows of one fewer. The full layout
// has five rows of 6 and four rows of 5, which makes 50. The small layout has rows of 3, 2, 3, 2,
// 3, which makes 13. The radius scales with the row pitch.
void DrawStars(QPainter& painter, const QRectF& canton)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::White);
    // Fifty stars in nine staggered rows where they fit, else a token twelve.
    const bool full = canton.width() >= 60.0;
    const int rows = full ? 9 : 5;
    const int wideRow = full ? 6 : 3;
    const double radius = canton.height() / (rows + 1) * (full ? 0.62 : 0.7);
    for (int row = 0; row < rows; ++row) {
        const bool wide = row % 2 == 0;
        const int count = wide ? wideRow : wideRow - 1;
        const double y = canton.top() + canton.height() * (row + 1) / (rows + 1);
        for (int i = 0; i < count; ++i) {
            const double slot = wide ? 2 * i + 1 : 2 * i + 2;
            // Wide rows use the odd slots and narrow rows the even slots out of 2 × wideRow, so
            // narrow-row stars sit between wide-row ones. A 60-wide full canton puts its wide-row
            // stars at 5, 15, … 55.
            const double x = canton.left() + canton.width() * slot / (2 * wideRow);
            painter.drawPath(Canvas::StarPath(QPointF(x, y), radius));
        }
    }
}

QImage FlatTexture(const QSizeF& size, double scale)
{
    QImage texture(qCeil(size.width() * scale), qCeil(size.height() * scale), QImage::Format_ARGB32_Premultiplied);
    texture.fill(Qt::transparent);
    QPainter painter(&texture);
    Canvas::BeginPainting(painter);
    painter.scale(scale, scale);
    const double inset = Palette::LineWidth / 2;
    DrawFlat(painter, QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset));
    return texture;
}

} // namespace

void DrawFlat(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    const double stripe = rect.height() / StripeCount;
    for (int i = 0; i < StripeCount; ++i) {
        painter.setBrush(i % 2 == 0 ? Palette::Red : Palette::White);
        painter.drawRect(QRectF(rect.left(), rect.top() + i * stripe, rect.width(), stripe));
    }
    const QRectF canton(rect.left(), rect.top(), rect.width() * CantonWidthShare, rect.height() * CantonHeightShare);
    painter.setBrush(Palette::Blue);
    painter.drawRect(canton);
    DrawStars(painter, canton);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::Ink, Palette::LineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(rect);
    painter.restore();
}

void DrawWaving(QPainter& painter, const QRectF& rect, const Wave& wave)
{
    constexpr double TextureScale = 3.0;
    constexpr int Samples = 4; // per pixel and axis, for smooth folds
    const QImage texture = FlatTexture(rect.size(), TextureScale);

    // Vertical shift of the cloth at u, the fraction of the width from the hoist. The u^0.85
    // factor makes it zero at the pole and full Amplitude at the fly end, and Droop·u² sinks the
    // fly end.
    const auto displacement = [&](double u) {
        return wave.Amplitude * std::pow(u, 0.85) * std::sin(2 * M_PI * wave.Cycles * u - wave.Phase) +
               wave.Droop * u * u;
    };
    const auto light = [&](double u) {
        // Folds facing up catch the light: the slope of the wave, faded in
        // from the pole where the cloth hardly moves.
        const double slope = std::cos(2 * M_PI * wave.Cycles * u - wave.Phase);
        // For example, Shading 0.3 at u 0.5 gives 0.7 where the slope is 1 and 1.3 where it is −1.
        // Below u = 1/3 the effect is scaled down towards the pole.
        return 1.0 - wave.Shading * slope * std::min(1.0, u * 3.0);
    };

    // The cloth is sampled into a layer of its own, then laid on the picture.
    const double reach = std::abs(wave.Amplitude) + std::abs(wave.Droop) + 2;
    const QPoint origin(qFloor(rect.left()), qFloor(rect.top() - reach));
    QImage layer(qCeil(rect.right()) - origin.x() + 1, qCeil(rect.bottom() + reach) - origin.y() + 1,
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    for (int ly = 0; ly < layer.height(); ++ly) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(ly));
        const double py = origin.y() + ly;
        for (int lx = 0; lx < layer.width(); ++lx) {
            const double px = origin.x() + lx;
            double r = 0, g = 0, b = 0, a = 0;
            for (int sx = 0; sx < Samples; ++sx) {
                const double u = (px + (sx + 0.5) / Samples - rect.left()) / rect.width();
                if (u < 0.0 || u >= 1.0) {
                    continue;
                }
                const double shift = displacement(u);
                const double shade = light(u);
                for (int sy = 0; sy < Samples; ++sy) {
                    // Subtracting the shift maps the sample back to where it lies on the flat
                    // cloth. Samples that fall outside the cloth add nothing, and since the sum is
                    // still divided by all 16, edge pixels get partial alpha.
                    const double v = (py + (sy + 0.5) / Samples - rect.top() - shift) / rect.height();
                    if (v < 0.0 || v >= 1.0) {
                        continue;
                    }
                    const QRgb texel = texture.pixel(std::min(texture.width() - 1, int(u * texture.width())),
                                                     std::min(texture.height() - 1, int(v * texture.height())));
                    r += qRed(texel) * shade;
                    g += qGreen(texel) * shade;
                    b += qBlue(texel) * shade;
                    a += qAlpha(texel);
                }
            }
            constexpr double Count = Samples * Samples;
            const int alpha = std::clamp(int(a / Count + 0.5), 0, 255);
            // Premultiplied: no channel may exceed the alpha, however bright the fold.
            const auto channel = [&](double sum) { return std::clamp(int(sum / Count + 0.5), 0, alpha); };
            line[lx] = qRgba(channel(r), channel(g), channel(b), alpha);
        }
    }
    painter.drawImage(origin, layer);
}

} // namespace Flag
