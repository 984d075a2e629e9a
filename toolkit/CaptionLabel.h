#pragma once

#include "toolkit/CaptionCache.h"

#include <QFont>
#include <QLabel>
#include <QStaticText>
#include <QString>

// A plain-text label that lays its caption out once and draws the laid-out
// glyphs at every paint. QLabel shapes its text again on each paint, and a
// screen of many labels repainted whole spends most of its time there.
//
// The cache draws one line of left-to-right plain text, enabled or disabled,
// in a solid colour, in any alignment within the contents rectangle (its
// contents margins included), cut at that rectangle when it overflows, as
// QLabel draws it: pixel for pixel at whole-number scales; at a fractional
// scale a glyph may land a sub-pixel apart. Everything else is QLabel's own
// painting: an empty caption, a picture or movie, rich or selectable text,
// word wrap, a frame, a margin or indent, a buddy and its mnemonic, a label
// that takes focus, justified text, an underlined, overlined or struck-out
// font, line breaks or tabs, length variants (U+009C), right-to-left text, a
// brush that is not a solid colour, and disabled text under a style that
// dithers or etches it.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool DrawsAsQLabel() const;
    void LayOut();

    // The caption and font the cached layout was made for.
    QString m_text;
    QFont m_font;
    bool m_laidOut = false;
    QStaticText m_glyphs;
    LineMeasures m_line;
};
