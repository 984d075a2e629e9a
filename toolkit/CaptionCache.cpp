/*
 * Draws one-line captions from a cached QTextLayout in place of QPainter::drawText, where the
 * cache gives the same pixels. CaptionCacheStyle::drawItemText sends disabled text under a
 * dithering or etching style, a NoPen pen and anything CaptionLayout::Reproduces rejects to the
 * base style. CaptionLayout::Draw lays the text out again only when the text, the mnemonic flags,
 * the font, the DPI or the pixel ratio change. It then places the line with PlaceLine, from the
 * measures LayOutOneLine took, and clips only when the line's bounds leave the box.
 * UseCaptionCache gives each widget its own style, since each style holds one layout.
 */
#include "toolkit/CaptionCache.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QWidget>

namespace {

// The width QPainter::drawText gives a line it must not wrap.
constexpr qreal UnwrappedLineWidth = 0x01000000;

// Only these flags change the laid-out text, so only they are part of what a cached layout is
// compared against.
constexpr int MnemonicFlags = Qt::TextShowMnemonic | Qt::TextHideMnemonic;

// Flags under which drawText lays out or draws differently from one plain
// line.
constexpr int OwnLayoutFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced |
                               Qt::TextExpandTabs | Qt::TextDontPrint | Qt::AlignJustify | Qt::TextForceRightToLeft;

} // namespace

bool HasLayoutOfItsOwn(const QString& text)
{
    // Characters drawText turns into spaces, line breaks or a choice of
    // variants.
    for (const QChar c : text) {
        // Below 0x20 are tab, line feed, carriage return and the other control characters.
        if (c.unicode() < 0x20 || c.unicode() == 0x9C || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return text.isRightToLeft();
}

bool MarksDisabledText(const QStyle& style)
{
    // Asked through the proxy, so that a style wrapping this one answers the hint.
    const QStyle& asked = *style.proxy();
    return asked.styleHint(QStyle::SH_DitherDisabledText) || asked.styleHint(QStyle::SH_EtchDisabledText);
}

LineMeasures LayOutOneLine(QTextLayout& layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(UnwrappedLineWidth);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // QTextLine::height() rounds up; drawText places the line by its exact
    // one.
    return {line.horizontalAdvance(), line.naturalTextWidth(), line.ascent() + line.descent()};
}

LinePlace PlaceLine(const QRectF& box, int alignment, const LineMeasures& line)
{
    // Top alignment is the default, with the line at the box's top.
    qreal top = 0;
    if (alignment & Qt::AlignBottom)
        top = box.height() - line.Height;
    else if (alignment & Qt::AlignVCenter)
        top = (box.height() - line.Height) / 2;
    // The bounds are placed by the ink's width, the pen by the advance.
    qreal boundsLeft = 0;
    qreal left = 0;
    // For a box 100 wide, an ink width of 40 and an advance of 42: the bounds start at 60 and the
    // pen at 58.
    if (alignment & Qt::AlignRight) {
        boundsLeft = box.width() - line.NaturalWidth;
        left = box.width() - line.Advance;
    } else if (alignment & Qt::AlignHCenter) {
        boundsLeft = (box.width() - line.NaturalWidth) / 2;
        left = (box.width() - line.Advance) / 2;
    }
    return {QPointF(box.x() + left, box.y() + top),
            QRectF(box.x() + boundsLeft, box.y() + top, line.NaturalWidth, line.Height)};
}

bool CaptionLayout::Reproduces(const QPainter& painter, int flags, const QString& text)
{
    // Empty text, a layout flag or a NoPen pen is left to drawText.
    if (text.isEmpty() || (flags & OwnLayoutFlags) != 0 || painter.pen().style() == Qt::NoPen)
        return false;
    // A right-to-left painter mirrors the alignment unless left-to-right is forced, which this
    // layout does not copy.
    if (!(flags & Qt::TextForceLeftToRight) && painter.layoutDirection() == Qt::RightToLeft)
        return false;
    return !HasLayoutOfItsOwn(text);
}

void CaptionLayout::LayOut(const QString& text, int flags, const QFont& font)
{
    m_text = text;
    // The other flags only place the line, which Draw works out at every paint.
    m_mnemonicFlags = flags & MnemonicFlags;
    m_font = font;
    m_laidOut = true;

    // An ampersand marks the next character, which is underlined unless
    // mnemonics are hidden; "&&" is one ampersand.
    QString shown;
    QList<QTextLayout::FormatRange> underlines;
    if (m_mnemonicFlags != 0) {
        shown.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&') {
                // A trailing lone '&' is dropped. "&File" shows "File" with its first letter
                // underlined, and "A&&B" shows "A&B" with no underline.
                if (++i == text.size())
                    break;
                if (text[i] != u'&' && !(flags & Qt::TextHideMnemonic)) {
                    QTextLayout::FormatRange range;
                    // The position is counted in the shown text, since each dropped ampersand
                    // moves the later characters one place back.
                    range.start = static_cast<int>(shown.size());
                    range.length = 1;
                    range.format.setFontUnderline(true);
                    underlines.append(range);
                }
            }
            shown += text[i];
        }
    } else {
        shown = text;
    }

    m_layout.clearLayout();
    m_layout.setText(shown);
    m_layout.setFont(font);
    QTextOption option;
    // Left-to-right only, as Reproduces has already turned right-to-left text away.
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    m_layout.setFormats(underlines);
    m_line = LayOutOneLine(m_layout);
}

