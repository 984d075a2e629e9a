/*
 * Checks that CaptionLabel, which stands in for QLabel, paints pixel for pixel as a plain QLabel
 * set up by the same steps. Each test builds two Scenes, each a grey window holding a label placed
 * off its origin. It runs the same Setup steps on both labels and grabs a picture after every
 * step, so a stale cached caption is caught as well as a wrong first paint. Parameter cases sweep
 * alignment, font, colour, enabled state, clipping, margins, variants, styles and buddies. Change
 * tests follow caption, font, size, alignment, margin, wrap and indent changes, and a last test
 * checks NewLabel.
 */
#include "toolkit/CaptionLabel.h"
#include "tests/support/PixelCompare.h"
#include "toolkit/Controls.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Setup = std::function<void(QLabel&)>;

// A label placed off the origin of a filled window, so that the picture
// includes where the label's drawing lands within the window.
struct Scene {
    QWidget Window;
    QLabel* Label;

    Scene(std::unique_ptr<QLabel> label, QSize size)
    {
        // Leaves a border around the label at (3, 5); a 161×37 label gives a 170×48 window.
        Window.resize(size.width() + 9, size.height() + 11);
        QPalette palette = Window.palette();
        // The same grey that InkedPixels treats as blank.
        palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        Window.setPalette(palette);
        Window.setAutoFillBackground(true);
        // The window owns the label once it is reparented. Label stays a raw pointer, valid only
        // while the Scene lives.
        Label = label.release();
        Label->setParent(&Window);
        Label->setGeometry(3, 5, size.width(), size.height());
        // Plain text on both labels, so a caption such as "<b>Jo</b>" shows its tags literally
        // instead of being read as markup.
        Label->setTextFormat(Qt::PlainText);
    }

