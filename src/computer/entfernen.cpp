#include "computer/entfernen.h"

namespace lindenhof {

namespace {

// Values by t, the sum of the three board values of a mill through the human's stone
// (1 nothing beside it, 2 a human stone, 3 a computer stone, 4 one of each, 5 two
// computer stones). Branch A while the human still places (easy, medium, hard);
// branch C at medium and hard once the human owns four stones or fewer.
inline constexpr std::array<std::array<std::int32_t, 3>, 6> ZweigA{{
    {0, 0, 0},  // t = 0 does not occur
    {2, 2, 2},
    {5, 6, 5},
    {2, 2, 2},
    {2, 1, 1},
    {5, 6, 6},
}};
inline constexpr std::array<std::int32_t, 6> ZweigC{0, 1, 10, 1, 1, 3};

// Branch B's weight of the computer's threats into a point the stone would free.
inline constexpr std::array<std::int32_t, 3> DrohGewicht{10, 15, 10};

std::int32_t MuehlenSumme(const TBrett& feld, int f, auto wertVonT) {
    std::int32_t r = 0;
    for (std::uint8_t k : MuehlenDurch(f)) {
        std::int32_t t = 0;
        for (std::uint8_t q : MuehlenTabelle[k]) t += feld[q];
        if (t >= 0 && t <= 5) r += wertVonT(t);
    }
    return r;
}

// Branch B: the stone's free neighbours, the human mills it could close by moving
// there and the computer stones that could close a mill there; at medium and hard also
// what the removal itself gains.
std::int32_t ZweigB(const TDaten& d, int f, Stufe stufe) {
    const int s = static_cast<int>(stufe);
    std::int32_t r = 1;
    for (std::uint8_t n : NachbarTabelle[f]) {
        if (d.Feld[n] != 0) continue;
        r += 1 + 20 * NeueMuehlen(d, d.Feld, f, n, Mensch) +
             DrohGewicht[s] * Drohungen(d, d.Feld, n, 1);
    }
    if (stufe != Stufe::Leicht) r += 15 * EntfernWert(d, d.Feld, f);
    return r;
}

std::int32_t EntfernWertung(const TDaten& d, int f, Stufe stufe) {
    const int s = static_cast<int>(stufe);
    if (d.Vorrat[1] > 0) return MuehlenSumme(d.Feld, f, [s](int t) { return ZweigA[t][s]; });
    if (stufe == Stufe::Leicht || d.Steine[1] > 4) return ZweigB(d, f, stufe);
    return MuehlenSumme(d.Feld, f, [](int t) { return ZweigC[t]; });
}

bool Entfernen(TDaten& d, Zufall& zufall, Stufe stufe) {
    for (int f = 1; f <= AnzahlFelder; ++f)
        d.Wertung[f] = d.Entfernbar[f] == 1 ? EntfernWertung(d, f, stufe) : 0;
    const std::uint8_t ziel = BestesFeld(d, zufall);
    if (ziel == 0) return false;
    d.ZielFeld = ziel;
    d.Feld[ziel] = 0;
    d.Entfernbar[ziel] = 0;
    if (d.AnzahlEntfernen > 0) --d.AnzahlEntfernen;
    if (d.Steine[1] > 0) --d.Steine[1];
    d.Blinken = 1;
    d.BlinkSchritt = 0;
    return true;
}

}  // namespace

bool LeichtEntfernen(TDaten& d, Zufall& zufall) {
    return Entfernen(d, zufall, Stufe::Leicht);
}
bool MittelEntfernen(TDaten& d, Zufall& zufall) {
    return Entfernen(d, zufall, Stufe::Mittel);
}
bool SchwerEntfernen(TDaten& d, Zufall& zufall) {
    return Entfernen(d, zufall, Stufe::Schwer);
}

}  // namespace lindenhof
