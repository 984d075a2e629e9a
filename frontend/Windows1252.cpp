#include "frontend/Windows1252.h"

#include <array>

namespace {

// 0x80..0x9F; the undefined bytes map to themselves.
constexpr std::array<char16_t, 32> HighControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr unsigned char FirstTableByte = 0x80;
constexpr unsigned char Unmappable = '?';

unsigned char EncodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == c)
            return static_cast<unsigned char>(FirstTableByte + i);
    return Unmappable;
}

} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const bool inTable = u >= FirstTableByte && u < FirstTableByte + HighControlRange.size();
        *out++ = QChar(inTable ? HighControlRange[u - FirstTableByte] : char16_t{u});
    }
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
            bytes.append(static_cast<char>(Unmappable));
            ++i;
            continue;
        }
        bytes.append(static_cast<char>(EncodeOne(c.unicode())));
    }
    return bytes;
}
