#pragma once

#include <QString>
#include <cstdint>

// Popular votes as "##,###,##0": digits grouped by three with commas, "0" for
// nothing. Always en_US, whatever the player's locale.
QString FormatPopularVotes(std::int32_t votes);
