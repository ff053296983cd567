// The static evaluation: how good a position is for the player to move, in hundredths
// of a stone. It counts stones owned (stock included), removals still owed, open twos
// and which of them can be closed next, stones that can move and stones hemmed in, and
// the threat of the player to move to close a mill at once. Every term is built from
// mills and neighbours alone, so the value is the same under every symmetry of the
// board.
#pragma once

#include "meister/gewichte.h"
#include "stellung/stellung.h"

namespace lindenhof::meister {

inline constexpr int SteinWert = 100;
inline constexpr int Sieg = 30000;  // a win in n plies is worth Sieg - n

// -Sieg when the player to move is hemmed in in the moving phase (fewer than three
// stones are the search's to see).
int Bewerte(const Stellung& s);

// Bewerte with what the full Meister knows besides: running mills (a closed mill whose
// stone can step out and back because the opponent cannot reach the point it leaves),
// double mills (a stone that closes a mill with every step between two), and open twos
// the opponent cannot block because none of its stones reaches the gap.
int BewerteMitWissen(const Stellung& s);

// The learned evaluation: the features of merkmale.h weighed with the stage's row of
// `gewichte` (the fitted table of gewichte.h unless a tool passes its own), plus a
// stone for each removal still owed; -Sieg as Bewerte.
int BewerteGelernt(const Stellung& s);
int BewerteGelernt(const Stellung& s, const GewichtsTabelle& gewichte);

// The player to move can close a mill with its next turn.
bool KannSchliessen(const Stellung& s);

}  // namespace lindenhof::meister
