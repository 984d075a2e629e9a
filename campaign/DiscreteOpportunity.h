#pragma once

#include <QString>
#include <array>

class GameState;

// The secret offer to CurrentCandidate and, when an accepted deal leaks, the
// busted screen's damage.

// By offer number 1..5, first at index 0.
inline const std::array<QString, 5> DiscreteOpportunityOffers{
    QStringLiteral("Zevu Q. Quarnby Sr., a respected millionaire, has suggested refreshing your treasury to 5 "
                   "million dollars in exchange for getting him a job in politics, if you are elected."),
    QStringLiteral("Dr. Vuvari P. Tressidor has proposed that he will see to it that you get the perscription drug "
                   "Feelisgoodis to restore your health, if you support his abortion issue when you're elected."),
    QStringLiteral("Gov. Ridazi C. Bolvane of Oregon will recommend state support, if you make sure that she gets a "
                   "ticket to your inaugural ball when you are elected."),
    QStringLiteral("Vevev Harrowick, a producer, says she will give you free promotions for a favor that will be "
                   "announced after you are elected."),
    QStringLiteral("Dirorevo G. Glimmond, a retired Senator, has offered to optimize your treasury balance and get "
                   "you \"medicine\" for your health, if you ignore a drug smuggling operation of his."),
};

// One accepted deal in this many is exposed.
inline constexpr int BustedChance = 5;
inline constexpr int Oregon = 36;

// The offer screen opens: an event is being played out, and the offer is
// drawn (1..5, after a reseed).
int DiscreteOpportunityLoad(GameState& game);

// No: the event is over and nothing else changes.
void DiscreteOpportunityDecline(GameState& game);

// Yes: the bust is drawn first (1..BustedChance after a reseed, exposed on
// 1). Exposed, nothing is granted and the event stays under way for the
// busted screen that must follow; true is returned. Otherwise the offer is
// granted and the event is over.
bool DiscreteOpportunityAccept(GameState& game, int offer);

// What an offer grants, by its number 1..5.
void GrantDiscreteOpportunity(GameState& game, int offer);

// The busted screen closes, however it closes: unpopularity 100, then every
// state of the candidate's party draws 1..3 (1 defects to the opponent, 2
// turns undecided) and every undecided state 1..5 (3 defects); the event
// that the offer began is over.
void BustedUnload(GameState& game);
