/*
 * Generates the complete turns of a position and plays them. A turn joins a placing, step or jump
 * with the removals its mills earn: ErzeugeZuege picks the target, VerdienteEntfernungen says how
 * many stones go, and MitEntfernungen writes one turn for each choice of them. Ausfuehren returns
 * the position after such a turn, with the other player to move and the key carried along instead
 * of recomputed.
 */
#include "stellung/zuege.h"

#include <algorithm>

namespace lindenhof::meister {
namespace {

// Adds the turn `basis` once for each set of k distinct stones of `frei`.
int MitEntfernungen(const Zug& basis, Maske frei, int k, Zug* ziel) {
    int n = 0;
    if (k == 0) {
        ziel[n++] = basis;
        return n;
    }
    // With fewer than k stones in frei nothing is written and the turn would vanish, so the
    // callers cap k at the number of removable stones.
    for (Maske a = frei; a != 0; a &= a - 1) {
        Zug z = basis;
        z.anzahlWeg = static_cast<std::uint8_t>(k);
        z.weg[0] = static_cast<std::uint8_t>(ErstesFeld(a));
        if (k == 1) {
            ziel[n++] = z;
            continue;
        }
        // Starting above the stone chosen in the outer loop yields each set once: points 2, 5 and
        // 9 with k = 2 give 2-5, 2-9 and 5-9.
        for (Maske b = a & (a - 1); b != 0; b &= b - 1) {
            z.weg[1] = static_cast<std::uint8_t>(ErstesFeld(b));
            if (k == 2) {
                ziel[n++] = z;
                continue;
            }
            for (Maske c = b & (b - 1); c != 0; c &= c - 1) {
                z.weg[2] = static_cast<std::uint8_t>(ErstesFeld(c));
                ziel[n++] = z;
            }
        }
    }
    return n;
}

}  // namespace

Maske Entfernbar(const Stellung& s) {
    const Maske gegner = s.Brett[static_cast<std::size_t>(1 - s.AmZug)];
    return gegner & ~InGeschlossenenMuehlen(gegner);
}

// Two mills closed against an opponent with 3 stones earn at most 3 - 2 = 1 removal. If all
// opposing stones stand in closed mills the result is 0, and the turn is still generated, without
// a removal.
int VerdienteEntfernungen(const Stellung& s, int neueMuehlen) {
    if (neueMuehlen == 0) return 0;
    const int gegnerSteine = s.Steine[static_cast<std::size_t>(1 - s.AmZug)];
    // The removal that leaves the opponent two stones ends the game on the spot.
    return std::max(0, std::min({neueMuehlen, Anzahl(Entfernbar(s)), gegnerSteine - 2}));
}

int ErzeugeZuege(const Stellung& s, Zug* ziel) {
    if (Verloren(s)) return 0;
    const std::size_t k = s.AmZug;
    const Maske eigen = s.Brett[k];
    const Maske leer = s.Leer();
    const Maske frei = Entfernbar(s);
    const int phase = s.Phase();
    int n = 0;
    if (phase == 4) {
        const int gegnerSteine = s.Steine[1 - k];
        const int anzahl = std::min({int{s.Entfernen}, Anzahl(frei), gegnerSteine - 2});
        // Owed removals with no stone to take: no action is possible.
        return anzahl > 0 ? MitEntfernungen(Zug{}, frei, anzahl, ziel) : 0;
    }
    if (phase == 1) {
        for (Maske m = leer; m != 0; m &= m - 1) {
            const int nach = ErstesFeld(m);
            Zug z;
            z.nach = static_cast<std::uint8_t>(nach);
            // The target was empty until now, so a full mill through it is a newly closed one.
            const int weg = VerdienteEntfernungen(s, MuehlenDurch(eigen | Bit(nach), nach));
            n += MitEntfernungen(z, frei, weg, ziel + n);
        }
        return n;
    }
    for (Maske m = eigen; m != 0; m &= m - 1) {
        const int von = ErstesFeld(m);
        const Maske ziele = phase == 3 ? leer : NachbarMasken[static_cast<std::size_t>(von)] & leer;
        // The stone must leave von before mills are counted; otherwise a step from b to c in a
        // mill a, b, c with stones on a and b would seem to close it.
        const Maske rest = eigen & ~Bit(von);
        for (Maske t = ziele; t != 0; t &= t - 1) {
            const int nach = ErstesFeld(t);
            Zug z;
            z.von = static_cast<std::uint8_t>(von);
            z.nach = static_cast<std::uint8_t>(nach);
            const int weg = VerdienteEntfernungen(s, MuehlenDurch(rest | Bit(nach), nach));
            n += MitEntfernungen(z, frei, weg, ziel + n);
        }
    }
    return n;
}

std::vector<Zug> Zuege(const Stellung& s) {
    std::array<Zug, MaxZuege> puffer;
    const int n = ErzeugeZuege(s, puffer.data());
    return std::vector<Zug>(puffer.begin(), puffer.begin() + n);
}

Stellung Ausfuehren(const Stellung& s, const Zug& z) {
    Stellung r = s;
    const std::size_t k = s.AmZug, g = 1 - k;
    // XOR undoes itself: each change takes the old number out and puts the new one in, so the key
    // ends up equal to BerechneSchluessel of the result.
    std::uint64_t key = s.Schluessel;
    if (z.nach != 0) {
        const auto nach = static_cast<std::size_t>(z.nach - 1);
        r.Brett[k] |= Bit(z.nach);
        key ^= Zobrist.Stein[k][nach];
        if (z.von != 0) {
            r.Brett[k] &= ~Bit(z.von);
            key ^= Zobrist.Stein[k][static_cast<std::size_t>(z.von - 1)];
        } else if (r.Vorrat[k] > 0) {
            // Only the stock changes here; Steine already counts stones still to place.
            key ^= Zobrist.Vorrat[k][r.Vorrat[k]];
            --r.Vorrat[k];
            key ^= Zobrist.Vorrat[k][r.Vorrat[k]];
        }
    }
    if (z.anzahlWeg > 0) {
        key ^= Zobrist.Steine[g][r.Steine[g]];
        for (int i = 0; i < z.anzahlWeg; ++i) {
            const int q = z.weg[static_cast<std::size_t>(i)];
            r.Brett[g] &= ~Bit(q);
            key ^= Zobrist.Stein[g][static_cast<std::size_t>(q - 1)];
        }
        r.Steine[g] = static_cast<std::uint8_t>(r.Steine[g] - z.anzahlWeg);
        key ^= Zobrist.Steine[g][r.Steine[g]];
    }
    key ^= Zobrist.Entfernen[r.Entfernen];
    r.Entfernen = 0;
    r.AmZug = static_cast<std::uint8_t>(g);
    // BerechneSchluessel includes this number only for player 2, so one toggle per turn is right
    // in both directions.
    key ^= Zobrist.AmZug;
    r.Schluessel = key;
    return r;
}

}  // namespace lindenhof::meister
