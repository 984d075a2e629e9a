#pragma once

#include "toolkit/Controls.h"
#include "toolkit/LineFrame.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The look the campaign's screens share: the serif face of the whole game and
// the colours of texts on a dark window.
namespace ScreenLook {

inline constexpr QRgb CampaignBackground = qRgb(0, 0, 64);
inline constexpr QRgb FrameTitle = qRgb(255, 215, 0);
inline constexpr QRgb FixedText = qRgb(190, 200, 230);
inline constexpr QRgb ValueText = qRgb(255, 255, 255);
inline constexpr int GameLookPoints = 12;

using ::SerifFont;

// The game's look on a whole window: the dark background, light text and the
// serif face; controls given colours of their own keep them.
void UseGameLook(QWidget& window, int points = GameLookPoints);

// A window's background and its default text colour.
void SetWindowColors(QWidget& window, QRgb background, QRgb text);

// The colour of one label's text; nothing changes when it already has it, so
// a redraw that keeps a colour costs no restyling.
void SetTextColor(QLabel& label, QRgb color);

// Every frame of the game is a line frame.
using ::UseLineFrame;

} // namespace ScreenLook