    // Converted to one format so the two grabs compare pixel by pixel.
    QImage Picture() { return Window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Counts pixels that are not the window's grey. A count above zero shows the label drew something.
int InkedPixels(const QImage& picture)
{
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += picture.pixel(x, y) != qRgb(0xC0, 0xC0, 0xC0);
    return inked;
}

// Pictures of a plain QLabel and of a caption label made alike by the same
// steps, each step followed by a picture so that changes between paints count.
struct Pictures {
    std::vector<QImage> Plain;
    std::vector<QImage> Cached;
};

Pictures Paint(QSize size, const std::vector<Setup>& steps)
{
    Scene plain(std::make_unique<QLabel>(), size);
    // The caption label starts with empty text, as the plain QLabel does.
    Scene cached(std::make_unique<CaptionLabel>(QString()), size);
    Pictures pictures;
    for (const Setup& step : steps) {
        step(*plain.Label);
        step(*cached.Label);
        pictures.Plain.push_back(plain.Picture());
        pictures.Cached.push_back(cached.Picture());
    }
    return pictures;
}

void ExpectSamePictures(const Pictures& pictures)
{
    // Indexed by Plain's size. Paint pushes to both vectors in each step, so they are always the
    // same length.
    for (std::size_t i = 0; i < pictures.Plain.size(); ++i)
        EXPECT_EQ(DifferingPixels(pictures.Plain[i], pictures.Cached[i]), 0) << "after step " << i;
}

// Applies SetCaption to either label through QLabel&, so the plain and cached labels get the same
// call.
Setup Caption(const QString& text)
{
    return [text](QLabel& label) { SetCaption(label, text); };
}

Setup Font(int points, bool bold)
{
    return [points, bold](QLabel& label) { label.setFont(SerifFont(points, bold)); };
}

struct LookCase {
    const char* Name;
    Qt::Alignment Alignment;
    int Points;
    bool Bold;
    // A default-constructed QColor is invalid.
    QColor Colour; // invalid: the palette's own
    bool Enabled;
    QSize Size;
    const char* Text;
    // No margins unless a case gives them.
    QMargins Margins{};
    // Anything more the case needs, done before the text is set.
    Setup Also{};
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CaptionLabelLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(CaptionLabelLook, DrawsPixelForPixelAsQLabel)
{
    const LookCase& c = GetParam();
    // A single step that does all of the setup, so each label yields one picture.
    const Pictures pictures = Paint(c.Size, {[&c](QLabel& label) {
                                        label.setAlignment(c.Alignment);
                                        label.setFont(SerifFont(c.Points, c.Bold));
                                        if (c.Colour.isValid()) {
                                            QPalette palette = label.palette();
                                            palette.setColor(QPalette::WindowText, c.Colour);
                                            label.setPalette(palette);
                                        }
                                        label.setEnabled(c.Enabled);
                                        label.setContentsMargins(c.Margins);
                                        // Runs before setText, so a style, slant or buddy is in
                                        // place when the text is first laid out.
                                        if (c.Also)
                                            c.Also(label);
                                        label.setText(QString::fromUtf8(c.Text));
                                    }});
    // The empty case has nothing to show, so only its pictures are compared.
    if (*c.Text != '\0') {
        EXPECT_GT(InkedPixels(pictures.Plain[0]), 0) << "the case shows no text to compare";
    }
    ExpectSamePictures(pictures);
}

// A style that etches disabled text, which the label keeps for its life.
void EtchingStyle(QLabel& label)
{
    // A fresh style per label, parented to it below so it is deleted with the label, since
    // setStyle does not take ownership.
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    // An ASSERT in a void helper returns only from the helper, but the failure still fails the
    // test.
    ASSERT_NE(style, nullptr);
    ASSERT_TRUE(style->styleHint(QStyle::SH_EtchDisabledText));
    style->setParent(&label);
    label.setStyle(style);
}

void Italic(QLabel& label)
{
    QFont font = label.font();
    font.setItalic(true);
    label.setFont(font);
}

// A buddy makes "&Name" show its mnemonic.
void WithBuddy(QLabel& label)
{
    // Parented to the window so it lives as long as the scene, and hidden so it adds nothing to
    // the picture.
    auto* buddy = new QLineEdit(label.parentWidget());
    buddy->hide();
    label.setBuddy(buddy);
}

constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;
constexpr Qt::Alignment Right = Qt::AlignRight;
constexpr Qt::Alignment Top = Qt::AlignTop;
constexpr Qt::Alignment Middle = Qt::AlignVCenter;
constexpr Qt::Alignment Bottom = Qt::AlignBottom;
// Odd width and height, so centring leaves a half-pixel remainder; EvenHeight uses 160×36 for the
// other parity.
const QSize Roomy(161, 37);
// Invalid, so cases that pass Palette keep the palette's own text colour.
const QColor Palette;

// The TooWide and TooLow cases make the label smaller than its text, so both must clip alike. The
// InMargins cases shrink the contents rectangle further. OverhangInMargins puts "jury f" at
// top-left behind a 3-pixel left margin. Markup and Accents check plain text and non-ASCII
// characters.
INSTANTIATE_TEST_SUITE_P(
    Looks, CaptionLabelLook,
    ::testing::Values(
        LookCase{"LeftTop", Left | Top, 12, false, Palette, true, Roomy, "Treasury:"},
        LookCase{"LeftMiddle", Left | Middle, 12, false, Palette, true, Roomy, "Treasury:"},
        LookCase{"LeftBottom", Left | Bottom, 12, false, Palette, true, Roomy, "Treasury:"},
        LookCase{"CentreTop", Centre | Top, 13, true, Palette, true, Roomy, "Week 3 of 9"},
        LookCase{"CentreMiddle", Centre | Middle, 13, true, Palette, true, Roomy, "Week 3 of 9"},
        LookCase{"CentreBottom", Centre | Bottom, 13, true, Palette, true, Roomy, "Week 3 of 9"},
        LookCase{"RightTop", Right | Top, 11, false, Palette, true, Roomy, "$1,250,000"},
        LookCase{"RightMiddle", Right | Middle, 11, false, Palette, true, Roomy, "$1,250,000"},
        LookCase{"RightBottom", Right | Bottom, 11, false, Palette, true, Roomy, "$1,250,000"},
        LookCase{"EvenHeight", Left | Middle, 12, false, Palette, true, QSize(160, 36), "Treasury:"},
        LookCase{"TrailingSpaces", Right | Middle, 12, false, Palette, true, Roomy, "Ohio   "},
        LookCase{"LeadingSpaces", Centre | Middle, 12, false, Palette, true, Roomy, "   Ohio"},
        LookCase{"Bold16", Left | Middle, 16, true, Palette, true, Roomy, "Campaign"},
        LookCase{"Bold24", Centre | Middle, 24, true, Palette, true, QSize(241, 41), "Election"},
        LookCase{"Plain72", Centre | Middle, 72, false, Palette, true, QSize(301, 121), "QOR"},
        LookCase{"Red", Left | Middle, 12, true, QColor(0xC0, 0, 0), true, Roomy, "Democrat"},
        LookCase{"Blue", Right | Middle, 12, true, QColor(0, 0, 0xC0), true, Roomy, "Republican"},
        LookCase{"Translucent", Left | Middle, 14, false, QColor(0, 128, 0, 100), true, Roomy, "Translucent"},
        LookCase{"Disabled", Left | Middle, 12, false, Palette, false, Roomy, "Debate"},
        LookCase{"DisabledRed", Centre | Middle, 12, true, QColor(200, 0, 0), false, Roomy, "Debate"},
        LookCase{"TooWide", Left | Middle, 14, false, Palette, true, QSize(41, 37), "Massachusetts"},
        LookCase{"TooWideCentred", Centre | Middle, 14, false, Palette, true, QSize(41, 37), "Massachusetts"},
        LookCase{"TooWideRight", Right | Middle, 14, false, Palette, true, QSize(41, 37), "Massachusetts"},
        LookCase{"TooLow", Left | Middle, 24, true, Palette, true, QSize(161, 13), "Pennsylvania"},
        LookCase{"TooLowBottom", Left | Bottom, 24, true, Palette, true, QSize(161, 13), "Pennsylvania"},
        LookCase{"TooWideInMargins", Left | Middle, 14, false, Palette, true, QSize(61, 37), "Massachusetts",
                 QMargins(5, 4, 7, 3)},
        LookCase{"TooLowInMargins", Centre | Bottom, 24, true, Palette, true, QSize(161, 21), "Pennsylvania",
                 QMargins(5, 4, 7, 3)},
        LookCase{"OverhangInMargins", Left | Top, 24, false, Palette, true, QSize(161, 41), "jury f",
                 QMargins(3, 0, 0, 0)},
        LookCase{"Accents", Left | Middle, 12, false, Palette, true, Roomy, "Café «Señor» naïve"},
        LookCase{"Markup", Left | Middle, 12, false, Palette, true, Roomy, "<b>Jo</b> & Sam"},
        LookCase{"Empty", Left | Middle, 12, false, Palette, true, Roomy, ""},
        // QLabel shows the first of the variants that fits.
        LookCase{"LengthVariantsTooWide", Left | Middle, 14, false, Palette, true, QSize(61, 37),
                 "Massachusetts\u009CMass."},
        LookCase{"LengthVariantsRoomy", Left | Middle, 14, false, Palette, true, Roomy, "Massachusetts\u009CMass."},
        LookCase{"DisabledEtched", Left | Middle, 12, false, Palette, false, Roomy, "Debate", {}, EtchingStyle},
        LookCase{"RightItalic", Right | Middle, 12, false, Palette, true, Roomy, "Treasury: f", {}, Italic},
        LookCase{"NameWithBuddy", Left | Middle, 12, false, Palette, true, Roomy, "&Name", {}, WithBuddy},
        LookCase{"RightToLeft", Left | Middle, 12, false, Palette, true, Roomy, "\u05E9\u05DC\u05D5\u05DD Ohio"}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.Name; });

// Going through an empty caption and back checks that the cached layout is rebuilt after being
// empty.
TEST(CaptionLabelChange, FollowsANewCaption)
{
    ExpectSamePictures(
        Paint(Roomy, {Font(12, false), Caption("Ohio"), Caption("Oregon"), Caption(""), Caption("Oregon")}));
}

// The caption comes first, so the first picture uses the label's default font before any font
// step.
TEST(CaptionLabelChange, FollowsANewFont)
{
    ExpectSamePictures(Paint(Roomy, {Caption("Oregon"), Font(12, false), Font(16, true), Font(11, false)}));
}

// Each later step changes only where the text sits: the label's size, then its alignment, then its
// contents margins.
TEST(CaptionLabelChange, FollowsANewSizeAndAlignment)
{
    ExpectSamePictures(Paint(Roomy, {Caption("Oregon"), [](QLabel& label) { label.resize(71, 23); },
                                     [](QLabel& label) { label.setAlignment(Qt::AlignRight); },
                                     [](QLabel& label) { label.setContentsMargins(4, 2, 1, 3); }}));
}

// Word wrap, indents and line breaks are QLabel's own to draw.
TEST(CaptionLabelChange, DrawsWrappedIndentedAndBrokenTextAsQLabel)
{
    // 81 pixels is too narrow for the sentence on one line, so turning on word wrap must change
    // the picture.
    const Pictures pictures = Paint(QSize(81, 61), {Font(12, false), Caption("The candidate takes the train to Ohio"),
                                                    [](QLabel& label) { label.setWordWrap(true); },
                                                    [](QLabel& label) {
                                                        label.setWordWrap(false);
                                                        label.setIndent(16);
                                                    },
                                                    [](QLabel& label) { label.setIndent(-1); }, Caption("Two\nlines")});
    // Plain[1] follows the caption step and Plain[2] the wrap step. Equal pictures there would let
    // the wrap comparison pass without testing anything.
    EXPECT_NE(DifferingPixels(pictures.Plain[1], pictures.Plain[2]), 0) << "wrapping shows nothing";
    ExpectSamePictures(pictures);
}

TEST(CaptionLabelControls, NewLabelMakesACaptionLabel)
{
    QWidget window;
    // Must hand back a CaptionLabel that is parented and findable by its object name, and set to
    // plain text.
    QLabel* label = NewLabel(&window, QStringLiteral("lblTreasury"), QStringLiteral("$0"));
    EXPECT_NE(dynamic_cast<CaptionLabel*>(label), nullptr);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblTreasury")), label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

} // namespace
