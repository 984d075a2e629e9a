#pragma once

#include <QString>

class GameState;
class clsCandidate;

// How an event turns states away from CurrentCandidate: a slander article or
// a deal exposed. States of the opponent are never touched nor drawn for.

// The party whose turn it is and the other one, with the other's candidate.
struct TurnParties {
    QString Own;
    QString Opponent;
    clsCandidate& OpponentCandidate;
};
TurnParties PartiesOfTurn(GameState& game);

// A defection to the opponent: the state first, then the opponent's
// unpopularity down by UnpopularityStep.
void DefectToOpponent(GameState& game, const TurnParties& parties, int state);

// The draws of one sweep over the states, each after its own reseed:
// - a state of the own party draws 1..OwnDraw: 1 defects to the opponent,
//   2 turns undecided;
// - an undecided state draws 1..UndecidedDraw: UndecidedDefection defects.
struct DefectionDraws {
    int OwnDraw;
    int UndecidedDraw;
    int UndecidedDefection;
};

// Every state from 0 to 50 in order, for the party whose turn it is.
void DrawStateDefections(GameState& game, const DefectionDraws& draws);
