/*
 * Tests PictureBox, a widget made with a parent and a whole-number scale (2 when none is given).
 * It draws its picture enlarged, with each pixel a sharp square. SetPicture stores pictures as
 * RGB32. CopyPictureFrom gives the box its own copy, which callers may draw into through Picture.
 */
#include "frontend/toolkit/PictureBox.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A 3 x 2 picture with a different colour in every pixel.
QImage Checkers()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The channels depend on x, y and their product, so each of the six pixels differs;
            // for example, pixel (2,1) is 90,120,14.
            picture.setPixel(x, y, qRgb(40 * x + 10, 100 * y + 20, 7 * x * y));
        }
    }
    return picture;
}

QImage Shown(PictureBox& box)
{
    // Sized to its hint first, so the grab covers exactly the scaled picture.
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
            // Integer division maps each shown pixel back to its source; at scale 3, x = 5 comes
            // from column 1.
            ASSERT_EQ(shown.pixel(x, y), Checkers().pixel(x / scale, y / scale)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WholeFactors, PictureBoxScale, ::testing::Values(1, 2, 3));

TEST(PictureBox, ScalesByTwoUnlessToldOtherwise)
{
    PictureBox box;
    box.SetPicture(QImage(300, 190, QImage::Format_RGB32));
    // With the default scale of 2, 300 x 190 becomes 600 x 380.
    EXPECT_EQ(box.sizeHint(), QSize(600, 380));
}

TEST(PictureBox, KeepsEveryPictureInRgb32)
{
    QImage translucent(3, 2, QImage::Format_ARGB32);
    // qRgb gives full alpha, so the conversion keeps pure red.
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
    // At scale 2, source pixel (1,1) covers shown pixels (2,2) to (3,3).
    EXPECT_EQ(Shown(map).pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(Shown(map).pixel(2, 2), qRgb(255, 0, 0)) << "a repaint keeps it";

    map.CopyPictureFrom(blank);
    // Copying again brings back the source pixel over the drawing.
    EXPECT_EQ(Shown(map).pixel(2, 2), Checkers().pixel(1, 1));
}

} // namespace
