/*
 * Picks the routine for the current strength and phase from a table and lets it act on the game
 * data.
 */
#include "computer/computer.h"

#include "computer/entfernen.h"
#include "computer/setzen.h"
#include "computer/springen.h"
#include "computer/ziehen.h"

namespace lindenhof {

namespace {

using Routine = bool (*)(TDaten&, Zufall&);

// The level routines by Staerke (rows) and Phase 1..4 (columns).
inline constexpr std::array<std::array<Routine, 4>, 3> Routinen{{
    {LeichtSetzen, LeichtZiehen, LeichtSpringen, LeichtEntfernen},
    {MittelSetzen, MittelZiehen, MittelSpringen, MittelEntfernen},
    {SchwerSetzen, SchwerZiehen, SchwerSpringen, SchwerEntfernen},
}};

}  // namespace

bool TComputer::Zug(TDaten& d) {
    // Must precede the lookup, which does not check its indices. Staerke counts from 0 but Phase
    // from 1, hence the minus one.
    if (d.Staerke > 2 || d.Phase < 1 || d.Phase > 4) return false;
    return Routinen[d.Staerke][d.Phase - 1](d, zufall);
}

}  // namespace lindenhof
