#include "model/NumberFormats.h"

namespace {
// Digits grouped in threes with commas, a minus sign before a negative value:
// what en_US shows, never the player's locale. Built by hand, since the
// campaign screen formats its poll at every redraw and QLocale's general
// number formatting costs several times as much.
QString Grouped(std::int64_t value)
{
    char text[32];
    char* end = text + sizeof text;
    char* p = end;
    // Negated as unsigned, so the lowest 64-bit value has its digits too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            *--p = ',';
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    return QString::fromLatin1(p, end - p);
}
} // namespace

QString FormatTreasury(std::int64_t dollars)
{
    return Grouped(dollars);
}
QString FormatFare(std::int64_t dollars)
{
    return QLatin1Char('$') + Grouped(dollars);
}
QString FormatVotes(std::int64_t votes)
{
    return Grouped(votes);
}
QString FormatCampaigns(std::int64_t campaigns)
{
    return Grouped(campaigns);
}