void CaptionLayout::Draw(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    const QFont& font = painter.font();
    const QPaintDevice& device = *painter.device();
    // On the first call m_laidOut is false, so the zero DPI and ratio never match by chance.
    if (!m_laidOut || m_text != text || m_mnemonicFlags != (flags & MnemonicFlags) || m_font != font ||
        m_dpi != device.logicalDpiY() || m_pixelRatio != device.devicePixelRatioF()) {
        LayOut(text, flags, font);
        // LayOut does not see the device, so its DPI and ratio are recorded here.
        m_dpi = device.logicalDpiY();
        m_pixelRatio = device.devicePixelRatioF();
    }

    // Text that overflows its box is cut at the box, as drawText cuts it.
    const QRectF area(box);
    const LinePlace place = PlaceLine(area, flags, m_line);
    // The painter state is saved and clipped only when the line overflows, so a line that fits
    // pays for neither.
    const bool cut = !(flags & Qt::TextDontClip) && !area.contains(place.Bounds);
    if (cut) {
        painter.save();
        // Intersecting keeps any clip the caller already set.
        painter.setClipRect(area, Qt::IntersectClip);
    }
    m_layout.draw(&painter, place.Origin);
    if (cut)
        painter.restore();
}

// A new instance of the application style's kind, made by name. The widget becomes its parent and
// deletes it along with itself.
CaptionCacheStyle::CaptionCacheStyle(QWidget& widget) : QProxyStyle(QApplication::style()->name())
{
    setParent(&widget);
}

void CaptionCacheStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                     bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const bool marked = !enabled && MarksDisabledText(*this);
    QPen pen = painter->pen();
    // With no role the painter's pen is kept; with one, the role's brush is used at the pen's
    // width.
    if (textRole != QPalette::NoRole)
        pen = QPen(palette.brush(textRole), pen.widthF());
    if (marked || pen.style() == Qt::NoPen || !CaptionLayout::Reproduces(*painter, flags, text)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QPen saved = painter->pen();
    painter->setPen(pen);
    m_caption.Draw(*painter, rect, flags, text);
    // The caller's pen is put back, so drawing after this call is unchanged.
    painter->setPen(saved);
}

void UseCaptionCache(QWidget& widget)
{
    widget.setStyle(new CaptionCacheStyle(widget));
}
