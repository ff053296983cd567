// Which stone of the human the computer removes after closing a mill (phase 4): every
// removable stone is rated by its mills or by the moves it blocks, the best one goes.
#pragma once

#include "computer/primitive.h"

namespace lindenhof {

// Each leaves the ratings in d.Wertung, removes the stone on d.ZielFeld, clears its
// Entfernbar entry, lowers AnzahlEntfernen and Steine[1] and starts the blink. False,
// with nothing changed on the board, when no stone may be removed.
bool LeichtEntfernen(TDaten& d, Zufall& zufall);
bool MittelEntfernen(TDaten& d, Zufall& zufall);
bool SchwerEntfernen(TDaten& d, Zufall& zufall);

}  // namespace lindenhof
