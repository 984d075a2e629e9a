#include "campaign/RandomSource.h"
#include "campaign/screens/ScreenLook.h"
#include "tests/support/ScreenTestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace {

class FrameBorders : public ::testing::TestWithParam<const char*> {};

// The style draws its frame from a picture it scales, which rounds a step
// away, and darkens the inside of its frames by about 1%, so a frame within a
// frame stands on a background a step or two darker: within three steps of
// 255 the colour is the same.
testing::AssertionResult SameColour(QRgb drawn, QRgb styled)
{
    const int steps = std::max({std::abs(qRed(drawn) - qRed(styled)), std::abs(qGreen(drawn) - qGreen(styled)),
                                std::abs(qBlue(drawn) - qBlue(styled))});
    if (steps <= 3)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << QString::number(drawn, 16).toStdString() << " against the style's "
                                       << QString::number(styled, 16).toStdString();
}

testing::AssertionResult SamePicture(const QImage& drawn, const QImage& styled, const QRect& band)
{
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (auto same = SameColour(drawn.pixel(x, y), styled.pixel(x, y)); !same)
                return same << " at " << x << ',' << y;
        }
    }
    return testing::AssertionSuccess();
}

// Whether a band of a picture shows anything but its first pixel's colour.
bool ShowsSomething(const QImage& picture, const QRect& band)
{
    const QRgb blank = picture.pixel(band.topLeft());
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (picture.pixel(x, y) != blank)
                return true;
        }
    }
    return false;
}

// Each visible frame of a window against the same window drawn with the
// application style's own frames, as the game drew them before: the line has
// the style's colour and place, the title is the style's, and the border is a
// plain rectangle, square at its corners, with the background untouched
// inside. The window's frames keep the style's frames afterwards.
void ExpectFramesDrawnAsTheStylesInLines(QWidget& window)
{
    QList<QGroupBox*> frames;
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (frame->isVisible())
            frames.append(frame);
    }
    ASSERT_FALSE(frames.isEmpty());
    const QImage drawn = window.grab().toImage();
    for (QGroupBox* frame : frames)
        frame->setStyle(QApplication::style());
    const QImage styled = window.grab().toImage();

    for (const QGroupBox* frame : frames) {
        SCOPED_TRACE(frame->objectName().toStdString() + " \"" + frame->title().toStdString() + '"');
        const QPoint at = frame->mapTo(&window, QPoint(0, 0));
        const int left = at.x() + 1, right = at.x() + frame->width() - 1, bottom = at.y() + frame->height() - 1;
        const int middle = at.y() + frame->height() * 3 / 4;
        const QRgb line = styled.pixel(left, middle);
        const QRgb background = drawn.pixel(at.x(), middle);
        ASSERT_NE(line, background);

        // The top line: the first row of the style's line near the right end.
        int top = at.y();
        while (top < middle && styled.pixel(right - 8, top) != line)
            ++top;
        ASSERT_LT(top, middle);

        EXPECT_TRUE(SameColour(drawn.pixel(left, middle), line));
        EXPECT_TRUE(SameColour(drawn.pixel(right, middle), line));
        EXPECT_TRUE(SameColour(drawn.pixel(right - 8, top), line));
        EXPECT_TRUE(SameColour(drawn.pixel(right - 8, bottom), line));
        for (const QPoint corner : {QPoint(left, top), QPoint(right, top), QPoint(left, bottom), QPoint(right, bottom)})
            EXPECT_TRUE(SameColour(drawn.pixel(corner), line)) << corner.x() << ',' << corner.y();
        EXPECT_EQ(drawn.pixel(left + 1, middle), background);
        EXPECT_EQ(drawn.pixel(right - 1, top + 1), background);

        const QRect titleBand(at.x(), at.y(), frame->width(), top - at.y());
        EXPECT_TRUE(ShowsSomething(drawn, titleBand));
        EXPECT_TRUE(SamePicture(drawn, styled, titleBand));
    }
}

TEST_P(FrameBorders, AreOnePlainLineInTheStylesColourWithTheStylesTitle)
{
    GameOnScreens<SeededRandomSource> s(1);
    s.Game.States.InitializeStateInformation();
    s.Game.CurrentCandidate = &s.Game.RepublicanCandidate;
    Screen& screen = s.Screens().Load(QLatin1String(GetParam()));
    // Shown without the registry's activation, which starts the count on
    // the election screen.
    screen.show();
    ExpectFramesDrawnAsTheStylesInLines(screen);
}

// A frame painted once, then given another title and font, draws them where
// the style puts them, not where the first ones went.
TEST(FrameBorder, FollowsANewTitleAndFont)
{
    QWidget window;
    ScreenLook::UseGameLook(window);
    window.resize(400, 200);
    auto* frame = new QGroupBox(QStringLiteral("Day"), &window);
    frame->setGeometry(10, 10, 380, 180);
    ScreenLook::UseLineFrame(*frame);
    window.show();
    window.grab();

    frame->setTitle(QStringLiteral("State Political Support Comparison"));
    frame->setFont(ScreenLook::SerifFont(16, true));
    ExpectFramesDrawnAsTheStylesInLines(window);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenWithFrames, FrameBorders,
                         ::testing::Values("frmCampaign", "frmTravel", "frmResearch", "frmElection",
                                           "frmCandidateStatus", "frmNationalDebateOpportunity"));

} // namespace
