// Where the computer places its next stone (phase 1): every empty point is rated by
// the mills through it and a bonus for the point itself, the best one is taken.
#pragma once

#include "computer/primitive.h"

namespace lindenhof {

// Each leaves the ratings in d.Wertung, places the stone of d.Spieler on d.ZielFeld,
// lowers Vorrat[2] and starts the blink. False, with nothing changed on the board,
// when no point is empty.
bool LeichtSetzen(TDaten& d, Zufall& zufall);
bool MittelSetzen(TDaten& d, Zufall& zufall);
bool SchwerSetzen(TDaten& d, Zufall& zufall);

}  // namespace lindenhof
