// Retrograde analysis: solves an ending once. The positions where the player to move has
// lost are known first; from every position lost in n plies the turns back lead to
// positions won in n + 1; a position all of whose turns lead to positions the opponent
// wins is lost, as late as its longest line. What stays open at the end is a draw. The
// turns forward are the Meister's own (zuege.h), so the tables follow the program's
// rules; a turn that removes stones leads into a smaller ending, which must be solved
// already, or wins on the spot.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "endspiel/endspiele.h"

namespace lindenhof::endspiel {

using Meldung = std::function<void(const std::string&)>;

// Solves the ending of `eigen` stones against `fremd` together with its mirror
// (`fremd` against `eigen`, whose positions follow its turns and the other way round)
// and adds both to `fertig`, which must hold the endings their removals lead into.
// False, and nothing added, when `abbruch` was set on the way.
bool Erzeuge(Endspiele& fertig, int eigen, int fremd, const Meldung& meldung = {},
             const std::atomic<bool>* abbruch = nullptr);

// The value a position must have by its turns' values one ply later, everything asked
// of `fertig`: the least win, else a draw, else the longest loss.
Wert NachNachfolgern(const Endspiele& fertig, Maske am, Maske gegen);

}  // namespace lindenhof::endspiel
