/*
 * Chooses the best rated point or move and answers what a single move would bring either side. The
 * game data are only read here; moves are tried out on the board copy each function receives. The
 * closed-mill flags still describe the position before such a trial move, which is how a mill
 * completed by it is told from one that already stood.
 */
#include "computer/primitive.h"

#include "rules/spiel.h"

namespace lindenhof {

namespace {

bool IstGeschlossen(const TDaten& d, int k) {
    return d.Muehle[k] == 1;
}

std::uint8_t Nachbar(int feld, int slot) {
    return NachbarTabelle[feld][slot - 1];
}

// Mills with flag 0 whose three points all hold p.
std::uint8_t ZaehleNeueMuehlen(const TDaten& d, const TBrett& brett, int p) {
    std::uint8_t anzahl = 0;
    for (int k = 1; k <= AnzahlMuehlen; ++k) {
        const auto& m = MuehlenTabelle[k];
        if (!IstGeschlossen(d, k) && brett[m[0]] == p && brett[m[1]] == p && brett[m[2]] == p)
            ++anzahl;
    }
    return anzahl;
}

// An open mill holding p whose values add up to 2p: for p = 1 an open two, for p = 2
// also one stone of player 2 beside two of player 1.
bool HatOffeneZwei(const TDaten& d, const TBrett& brett, int p) {
    for (int k = 1; k <= AnzahlMuehlen; ++k) {
        const auto& m = MuehlenTabelle[k];
        const std::int32_t a = brett[m[0]], b = brett[m[1]], c = brett[m[2]];
        if (!IstGeschlossen(d, k) && (a == p || b == p || c == p) && a + b + c == 2 * p)
            return true;
    }
    return false;
}

}  // namespace

std::uint8_t BestesFeld(const TDaten& d, Zufall& zufall) {
    Bestenwahl wahl(0);
    std::uint8_t ergebnis = 0;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        const std::int32_t w = d.Wertung[f];
        // Testing for above 0 first matters: a rating of 0 would tie with the starting best and
        // use up a random draw.
        if (w > 0 && wahl.Biete(w, zufall)) ergebnis = static_cast<std::uint8_t>(f);
    }
    return ergebnis;
}

bool BesterZug(const TDaten& d, Zufall& zufall, std::uint8_t& von, std::uint8_t& nach) {
    Bestenwahl wahl(0);
    bool gefunden = false;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        for (int k = 1; k <= 4; ++k) {
            const std::int32_t w = d.ZugWertung[f][k];
            if (w <= 0 || !wahl.Biete(w, zufall)) continue;
            von = static_cast<std::uint8_t>(f);
            nach = Nachbar(f, k);
            gefunden = true;
        }
    }
    return gefunden;
}

std::uint8_t NeueMuehlen(const TDaten& d, TBrett brett, int von, int nach, int p) {
    // With three stones or fewer von and nach are ignored and the board is judged as handed in, so
    // callers pass it as it stands before the move.
    if (d.Steine[p] <= 3) return HatOffeneZwei(d, brett, p) ? 1 : 0;
    brett[von] = 0;
    brett[nach] = p;
    return ZaehleNeueMuehlen(d, brett, p);
}

std::uint8_t EntfernbareSteine(const TDaten& d, TBrett brett, int p) {
    // Clears the points of closed mills on the copy, whoever owns them, so that the count below
    // sees only stones outside.
    for (int k = 1; k <= AnzahlMuehlen; ++k)
        if (IstGeschlossen(d, k))
            for (std::uint8_t q : MuehlenTabelle[k]) brett[q] = 0;
    std::uint8_t anzahl = 0;
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (brett[f] == p) ++anzahl;
    return anzahl;
}

std::uint8_t MuehlenAmFeld(const TDaten& d, int q) {
    std::uint8_t anzahl = 0;
    for (std::uint8_t k : MuehlenDurch(q))
        if (IstGeschlossen(d, k)) ++anzahl;
    return anzahl;
}

std::uint8_t ZugBlockiert(const TDaten& d, TBrett brett, int von, int nach, int p) {
    brett[von] = 0;
    brett[nach] = p;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (brett[f] <= 0 || brett[f] == p) continue;
        for (std::uint8_t n : NachbarTabelle[f])
            if (brett[n] == 0) return 0;
    }
    // Hemmed in, unless the move closes a mill and a removal frees a point again.
    brett[von] = p;
    // The move is taken back because NeueMuehlen makes it itself, and for a player with few stones
    // looks at the board before it.
    brett[nach] = 0;
    if (NeueMuehlen(d, brett, von, nach, p) > 0) {
        brett[von] = 0;
        brett[nach] = p;
        // 3 - p is the other player: 1 gives 2, 2 gives 1.
        if (EntfernbareSteine(d, brett, 3 - p) > 0) return 0;
    }
    return 1;
}

std::uint8_t Drohungen(const TDaten& d, TBrett brett, int q, int modus) {
    const int stein = modus == 1 ? Computer : Mensch;
    std::uint8_t ergebnis = 0;
    for (std::uint8_t n : NachbarTabelle[q]) {
        // Each stone counts once however many mills it would close: one loose stone and one
        // standing in a closed mill give 1 + 2 = 3.
        if (brett[n] == stein && NeueMuehlen(d, brett, n, q, stein) > 0)
            ergebnis += MuehlenAmFeld(d, n) == 0 ? 1 : 2;
    }
    return ergebnis;
}

std::uint8_t SichereMuehlen(const TDaten& d, TBrett brett, int q, int p) {
    for (std::uint8_t n : NachbarTabelle[q]) {
        const std::int32_t w = brett[n];
        if (w != 0 && w != p && w != -1) return 0;
    }
    return MuehlenAmFeld(d, q);
}

std::uint8_t FeldVerlassen(const TDaten& d, TBrett brett, int von, int nach, int p) {
    // Read from the flags alone, so a stone in a closed mill is settled before the board is
    // touched or threats are examined.
    const std::uint8_t m = MuehlenAmFeld(d, von);
    if (m == 1) return 1;
    if (m >= 2) return 0;
    brett[von] = 0;
    brett[nach] = p;
    std::uint8_t r = 3;
    for (std::uint8_t n : NachbarTabelle[von]) {
        if (brett[n] > 0 && brett[n] != p && NeueMuehlen(d, brett, n, von, 3 - p) > 0) r = 2;
    }
    return r;
}

std::uint8_t EntfernWert(const TDaten& d, TBrett brett, int q) {
    brett[q] = 0;
    // Leaving the human without a move outweighs the mills added below: 50 plus one mill the
    // computer could close at q gives 51.
    std::uint8_t r = KannZiehen(brett, Mensch) ? 0 : 50;
    for (std::uint8_t n : NachbarTabelle[q]) {
        if (brett[n] == Computer) r += NeueMuehlen(d, brett, n, q, Computer);
    }
    return r;
}

}  // namespace lindenhof
