#pragma once

#include "model/StateInformation.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

// Fixed numbers and texts of the campaign rules, shared by the rules and the
// campaign screen.

// A pair of state lists, one per party, by state index.
template <std::size_t N> struct PartyStateGroup {
    std::array<std::uint8_t, N> Democratic;
    std::array<std::uint8_t, N> Republican;

    // Whether the state belongs to the party's list; Party is "D" or "R".
    bool Contains(const QString& Party, int state) const
    {
        const auto& list = Party == PartyDemocratic ? Democratic : Republican;
        return std::find(list.begin(), list.end(), state) != list.end();
    }
};

// Lean to the party and start the campaign supporting it.
inline constexpr PartyStateGroup<3> PartyStrongholdStates{{16, 20, 46}, {9, 13, 15}};
// Lean to the party and start undecided.
inline constexpr PartyStateGroup<6> PartyLeaningStates{{6, 7, 10, 27, 28, 48}, {1, 11, 26, 35, 40, 43}};
// Belong to neither party.
inline constexpr std::array<std::uint8_t, 14> BattlegroundStates{4, 12, 14, 19, 24, 29, 31, 32, 33, 34, 37, 39, 44, 49};

inline bool IsBattlegroundState(int state)
{
    return std::find(BattlegroundStates.begin(), BattlegroundStates.end(), state) != BattlegroundStates.end();
}

// The unpopularity that goes with a change of a state's support.
inline constexpr std::uint8_t UnpopularityStep = 3;
// Added on a Sunday to campaigning, fund raising, travelling and debating.
inline constexpr std::uint8_t SundayUnpopularityPenalty = 20;
inline constexpr std::uint8_t Sunday = 1;

// What a day action charges. The campaign screen enables an action exactly
// when its candidate can pay it, so the actions never check it themselves.
struct ActionCost {
    std::int32_t Treasury;
    std::int16_t Health;

    constexpr bool AffordableWith(std::int32_t treasury, std::int16_t health) const
    {
        return treasury >= Treasury && health >= Health;
    }
};

namespace ActionCosts {
inline constexpr ActionCost Campaign{300'000, 20};
// The base fare of a trip; the travel screen works out the real one.
inline constexpr ActionCost Travel{200'000, 30};
inline constexpr ActionCost FundRaise{0, 10};
inline constexpr ActionCost Debate{700'000, 20};
inline constexpr ActionCost PublicService{500'000, 20};
} // namespace ActionCosts

// What answering the offer of a national debate costs each candidate; the
// offer is made only when both can pay it.
inline constexpr std::int32_t NationalDebateCost = 100'000;
inline constexpr std::int16_t NationalDebateHealthCost = 20;

// The journal texts of the days, as stored in the clock and saved with it.
namespace DayActionTexts {
inline const QString Speech = QStringLiteral("SPEECH");
inline const QString Debate = QStringLiteral("Debate");
inline const QString FundRaise = QStringLiteral("$ $ $ $ $");
inline const QString PublicService = QStringLiteral("Public Good");
inline const QString Rest = QStringLiteral("Zzzzzz...");
inline const QString Travel = QStringLiteral("» » » » »");
inline const QString Hospital = QStringLiteral("Hospital");
inline const QString MustFundRaise = QStringLiteral("$ MUST! $");
} // namespace DayActionTexts
