#include "toolkit/CaptionLabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

namespace {
// The width QPainter::drawText gives a line it must not wrap.
constexpr qreal UnwrappedLineWidth = 0x01000000;

// Characters QPainter::drawText turns into line breaks or tab stops before
// laying the text out: such captions keep QLabel's painting.
bool HasFormattingCharacters(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

// Links mean nothing in plain text; QLabel sets one by default.
constexpr Qt::TextInteractionFlags LinkFlags = Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
} // namespace

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    m_glyphs.setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    m_glyphs.setTextOption(option);
}

// An empty caption also covers a picture or movie shown instead of text.
bool CaptionLabel::DrawsAsQLabel() const
{
    const QFont& shown = font();
    return text().isEmpty() || textFormat() != Qt::PlainText || wordWrap() || frameWidth() != 0 || margin() != 0 ||
           indent() > 0 || buddy() != nullptr || (textInteractionFlags() & ~LinkFlags) != 0 ||
           focusPolicy() != Qt::NoFocus || (alignment() & Qt::AlignJustify) != 0 || shown.underline() ||
           shown.overline() || shown.strikeOut() || text().isRightToLeft() || HasFormattingCharacters(text());
}

void CaptionLabel::LayOut()
{
    m_text = text();
    m_font = font();
    m_glyphs.setText(m_text);
    m_glyphs.prepare(QTransform(), m_font);

    // Measured as QPainter::drawText measures a single line.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    QTextLayout layout(m_text, m_font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(UnwrappedLineWidth);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    m_advance = line.horizontalAdvance();
    m_naturalWidth = line.naturalTextWidth();
    // QTextLine::height() rounds up; drawText places the line by its exact one.
    m_height = line.ascent() + line.descent();
    m_laidOut = true;
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    if (DrawsAsQLabel()) {
        QLabel::paintEvent(event);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    // A style that dithers disabled text paints over it; QLabel does that.
    if (!isEnabled() && style()->styleHint(QStyle::SH_DitherDisabledText, &option, this)) {
        QLabel::paintEvent(event);
        return;
    }
    const QBrush brush = option.palette.brush(foregroundRole());
    if (brush.style() != Qt::SolidPattern) {
        QLabel::paintEvent(event);
        return;
    }
    if (!m_laidOut || m_text != text() || m_font != font())
        LayOut();

    const QRectF area(contentsRect());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    qreal top = 0;
    if (align & Qt::AlignBottom)
        top = area.height() - m_height;
    else if (align & Qt::AlignVCenter)
        top = (area.height() - m_height) / 2;
    qreal boundsLeft = 0;
    qreal left = 0;
    if (align & Qt::AlignRight) {
        boundsLeft = area.width() - m_naturalWidth;
        left = area.width() - m_advance;
    } else if (align & Qt::AlignHCenter) {
        boundsLeft = (area.width() - m_naturalWidth) / 2;
        left = (area.width() - m_advance) / 2;
    }

    QPainter painter(this);
    painter.setPen(QPen(brush, painter.pen().widthF()));
    // Text that overflows its box is cut at the box, as QLabel cuts it.
    const QRectF bounds(area.x() + boundsLeft, area.y() + top, m_naturalWidth, m_height);
    if (!area.contains(bounds))
        painter.setClipRect(area, Qt::IntersectClip);
    painter.drawStaticText(QPointF(area.x() + left, area.y() + top), m_glyphs);
}
