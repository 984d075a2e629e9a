/*
 * Draws the title pictures: the splash illustration of the Capitol between the party animals, a
 * small pixel-pattern trademark mark and the two title-screen flag frames. The illustration is
 * built by painting in layers on a night scene. Beams, a star arc and bunting come first, then the
 * Capitol drawn through DrawCapitol, the ground, the steps, the ballot box and finally the two
 * sprites. Each later fill covers what lies beneath it, so the order of calls decides what shows
 * in front. DrawColumns and DrawLitWindows are helpers that split a rectangle into equal bays for
 * the Capitol and its drum.
 */
#include "TitlePictures.h"

#include "AnimalSprite.h"
#include "Canvas.h"
#include "Flag.h"
#include "Fonts.h"
#include "Palette.h"
#include "Props.h"

#include <QPainter>
#include <QtMath>

namespace {

// Splits the width into `count` equal bays and draws the count-1 inner boundaries, inset 3 at the
// top and 2 at the bottom; on the 80-wide portico with 8 bays the lines fall every 10 units. A
// count of 1 or less draws nothing.
void DrawColumns(QPainter& painter, const QRectF& rect, int count)
{
    painter.setPen(QPen(Palette::Ink, 1.0));
    for (int i = 1; i < count; ++i) {
        const double x = rect.left() + rect.width() * i / count;
        painter.drawLine(QPointF(x, rect.top() + 3), QPointF(x, rect.bottom() - 2));
    }
}

// Each of the `count` cells gets one window 0.4 of a cell wide, offset 0.3 so it is centred; with
// 7 windows over 98 units, step is 14 and each window is 5.6 wide, starting 4.2 into its cell.
// `count` must be above zero since it divides the width.
void DrawLitWindows(QPainter& painter, const QRectF& rect, int count)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::WindowLight);
    const double step = rect.width() / count;
    for (int i = 0; i < count; ++i) {
        painter.drawRect(QRectF(rect.left() + i * step + step * 0.3, rect.top(), step * 0.4, rect.height()));
    }
}

// The Capitol, its dome's foot at the given centre.
void DrawCapitol(QPainter& painter, double cx, double ground)
{
    // Wings with lit windows.
    for (int side : {-1, 1}) {
        // The left wing spans cx-170 to cx-60 and the right cx+60 to cx+170, leaving a gap that
        // the 124-wide centre block, drawn next, overlaps by 2 on each side.
        const QRectF wing(side < 0 ? cx - 170 : cx + 60, ground - 58, 110, 58);
        Canvas::FillOutlinedRect(painter, wing, Palette::Cream);
        DrawLitWindows(painter, QRectF(wing.left() + 6, wing.top() + 14, wing.width() - 12, 10), 7);
        DrawLitWindows(painter, QRectF(wing.left() + 6, wing.top() + 34, wing.width() - 12, 12), 7);
        Canvas::FillOutlinedRect(painter, QRectF(wing.left() - 3, wing.top() - 6, wing.width() + 6, 7), Palette::White);
    }
    // Central block and portico.
    const QRectF centre(cx - 62, ground - 74, 124, 74);
    // Painted after the wings so it hides their inner ends.
    Canvas::FillOutlinedRect(painter, centre, Palette::White);
    const QRectF portico(cx - 40, ground - 62, 80, 62);
    Canvas::FillOutlinedRect(painter, portico, Palette::Cream);
    DrawColumns(painter, portico, 8);
    QPainterPath pediment;
    pediment.moveTo(cx - 46, portico.top());
    pediment.lineTo(cx, portico.top() - 22);
    pediment.lineTo(cx + 46, portico.top());
    pediment.closeSubpath();
    Canvas::FillOutlined(painter, pediment, Palette::White);
    // Drum, colonnade and dome.
    const double drumBottom = centre.top();
    // The drum sits on the centre block's top, so everything above is placed from that edge rather
    // than from the ground.
    const QRectF lowerDrum(cx - 58, drumBottom - 48, 116, 48);
    Canvas::FillOutlinedRect(painter, lowerDrum, Palette::Cream);
    DrawColumns(painter, lowerDrum, 12);
    Canvas::FillOutlinedRect(painter, QRectF(cx - 64, lowerDrum.top() - 6, 128, 7), Palette::White);
    const QRectF upperDrum(cx - 48, lowerDrum.top() - 26, 96, 20);
    Canvas::FillOutlinedRect(painter, upperDrum, Palette::Cream);
    DrawLitWindows(painter, upperDrum.adjusted(4, 6, -4, -6), 8);
    QPainterPath dome;
    dome.moveTo(cx - 50, upperDrum.top());
    // Two cubic halves meet at the apex, 80 above the upper drum's top, giving a dome 100 wide.
    dome.cubicTo(QPointF(cx - 50, upperDrum.top() - 60), QPointF(cx - 16, upperDrum.top() - 78),
                 QPointF(cx, upperDrum.top() - 80));
    dome.cubicTo(QPointF(cx + 16, upperDrum.top() - 78), QPointF(cx + 50, upperDrum.top() - 60),
                 QPointF(cx + 50, upperDrum.top()));
    dome.closeSubpath();
    // The gradient runs horizontally over the dome's width, lightest at 35%, which puts the
    // highlight left of the middle.
    QLinearGradient shine(QPointF(cx - 50, 0), QPointF(cx + 50, 0));
    shine.setColorAt(0.0, Palette::Cream);
    shine.setColorAt(0.35, Palette::White);
    shine.setColorAt(1.0, Palette::Cream);
    Canvas::FillOutlined(painter, dome, shine);
    painter.setPen(QPen(Palette::Ink, 1.0));
    painter.setBrush(Qt::NoBrush);
    // Five ribs run from 19 units apart at the base to 3 apart at height 79, converging under the
    // lantern.
    for (int rib = -2; rib <= 2; ++rib) {
        QPainterPath line;
        line.moveTo(cx + rib * 19, upperDrum.top());
        line.quadTo(QPointF(cx + rib * 14, upperDrum.top() - 60), QPointF(cx + rib * 3, upperDrum.top() - 79));
        painter.drawPath(line);
    }
    // The lantern's foot is 78 above the drum, 2 below the apex, so it overlaps the dome's tip.
    const double lanternBottom = upperDrum.top() - 78;
    Canvas::FillOutlinedRect(painter, QRectF(cx - 9, lanternBottom - 22, 18, 22), Palette::Cream);
    QPainterPath cap;
    cap.addEllipse(QPointF(cx, lanternBottom - 24), 10, 6);
    Canvas::FillOutlined(painter, cap, Palette::White);
    Canvas::FillOutlinedRect(painter, QRectF(cx - 2, lanternBottom - 42, 4, 14), Palette::Cream);
    Canvas::FillOutlined(painter, Canvas::StarPath(QPointF(cx, lanternBottom - 46), 7), Palette::Gold);
}

