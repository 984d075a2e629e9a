/*
 * Builds the program icon on a custom QIconEngine that answers every size request with one of six
 * bundled PNGs, decoding each only on first use and caching it per picture size. The pixmap, paint
 * and actualSize requests all go through Loaded, which picks the picture and hands the request to
 * a plain QIcon holding it. availableSizes advertises only the sizes up to LargestWindowSize.
 */
#include "app/ProgramIcon.h"

#include "assets/Pictures.h"
#include "toolkit/PictureBox.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <map>

namespace {

struct IconPicture {
    int size;
    const char* resource;
};

// Smallest first.
constexpr std::array<IconPicture, 6> IconPictures{{{16, Pictures::ProgramIcon16},
                                                   {32, Pictures::ProgramIcon32},
                                                   {48, Pictures::ProgramIcon48},
                                                   {64, Pictures::ProgramIcon64},
                                                   {128, Pictures::ProgramIcon128},
                                                   {256, Pictures::ProgramIcon256}}};
// Caps the sizes availableSizes offers, so the 128 and 256 pictures are read only when a request
// needs them.
constexpr int LargestWindowSize = 64;

class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded(size).pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded(size).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // Only the normal picture is drawn; the others are derived from it.
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off)
            return sizes;
        for (const IconPicture& picture : IconPictures)
            if (picture.size <= LargestWindowSize)
                sizes.append(QSize(picture.size, picture.size));
        return sizes;
    }

    // The copy carries along the pictures already cached in m_loaded.
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("QorProgramIcon"); }

private:
    // The smallest picture that covers `size`, else the largest, read on its
    // first use.
    const QIcon& Loaded(const QSize& size)
    {
        // A non-square request is judged by its longer side: 40 by 20 wants 40, so the loop below
        // picks the 48 picture; 300 by 300 finds none of at least 300 and keeps the 256 fallback.
        const int wanted = std::max(size.width(), size.height());
        const IconPicture* chosen = &IconPictures.back();
        for (const IconPicture& picture : IconPictures)
            if (picture.size >= wanted) {
                chosen = &picture;
                break;
            }
        // operator[] inserts an empty QIcon for a size not seen before, so isNull below marks a
        // picture not yet read.
        QIcon& icon = m_loaded[chosen->size];
        if (icon.isNull()) {
            QImageReader reader(QString::fromLatin1(chosen->resource));
            ReadAsPng(reader);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon;
    }

    std::map<int, QIcon> m_loaded;
};

} // namespace

// QIcon takes ownership of the engine it is given.
QIcon ProgramIcon()
{
    return QIcon(new ProgramIconEngine);
}
