#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The text the game's data files keep: one Windows-1252 byte a character,
// inside strings that end at a double quote, on lines that end at CR LF. It
// sits under the set-up screen as well as the files, so that what a name box
// takes and what a file gives back cannot disagree.

// The byte of a character in Windows-1252, or nothing for a character outside
// the code page (either half of a surrogate pair among them).
std::optional<unsigned char> Windows1252Byte(char16_t c);

// The character of a byte. The five bytes Windows-1252 leaves undefined read
// as the control characters of the same number, as Windows reads them.
char16_t Windows1252Character(unsigned char byte);

// The characters a string item cannot carry: the double quote that would end
// it, and the CR and LF that would end its line.
bool BreaksDataFileString(char16_t c);

// Whether a string item written to a data file reads back with this character
// as it was.
bool CanStoreInDataFile(char16_t c);

// Whole texts in that code page (Qt's core has no Windows-1252 codec without
// ICU, hence our own table). Decoding never fails; encoding writes a character
// outside the code page as '?'.
QString DecodeWindows1252(QByteArrayView bytes);
QByteArray EncodeWindows1252(const QString& text);
