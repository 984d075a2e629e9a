#pragma once

#include <QColor>

// The colours the maps paint the states in, and the outline every fill stops at.
inline constexpr QRgb DemocraticFillColor = 0xFFFF0000;  // red
inline constexpr QRgb RepublicanFillColor = 0xFFFFFFFF;  // white
inline constexpr QRgb UndecidedFillColor = 0xFF0000FF;   // blue
inline constexpr QRgb StateBorderColor = 0xFF808000;     // RGB(128,128,0)