void DrawBallotBox(QPainter& painter, const QRectF& box)
{
    // The ballot half in the slot, then the box in front of it.
    QPainterPath ballot;
    // The ballot is drawn before the box, so the box hides its lower 8 units and it seems to stand
    // in the slot.
    ballot.addRect(QRectF(box.center().x() - 22, box.top() - 36, 44, 44));
    Canvas::FillOutlined(painter, ballot, Palette::White);
    painter.setPen(QPen(Palette::Ink, 1.0));
    for (int row = 0; row < 3; ++row) {
        const double y = box.top() - 28 + row * 10;
        painter.setBrush(row == 1 ? Palette::Red : Palette::White);
        painter.drawRect(QRectF(box.center().x() - 16, y, 6, 6));
        painter.drawLine(QPointF(box.center().x() - 6, y + 3), QPointF(box.center().x() + 16, y + 3));
    }
    Canvas::FillOutlinedRect(painter, box, Palette::White);
    // The blue band covers 35% to 71% of the height, and the VOTE text is centred in the same
    // rectangle.
    Canvas::FillOutlinedRect(
        painter, QRectF(box.left(), box.top() + box.height() * 0.35, box.width(), box.height() * 0.36), Palette::Blue);
    Canvas::FillOutlinedRect(painter, QRectF(box.center().x() - 26, box.top() - 3, 52, 6), Palette::Ink);
    Canvas::DrawOutlinedText(painter,
                             QRectF(box.left(), box.top() + box.height() * 0.35, box.width(), box.height() * 0.36),
                             QStringLiteral("VOTE"), Fonts::Serif, box.height() * 0.3, Palette::White);
    for (int side : {-1, 1}) {
        Canvas::FillOutlined(
            painter,
            Canvas::StarPath(QPointF(box.center().x() + side * box.width() * 0.3, box.top() + box.height() * 0.18), 6),
            Palette::Red);
    }
}

} // namespace

