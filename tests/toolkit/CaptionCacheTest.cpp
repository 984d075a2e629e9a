/*
 * Checks that CaptionLayout and the caption-cache style draw text pixel for pixel as
 * QPainter::drawText and the plain widget style do. Each text case runs at every scale in Scales
 * over a gradient canvas, compares the two images with DifferingPixels, and paints twice from one
 * kept layout. Further tests check that a kept layout follows changes of text, flags and font, and
 * that CaptionLayout::Reproduces refuses texts drawText lays out its own way. Widget cases render
 * buttons and group boxes with and without UseCaptionCache, before and after a caption change. A
 * last test puts the cache over an etching base style.
 */
#include "toolkit/CaptionCache.h"
#include "tests/support/PixelCompare.h"
#include "toolkit/Controls.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QStyleFactory>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

namespace {

// Device pixel ratios every drawing test runs at, including a fractional one.
const qreal Scales[] = {1.0, 1.5, 2.0};

// Returns true as soon as any pixel differs from the top-left one. An image of one flat colour
// gives false, and so does an empty image, because the loops never run and pixel(0, 0) is never
// read.
bool Inked(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return true;
    return false;
}

// One drawText case: the text, the alignment and mnemonic flags, the box it is laid out in, and
// the point size, weight and slant for the font.
struct TextCase {
    const char* Name;
    const char* Text;
    int Flags;
    QRect Box;
    int Points;
    bool Bold;
    bool Italic;
};

// Lets gtest print a case by its name in failure messages instead of dumping its bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CaptionLayoutDraws : public ::testing::TestWithParam<TextCase> {};

// The same text drawn by drawText and from the cache, twice, the second from
// the layout kept by the first, at each scale.
TEST_P(CaptionLayoutDraws, AsDrawTextAtEveryScale)
{
    const TextCase& c = GetParam();
    const QString text = QString::fromUtf8(c.Text);
    // Both canvases are made at this logical size with the same scale, so the two images can be
    // compared pixel for pixel.
    const QSize size(200, 60);
    QFont font = SerifFont(c.Points, c.Bold);
    font.setItalic(c.Italic);
    for (const qreal scale : Scales) {
        SCOPED_TRACE(scale);
        QImage plain = GradientCanvas(size, scale);
        {
            QPainter painter(&plain);
            painter.setFont(font);
            painter.setPen(QColor(255, 215, 0));
            // Asserted before anything is compared. A case that CaptionLayout hands back to
            // drawText would only compare drawText with itself and would prove nothing.
            ASSERT_TRUE(CaptionLayout::Reproduces(painter, c.Flags, text));
            painter.drawText(c.Box, c.Flags, text);
        }
        // A case that shows no text would compare equal whatever the cache did.
        ASSERT_TRUE(Inked(plain)) << "the case shows no text";
        // Kept across both paints. Paint 0 builds the layout and paint 1 draws from the kept one,
        // and both must match the drawText picture.
        CaptionLayout cached;
        for (int paint = 0; paint < 2; ++paint) {
            QImage drawn = GradientCanvas(size, scale);
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.setPen(QColor(255, 215, 0));
            cached.Draw(painter, c.Box, c.Flags, text);
            // Ends the painter so all drawing is finished before the image is compared.
            painter.end();
            EXPECT_EQ(DifferingPixels(plain, drawn), 0) << "paint " << paint;
        }
    }
}

// Shorthand for the flag that shows the character after a single '&' as a mnemonic.
constexpr int Mnemonic = Qt::TextShowMnemonic;
// Odd offsets and an odd size (7, 9, 181×41), so centring leaves a remainder that the cache must
// round as drawText does.
const QRect Box(7, 9, 181, 41);

// The cases cover mnemonic placement (leading, inside, hidden, doubled '&&', trailing '&'), flags
// without mnemonics, left-top and right-bottom alignment, trailing spaces, text wider than its box
// with and without clipping, text taller than its box, and an odd-sized box.
INSTANTIATE_TEST_SUITE_P(
    Texts, CaptionLayoutDraws,
    ::testing::Values(
        TextCase{"ButtonCentred", "&Campaign", Qt::AlignCenter | Mnemonic, Box, 11, false, false},
        TextCase{"MnemonicInside", "R&esearch", Qt::AlignCenter | Mnemonic, Box, 11, false, false},
        TextCase{"MnemonicHidden", "&Fund Raise", Qt::AlignCenter | Qt::TextHideMnemonic, Box, 11, false, false},
        TextCase{"DoubledAmpersand", "Q&&A &Now", Qt::AlignCenter | Mnemonic, Box, 11, false, false},
        TextCase{"TrailingAmpersand", "Rest&", Qt::AlignCenter | Mnemonic, Box, 11, false, false},
        TextCase{"NoMnemonicFlags", "Jo & Sam", Qt::AlignCenter, Box, 11, false, false},
        TextCase{"TitleLeftTop", "State Political Support Comparison", Qt::AlignLeft | Qt::AlignTop | Mnemonic, Box, 11,
                 true, false},
        TextCase{"RightBottomItalic", "$1,250,000", Qt::AlignRight | Qt::AlignBottom, Box, 12, false, true},
        TextCase{"TrailingSpaces", "Ohio   ", Qt::AlignRight | Qt::AlignVCenter, Box, 12, false, false},
        TextCase{"TooWideCut", "Massachusetts and Connecticut", Qt::AlignHCenter | Qt::AlignVCenter,
                 QRect(20, 10, 61, 30), 14, false, false},
        TextCase{"TooWideNotCut", "Massachusetts and Connecticut", Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                 QRect(20, 10, 61, 30), 14, false, false},
        TextCase{"TooLow", "Pennsylvania", Qt::AlignLeft | Qt::AlignBottom, QRect(5, 20, 161, 13), 24, true, false},
        TextCase{"OddBox", "Week 3 of 9", Qt::AlignCenter, QRect(3, 5, 77, 23), 13, true, false}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.Name; });

// A kept layout follows a new text, new mnemonic flags and a new font.
TEST(CaptionLayoutChange, FollowsTextFlagsAndFont)
{
    struct Step {
        const char* Text;
        int Flags;
        int Points;
    };
    // Each step changes one thing from the step before: the text, then the mnemonic flag, then the
    // point size, then everything back to the first. A layout that ignored any of them would draw
    // the previous step's caption.
    const Step steps[] = {{"&Travel", Mnemonic, 11},
                          {"&Rest", Mnemonic, 11},
                          {"&Rest", Qt::TextHideMnemonic, 11},
                          {"&Rest", Qt::TextHideMnemonic, 16},
                          {"&Travel", Mnemonic, 11}};
    // One layout for all steps, while each step gets fresh canvases.
    CaptionLayout cached;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Text);
        QImage plain = GradientCanvas(QSize(120, 40), 1);
        // A copy of the same gradient, so both images start alike.
        QImage drawn = plain;
        // Both images get the same font and pen. Only the final call differs: drawText for plain,
        // the kept layout for drawn.
        for (QImage* image : {&plain, &drawn}) {
            QPainter painter(image);
            painter.setFont(SerifFont(step.Points));
            painter.setPen(Qt::white);
            if (image == &plain)
                painter.drawText(QRect(0, 0, 120, 40), Qt::AlignCenter | step.Flags, QString::fromUtf8(step.Text));
            else
                cached.Draw(painter, QRect(0, 0, 120, 40), Qt::AlignCenter | step.Flags, QString::fromUtf8(step.Text));
        }
        EXPECT_EQ(DifferingPixels(plain, drawn), 0);
    }
}

