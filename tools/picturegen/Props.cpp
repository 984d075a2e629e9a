/*
 * Draws the stage props from simple paths, sizing every part as a share of the given rectangle so
 * one routine serves large and small pictures. Most shapes go through Canvas::FillOutlined.
 * Layering comes only from drawing order: pieces drawn later cover earlier ones, which is why the
 * microphones precede the podium slab and the banknotes precede the briefcase tray. The emblem
 * functions supply the letter and colours that DrawPodium puts on its front disc.
 */
#include "Props.h"

#include "Canvas.h"
#include "Fonts.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Props {

PodiumEmblem DemocraticEmblem()
{
    return {QStringLiteral("D"), Palette::Red, Palette::White};
}

PodiumEmblem RepublicanEmblem()
{
    return {QStringLiteral("R"), Palette::White, Palette::Red};
}

PodiumEmblem UndecidedEmblem()
{
    return {QStringLiteral("?"), Palette::Blue, Palette::White};
}

void DrawPodium(QPainter& painter, const QRectF& rect, const PodiumEmblem& emblem)
{
    const double w = rect.width();
    const double h = rect.height();
    const double cx = rect.center().x();

    // Microphones first, so the top slab covers their stems.
    QPen stem(Palette::Ink, Palette::LineWidth * 1.2);
    stem.setCapStyle(Qt::RoundCap);
    for (int side : {-1, 1}) {
        const QPointF foot(cx + side * w * 0.08, rect.top() + h * 0.04);
        // The heads reach 0.16 of the height above the rectangle, so the microphones stand out
        // past its top.
        const QPointF head(cx + side * w * 0.2, rect.top() - h * 0.16);
        QPainterPath neck;
        neck.moveTo(foot);
        neck.quadTo(QPointF(foot.x(), head.y()), head);
        painter.setPen(stem);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(neck);
        QPainterPath capsule;
        // A floor of 2 keeps the capsules visible on small podiums.
        const double r = std::max(2.0, w * 0.035);
        capsule.addEllipse(head, r, r * 1.3);
        Canvas::FillOutlined(painter, capsule, Palette::NavyLight);
    }

    const double slabHeight = h * 0.1;
    const double baseHeight = h * 0.07;
    const QRectF slab(rect.left(), rect.top(), w, slabHeight);
    QPainterPath body;
    // The front is a trapezoid that narrows from 0.05 of the width in from each side at the top to
    // 0.12 at the bottom.
    body.moveTo(rect.left() + w * 0.05, slab.bottom());
    body.lineTo(rect.right() - w * 0.05, slab.bottom());
    body.lineTo(rect.right() - w * 0.12, rect.bottom() - baseHeight);
    body.lineTo(rect.left() + w * 0.12, rect.bottom() - baseHeight);
    body.closeSubpath();
    QLinearGradient wood(rect.topLeft(), rect.topRight());
    wood.setColorAt(0.0, Palette::BlueDark);
    wood.setColorAt(0.45, Palette::Blue);
    wood.setColorAt(1.0, Palette::BlueDark);
    Canvas::FillOutlined(painter, body, wood);

    // A red and white band across the lower front.
    const double bandTop = rect.bottom() - baseHeight - h * 0.2;
    painter.save();
    // Clipping to the body makes the band follow its slanted sides. The outline is stroked again
    // afterwards because the stripes paint over it.
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    const double stripe = h * 0.2 / 4;
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(i % 2 == 0 ? Palette::Red : Palette::White);
        painter.drawRect(QRectF(rect.left(), bandTop + i * stripe, w, stripe));
    }
    painter.restore();
    painter.setPen(QPen(Palette::Ink, Palette::LineWidth));
    painter.drawLine(QPointF(rect.left() + w * 0.1, bandTop), QPointF(rect.right() - w * 0.1, bandTop));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);

    Canvas::FillOutlinedRect(painter, QRectF(rect.left() + w * 0.08, rect.bottom() - baseHeight, w * 0.84, baseHeight),
                             Palette::NavyDeep);
    Canvas::FillOutlinedRect(painter, slab, Palette::Gold);

    // The emblem fits in the gap between slab and band, which is 0.63·h. On a 106×124 podium the
    // radius is min(27.6, 32.8) = 27.6, so it is ringed. On a 34×40 podium it is min(8.8, 10.6) =
    // 8.8, below 12, so it has no ring.
    const double radius = std::min(w * 0.26, (bandTop - slab.bottom()) * 0.42);
    const QPointF centre(cx, (slab.bottom() + bandTop) / 2);
    // Small podiums drop the gold ring so the letter stays legible.
    const bool ringed = radius >= 12.0;
    if (ringed) {
        QPainterPath ring;
        ring.addEllipse(centre, radius, radius);
        Canvas::FillOutlined(painter, ring, Palette::Gold);
    }
    const double discRadius = ringed ? radius * 0.8 : radius;
    QPainterPath disc;
    disc.addEllipse(centre, discRadius, discRadius);
    Canvas::FillOutlined(painter, disc, emblem.Disc);
    // The letter box is the full outer square even when there is no ring, and the text size
    // follows the disc.
    const QRectF letterBox(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    Canvas::DrawOutlinedText(painter, letterBox, emblem.Letter, Fonts::Serif, discRadius * 1.6, emblem.LetterColour);
}

