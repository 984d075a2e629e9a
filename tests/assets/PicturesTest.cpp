/*
 * Checks every picture resource against a table of expected sizes and transparency. Each table row
 * drives a value-parameterised suite that loads the image from the Qt resource system, matches its
 * size, counts its colours to reject flat fills, and checks that the stored format carries alpha
 * only when a pixel is actually see-through. A separate test walks the ":/pictures" resource tree
 * so that any picture missing from the table fails. Another compares animation frame pairs so a
 * timed animation cannot stand still.
 */
#include "assets/Pictures.h"

#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// One row of the table: a resource path and the pixel size the screens are laid out for.
struct ExpectedPicture {
    const char* Path;
    int Width;
    int Height;
    bool SeeThrough = false; // has transparent pixels, so keeps its alpha channel
};

// Google Test finds this overload by argument-dependent lookup and uses it to print the parameter
// in failure output instead of raw bytes.
void PrintTo(const ExpectedPicture& picture, std::ostream* out)
{
    *out << picture.Path << ' ' << picture.Width << " x " << picture.Height;
}

// The sizes the screens are laid out for.
constexpr ExpectedPicture ExpectedPictures[] = {
    {Pictures::QorIllustration, 512, 615},       {Pictures::TrademarkMarkLetters, 11, 8, true},
    {Pictures::TrademarkMarkTitle, 11, 8, true}, {Pictures::TitleFlagFrame1, 640, 400},
    {Pictures::TitleFlagFrame2, 640, 468},       {Pictures::DemocratWinsDebate, 103, 78},
    {Pictures::RepublicanWinsDebate, 103, 78},   {Pictures::HospitalStay, 104, 78},
    {Pictures::MustFundRaise, 104, 78},          {Pictures::SlanderNewspaper, 144, 176},
    {Pictures::DiscreteOpportunity, 160, 120},   {Pictures::BustedFrame1, 160, 120},
    {Pictures::BustedFrame2, 160, 120},          {Pictures::NationalDebateOffer, 160, 120},
    {Pictures::DemocraticCandidate, 73, 70},     {Pictures::RepublicanCandidate, 73, 70},
    {Pictures::DemocratElected, 421, 280},       {Pictures::RepublicanElected, 421, 280},
    {Pictures::NoneElected, 421, 280},           {Pictures::ProgramIcon16, 16, 16, true},
    {Pictures::ProgramIcon32, 32, 32, true},     {Pictures::ProgramIcon48, 48, 48, true},
    {Pictures::ProgramIcon64, 64, 64, true},     {Pictures::ProgramIcon128, 128, 128, true},
    {Pictures::ProgramIcon256, 256, 256, true},
};

// How varied a picture is: its distinct colours and the fraction of pixels taken by the most
// frequent one.
struct ColourCount {
    int Distinct = 0;
    double CommonestShare = 0.0; // of all pixels
};

// Converting to ARGB32 makes every pixel one QRgb whatever the stored format, so a palette image
// and an RGB32 image are counted the same way. Example: 100 x 100 pixels of which 9,500 are one
// white gives CommonestShare 0.95.
ColourCount CountColours(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        // The cast is valid only because the converted image stores exactly one 32-bit QRgb per
        // pixel.
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Every fully transparent pixel is the same nothing.
            ++counts[qAlpha(line[x]) == 0 ? 0u : line[x]];
        }
    }
    int commonest = 0;
    // Iterating a QHash yields its values, the per-colour counts.
    for (int count : counts) {
        commonest = std::max(commonest, count);
    }
    return {int(counts.size()), double(commonest) / (argb.width() * argb.height())};
}

class PictureResourceTest : public testing::TestWithParam<ExpectedPicture> {};