// Texts drawText lays out its own way are left to it.
TEST(CaptionLayoutReproduces, RefusesWhatDrawTextLaysOutItsOwnWay)
{
    // Supplies only a painter with its default font and direction; nothing is drawn into it.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    EXPECT_TRUE(CaptionLayout::Reproduces(painter, Qt::AlignLeft, QStringLiteral("Ohio")));
    // Text carrying variants is refused.
    const QString variants = QStringLiteral("Massachusetts") + QChar(0x9C) + QStringLiteral("Mass.");
    EXPECT_FALSE(CaptionLayout::Reproduces(painter, Qt::AlignLeft, variants));
    EXPECT_FALSE(CaptionLayout::Reproduces(painter, Qt::AlignLeft, QStringLiteral("Two\nlines")));
    EXPECT_FALSE(CaptionLayout::Reproduces(painter, Qt::AlignLeft, QStringLiteral("a\tb")));
    EXPECT_FALSE(CaptionLayout::Reproduces(painter, Qt::AlignLeft, QString::fromUtf8("שלום")));
    // Word wrap is refused by the flag alone, even for one short word.
    EXPECT_FALSE(CaptionLayout::Reproduces(painter, Qt::AlignLeft | Qt::TextWordWrap, QStringLiteral("Ohio")));
    // An empty string is refused as well.
    EXPECT_FALSE(CaptionLayout::Reproduces(painter, Qt::AlignLeft, QString()));
    // A right-to-left painter is refused unless TextForceLeftToRight overrides it, as the next
    // check shows.
    painter.setLayoutDirection(Qt::RightToLeft);
    EXPECT_FALSE(CaptionLayout::Reproduces(painter, Qt::AlignLeft, QStringLiteral("Ohio")));
    EXPECT_TRUE(CaptionLayout::Reproduces(painter, Qt::AlignLeft | Qt::TextForceLeftToRight, QStringLiteral("Ohio")));
}

