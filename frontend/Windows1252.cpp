/*
 * Converts between the game's 8-bit data file text and QString one character per byte. Decoding
 * looks each byte up with Windows1252Character. Encoding looks each UTF-16 unit up with
 * Windows1252Byte and writes '?' where that finds no byte.
 */
#include "frontend/Windows1252.h"

#include "model/DataFileText.h"

namespace {
constexpr char Unmappable = '?';
} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    // One QChar per byte, so the loop below fills the uninitialized string exactly and its length
    // equals the byte count.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = QChar(Windows1252Character(static_cast<unsigned char>(b)));
    return text;
}

QByteArray EncodeWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // A character beyond the 16-bit plane is one '?', not two.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes.append(Unmappable);
            ++i;
            continue;
        }
        const std::optional<unsigned char> byte = Windows1252Byte(c.unicode());
        bytes.append(byte ? static_cast<char>(*byte) : Unmappable);
    }
    return bytes;
}
