#pragma once

#include <QFont>
#include <QString>

// The faces the pictures use, loaded from Debian's font packages
// (fonts-noto-color-emoji, fonts-liberation).
namespace Fonts {

// Loads the font files; false, with the missing file named on stderr, when a
// package is not installed.
bool Load();

QFont Emoji(int pixelSize);
inline const QString Serif = QStringLiteral("Liberation Serif");
inline const QString Sans = QStringLiteral("Liberation Sans");

} // namespace Fonts
