#pragma once

#include <QString>
#include <cstdint>

// The game's number formats. They never depend on the player's locale: the
// thousands separator is always a comma.

// "#,###,##0": a treasury, without the dollar sign ("5,000,000", "0").
QString FormatTreasury(std::int64_t dollars);
// The same behind a dollar sign, as the campaign and travel screens show a
// treasury ("$5,000,000").
QString FormatTreasuryInDollars(std::int64_t dollars);
// "$###,##0": a fare ("$200,000").
QString FormatFare(std::int64_t dollars);
// "##,###,##0": popular votes ("8,720,200", "0").
QString FormatVotes(std::int64_t votes);
// "#,##0": total campaigns ("1,024").
QString FormatCampaigns(std::int64_t campaigns);
// A plain decimal, as QString::number gives it ("-5", "250"), with an
// optional one-character suffix ("33%"): the campaign screen's many small
// numbers at every redraw, without QLocale's general formatting.
QString FormatDecimal(std::int64_t value, char suffix = 0);
