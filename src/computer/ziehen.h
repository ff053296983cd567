// Which stone the computer moves to a neighbouring empty point (phase 2): every legal
// move is rated from one-move simulations; medium and hard first survey the mill
// chances of both sides and let them decide which terms count.
#pragma once

#include "computer/primitive.h"

namespace lindenhof {

// Each leaves the ratings in d.ZugWertung, moves the stone from d.VonFeld to
// d.ZielFeld and starts the blink. False, with nothing changed on the board, when the
// computer has no legal move.
bool LeichtZiehen(TDaten& d, Zufall& zufall);
bool MittelZiehen(TDaten& d, Zufall& zufall);
bool SchwerZiehen(TDaten& d, Zufall& zufall);

// The jump and move hand-back: the stone goes from von to nach, the blink starts.
void ZugAusfuehren(TDaten& d, std::uint8_t von, std::uint8_t nach);

}  // namespace lindenhof
