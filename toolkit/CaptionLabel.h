#pragma once

#include <QFont>
#include <QLabel>
#include <QStaticText>
#include <QString>

// A plain-text label that lays its caption out once and draws the laid-out
// glyphs at every paint. QLabel shapes its text again on each paint, and a
// screen of many labels repainted whole spends most of its time there. The
// label draws exactly what QLabel draws; whatever it does not reproduce (word
// wrap, frames, margins, indents, mnemonics, rich or selectable text,
// right-to-left text, styles that dither disabled text) is left to
// QLabel's own painting.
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
    // What QPainter::drawText measures of the one line to place it.
    qreal m_advance = 0;
    qreal m_naturalWidth = 0;
    qreal m_height = 0;
};
