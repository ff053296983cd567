// The game data with the colours of the stones swapped: player 1's stones, stock and
// count become player 2's and the other way round, and the other player is to move.
// Player 1's mouse can then act for player 2 through the rules.
#pragma once

#include <cstdint>

#include "rules/daten.h"
#include "rules/tabellen.h"

namespace lindenhof::test {

inline TDaten Farbentausch(const TDaten& d) {
    TDaten k = d;
    auto tausch = [](auto w) { return w == 1 ? 2 : w == 2 ? 1 : w; };
    for (int p = 1; p <= AnzahlFelder; ++p) {
        k.Feld[p] = tausch(d.Feld[p]);
        k.Entfernbar[p] = static_cast<std::int8_t>(tausch(d.Entfernbar[p]));
    }
    k.Vorrat[1] = d.Vorrat[2];
    k.Vorrat[2] = d.Vorrat[1];
    k.Steine[1] = d.Steine[2];
    k.Steine[2] = d.Steine[1];
    k.Spieler = static_cast<std::int8_t>(3 - d.Spieler);
    return k;
}

}  // namespace lindenhof::test
