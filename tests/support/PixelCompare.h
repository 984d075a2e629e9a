#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSize>

// How many pixels two pictures differ in; -1 when their sizes differ.
inline int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// A picture of `size` logical pixels at a device pixel ratio, filled with a
// gradient, so that whatever is blended over it shows any difference in
// coverage.
inline QImage GradientCanvas(QSize size, qreal scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0, 0, 64));
    gradient.setColorAt(1, QColor(90, 60, 20));
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    return image;
}
