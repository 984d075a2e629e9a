#include "toolkit/CaptionLabel.h"

#include "toolkit/CaptionCache.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

namespace {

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
           shown.overline() || shown.strikeOut() || HasLayoutOfItsOwn(text());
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
    m_line = LayOutOneLine(layout);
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
    if (!isEnabled() && MarksDisabledText(*style())) {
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
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment()).toInt();
    const LinePlace place = PlaceLine(area, align, m_line);

    QPainter painter(this);
    painter.setPen(QPen(brush, painter.pen().widthF()));
    // Text that overflows its box is cut at the box, as QLabel cuts it.
    if (!area.contains(place.Bounds))
        painter.setClipRect(area, Qt::IntersectClip);
    painter.drawStaticText(place.Origin, m_glyphs);
}
