#pragma once

#include "toolkit/CaptionLabel.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>

// Gives a control the name it has in the game, so tests and tools can find it
// among the window's children by that name.
template <class Control> Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// The name of an element of a control array: "lblStateTitle(3)".
inline QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A named label that shows its text as it stands: a player's name that looks
// like markup is still shown letter for letter.
inline QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* label = Named(new CaptionLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Sets a label's caption when it differs from the one shown. QLabel lays its
// text out again, asks the layout and repaints on every setText, even of the
// same text; a screen that redraws everything from the model each time pays
// for that on every label that did not change.
inline void SetCaption(QLabel& label, const QString& text)
{
    if (label.text() != text)
        label.setText(text);
}

// A row with one widget in its middle, as a dialog's OK button stands.
inline QHBoxLayout* CenteredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

// The game's serif face. Where Times New Roman is not installed, fontconfig
// serves a metric-compatible face in its place (Liberation Serif on Debian).
inline QFont SerifFont(int pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Times New Roman"), pointSize);
    font.setBold(bold);
    return font;
}
