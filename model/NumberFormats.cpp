#include "model/NumberFormats.h"

#include <QLocale>

namespace {
QString Grouped(std::int64_t value)
{
    // QLocale::c() leaves the separators out; en_US groups in threes with commas.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(static_cast<qlonglong>(value));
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
