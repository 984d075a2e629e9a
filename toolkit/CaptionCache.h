#pragma once

#include <QFont>
#include <QPointF>
#include <QProxyStyle>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPainter;
class QRect;
class QStyle;
class QWidget;

// Whether QPainter::drawText lays `text` out its own way before drawing it:
// line breaks, tabs, length variants (U+009C) or right-to-left text.
bool HasLayoutOfItsOwn(const QString& text);
// Whether `style` draws disabled text its own way (dithered or etched).
bool MarksDisabledText(const QStyle& style);

// What QPainter::drawText measures of one unwrapped line to place it.
struct LineMeasures {
    qreal Advance = 0;
    qreal NaturalWidth = 0;
    qreal Height = 0;
};
// Lays `layout` out as the one unwrapped line drawText makes of its text.
LineMeasures LayOutOneLine(QTextLayout& layout);

// Where drawText puts such a line in `box` under `alignment`: the pen's
// origin, and the bounds that are cut at the box when they overflow it.
struct LinePlace {
    QPointF Origin;
    QRectF Bounds;
};
LinePlace PlaceLine(const QRectF& box, int alignment, const LineMeasures& line);

// One line of text drawn as QPainter::drawText(box, flags, text) draws it,
// laid out on the first paint and drawn from that layout at every paint
// after, until the text, the flags, the painter's font or the device's
// resolution changes. drawText shapes its text anew at every call, which is
// most of what a button's caption or a frame's title costs to paint.
class CaptionLayout {
public:
    // Whether Draw draws exactly what drawText would: one line of
    // left-to-right text in any alignment, cut at the box or not, its
    // mnemonic underlined or hidden. Wrapping, justifying, tabs, line breaks,
    // length variants (U+009C) and right-to-left text are drawText's own.
    static bool Reproduces(const QPainter& painter, int flags, const QString& text);

    // Draws the text with the painter's pen and font; only for what
    // Reproduces accepts.
    void Draw(QPainter& painter, const QRect& box, int flags, const QString& text);

private:
    void LayOut(const QString& text, int flags, const QFont& font);

    // What the layout was made from.
    QString m_text;
    int m_mnemonicFlags = 0;
    QFont m_font;
    int m_dpi = 0;
    qreal m_pixelRatio = 0;
    bool m_laidOut = false;

    QTextLayout m_layout;
    LineMeasures m_line;
};

// The application's style, with the texts it draws through drawItemText (a
// button's caption, a frame's title) drawn from a cached layout when that
// draws the same pixels. One style per widget, since it keeps one layout.
class CaptionCacheStyle : public QProxyStyle {
public:
    // The style goes with `widget`, and is not yet set on it.
    explicit CaptionCacheStyle(QWidget& widget);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    mutable CaptionLayout m_caption;
};

// Gives `widget` a style of its own that draws its caption from a cached
// layout.
void UseCaptionCache(QWidget& widget);