void DrawFlagpole(QPainter& painter, QPointF top, double length, double thickness)
{
    Canvas::FillOutlinedRect(painter, QRectF(top.x() - thickness / 2, top.y(), thickness, length), Palette::Cream);
    QPainterPath ball;
    // The ball is drawn after the pole and centred just above its top, so it caps the pole's end.
    ball.addEllipse(QPointF(top.x(), top.y() - thickness * 0.6), thickness * 1.1, thickness * 1.1);
    Canvas::FillOutlined(painter, ball, Palette::Gold);
}

void DrawBunting(QPainter& painter, QPointF left, QPointF right, double depth)
{
    const QColor bands[] = {Palette::Blue, Palette::White, Palette::Red};
    const QPointF mid = (left + right) / 2;
    for (int i = 0; i < 3; ++i) {
        // Bands shrink from depth down to a third of it; drawing the largest first leaves the red
        // one innermost and on top. A quadratic's midpoint sags half its control point's offset,
        // so a control point at 2·reach makes each swag hang exactly reach below the chord.
        const double reach = depth * (3 - i) / 3.0;
        QPainterPath swag;
        swag.moveTo(left);
        swag.quadTo(QPointF(mid.x(), mid.y() + reach * 2), right);
        swag.closeSubpath();
        Canvas::FillOutlined(painter, swag, bands[i]);
    }
    for (QPointF knot : {left, right}) {
        QPainterPath rosette;
        rosette.addEllipse(knot, depth * 0.22, depth * 0.22);
        Canvas::FillOutlined(painter, rosette, Palette::Gold);
    }
}

