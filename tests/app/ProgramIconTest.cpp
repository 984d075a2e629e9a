#include "app/ProgramIcon.h"
#include "assets/Pictures.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The icon read on demand is the game's own picture at every size it has,
// and a size in between is drawn from the next larger picture, not blown up
// from a smaller one.
TEST(ProgramIcon, IsTheGamesPictureAtEverySize)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    const struct {
        int size;
        const char* picture;
    } sizes[] = {{16, Pictures::ProgramIcon16}, {32, Pictures::ProgramIcon32},   {48, Pictures::ProgramIcon48},
                 {64, Pictures::ProgramIcon64}, {128, Pictures::ProgramIcon128}, {256, Pictures::ProgramIcon256}};
    for (const auto& row : sizes) {
        const QImage expected = Argb(QImage(QString::fromLatin1(row.picture)));
        ASSERT_EQ(expected.size(), QSize(row.size, row.size));
        EXPECT_EQ(Argb(icon.pixmap(QSize(row.size, row.size)).toImage()), expected) << row.size;
    }
    // A picture is only ever made smaller: from the 32 one it would stay 32.
    EXPECT_EQ(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    EXPECT_EQ(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256));
}

// A window carries the title-bar sizes, each of which the icon really has.
TEST(ProgramIcon, OffersWindowsTheTitleBarSizes)
{
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : icon.availableSizes())
        EXPECT_EQ(icon.actualSize(size), size);
}

} // namespace