TEST_P(PictureResourceTest, ExistsAtItsSizeAndIsNotBlank)
{
    const ExpectedPicture expected = GetParam();
    const QImage image(QString::fromLatin1(expected.Path));
    ASSERT_FALSE(image.isNull()) << expected.Path << " is missing from the resources or unreadable";
    EXPECT_EQ(image.width(), expected.Width) << expected.Path;
    EXPECT_EQ(image.height(), expected.Height) << expected.Path;

    // A drawn picture has detail: a flat or nearly flat fill means the
    // generator lost its drawing. The tiny marks have two colours by design.
    const ColourCount colours = CountColours(image);
    // Only the 11 x 8 trademark marks fall below 200 pixels (88); a 16 x 16 icon has 256 and must
    // still show 24 colours.
    const bool tiny = image.width() * image.height() < 200;
    EXPECT_GE(colours.Distinct, tiny ? 2 : 24) << expected.Path;
    // Checked for every picture, tiny ones included: no single colour may cover 90% or more of the
    // pixels.
    EXPECT_LT(colours.CommonestShare, 0.9) << expected.Path;
}

// An opaque picture is stored without alpha, so it loads straight into the
// RGB32 that picture boxes paint; one that is seen through keeps its alpha.
TEST_P(PictureResourceTest, IsStoredWithAlphaOnlyWhenSomethingShowsThrough)
{
    const ExpectedPicture expected = GetParam();
    const QImage image(QString::fromLatin1(expected.Path));
    ASSERT_FALSE(image.isNull()) << expected.Path;
    // Both directions are checked: an opaque picture must not carry alpha, and a see-through one
    // must.
    EXPECT_EQ(image.hasAlphaChannel(), expected.SeeThrough) << expected.Path;
    if (!expected.SeeThrough) {
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << expected.Path;
        return;
    }
    // Every pixel is visited; the || only skips reading alpha once a translucent pixel has been
    // found.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool showsThrough = false;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            showsThrough = showsThrough || qAlpha(argb.pixel(x, y)) < 255;
    EXPECT_TRUE(showsThrough) << expected.Path << " needs no alpha";
}

// Test names come from the resource paths, so each row's path must give a distinct name made only
// of characters Google Test accepts.
INSTANTIATE_TEST_SUITE_P(AllPictures, PictureResourceTest, testing::ValuesIn(ExpectedPictures),
                         [](const testing::TestParamInfo<ExpectedPicture>& info) {
                             // The prefix length is taken from the constant itself, so the cut
                             // follows it if the prefix changes.
                             QString name = QString::fromLatin1(info.param.Path)
                                                .mid(int(std::char_traits<char>::length(Pictures::ResourcePrefix)));
                             // Assumes every path ends in a four-character extension.
                             name.chop(4); // ".png"
                             name.replace(QLatin1Char('_'), QString());
                             return name.toStdString();
                         });

// Together with the size test this makes the table and the resource tree match exactly: an
// unlisted file fails the per-file check, and a listed path with no file makes the counts differ.
TEST(PictureResources, HoldNoPictureWithoutAStatedSize)
{
    QSet<QString> listed;
    for (const ExpectedPicture& expected : ExpectedPictures) {
        listed.insert(QString::fromLatin1(expected.Path));
    }
    // Subdirectories makes the walk recursive; directory entries are skipped by the isFile check
    // below, and paths come back spelled with the ":/pictures" prefix, so table paths must be
    // spelled the same way.
    QDirIterator it(QStringLiteral(":/pictures"), QDirIterator::Subdirectories);
    int found = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isFile()) {
            ++found;
            EXPECT_TRUE(listed.contains(path)) << qPrintable(path) << " has no size check";
        }
    }
    // A duplicated table row collapses in the set, so it also shows up as a count mismatch.
    EXPECT_EQ(found, int(listed.size()));
}

// Two frames that alternate on a timer must differ where they overlap, or the
// animation stands still.
TEST(PictureResources, AnimationFramesDiffer)
{
    const std::pair<const char*, const char*> frames[] = {
        {Pictures::TitleFlagFrame1, Pictures::TitleFlagFrame2},
        {Pictures::BustedFrame1, Pictures::BustedFrame2},
    };
    for (const auto& [first, second] : frames) {
        const QImage a = QImage(QString::fromLatin1(first)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(QString::fromLatin1(second)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(a.isNull() || b.isNull()) << first;
        // The flag frames are 640 x 400 and 640 x 468, so only the shared 640 x 400 area is
        // compared.
        const QRect overlap = a.rect().intersected(b.rect());
        EXPECT_NE(a.copy(overlap), b.copy(overlap)) << first << " and " << second << " are the same picture";
    }
}

} // namespace