QImage RenderQorIllustration()
{
    QImage picture = Canvas::NightScene(512, 615, 3, 170);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    Canvas::PaintBeam(painter, QPointF(70, 615), QPointF(380, 0), 70, Canvas::WithAlpha(Palette::NavyLight, 150));
    Canvas::PaintBeam(painter, QPointF(442, 615), QPointF(132, 0), 70, Canvas::WithAlpha(Palette::NavyLight, 150));

    // An arc of thirteen stars over the dome.
    for (int i = 0; i < 13; ++i) {
        // Angles run from 216° to 324° in 9° steps around (256, 390) with radius 290; the middle
        // star, i = 6 at 270°, lands at (256, 100) because y grows downward.
        const double angle = qDegreesToRadians(216.0 + i * 9.0);
        const QPointF at(256 + 290 * std::cos(angle), 390 + 290 * std::sin(angle));
        Canvas::FillOutlined(painter, Canvas::StarPath(at, 10), Palette::White);
    }
    for (int i = 0; i < 3; ++i) {
        Props::DrawBunting(painter, QPointF(i * 512.0 / 3, 2), QPointF((i + 1) * 512.0 / 3, 2), 36);
    }

    painter.save();
    // The Capitol is drawn around the origin, then moved so its ground line sits at y 470 and
    // enlarged by 1.28; save and restore keep that transform from reaching later drawing.
    painter.translate(256, 470);
    painter.scale(1.28, 1.28);
    DrawCapitol(painter, 0, 0);
    painter.restore();
    // The ground extends 2 beyond each side of the canvas, so its outline falls off the picture,
    // and it covers anything the Capitol drew below y 470.
    Canvas::FillOutlinedRect(painter, QRectF(-2, 470, 516, 150), Palette::NavyDeep);
    // Steps in front of the Capitol.
    for (int step = 0; step < 3; ++step) {
        // Each lower step is 7 further down and 20 wider, 10 more on each side.
        Canvas::FillOutlinedRect(painter, QRectF(196 - step * 10, 470 + step * 7, 120 + step * 20, 7), Palette::Cream);
    }

    DrawBallotBox(painter, QRectF(206, 548, 100, 60));
    const QImage donkey = MakeAnimalSprite(Animal::Donkey, 150, {true, 0.0});
    // Sprites are placed by the centre of their feet: centred on x 100 and x 412, with their
    // bottom edge at y 604.
    painter.drawImage(QPointF(100 - donkey.width() / 2.0, 604 - donkey.height()), donkey);
    const QImage elephant = MakeAnimalSprite(Animal::Elephant, 160, {false, 0.0});
    painter.drawImage(QPointF(412 - elephant.width() / 2.0, 604 - elephant.height()), elephant);
    return picture;
}

QImage RenderTrademarkMark(const QColor& colour)
{
    // "TM" in a 5 x 7 pixel face, one column apart.
    static const char* const Rows[] = {
        "11111 10001", "..1.. 11011", "..1.. 1.1.1", "..1.. 1.1.1", "..1.. 1...1", "..1.. 1...1", "..1.. 1...1",
    };
    // The image is 8 rows high but only 7 rows are set, so the bottom row always stays
    // transparent; any character other than '1' also stays transparent.
    QImage mark(11, 8, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 11; ++x) {
            if (Rows[y][x] == '1') {
                mark.setPixelColor(x, y, colour);
            }
        }
    }
    return mark;
}

QImage RenderTitleFlagFrame(int frame)
{
    // Both frames are drawn on the taller canvas so their shared part matches
    // pixel for pixel; frame 1 is then cut to its height.
    QImage picture = Canvas::NightScene(640, 468, 1, 240);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    Canvas::PaintBeam(painter, QPointF(120, 480), QPointF(520, 0), 60, Canvas::WithAlpha(Palette::NavyLight, 110));
    Canvas::PaintBeam(painter, QPointF(560, 480), QPointF(240, 0), 60, Canvas::WithAlpha(Palette::NavyLight, 110));

    // Frame 2 adds π to the third field, half a wave ahead of frame 1.
    const Flag::Wave wave =
        frame == 1 ? Flag::Wave{20.0, 1.25, 0.2, 0.0, 0.32} : Flag::Wave{24.0, 1.25, 0.2 + M_PI, 44.0, 0.32};
    Flag::DrawWaving(painter, QRectF(66, 44, 532, 280), wave);
    Props::DrawFlagpole(painter, QPointF(60, 30), 460, 9);
    // Painting is ended before the picture is copied or returned, so every stroke is in it.
    painter.end();
    // Frame 1 keeps only the top 400 rows of the 468-row canvas.
    return frame == 1 ? picture.copy(0, 0, 640, 400) : picture;
}
