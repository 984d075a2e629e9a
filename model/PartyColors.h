#pragma once

#include <QColor>

// The colours of a state's support: its fill on the maps and the colour of
// its name on the campaign screen's list.
inline constexpr QRgb DemocraticFillColor = qRgb(255, 0, 0);
inline constexpr QRgb RepublicanFillColor = qRgb(255, 255, 255);
inline constexpr QRgb UndecidedFillColor = qRgb(0, 0, 255);
inline constexpr QRgb DemocraticLabelColor = qRgb(255, 128, 128);
inline constexpr QRgb RepublicanLabelColor = qRgb(255, 255, 255);
inline constexpr QRgb UndecidedLabelColor = qRgb(128, 128, 255);

// The outline of every state on the map; every fill stops at it.
inline constexpr QRgb StateBorderColor = qRgb(128, 128, 0);