// A widget rendered at a device pixel ratio.
QImage Rendered(QWidget& widget, qreal scale)
{
    // Sized in device pixels. QSize times qreal rounds, so a 131×32 button at scale 1.5 gives
    // 197×48. The ratio is set so that render draws in logical coordinates.
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Gives both renders the same background wherever the widget paints nothing.
    image.fill(Qt::darkBlue);
    widget.render(&image);
    return image;
}

using Make = std::function<std::unique_ptr<QWidget>()>;

// Widget builds a fresh widget on each call, so the plain and cached copies start alike and share
// nothing.
struct WidgetCase {
    const char* Name;
    Make Widget;
};

void PrintTo(const WidgetCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CaptionCacheWidgets : public ::testing::TestWithParam<WidgetCase> {};

// A widget with the cached captions against the same widget in the plain
// style, at each scale, before and after a change of caption.
TEST_P(CaptionCacheWidgets, DrawAsInThePlainStyle)
{
    for (const qreal scale : Scales) {
        SCOPED_TRACE(scale);
        const std::unique_ptr<QWidget> plain = GetParam().Widget();
        // Only this copy gets the cache, so any pixel difference comes from it.
        const std::unique_ptr<QWidget> cached = GetParam().Widget();
        UseCaptionCache(*cached);
        EXPECT_EQ(DifferingPixels(Rendered(*plain, scale), Rendered(*cached, scale)), 0);
        // The same new caption goes to both copies: text for a push button, otherwise the widget
        // is taken as a group box and gets a new title.
        for (QWidget* widget : {plain.get(), cached.get()}) {
            if (auto* button = qobject_cast<QPushButton*>(widget))
                button->setText(QStringLiteral("&Public Service"));
            else
                static_cast<QGroupBox*>(widget)->setTitle(QStringLiteral("Candidate Options"));
        }
        EXPECT_EQ(DifferingPixels(Rendered(*plain, scale), Rendered(*cached, scale)), 0) << "after a new caption";
    }
}

// Every button is 131 wide, an odd width, so centring its caption involves rounding; focused makes
// it the default button.
std::unique_ptr<QWidget> Button(const char* caption, bool enabled, bool focused)
{
    auto button = std::make_unique<QPushButton>(QString::fromUtf8(caption));
    button->setFont(SerifFont(11));
    button->resize(131, 32);
    button->setEnabled(enabled);
    if (focused)
        button->setDefault(true);
    return button;
}

// Bold title in gold through the palette's WindowText, on a 301×97 box.
std::unique_ptr<QWidget> Frame(const char* title, int points)
{
    auto frame = std::make_unique<QGroupBox>(QString::fromUtf8(title));
    frame->setFont(SerifFont(points, true));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 215, 0));
    frame->setPalette(palette);
    frame->resize(301, 97);
    return frame;
}

// UntitledFrame checks the cache with an empty title; DisabledButton checks greyed text under the
// default style.
INSTANTIATE_TEST_SUITE_P(Widgets, CaptionCacheWidgets,
                         ::testing::Values(WidgetCase{"Button", [] { return Button("&Campaign", true, false); }},
                                           WidgetCase{"DefaultButton", [] { return Button("&Ok", true, true); }},
                                           WidgetCase{"DisabledButton", [] { return Button("&Debate", false, false); }},
                                           WidgetCase{"FrameTitle",
                                                      [] { return Frame("State Political Support Comparison", 11); }},
                                           WidgetCase{"LargeFrameTitle", [] { return Frame("Day", 16); }},
                                           WidgetCase{"UntitledFrame", [] { return Frame("", 11); }}),
                         [](const ::testing::TestParamInfo<WidgetCase>& info) { return info.param.Name; });

// Under a style that etches disabled text, the etching stays.
TEST(CaptionCacheStyleDisabled, KeepsAnEtchingStylesLook)
{
    // Owned here; QWidget::setStyle leaves ownership with the caller. Declared before plain, so it
    // is destroyed after the button that uses it.
    const std::unique_ptr<QStyle> etching(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(etching, nullptr);
    // Without etching, this test would pass without checking any etching.
    ASSERT_TRUE(etching->styleHint(QStyle::SH_EtchDisabledText));
    QPushButton plain(QStringLiteral("&Debate"));
    plain.setStyle(etching.get());
    QPushButton cached(QStringLiteral("&Debate"));
    for (QPushButton* button : {&plain, &cached}) {
        button->resize(120, 32);
        button->setEnabled(false);
    }
    // The cache over the etching style, as it would be were that the
    // application's.
    auto* style = new CaptionCacheStyle(cached);
    // A second Windows instance as the cache's base, so the cached button rests on the same
    // etching style as plain.
    style->setBaseStyle(QStyleFactory::create(QStringLiteral("Windows")));
    cached.setStyle(style);
    // Compared at scale 1 only.
    EXPECT_EQ(DifferingPixels(Rendered(plain, 1), Rendered(cached, 1)), 0);
}

} // namespace
