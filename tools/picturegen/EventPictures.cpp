/*
 * Renders the event pictures, each from fixed coordinates on a small canvas. A background goes
 * down first (a night sky, the back room or newsprint), then props and figures in painter order,
 * so anything drawn later covers what is already there. The local helpers each draw one element at
 * a given position and scale. Halftone and PressPhotograph work as a pair: the photograph is built
 * in greys and then turned into newsprint dots. Several helpers leave their pen and brush on the
 * painter, and later calls rely on that.
 */
#include "EventPictures.h"

#include "Canvas.h"
#include "Flag.h"
#include "Fonts.h"
#include "Palette.h"
#include "Props.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

void DrawMoon(QPainter& painter, QPointF centre, double radius)
{
    QPainterPath moon;
    moon.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(radius * 0.5, -radius * 0.3), radius, radius);
    // Subtracting a disc of the same size, shifted right and up, leaves a crescent lit on its
    // left, which is filled cream and ink-outlined.
    Canvas::FillOutlined(painter, moon.subtracted(bite), Palette::Cream);
}

void DrawGlow(QPainter& painter, QPointF centre, double radius, QColor colour)
{
    // The glow fades from the given colour at the centre to transparent at radius. colour is a
    // copy, so zeroing its alpha for the outer stop leaves the caller's colour untouched.
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, colour);
    colour.setAlpha(0);
    glow.setColorAt(1.0, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// A photographer's flash: a white burst with a soft halo.
void DrawFlashBurst(QPainter& painter, QPointF centre, double radius)
{
    QColor halo = Palette::White;
    halo.setAlpha(150);
    DrawGlow(painter, centre, radius * 1.8, halo);
    QPainterPath burst;
    // Sixteen points 22.5 degrees apart alternate full and 0.35 radius, giving eight rays. The
    // burst has no outline because DrawGlow above left the pen at NoPen.
    for (int i = 0; i < 16; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.35;
        const double a = i * M_PI / 8;
        const QPointF p = centre + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? burst.moveTo(p) : burst.lineTo(p);
    }
    burst.closeSubpath();
    painter.setBrush(Palette::White);
    painter.drawPath(burst);
}

// A shady figure in a hat and trench coat, in silhouette with a rim of light.
void DrawShadyFigure(QPainter& painter, QPointF headCentre, double scale)
{
    // Every coordinate is an offset from the head centre times scale. The figure spans 28 either
    // side and runs from 18 above the head (the crown) to 80 below it, so at scale 1 with the head
    // at (122, 34) it covers x 94 to 150 and y 16 to 114.
    const double s = scale;
    const QPointF c = headCentre;
    QPainterPath coat;
    coat.moveTo(c + QPointF(-8 * s, 9 * s));
    coat.quadTo(c + QPointF(-24 * s, 12 * s), c + QPointF(-26 * s, 34 * s));
    coat.lineTo(c + QPointF(-28 * s, 80 * s));
    coat.lineTo(c + QPointF(28 * s, 80 * s));
    coat.lineTo(c + QPointF(26 * s, 34 * s));
    coat.quadTo(c + QPointF(24 * s, 12 * s), c + QPointF(8 * s, 9 * s));
    coat.closeSubpath();
    QPainterPath head;
    head.addEllipse(c, 9 * s, 10 * s);
    QPainterPath brim;
    brim.addEllipse(c + QPointF(0, -6 * s), 17 * s, 4 * s);
    QPainterPath crown;
    crown.addRoundedRect(QRectF(c + QPointF(-10 * s, -18 * s), QSizeF(20 * s, 13 * s)), 4 * s, 4 * s);
    // Uniting the parts makes one path, so the light rim runs only round the silhouette and not
    // along the seams between hat, head and coat.
    const QPainterPath figure = coat.united(head).united(brim).united(crown);
    QPen rim(Palette::NavyLight, Palette::LineWidth);
    painter.setPen(rim);
    painter.setBrush(Palette::Ink);
    painter.drawPath(figure);
    // Two thin lines meeting 48 below the head draw a V on the coat, in a shade close to its fill.
    painter.setPen(QPen(Palette::NavyDeep, 1.0));
    painter.drawLine(c + QPointF(-16 * s, 26 * s), c + QPointF(0, 48 * s));
    painter.drawLine(c + QPointF(16 * s, 26 * s), c + QPointF(0, 48 * s));
}

// The back room of the secret offer and the bust: a dark office with light
// falling through window blinds.
void PaintBackRoom(QPainter& painter, const QRectF& area)
{
    painter.fillRect(area, Palette::NavyDeep);
    QColor slat = Palette::NavyLight;
    slat.setAlpha(120);
    painter.setPen(Qt::NoPen);
    painter.setBrush(slat);
    for (int i = 0; i < 7; ++i) {
        QPainterPath band;
        // Seven bands 11 px apart, each a parallelogram 70 wide that rises 20 px and is 6 thick.
        // The offsets are pixels from the area's top-left, not fractions of its size, so they suit
        // the 160 by 120 rooms.
        const double y = area.top() + 6 + i * 11;
        band.moveTo(area.left() + 40, y);
        band.lineTo(area.left() + 110, y - 20);
        band.lineTo(area.left() + 110, y - 14);
        band.lineTo(area.left() + 40, y + 6);
        band.closeSubpath();
        painter.drawPath(band);
    }
}

void DrawTable(QPainter& painter, const QRectF& area)
{
    // Both boards stick out 2 px past the area on each side, and the body reaches 2 px below its
    // bottom, so those outlines fall outside the picture. The 5 px top is drawn second, so its
    // outline lies over the body's top edge.
    Canvas::FillOutlinedRect(painter, QRectF(area.left() - 2, area.bottom() - 26, area.width() + 4, 28),
                             Palette::BlueDark);
    Canvas::FillOutlinedRect(painter, QRectF(area.left() - 2, area.bottom() - 30, area.width() + 4, 5), Palette::Blue);
}

void DrawHandcuffs(QPainter& painter, QPointF centre, double radius)
{
    for (int side : {-1, 1}) {
        QPainterPath cuff;
        const QPointF at = centre + QPointF(side * radius * 1.5, side * radius * 0.2);
        // The inner ellipse in the same path becomes a hole under the path's default odd-even
        // fill, leaving a ring.
        cuff.addEllipse(at, radius, radius * 0.8);
        cuff.addEllipse(at, radius * 0.6, radius * 0.45);
        Canvas::FillOutlined(painter, cuff, Palette::Cream);
    }
    QPen chain(Palette::Ink, Palette::LineWidth);
    painter.setPen(chain);
    // The chain is drawn after both cuffs. At 0.6 radius either side it reaches just into the
    // cuffs, whose inner edges lie 0.5 radius from the centre.
    painter.drawLine(centre + QPointF(-radius * 0.6, 0), centre + QPointF(radius * 0.6, 0));
}

// Halftone: a grey scene turned into newspaper dots on a square screen.
QImage Halftone(const QImage& grey, int cell)
{
    constexpr int Detail = 4;
    // Dots are drawn at four times the size and the result is smoothed back down, which
    // antialiases their edges.
    QImage print(grey.width() * Detail, grey.height() * Detail, QImage::Format_ARGB32_Premultiplied);
    print.fill(Palette::Newsprint);
    QPainter painter(&print);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::NewsInk);
    for (int y = 0; y < grey.height(); y += cell) {
        for (int x = 0; x < grey.width(); x += cell) {
            double darkness = 0;
            for (int dy = 0; dy < cell && y + dy < grey.height(); ++dy) {
                for (int dx = 0; dx < cell && x + dx < grey.width(); ++dx) {
                    // Darkness runs from 0 for white to 1 for black and is averaged over the cell.
                    darkness += 1.0 - qGray(grey.pixel(x + dx, y + dy)) / 255.0;
                }
            }
            darkness /= cell * cell;
            if (darkness < 0.06) {
                continue; // paper white stays clean
            }
            // The radius grows with the square root, so a dot's area follows darkness. With cell
            // 2, darkness 0.25 gives 0.5 × 2 × 4 × 0.62 = 2.48 of the 8 detail pixels per cell;
            // full black gives 4.96, past the half-cell of 4, so dark areas run together.
            const double radius = std::sqrt(darkness) * cell * Detail * 0.62;
            painter.drawEllipse(QPointF((x + cell / 2.0) * Detail, (y + cell / 2.0) * Detail), radius, radius);
        }
    }
    painter.end();
    return print.scaled(grey.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The photograph of the slander story, in greys: the accused at a lectern,
// one hand up against the cameras, microphones thrust at him.
QImage PressPhotograph(const QSize& size)
{
    QImage photo(size, QImage::Format_ARGB32_Premultiplied);
    // Positions are fractions of the size, so the scene follows the asked size; the eyes, mouth,
    // rounded corners, microphone heads and flash radii are fixed pixels.
    const double w = size.width();
    const double h = size.height();
    QLinearGradient wall(QPointF(0, 0), QPointF(0, h));
    wall.setColorAt(0.0, QColor(225, 225, 225));
    wall.setColorAt(1.0, QColor(170, 170, 170));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The wall gradient fills the whole image, so photo needs no other fill before painting.
    painter.fillRect(photo.rect(), wall);
    // Only greys are used, so nothing is lost when Halftone reads each pixel through qGray.
    const QColor suit(25, 25, 25), skin(235, 235, 235), shirt(255, 255, 255);
    painter.setPen(Qt::NoPen);
    // Body and head.
    painter.setBrush(suit);
    QPainterPath body;
    body.moveTo(w * 0.2, h);
    body.lineTo(w * 0.24, h * 0.52);
    body.quadTo(w * 0.5, h * 0.42, w * 0.76, h * 0.52);
    body.lineTo(w * 0.8, h);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setBrush(shirt);
    QPainterPath collar;
    collar.moveTo(w * 0.43, h * 0.47);
    collar.lineTo(w * 0.5, h * 0.62);
    collar.lineTo(w * 0.57, h * 0.47);
    collar.closeSubpath();
    painter.drawPath(collar);
    painter.setBrush(QColor(60, 60, 60));
    QPainterPath tie;
    tie.moveTo(w * 0.48, h * 0.49);
    tie.lineTo(w * 0.52, h * 0.49);
    tie.lineTo(w * 0.53, h * 0.64);
    tie.lineTo(w * 0.5, h * 0.68);
    tie.lineTo(w * 0.47, h * 0.64);
    tie.closeSubpath();
    painter.drawPath(tie);
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(w * 0.5, h * 0.32), w * 0.13, h * 0.14);
    painter.setBrush(QColor(30, 30, 30));
    // Angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half of the ellipse:
    // dark hair across the top of the head.
    painter.drawChord(QRectF(w * 0.37, h * 0.17, w * 0.26, h * 0.18), 0, 180 * 16);
    // Eyes and a mouth open in protest.
    painter.drawEllipse(QPointF(w * 0.45, h * 0.31), 2.0, 2.0);
    painter.drawEllipse(QPointF(w * 0.55, h * 0.31), 2.0, 2.0);
    painter.drawEllipse(QPointF(w * 0.5, h * 0.4), 3.0, 2.2);
    // The hand held up against the press.
    painter.setBrush(suit);
    QPainterPath arm;
    arm.moveTo(w * 0.7, h * 0.56);
    arm.lineTo(w * 0.8, h * 0.3);
    arm.lineTo(w * 0.88, h * 0.32);
    arm.lineTo(w * 0.8, h * 0.6);
    arm.closeSubpath();
    painter.drawPath(arm);
    painter.setBrush(skin);
    painter.drawRoundedRect(QRectF(w * 0.76, h * 0.15, w * 0.14, h * 0.17), 4, 4);
    // Lectern and microphones.
    painter.setBrush(QColor(95, 95, 95));
    painter.drawRect(QRectF(w * 0.18, h * 0.74, w * 0.64, h * 0.3));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRect(QRectF(w * 0.15, h * 0.72, w * 0.7, h * 0.05));
    painter.setPen(QPen(QColor(20, 20, 20), 3));
    // Two stands reach in from the left edge and one from the right; their dark heads are drawn
    // below.
    for (double reach : {0.42, 0.5}) {
        painter.drawLine(QPointF(0, h * reach + h * 0.1), QPointF(w * 0.34, h * reach + h * 0.04));
    }
    painter.drawLine(QPointF(w, h * 0.64), QPointF(w * 0.66, h * 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawEllipse(QPointF(w * 0.35, h * 0.46), 6, 7);
    painter.drawEllipse(QPointF(w * 0.35, h * 0.54), 6, 7);
    painter.drawEllipse(QPointF(w * 0.65, h * 0.5), 6, 7);
    // Flashbulbs.
    DrawFlashBurst(painter, QPointF(w * 0.12, h * 0.16), 12);
    DrawFlashBurst(painter, QPointF(w * 0.93, h * 0.08), 9);
    return photo;
}

} // namespace

QImage RenderHospitalStayPicture()
{
    // A fixed seed and star count give the same sky on every run.
    QImage picture = Canvas::NightScene(104, 78, 21, 16);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    DrawMoon(painter, QPointF(90, 13), 8);
    const QRectF building(16, 34, 72, 40);
    Canvas::FillOutlinedRect(painter, building, Palette::White);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i) {
            // The door at x 44 to 60 takes the middle of the lower row. Windows 2 and 3 (x 43 to
            // 50 and 54 to 61) would overlap it, so they are skipped.
            if (row == 1 && (i == 2 || i == 3)) {
                continue;
            }
            Canvas::FillOutlinedRect(painter, QRectF(21 + i * 11, 40 + row * 14, 7, 7), Palette::WindowLight);
        }
    }
    Canvas::FillOutlinedRect(painter, QRectF(44, 58, 16, 16), Palette::Blue);
    // The roof ledge is drawn after the walls, so its outline crosses the top of the building at y
    // 34.
    Canvas::FillOutlinedRect(painter, QRectF(12, 30, 80, 5), Palette::Cream);
    // The sign on the roof: a red cross on a white disc.
    QPainterPath disc;
    disc.addEllipse(QPointF(52, 17), 14, 14);
    Canvas::FillOutlined(painter, disc, Palette::White);
    // The cross is left unoutlined: at this size a rim would close it up.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Red);
    // The bars are centred on the disc: 48 + 8/2 = 52 and 6 + 22/2 = 17.
    painter.drawRect(QRectF(48, 6, 8, 22));
    painter.drawRect(QRectF(41, 13, 22, 8));
    // The ground strip runs 2 px past each side and below the bottom, so only its top outline
    // shows.
    Canvas::FillOutlinedRect(painter, QRectF(-2, 73, 108, 8), Palette::NavyDeep);
    return picture;
}

