#pragma once

#include "assets/Pictures.h"

#include <QColor>

// The one palette and the one line weight of the whole set: Old Glory red,
// white and blue on a dark navy, with gold for trim and a few props' colours.
namespace Palette {

inline const QColor Navy = QColor::fromRgb(Pictures::BackdropNavy);
inline const QColor NavyDeep(8, 16, 40);
inline const QColor NavyLight(38, 58, 112);
inline const QColor Red(191, 22, 46);
inline const QColor RedDark(128, 14, 32);
inline const QColor White(247, 244, 236);
inline const QColor Cream(226, 219, 200);
inline const QColor Blue(44, 62, 140);
inline const QColor BlueDark(27, 40, 100);
inline const QColor Gold(242, 193, 78);
inline const QColor GoldDark(176, 128, 40);
inline const QColor Ink(10, 14, 34);
inline const QColor Green(62, 142, 78);
inline const QColor GreenDark(32, 92, 46);
inline const QColor Tan(201, 164, 106);
inline const QColor TanDark(150, 112, 62);
inline const QColor Newsprint(233, 228, 214);
inline const QColor NewsInk(38, 36, 34);
inline const QColor WindowLight(255, 222, 130);

// Every outline, at 1x.
inline constexpr double LineWidth = 2.0;

} // namespace Palette
