/*
 * Rates the computer's moves to neighbouring points and carries out the one chosen. The three
 * public entry points differ only in the Stufe they pass to Ziehen, which fills d.ZugWertung, lets
 * BesterZug choose and then calls ZugAusfuehren. The board stays unchanged while moves are rated,
 * so one survey taken beforehand serves all of them. A rating of 0 marks an illegal move, which is
 * why the formulas start from 1.
 */
#include "computer/ziehen.h"

namespace lindenhof {

namespace {

// The mill chances before any move is rated: H the human's, C the computer's, R the
// human's stones outside closed mills (hard level only).
struct TUmschau {
    int H = 0;
    int C = 0;
    int R = 0;
};

// The terms of the move f -> n, evaluated only when a rule asks for them.
class Zugterme {
public:
    // Keeps a reference to d and caches nothing: each call computes its term anew from d.Feld, so
    // the object must not outlive d.
    Zugterme(const TDaten& d, int f, int n) : d(d), f(f), n(n) {}
    int NM() const { return NeueMuehlen(d, d.Feld, f, n, Computer); }
    int Dr() const { return Drohungen(d, d.Feld, n, 2); }
    int SM() const { return SichereMuehlen(d, d.Feld, f, Computer); }
    int FV() const { return FeldVerlassen(d, d.Feld, f, n, Computer); }
    int ZB() const { return ZugBlockiert(d, d.Feld, f, n, Computer); }

private:
    const TDaten& d;
    int f, n;
};

// Sums over single moves, so an empty point where two stones of p could each close a mill counts
// twice.
int Muehlenchancen(const TDaten& d, int p) {
    int summe = 0;
    for (int f = 1; f <= AnzahlFelder; ++f) {
        if (d.Feld[f] != p) continue;
        for (std::uint8_t n : NachbarTabelle[f])
            if (d.Feld[n] == 0) summe += NeueMuehlen(d, d.Feld, f, n, p);
    }
    return summe;
}

TUmschau Umschau(const TDaten& d, Stufe stufe) {
    TUmschau u;
    if (stufe == Stufe::Schwer) u.R = EntfernbareSteine(d, d.Feld, Mensch);
    u.H = Muehlenchancen(d, Mensch);
    u.C = Muehlenchancen(d, Computer);
    return u;
}

std::int32_t LeichtWert(const Zugterme& t) {
    return 1 + 50 * t.NM() + 40 * t.Dr() + 20 * t.SM() + 3 * t.FV();
}

// A move that hems in every human stone rates like the poorest legal move.
std::int32_t MittelWert(const Zugterme& t, const TUmschau& u) {
    if (t.ZB() == 1) return 1;
    if (u.C > 0) return 1 + 50 * t.NM() + 40 * t.Dr();
    if (u.H > 0) return 1 + 50 * t.Dr() + 40 * t.NM() + 10 * t.FV();
    return 1 + 40 * t.SM() + 10 * t.FV();
}

// While the human jumps (three stones or fewer) hemming in counts for nothing.
std::int32_t SchwerWert(const TDaten& d, const Zugterme& t, const TUmschau& u) {
    if (d.Steine[Mensch] <= 3) {
        if (u.H > 0) return 1 + 50 * t.NM() + 40 * t.Dr() + 10 * t.FV();
        return 1 + 50 * t.NM() + 40 * t.SM() + 10 * t.FV();
    }
    // 500 lifts such a move far above one with, say, NM = 1 and Dr = 1, which gets 1 + 50 + 40 =
    // 91.
    if (t.ZB() == 1) return 500;
    // With R = 0 the computer's own chances are not asked for: R = 0, C = 2, H = 1 falls through
    // to the rule for H > 0 below.
    if (u.R > 0 && u.C > 0) return 1 + 50 * t.NM() + 40 * t.Dr();
    if (u.R > 0 && u.H > 0) return 1 + 40 * t.Dr() + 10 * t.FV();
    if (u.R > 0) return 1 + 30 * t.SM() + 10 * t.FV();
    if (u.H > 0) return 1 + 50 * t.Dr() + 40 * t.NM() + 10 * t.FV();
    return 1 + 40 * t.SM() + 10 * t.FV();
}

std::int32_t ZugWert(const TDaten& d, int f, int n, Stufe stufe, const TUmschau& u) {
    const Zugterme t(d, f, n);
    switch (stufe) {
        case Stufe::Leicht:
            return LeichtWert(t);
        case Stufe::Mittel:
            return MittelWert(t, u);
        case Stufe::Schwer:
            return SchwerWert(d, t, u);
    }
    return 0;
}

bool Ziehen(TDaten& d, Zufall& zufall, Stufe stufe) {
    // LeichtWert takes no survey, so the easy level skips the work.
    const TUmschau u = stufe == Stufe::Leicht ? TUmschau{} : Umschau(d, stufe);
    for (int f = 1; f <= AnzahlFelder; ++f) {
        for (int k = 1; k <= 4; ++k) {
            const int n = NachbarTabelle[f][k - 1];
            const bool legal = d.Feld[f] == Computer && d.Feld[n] == 0;
            // Ratings use columns 1 to 4, the neighbour table 0 to 3. Illegal slots are written
            // too, so no rating from an earlier turn survives.
            d.ZugWertung[f][k] = legal ? ZugWert(d, f, n, stufe, u) : 0;
        }
    }
    std::uint8_t von = 0, nach = 0;
    if (!BesterZug(d, zufall, von, nach)) return false;
    ZugAusfuehren(d, von, nach);
    return true;
}

}  // namespace

// Does not check the move; the caller must pass a legal one. The stone counts stay as they are.
void ZugAusfuehren(TDaten& d, std::uint8_t von, std::uint8_t nach) {
    d.VonFeld = von;
    d.ZielFeld = nach;
    d.Feld[von] = 0;
    d.Feld[nach] = Computer;
    d.Blinken = 1;
}

bool LeichtZiehen(TDaten& d, Zufall& zufall) {
    return Ziehen(d, zufall, Stufe::Leicht);
}
bool MittelZiehen(TDaten& d, Zufall& zufall) {
    return Ziehen(d, zufall, Stufe::Mittel);
}
bool SchwerZiehen(TDaten& d, Zufall& zufall) {
    return Ziehen(d, zufall, Stufe::Schwer);
}

}  // namespace lindenhof