QImage RenderMustFundRaisePicture()
{
    QImage picture = Canvas::NightScene(104, 78, 23, 14);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    // The beam starts above the picture, so no apex shows at the top edge.
    Canvas::PaintBeam(painter, QPointF(52, -20), QPointF(52, 80), 44, Canvas::WithAlpha(Palette::Gold, 80));
    // Coins stacked on the left, banknotes on the right, the sack between.
    for (int i = 0; i < 4; ++i) {
        QPainterPath coin;
        // Each coin sits 5 px above the last and is drawn after it, so it covers the back of the
        // one below.
        coin.addEllipse(QPointF(18, 70 - i * 5), 10, 4);
        Canvas::FillOutlined(painter, coin, Palette::Gold);
    }
    // The smaller stack goes second and overlaps the first by 2 px, so it sits in front; the bag
    // is drawn after both.
    Props::DrawBanknoteStack(painter, QRectF(74, 56, 24, 18));
    Props::DrawBanknoteStack(painter, QRectF(78, 46, 20, 12));
    Props::DrawMoneyBag(painter, QRectF(30, 12, 44, 62));
    for (QPointF at : {QPointF(13, 14), QPointF(90, 20)}) {
        Canvas::FillOutlined(painter, Canvas::StarPath(at, 6), Palette::Gold);
    }
    return picture;
}

