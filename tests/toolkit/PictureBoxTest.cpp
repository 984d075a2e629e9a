#include "toolkit/PictureBox.h"
#include "tests/support/PaintCounter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <utility>

#include <gtest/gtest.h>

namespace {

// A 3 x 2 picture with a different colour in every pixel.
QImage Checkers()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            picture.setPixel(x, y, qRgb(40 * x + 10, 100 * y + 20, 7 * x * y));
        }
    }
    return picture;
}

QImage Shown(PictureBox& box)
{
    box.resize(box.sizeHint());
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class PictureBoxScale : public ::testing::TestWithParam<int> {};

TEST_P(PictureBoxScale, EveryPixelBecomesASharpSquareOfTheScale)
{
    const int scale = GetParam();
    PictureBox box(nullptr, scale);
    box.SetPicture(Checkers());

    const QImage shown = Shown(box);

    ASSERT_EQ(shown.size(), QSize(3, 2) * scale);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_EQ(shown.pixel(x, y), Checkers().pixel(x / scale, y / scale)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WholeFactors, PictureBoxScale, ::testing::Values(1, 2, 3));

TEST(PictureBox, ScalesByTwoUnlessToldOtherwise)
{
    PictureBox box;
    box.SetPicture(QImage(300, 190, QImage::Format_RGB32));
    EXPECT_EQ(box.sizeHint(), QSize(600, 380));
}

TEST(PictureBox, KeepsEveryPictureInRgb32)
{
    QImage translucent(3, 2, QImage::Format_ARGB32);
    translucent.fill(qRgb(255, 0, 0));
    PictureBox box;
    box.SetPicture(translucent);
    EXPECT_EQ(box.Picture().format(), QImage::Format_RGB32);
    EXPECT_EQ(box.Picture().pixel(2, 1), qRgb(255, 0, 0));
}

TEST(PictureBox, ACopiedPictureIsTheBoxsOwnAndWhatIsDrawnStaysUntilTheNextCopy)
{
    PictureBox blank;
    blank.SetPicture(Checkers());
    PictureBox map;
    map.CopyPictureFrom(blank);
    EXPECT_EQ(map.Picture(), blank.Picture());

    // Drawing into the box, as a state's fill does.
    map.Picture().setPixel(1, 1, qRgb(255, 0, 0));
    EXPECT_EQ(blank.Picture(), Checkers()) << "the source must not change";
    EXPECT_EQ(Shown(map).pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(Shown(map).pixel(2, 2), qRgb(255, 0, 0)) << "a repaint keeps it";

    map.CopyPictureFrom(blank);
    EXPECT_EQ(Shown(map).pixel(2, 2), Checkers().pixel(1, 1));
}

// On a display of twice the pixel density each picture pixel is a square of
// scale x 2 device pixels, with no blurred edge between them.
TEST_P(PictureBoxScale, StaysSharpAtADevicePixelRatioOfTwo)
{
    const int scale = GetParam();
    PictureBox box(nullptr, scale);
    box.SetPicture(Checkers());
    box.resize(box.sizeHint());

    QImage device(box.size() * 2, QImage::Format_RGB32);
    device.setDevicePixelRatio(2);
    device.fill(Qt::black);
    box.render(&device);

    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            ASSERT_EQ(device.pixel(x, y), Checkers().pixel(x / (2 * scale), y / (2 * scale))) << x << "," << y;
        }
    }
}

// A box given more room than its picture shows its background beside and
// below the picture, and the picture itself untouched.
TEST(PictureBox, ShowsItsBackgroundOnlyWhereThePictureDoesNotReach)
{
    PictureBox box(nullptr, 2);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 64));
    box.setPalette(palette);
    box.SetPicture(Checkers());
    box.resize(9, 7);

    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);

    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            const QRgb expected = x < 6 && y < 4 ? Checkers().pixel(x / 2, y / 2) : qRgb(0, 0, 64);
            ASSERT_EQ(shown.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// The box enlarges its picture once, not at every paint; drawing into the
// picture after it has been shown still shows at the next paint.
TEST(PictureBox, WhatIsDrawnIntoAShownPictureShowsAtTheNextPaint)
{
    PictureBox box;
    box.SetPicture(Checkers());
    ASSERT_EQ(Shown(box).pixel(5, 3), Checkers().pixel(2, 1));

    box.Picture().setPixel(2, 1, qRgb(0, 255, 0));
    box.update();

    EXPECT_EQ(Shown(box).pixel(5, 3), qRgb(0, 255, 0));
    EXPECT_EQ(Shown(box).pixel(0, 0), Checkers().pixel(0, 0));
}

// A redraw that comes out as the picture already on screen (a map with no
// state changed) costs no paint; any change of a pixel does.
TEST(PictureBox, RepaintsOnlyForAPictureThatDiffersFromTheOneShown)
{
    PictureBox box;
    box.SetPicture(Checkers());
    box.show();
    QApplication::processEvents();
    PaintCounter counter(&box);

    box.SetPicture(Checkers());
    QApplication::processEvents();
    EXPECT_EQ(counter.Paints, 0) << "the same picture again";

    QImage changed = Checkers();
    changed.setPixel(2, 1, qRgb(0, 0, 255));
    box.SetPicture(changed);
    QApplication::processEvents();
    EXPECT_EQ(counter.Paints, 1);
    EXPECT_EQ(Shown(box).pixel(5, 3), qRgb(0, 0, 255));
}

// A picture given by its file is decoded late, but shows, sizes and takes
// drawing exactly as the same picture given decoded; a picture set afterwards
// is never overwritten by the waiting file.
TEST(PictureBox, APictureFileShowsAsThePictureItHolds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("checkers.png"));
    ASSERT_TRUE(Checkers().save(file));

    PictureBox decoded(nullptr, 2);
    decoded.SetPicture(Checkers());
    PictureBox late(nullptr, 2);
    late.SetPictureFile(file);
    EXPECT_EQ(late.sizeHint(), QSize(6, 4));
    EXPECT_EQ(Shown(late), Shown(decoded));

    PictureBox read(nullptr, 2);
    read.SetPictureFile(file);
    EXPECT_EQ(std::as_const(read).Picture(), Checkers());

    PictureBox drawn(nullptr, 1);
    drawn.SetPictureFile(file);
    drawn.Picture().setPixel(1, 1, qRgb(1, 2, 3));
    EXPECT_EQ(Shown(drawn).pixel(1, 1), qRgb(1, 2, 3));

    PictureBox replaced(nullptr, 1);
    replaced.SetPictureFile(file);
    QImage other(5, 5, QImage::Format_RGB32);
    other.fill(qRgb(9, 9, 9));
    replaced.SetPicture(other);
    EXPECT_EQ(replaced.sizeHint(), QSize(5, 5));
    EXPECT_EQ(Shown(replaced), other);

    PictureBox missing(nullptr, 2);
    missing.SetPictureFile(dir.filePath(QStringLiteral("none.png")));
    EXPECT_EQ(missing.sizeHint(), QSize(0, 0));
    EXPECT_TRUE(std::as_const(missing).Picture().isNull());
}

} // namespace
