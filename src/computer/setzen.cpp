#include "computer/setzen.h"

namespace lindenhof {

namespace {

// Value of a mill through the empty point, by s = (human stones) + 10 x (computer
// stones) on its other two points; columns easy, medium, hard.
struct TSetzWert {
    std::int32_t s;
    std::array<std::int32_t, 3> Wert;
};

inline constexpr std::array<TSetzWert, 6> SetzWerte{{
    {0, {5, 1, 1}},
    {1, {5, 10, 10}},
    {2, {30, 30, 30}},  // placing blocks a human mill
    {10, {5, 10, 12}},
    {11, {5, 1, -1}},    // the hard level counts a mixed mill against the point
    {20, {30, 50, 50}},  // placing closes a mill
}};

// The hard level's bonus per point: 4 for three mills, 3 for four neighbours and two
// mills, 1 for two neighbours, 2 for three.
inline constexpr std::array<std::int32_t, 33> SchwerBonus{
    0,                 // no point
    1, 2, 1,           //  1.. 3
    4, 3, 2, 1,        //  4.. 7
    2, 2, 2, 2, 4, 2,  //  8..13
    1, 3, 2, 2, 3, 1,  // 14..19
    2, 4, 2, 2, 2, 2,  // 20..25
    1, 2, 3, 4,        // 26..29
    1, 2, 1,           // 30..32
};

bool IstKnotenpunkt(int f) {
    return f == 4 || f == 12 || f == 21 || f == 29;
}

std::int32_t MuehlenWert(const TBrett& feld, int k, Stufe stufe) {
    std::int32_t s = 0;
    for (std::uint8_t q : MuehlenTabelle[k])
        s += feld[q] == Mensch ? 1 : feld[q] == Computer ? 10 : 0;
    for (const TSetzWert& zeile : SetzWerte)
        if (zeile.s == s) return zeile.Wert[static_cast<int>(stufe)];
    return 0;
}

// The easy level's bonus is only for the game's very first stone.
std::int32_t Punktbonus(const TDaten& d, int f, Stufe stufe) {
    switch (stufe) {
        case Stufe::Leicht:
            return IstKnotenpunkt(f) && d.Vorrat[1] == 12 && d.Vorrat[2] == 12 ? 1 : 0;
        case Stufe::Mittel:
            return IstKnotenpunkt(f) ? 4 : 0;
        case Stufe::Schwer:
            return SchwerBonus[f];
    }
    return 0;
}

void BewerteLeereFelder(TDaten& d, Stufe stufe) {
    for (int f = 1; f <= AnzahlFelder; ++f) {
        d.Wertung[f] = 0;
        if (d.Feld[f] != 0) continue;
        for (std::uint8_t k : MuehlenDurch(f)) d.Wertung[f] += MuehlenWert(d.Feld, k, stufe);
        d.Wertung[f] += Punktbonus(d, f, stufe);
    }
}

// When no empty point rates above 0 (possible at the hard level only), the highest
// rated empty point is taken anyway, so the computer always places legally.
std::uint8_t BestesLeeresFeld(const TDaten& d, Zufall& zufall) {
    Bestenwahl wahl;
    std::uint8_t ergebnis = 0;
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (d.Feld[f] == 0 && wahl.Biete(d.Wertung[f], zufall))
            ergebnis = static_cast<std::uint8_t>(f);
    return ergebnis;
}

bool Setzen(TDaten& d, Zufall& zufall, Stufe stufe) {
    BewerteLeereFelder(d, stufe);
    std::uint8_t ziel = BestesFeld(d, zufall);
    if (ziel == 0) ziel = BestesLeeresFeld(d, zufall);
    if (ziel == 0) return false;
    d.ZielFeld = ziel;
    d.Feld[ziel] = d.Spieler;
    if (d.Vorrat[2] > 0) --d.Vorrat[2];
    d.Blinken = 1;
    d.BlinkSchritt = 0;
    return true;
}

}  // namespace

bool LeichtSetzen(TDaten& d, Zufall& zufall) {
    return Setzen(d, zufall, Stufe::Leicht);
}
bool MittelSetzen(TDaten& d, Zufall& zufall) {
    return Setzen(d, zufall, Stufe::Mittel);
}
bool SchwerSetzen(TDaten& d, Zufall& zufall) {
    return Setzen(d, zufall, Stufe::Schwer);
}

}  // namespace lindenhof