QImage RenderSlanderNewspaperPicture()
{
    QImage picture = Canvas::NewPicture(144, 176, Palette::Newsprint);
    const QRect photoArea(6, 6, 132, 140);
    // The photograph is made at the photo area's size and halftoned on 2 px cells, so it goes in
    // one to one.
    const QImage photo = Halftone(PressPhotograph(photoArea.size()), 2);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    painter.drawImage(photoArea.topLeft(), photo);
    painter.setPen(QPen(Palette::NewsInk, Palette::LineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(photoArea).adjusted(0, 0, -0, -0));
    // The caption under the photograph, as lines of small print.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::NewsInk);
    // The heavy bar heads the caption. The second grey line is 84 wide against 132, ending short
    // like a paragraph's last line.
    painter.drawRect(QRectF(6, 152, 132, 4));
    for (int line = 0; line < 2; ++line) {
        QColor grey = Palette::NewsInk;
        grey.setAlpha(120);
        painter.setBrush(grey);
        painter.drawRect(QRectF(6, 160 + line * 6, line == 1 ? 84 : 132, 3));
    }
    return picture;
}

QImage RenderDiscreteOpportunityPicture()
{
    QImage picture = Canvas::NewPicture(160, 120, Palette::NavyDeep);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    PaintBackRoom(painter, picture.rect());
    Canvas::PaintBeam(painter, QPointF(60, -10), QPointF(60, 120), 56, Canvas::WithAlpha(Palette::Gold, 110));
    // Order sets the layers: the beam lies behind the figure, and the table, whose top is at y 90,
    // covers the lower part of the coat, which reaches y 114.
    DrawShadyFigure(painter, QPointF(122, 34), 1.0);
    DrawTable(painter, picture.rect());
    Props::DrawOpenBriefcase(painter, QRectF(22, 44, 76, 52));
    return picture;
}

QImage RenderBustedFrame(int frame)
{
    QImage picture = Canvas::NewPicture(160, 120, Palette::NavyDeep);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    PaintBackRoom(painter, picture.rect());
    // The siren: the lit side floods the room with its colour.
    const bool redLit = frame == 1;
    // Frame 1 lights the red dome and any other frame the blue, so frames 0 and 1 alternate the
    // siren.
    QColor flood = redLit ? Palette::Red : Palette::Blue;
    flood.setAlpha(150);
    // The flood is centred near the lit dome: the red one spans x 58 to 78, the blue 82 to 102.
    DrawGlow(painter, QPointF(redLit ? 66 : 94, 10), 90, flood);
    DrawShadyFigure(painter, QPointF(126, 36), 1.0);
    DrawTable(painter, picture.rect());
    Props::DrawOpenBriefcase(painter, QRectF(22, 44, 76, 52));
    DrawHandcuffs(painter, QPointF(60, 88), 9);
    Canvas::FillOutlinedRect(painter, QRectF(56, 16, 48, 6), Palette::NavyLight);
    for (int side : {0, 1}) {
        // A side is lit when it is the red side on a red frame or the blue side on a blue one; the
        // other dome is darkened by a factor of 2.2.
        const bool lit = (side == 0) == redLit;
        QColor dome = side == 0 ? Palette::Red : Palette::Blue;
        if (!lit) {
            dome = dome.darker(220);
        }
        QPainterPath light;
        light.addRoundedRect(QRectF(side == 0 ? 58 : 82, 4, 20, 13), 6, 6);
        Canvas::FillOutlined(painter, light, dome);
    }
    // The camera flash changes sides with the siren: left on red frames, right on blue.
    DrawFlashBurst(painter, redLit ? QPointF(20, 22) : QPointF(142, 16), 11);
    return picture;
}

QImage RenderNationalDebateOfferPicture()
{
    QImage picture = Canvas::NightScene(160, 120, 31, 20);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    Flag::DrawWaving(painter, QRectF(14, 8, 132, 70), {4.0, 1.5, 0.4, 0.0, 0.25});
    // The stage runs 2 px past both sides and below the bottom, so only its top outline shows.
    Canvas::FillOutlinedRect(painter, QRectF(-2, 96, 164, 26), Palette::BlueDark);
    for (int i = 0; i < 4; ++i) {
        // Four 40 px strands join end to end across the 160 px width.
        Props::DrawBunting(painter, QPointF(i * 40.0, 97), QPointF((i + 1) * 40.0, 97), 10);
    }
    // Each beam slants inward from above the top edge to a podium's centre: 24 + 36/2 = 42 and 100
    // + 36/2 = 118.
    Canvas::PaintBeam(painter, QPointF(30, -10), QPointF(42, 110), 22, Canvas::WithAlpha(Palette::White, 80));
    Canvas::PaintBeam(painter, QPointF(130, -10), QPointF(118, 110), 22, Canvas::WithAlpha(Palette::White, 80));
    // The podiums are drawn after the beams, so they stand in front of the light.
    Props::DrawPodium(painter, QRectF(24, 62, 36, 44), Props::DemocraticEmblem());
    Props::DrawPodium(painter, QRectF(100, 62, 36, 44), Props::RepublicanEmblem());
    return picture;
}
