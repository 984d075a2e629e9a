#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The 8-bit text of the game's data files. Qt's core has no Windows-1252 codec
// without ICU, so the 32 places where it differs from Latin-1 are kept in our
// own table (model/DataFileText.h).
//
// Decoding never fails: the five bytes Windows-1252 leaves undefined read as
// the control characters of the same number, as Windows reads them. Encoding
// writes a character outside the code page as '?'.
QString DecodeWindows1252(QByteArrayView bytes);
QByteArray EncodeWindows1252(const QString& text);
