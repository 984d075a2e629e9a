#pragma once

#include <QString>
#include <array>
#include <cstdint>

class GameState;

// The offer of a national debate, answered by both candidates on one screen.
// It spends no day.

// The issue names the offer shows, by IssueNumber 1..5.
inline const std::array<QString, 5> NationalDebateTopicNames{QStringLiteral("Unemployment"), QStringLiteral("Taxes"),
                                                             QStringLiteral("National Debt"),
                                                             QStringLiteral("Drug War"), QStringLiteral("Education")};

inline constexpr std::uint8_t NationalDebateDeclinedPenalty = 25;
inline constexpr std::uint8_t NationalDebateLoneDeclinePenalty = 50;
inline constexpr std::uint8_t NationalDebateLoneAcceptRelief = 25;

// The offer opens: an event is being played out, and the topic is drawn
// (1..5, after a reseed).
std::uint8_t NationalDebateOpportunityLoad(GameState& game);

// Proceed: the answers applied (both decline: +25 each; one declines: +50
// for him and -25 for the other; both accept: the debate with its winner's
// notice, swings and both unpopularities falling), then in every case both
// candidates charged NationalDebateCost and NationalDebateHealthCost.
void NationalDebateProceed(GameState& game, std::uint8_t topic, bool democratAccepts, bool republicanAccepts);

// The debate itself, both having accepted.
void HoldNationalDebate(GameState& game, std::uint8_t topic);
