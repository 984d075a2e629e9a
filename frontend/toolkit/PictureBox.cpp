#include "frontend/toolkit/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent, int scale) : QWidget(parent), m_scale(scale)
{
    Q_ASSERT(scale >= 1);
    // The whole box is drawn every time: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PictureBox::SetPicture(const QImage& picture)
{
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    updateGeometry();
    update();
}

void PictureBox::SetScale(int scale)
{
    Q_ASSERT(scale >= 1);
    m_scale = scale;
    updateGeometry();
    update();
}

QSize PictureBox::sizeHint() const
{
    return m_picture.size() * m_scale;
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A scaled QPixmap in a QLabel is smoothed at a device pixel ratio of 2;
    // drawImage into a whole-number-scaled rectangle without smoothing is not.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), m_picture.size() * m_scale), m_picture);
}
