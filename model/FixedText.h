#pragma once

#include <QString>

// Fixed-width texts are padded with blanks when stored and cut when too long.
inline QString FixedWidth(const QString& text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// A fixed-width text that was never written holds NUL characters.
inline QString NulText(int width)
{
    return QString(width, QChar(0));
}
