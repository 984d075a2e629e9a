#pragma once

#include <QRgb>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The pieces the campaign screen's panels are made of, in its one look.
namespace CampaignScreenParts {

inline constexpr int TextPoints = 11;

// A named label in the given colour.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRgb color);
// A fixed caption ("Health:") and a value the redraw fills in.
QLabel* Title(QWidget* parent, const QString& name, const QString& text);
QLabel* Value(QWidget* parent, const QString& name);
// A panel with a bold title; FrameBody gives the widget its controls sit on.
QGroupBox* Frame(QWidget* parent, const QString& name, const QString& title);
QWidget* FrameBody(QGroupBox* frame);
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption);

} // namespace CampaignScreenParts
