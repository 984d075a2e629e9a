#include "toolkit/PictureBox.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Every pixel of `picture` as a square of `factor` pixels: nearest
// neighbour, so pixel art keeps its hard edges.
QImage Enlarged(const QImage& picture, int factor)
{
    if (factor == 1)
        return picture;
    const int width = picture.width();
    const int height = picture.height();
    const int largeWidth = width * factor;
    QImage large(width * factor, height * factor, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(large.scanLine(y * factor));
        if (factor == 2) {
            // The usual scale, two pixels a store.
            for (int x = 0; x < width; ++x) {
                const quint64 pair = from[x] | (quint64(from[x]) << 32);
                std::memcpy(to + 2 * x, &pair, sizeof pair);
            }
        } else {
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = from[x];
                for (int i = 0; i < factor; ++i)
                    *to++ = pixel;
            }
        }
        const auto* row = reinterpret_cast<const QRgb*>(large.constScanLine(y * factor));
        for (int copy = 1; copy < factor; ++copy)
            std::copy_n(row, largeWidth, reinterpret_cast<QRgb*>(large.scanLine(y * factor + copy)));
    }
    return large;
}

} // namespace

void ReadAsPng(QImageReader& reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

PictureBox::PictureBox(QWidget* parent, int scale) : QWidget(parent), m_scale(scale)
{
    Q_ASSERT(scale >= 1);
    // The whole box is drawn every time: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QImage& PictureBox::Picture()
{
    Decode();
    // The caller may draw into it: the enlarged copy is made again at the
    // next paint.
    m_shown = QImage();
    Changed();
    return m_picture;
}

const QImage& PictureBox::Picture() const
{
    Decode();
    return m_picture;
}

void PictureBox::Decode() const
{
    if (m_pendingFile.isEmpty())
        return;
    QImageReader reader(m_pendingFile);
    ReadAsPng(reader);
    m_picture = reader.read().convertToFormat(QImage::Format_RGB32);
    m_pendingFile.clear();
}

void PictureBox::SetPictureFile(const QString& fileName)
{
    const QSize before = PictureSize();
    m_picture = QImage();
    m_shown = QImage();
    Changed();
    m_pendingFile = fileName;
    // A file that cannot be read shows as no picture, as QImage reads it.
    QImageReader reader(fileName);
    ReadAsPng(reader);
    const QSize size = reader.size();
    m_pendingSize = size.isValid() ? size : QSize(0, 0);
    if (m_pendingSize != before)
        updateGeometry();
    update();
}

void PictureBox::SetPicture(const QImage& picture)
{
    const QSize before = PictureSize();
    m_pendingFile.clear();
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    // The same picture as the one on screen (a map drawn afresh with no state
    // changed) repaints nothing.
    if (!m_shown.isNull() && converted == m_picture)
        return;
    m_picture = std::move(converted);
    m_shown = QImage();
    Changed();
    // A new size asks the layout again; the same size only repaints.
    if (m_picture.size() != before)
        updateGeometry();
    update();
}

void PictureBox::Changed()
{
    ++m_version;
    m_drawnFrom.clear();
}

void PictureBox::SetScale(int scale)
{
    Q_ASSERT(scale >= 1);
    m_scale = scale;
    m_shown = QImage();
    updateGeometry();
    update();
}

QSize PictureBox::sizeHint() const
{
    return PictureSize() * m_scale;
}

const QImage& PictureBox::Shown(qreal devicePixelRatio)
{
    if (!m_shown.isNull() && m_shown.devicePixelRatio() == devicePixelRatio)
        return m_shown;
    // At a device pixel ratio of 2 the picture is enlarged straight to device
    // pixels, so the painter copies it without scaling it again.
    const qreal factor = m_scale * devicePixelRatio;
    const int whole = static_cast<int>(std::lround(factor));
    if (std::abs(factor - whole) < 1e-6)
        m_shown = Enlarged(m_picture, whole);
    else
        m_shown = m_picture.scaled(m_picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_shown.setDevicePixelRatio(devicePixelRatio);
    return m_shown;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    Decode();
    QPainter painter(this);
    const QRect picture(QPoint(0, 0), m_picture.size() * m_scale);
    // The picture is opaque: only a box larger than its picture shows the
    // background, beside and below it.
    const QRegion uncovered = event->region().subtracted(picture);
    for (const QRect& r : uncovered)
        painter.fillRect(r, palette().window());
    if (m_picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), Shown(painter.device()->devicePixelRatioF()));
}
