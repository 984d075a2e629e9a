/*
 * Reads back from the display what lies under a window's frame, and tells whether a picture is
 * missing or one flat colour.
 */
#include "tools/screenshots/WindowPicture.h"

#include <QPixmap>
#include <QScreen>
#include <QWidget>

QImage PictureWithFrame(const QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        return {};
    // The frame in the display's coordinates, cut to the display.
    const QRect frame = window.frameGeometry().intersected(screen->geometry());
    // Window id 0 grabs the whole display, so only the given rectangle decides what is read.
    return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
}

bool IsBlank(const QImage& picture)
{
    if (picture.isNull())
        return true;
    // RGB32 stores each pixel as one QRgb, so scan lines can be read directly as QRgb arrays.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // Every pixel is compared with the top-left one.
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}