void DrawMoneyBag(QPainter& painter, const QRectF& rect)
{
    const double w = rect.width();
    const double h = rect.height();
    const double cx = rect.center().x();
    QPainterPath sack;
    sack.moveTo(cx - w * 0.14, rect.top() + h * 0.3);
    sack.cubicTo(QPointF(rect.left() - w * 0.05, rect.top() + h * 0.5), QPointF(rect.left(), rect.bottom()),
                 QPointF(cx, rect.bottom()));
    sack.cubicTo(QPointF(rect.right(), rect.bottom()), QPointF(rect.right() + w * 0.05, rect.top() + h * 0.5),
                 QPointF(cx + w * 0.14, rect.top() + h * 0.3));
    sack.closeSubpath();
    QPainterPath top;
    top.moveTo(cx - w * 0.14, rect.top() + h * 0.3);
    top.lineTo(cx - w * 0.3, rect.top());
    // The neck is drawn before the sack so the sack's top covers where they meet, and the red tie
    // then covers the join.
    top.quadTo(QPointF(cx, rect.top() + h * 0.12), QPointF(cx + w * 0.3, rect.top()));
    top.lineTo(cx + w * 0.14, rect.top() + h * 0.3);
    top.closeSubpath();
    Canvas::FillOutlined(painter, top, Palette::Tan);
    QLinearGradient cloth(rect.topLeft(), rect.topRight());
    cloth.setColorAt(0.0, Palette::TanDark);
    cloth.setColorAt(0.4, Palette::Tan);
    cloth.setColorAt(1.0, Palette::TanDark);
    Canvas::FillOutlined(painter, sack, cloth);
    QPainterPath tie;
    tie.addRoundedRect(QRectF(cx - w * 0.2, rect.top() + h * 0.25, w * 0.4, h * 0.08), 2, 2);
    Canvas::FillOutlined(painter, tie, Palette::Red);
    Canvas::DrawOutlinedText(painter, QRectF(rect.left(), rect.top() + h * 0.38, w, h * 0.55), QStringLiteral("$"),
                             Fonts::Serif, h * 0.5, Palette::Green);
}

void DrawBanknoteStack(QPainter& painter, const QRectF& rect)
{
    Canvas::FillOutlinedRect(painter, rect, Palette::Green);
    const QRectF band(rect.center().x() - rect.width() * 0.12, rect.top(), rect.width() * 0.24, rect.height());
    Canvas::FillOutlinedRect(painter, band, Palette::Cream);
    painter.setPen(QPen(Palette::GreenDark, 1.0));
    // Ruled lines run every 3 px on each side of the band, skipping it; a stack no more than 4 px
    // tall gets none.
    for (double y = rect.top() + 3; y < rect.bottom() - 1; y += 3) {
        painter.drawLine(QPointF(rect.left() + 2, y), QPointF(band.left() - 1, y));
        painter.drawLine(QPointF(band.right() + 1, y), QPointF(rect.right() - 2, y));
    }
}

void DrawOpenBriefcase(QPainter& painter, const QRectF& rect)
{
    const double w = rect.width();
    const double h = rect.height();
    const QRectF lid(rect.left() + w * 0.04, rect.top(), w * 0.92, h * 0.45);
    QPainterPath lidPath;
    lidPath.addRoundedRect(lid, 4, 4);
    Canvas::FillOutlined(painter, lidPath, Palette::TanDark);
    QPainterPath lining;
    lining.addRoundedRect(lid.adjusted(w * 0.05, h * 0.06, -w * 0.05, 0), 2, 2);
    Canvas::FillOutlined(painter, lining, Palette::RedDark);

    const QRectF tray(rect.left(), rect.top() + h * 0.45, w, h * 0.55);
    // Banknotes bulge out of the case.
    const double noteWidth = w * 0.28;
    // Stacks start 0.24·h above the tray and are 0.34·h tall, so the tray drawn next hides their
    // lower 0.10·h. Three stacks of 0.28·w with 0.03·w gaps, starting at 0.07·w, end at 0.97·w.
    for (int i = 0; i < 3; ++i) {
        DrawBanknoteStack(painter, QRectF(rect.left() + w * 0.07 + i * (noteWidth + w * 0.03), tray.top() - h * 0.24,
                                          noteWidth, h * 0.34));
    }
    QPainterPath casePath;
    casePath.addRoundedRect(tray, 4, 4);
    Canvas::FillOutlined(painter, casePath, Palette::Tan);
    // Two gold clasps, each 0.22 of the width in from its side of the tray.
    for (double x : {tray.left() + w * 0.22, tray.right() - w * 0.22}) {
        Canvas::FillOutlinedRect(painter, QRectF(x - w * 0.05, tray.top() + h * 0.05, w * 0.1, h * 0.09),
                                 Palette::Gold);
    }
}

} // namespace Props
