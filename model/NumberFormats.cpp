#include "model/NumberFormats.h"

namespace {
// A value's decimal digits, in groups of three with commas when `grouped`,
// a minus sign before a negative value, between an optional one-character
// prefix and suffix: what en_US shows, never the player's locale. Built by
// hand in one allocation, since the campaign screen formats its poll and its
// status at every redraw and QLocale's general number formatting costs
// several times as much.
QString Digits(std::int64_t value, bool grouped, char prefix = 0, char suffix = 0)
{
    char text[40];
    char* end = text + sizeof text;
    char* p = end;
    if (suffix)
        *--p = suffix;
    // Negated as unsigned, so the lowest 64-bit value has its digits too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    int digits = 0;
    do {
        if (grouped && digits > 0 && digits % 3 == 0)
            *--p = ',';
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    if (prefix)
        *--p = prefix;
    return QString::fromLatin1(p, end - p);
}

QString Grouped(std::int64_t value)
{
    return Digits(value, true);
}
} // namespace

QString FormatTreasury(std::int64_t dollars)
{
    return Grouped(dollars);
}
QString FormatTreasuryInDollars(std::int64_t dollars)
{
    return Digits(dollars, true, '$');
}
QString FormatFare(std::int64_t dollars)
{
    return Digits(dollars, true, '$');
}
QString FormatVotes(std::int64_t votes)
{
    return Grouped(votes);
}
QString FormatCampaigns(std::int64_t campaigns)
{
    return Grouped(campaigns);
}
QString FormatDecimal(std::int64_t value, char suffix)
{
    return Digits(value, false, 0, suffix);
}
