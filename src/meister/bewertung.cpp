#include "meister/bewertung.h"

#include <algorithm>

namespace lindenhof::meister {
namespace {

// What one player has on the board, seen from the mills and neighbours.
struct Seite {
    int offeneZwei = 0;   // mills with two own stones and an empty point
    int schliessbar = 0;  // of those, the ones the player can close with the next turn
    int beweglich = 0;    // moves along the lines
    int blockiert = 0;    // stones without an empty neighbour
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

// What the full Meister sees besides, for a player in the moving phase.
struct Wissen {
    int laufend = 0;  // closed mills that can open and close again unhindered
    int doppel = 0;   // closed mills with a stone that closes another one by one step
    int sicher = 0;   // open twos whose gap a stone of the player reaches and no opponent one
};

Wissen BetrachteWissen(const Stellung& s, std::size_t k) {
    Wissen r;
    if (s.PhaseVon(static_cast<int>(k)) != 2) return r;
    const Maske eigen = s.Brett[k], fremd = s.Brett[1 - k], leer = s.Leer();
    // The points the opponent can occupy with its next turn.
    const Maske reicht = s.PhaseVon(static_cast<int>(1 - k)) != 2 ? AlleFelder : Umgebung(fremd);
    for (Maske m : MuehlenMasken) {
        if ((eigen & m) == m) {
            const MuehlenArt art = ArtDerMuehle(m, eigen, leer, reicht);
            r.laufend += art == MuehlenArt::Laufend;
            r.doppel += art == MuehlenArt::Doppel;
        } else if ((fremd & m) == 0 && ZweiVonDrei(eigen, m)) {
            const Maske luecke = m & leer;
            const int l = ErstesFeld(luecke);
            if ((NachbarMasken[static_cast<std::size_t>(l)] & eigen & ~m) != 0 &&
                (reicht & luecke) == 0)
                ++r.sicher;
        }
    }
    return r;
}

int WissensWert(const Wissen& w) {
    return 50 * w.laufend + 100 * w.doppel + 30 * w.sicher;
}

}  // namespace

bool KannSchliessen(const Stellung& s) {
    const std::size_t k = s.AmZug;
    const Maske eigen = s.Brett[k], fremd = s.Brett[1 - k], leer = s.Leer();
    const bool zieht = s.PhaseVon(static_cast<int>(k)) == 2;
    for (Maske m : MuehlenMasken) {
        if ((fremd & m) != 0 || !ZweiVonDrei(eigen, m)) continue;
        if (!zieht) return true;
        const int l = ErstesFeld(m & leer);
        if ((NachbarMasken[static_cast<std::size_t>(l)] & eigen & ~m) != 0) return true;
    }
    return false;
}

int BewerteMitWissen(const Stellung& s) {
    const int w = Bewerte(s);
    if (w == -Sieg) return w;
    return w + WissensWert(BetrachteWissen(s, s.AmZug)) -
           WissensWert(BetrachteWissen(s, 1u - s.AmZug));
}

int BewerteGelernt(const Stellung& s) {
    return BewerteGelernt(s, Gewichte);
}

int BewerteGelernt(const Stellung& s, const GewichtsTabelle& gewichte) {
    if (s.Entfernen == 0 && Verloren(s)) return -Sieg;
    const Merkmale f = BerechneMerkmale(s);
    const auto& w = gewichte[static_cast<std::size_t>(AbschnittVon(s))];
    int wert = SteinWert * s.Entfernen;
    for (std::size_t i = 0; i < f.size(); ++i) wert += w[i] * f[i];
    return std::clamp(wert, -Sieg + 2000, Sieg - 2000);
}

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
    if (s.Entfernen == 0 && ich.schliessbar > 0)
        w += 60;
    else if (er.schliessbar > 1)
        w -= 40;
    // Against three jumping stones every further stone taken wins the game.
    if (s.Steine[g] == 3 && s.Steine[k] > 3) w += 30;
    if (s.Steine[k] == 3 && s.Steine[g] > 3) w -= 30;
    return w;
}

}  // namespace lindenhof::meister
