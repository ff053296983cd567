#include "meister/bewertung.h"

namespace lindenhof::meister {
namespace {

// What one player has on the board, seen from the mills and neighbours.
struct Seite {
    int offeneZwei = 0;    // mills with two own stones and an empty point
    int schliessbar = 0;   // of those, the ones the player can close with the next turn
    int beweglich = 0;     // moves along the lines
    int blockiert = 0;     // stones without an empty neighbour
    int phase = 1;
    int vorrat = 0;
};

Seite Betrachte(const Stellung& s, std::size_t k) {
    Seite r;
    const Maske eigen = s.Brett[k];
    const Maske fremd = s.Brett[1 - k];
    const Maske leer = s.Leer();
    r.phase = s.PhaseVon(static_cast<int>(k));
    r.vorrat = s.Vorrat[k];
    for (Maske m : MuehlenMasken) {
        if ((fremd & m) != 0 || !ZweiVonDrei(eigen, m)) continue;
        ++r.offeneZwei;
        if (r.phase != 2) {
            ++r.schliessbar;
            continue;
        }
        // A stone outside this mill must stand next to its empty point.
        const int luecke = ErstesFeld(m & leer);
        if (NachbarMasken[static_cast<std::size_t>(luecke)] & eigen & ~m) ++r.schliessbar;
    }
    // While placing too: the board fills up, and a player without a free neighbour
    // when the placing ends has lost.
    if (r.phase != 3) {
        for (Maske m = eigen; m != 0; m &= m - 1) {
            const int frei = Anzahl(NachbarMasken[static_cast<std::size_t>(ErstesFeld(m))] & leer);
            r.beweglich += frei;
            r.blockiert += frei == 0;
        }
    }
    return r;
}

int Wert(const Seite& s) {
    int w = 8 * s.offeneZwei + 22 * s.schliessbar;
    if (s.phase != 3) {
        w += 4 * s.beweglich - 12 * s.blockiert;
        // Hemmed in: lost unless the opponent frees a point before the moving begins.
        if (s.beweglich == 0 && s.vorrat <= 2) w -= 150;
    }
    return w;
}

}  // namespace

int Bewerte(const Stellung& s) {
    const std::size_t k = s.AmZug, g = 1 - k;
    const Seite ich = Betrachte(s, k);
    // Hemmed in when the turn comes: lost (the search adds the distance).
    if (ich.phase == 2 && ich.beweglich == 0 && s.Entfernen == 0) return -Sieg;
    const Seite er = Betrachte(s, g);
    int w = SteinWert * (s.Steine[k] - s.Steine[g]) + Wert(ich) - Wert(er);
    w += SteinWert * s.Entfernen;
    // The player to move closes a mill first; two threats of the opponent cannot both
    // be blocked.
    if (s.Entfernen == 0 && ich.schliessbar > 0) w += 60;
    else if (er.schliessbar > 1) w -= 40;
    // Against three jumping stones every further stone taken wins the game.
    if (s.Steine[g] == 3 && s.Steine[k] > 3) w += 30;
    if (s.Steine[k] == 3 && s.Steine[g] > 3) w -= 30;
    return w;
}

}  // namespace lindenhof::meister
