/*
 * Packs the pictures into a fixed-width grey sheet. A first pass computes every cell's origin row
 * by row, which also fixes the sheet's height; a second pass paints each label, then the picture
 * at 1x and at nearest-neighbour 2x.
 */
#include "ContactSheet.h"

#include "Fonts.h"
#include "Palette.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int SheetWidth = 2400;
constexpr int Margin = 16;
constexpr int LabelHeight = 22;
constexpr QRgb SheetGrey = 0xff808080; // neutral, so no picture's edge hides

QFont LabelFont()
{
    QFont font(Fonts::Sans);
    font.setPixelSize(14);
    return font;
}

QString LabelOf(const NamedPicture& picture)
{
    return QStringLiteral("%1  %2 x %3").arg(picture.Name).arg(picture.Image.width()).arg(picture.Image.height());
}

// Room for the picture at 1x and 2x side by side, and for its label.
QSize CellSize(const NamedPicture& picture)
{
    const int labelWidth = QFontMetrics(LabelFont()).horizontalAdvance(LabelOf(picture));
    // Width is the 1x copy, a Margin gap and the 2x copy; height is the 2x copy under the label
    // band.
    return QSize(std::max(picture.Image.width() * 3 + Margin, labelWidth), picture.Image.height() * 2 + LabelHeight);
}

} // namespace

QImage MakeContactSheet(const std::vector<NamedPicture>& pictures)
{
    // Lay cells out in rows, left to right.
    std::vector<QPoint> origins;
    int x = Margin, y = Margin, rowHeight = 0;
    for (const NamedPicture& picture : pictures) {
        const QSize cell = CellSize(picture);
        // Wraps when the cell would pass the right edge, unless it starts a row, so a cell wider
        // than the sheet sits alone. With 800-wide cells, the second starts at 832 and the third,
        // which would end at 2448, moves to a new row.
        if (x + cell.width() > SheetWidth && x > Margin) {
            x = Margin;
            y += rowHeight + Margin;
            rowHeight = 0;
        }
        origins.emplace_back(x, y);
        x += cell.width() + Margin;
        rowHeight = std::max(rowHeight, cell.height());
    }

    // With no pictures, the sheet is 2400 by 32 of plain grey.
    QImage sheet(SheetWidth, y + rowHeight + Margin, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(SheetGrey);
    QPainter painter(&sheet);
    painter.setFont(LabelFont());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].Image;
        const QPoint origin = origins[i];
        painter.setPen(Qt::black);
        painter.drawText(origin + QPoint(0, 15), LabelOf(pictures[i]));
        // With smoothing off, the doubled copy is nearest neighbour.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(origin + QPoint(0, LabelHeight), image);
        painter.drawImage(QRect(origin + QPoint(image.width() + Margin, LabelHeight), image.size() * 2), image);
    }
    return sheet;
}
