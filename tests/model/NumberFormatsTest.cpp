/*
 * Tests the number formatters. The grouping ones (treasury, fare, votes, campaigns) put a comma
 * every three digits, and fare and treasury-in-dollars add a leading dollar sign. FormatDecimal
 * gives the same text as QString::number and can append one suffix character. Neither kind follows
 * QLocale's default.
 */
#include "model/NumberFormats.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(NumberFormats, GroupInThreesWithCommas)
{
    const struct {
        QString (*format)(std::int64_t);
        std::int64_t value;
        const char* shown;
    } rows[] = {
        {FormatTreasury, 5'000'000, "5,000,000"},
        {FormatTreasury, 0, "0"},
        {FormatTreasury, 999, "999"},
        {FormatFare, 200'000, "$200,000"},
        {FormatFare, 0, "$0"},
        {FormatTreasuryInDollars, 5'000'000, "$5,000,000"},
        {FormatVotes, 8'720'200, "8,720,200"},
        {FormatVotes, 91'463'166, "91,463,166"},
        {FormatVotes, 0, "0"},
        {FormatCampaigns, 1'024, "1,024"},
        {FormatCampaigns, 7, "7"},
        {FormatTreasury, 1'000, "1,000"},
        {FormatTreasury, 100'000, "100,000"},
        {FormatTreasury, -1'234'567, "-1,234,567"},
        {FormatVotes, -12, "-12"},
        {FormatVotes, INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    // Each row names its formatter, so one loop covers all of them. The row's expected text is
    // printed on failure.
    for (const auto& row : rows)
        EXPECT_EQ(row.format(row.value), row.shown) << row.shown;
}

// The plain decimal stands where QString::number stood: it must give the same
// text, at the ends of the range and across the points where a digit is added.
TEST(NumberFormats, PlainDecimalReadsAsQStringNumber)
{
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{9}, std::int64_t{10}, std::int64_t{-1}, std::int64_t{-10},
          std::int64_t{250}, std::int64_t{1'000}, std::int64_t{5'000'000}, INT64_MAX, INT64_MIN})
        EXPECT_EQ(FormatDecimal(value), QString::number(value)) << value;
    // The suffix goes after the sign and the digits: -4 gives "-4%".
    EXPECT_EQ(FormatDecimal(33, '%'), "33%");
    EXPECT_EQ(FormatDecimal(-4, '%'), "-4%");
    EXPECT_EQ(FormatDecimal(0, '%'), "0%");
}

TEST(NumberFormats, IgnoreThePlayersLocale)
{
    // The default locale is saved and restored, so the German default cannot reach later tests in
    // the same process.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatTreasury(5'000'000), "5,000,000");
    EXPECT_EQ(FormatVotes(1'234), "1,234");
    // FormatDecimal adds no grouping at all, where a German locale would write "1.234".
    EXPECT_EQ(FormatDecimal(1'234), "1234");
    QLocale::setDefault(before);
}

} // namespace
