/*
 * Maps characters to Windows-1252 bytes and back, one byte a character. Code points below 0x80 and
 * from 0xA0 to 0xFF equal their bytes; bytes 0x80 to 0x9F go through HighControlRange, indexed by
 * byte - 0x80 when decoding and searched linearly when encoding. The whole-text functions and
 * CanStoreInDataFile build on these two single-character mappings.
 */
#include "model/DataFileText.h"

#include <array>

namespace {

// 0x80..0x9F, where Windows-1252 differs from Latin-1; the undefined bytes
// map to themselves.
constexpr std::array<char16_t, 32> HighControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr unsigned char FirstTableByte = 0x80;
constexpr char Unmappable = '?';

} // namespace

std::optional<unsigned char> Windows1252Byte(char16_t c)
{
    // For example, U+00E9 gives byte 0xE9 at once, with no table search.
    if (c < FirstTableByte || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    // Index i stands for byte 0x80 + i; a character absent from the table, surrogates among them,
    // gives nothing.
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == c)
            return static_cast<unsigned char>(FirstTableByte + i);
    return std::nullopt;
}

char16_t Windows1252Character(unsigned char byte)
{
    const bool inTable = byte >= FirstTableByte && byte < FirstTableByte + HighControlRange.size();
    return inTable ? HighControlRange[byte - FirstTableByte] : char16_t{byte};
}

bool BreaksDataFileString(char16_t c)
{
    return c == u'"' || c == u'\r' || c == u'\n';
}

bool CanStoreInDataFile(char16_t c)
{
    return Windows1252Byte(c).has_value() && !BreaksDataFileString(c);
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    // Exactly one character per byte, so the string is sized once and written through a pointer.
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
        // A lone surrogate skips this branch, but Windows1252Byte has no byte for it, so it too
        // becomes '?'.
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
