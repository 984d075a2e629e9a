#include "campaign/RandomSource.h"
#include "campaign/screens/ScreenLook.h"
#include "tests/support/ScreenTestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <ostream>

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
        EXPECT_EQ(ShowsSomething(drawn, titleBand), !frame->title().isEmpty());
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

// A frame painted once, then given another title, font or both, or its
// title taken away, draws them where the style puts them, not where the
// first ones went.
struct FrameChange {
    const char* Name;
    const char* Title; // nullptr: the title stays
    int Points;        // 0: the font stays
};

void PrintTo(const FrameChange& c, std::ostream* os)
{
    *os << c.Name;
}

// A window of the game's look holding one line frame.
struct FramedWindow {
    QWidget Window;
    QGroupBox* Frame;

    explicit FramedWindow(const QString& title)
    {
        ScreenLook::UseGameLook(Window);
        Window.resize(400, 200);
        Frame = new QGroupBox(title, &Window);
        Frame->setGeometry(10, 10, 380, 180);
        ScreenLook::UseLineFrame(*Frame);
        Window.show();
    }
};

class FrameBorderChange : public ::testing::TestWithParam<FrameChange> {};

TEST_P(FrameBorderChange, FollowsTheNewTitleAndFont)
{
    const FrameChange& c = GetParam();
    FramedWindow w(QStringLiteral("Day"));
    QGroupBox* frame = w.Frame;
    w.Window.grab();

    if (c.Title)
        frame->setTitle(QString::fromUtf8(c.Title));
    if (c.Points != 0)
        frame->setFont(ScreenLook::SerifFont(c.Points, true));
    ExpectFramesDrawnAsTheStylesInLines(w.Window);
}

INSTANTIATE_TEST_SUITE_P(Changes, FrameBorderChange,
                         ::testing::Values(FrameChange{"TitleOnly", "State Political Support Comparison", 0},
                                           FrameChange{"FontOnly", nullptr, 16},
                                           FrameChange{"Both", "State Political Support Comparison", 16},
                                           FrameChange{"NoTitle", "", 0}),
                         [](const ::testing::TestParamInfo<FrameChange>& info) { return info.param.Name; });

// A paint of part of a frame, as when a control inside it changes, draws
// what a whole paint draws there; one that touches a line of the frame
// draws the line.
TEST(FrameBorderPartialPaint, DrawsTheLinesItTouches)
{
    FramedWindow w(QStringLiteral("Candidate Options"));
    QGroupBox* frame = w.Frame;

    const auto render = [frame](const QRegion& part) {
        QImage image(frame->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgb(255, 0, 255));
        // The part lands where it lies in the frame.
        frame->render(&image, part.boundingRect().topLeft(), part, QWidget::RenderFlags());
        return image;
    };
    const QImage whole = render(QRegion(frame->rect()));
    const struct {
        const char* Name;
        QRect Part;
        bool Shows;
    } parts[] = {{"left line", QRect(0, 80, 12, 10), true},      {"right line", QRect(370, 80, 10, 10), true},
                 {"bottom line", QRect(100, 170, 20, 10), true}, {"top line", QRect(200, 15, 20, 15), true},
                 {"title", QRect(0, 0, 60, 12), true},           {"inside", QRect(100, 60, 30, 30), false}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.Name);
        const QImage drawn = render(QRegion(part.Part));
        for (int y = part.Part.top(); y <= part.Part.bottom(); ++y) {
            for (int x = part.Part.left(); x <= part.Part.right(); ++x) {
                ASSERT_EQ(drawn.pixel(x, y), whole.pixel(x, y)) << x << ',' << y;
            }
        }
        EXPECT_EQ(ShowsSomething(drawn, part.Part), part.Shows) << "what the part shows of the frame";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreenWithFrames, FrameBorders,
                         ::testing::Values("frmCampaign", "frmTravel", "frmResearch", "frmElection",
                                           "frmCandidateStatus", "frmNationalDebateOpportunity"));

} // namespace
