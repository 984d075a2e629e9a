#include "toolkit/StretchedPicture.h"

#include <QPainter>

StretchedPicture::StretchedPicture(const QImage& picture, QSize designSize, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_designSize(designSize)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StretchedPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // An illustration is scaled by a fraction: smoothing keeps its lines even.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(rect(), m_picture);
}
