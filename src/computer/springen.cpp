#include "computer/springen.h"

#include "computer/ziehen.h"

namespace lindenhof {

namespace {

// Value of a mill through the destination by u = (human stones) + 10 x (computer
// stones) on the board without the jumping stone.
std::int32_t SprungMuehlenWert(const TDaten& d, int u, Stufe stufe, bool umstellt) {
    switch (u) {
        case 0:
            return 1;
        case 2: {
            // Medium and hard block a human open two only where human stones surround
            // the point; the hard level always blocks a human who owns three stones.
            const bool lohnt = umstellt || (stufe == Stufe::Schwer && d.Steine[Mensch] == 3);
            return stufe == Stufe::Leicht || lohnt ? 30 : 0;
        }
        case 10:
            return 12;
        case 20:
            return stufe == Stufe::Schwer ? 50 : 500;
        default:
            return 0;
    }
}

int MenschNachbarn(const TBrett& brett, int b) {
    int anzahl = 0;
    for (std::uint8_t n : NachbarTabelle[b])
        if (brett[n] == Mensch) ++anzahl;
    return anzahl;
}

// G: what the human stones next to the vacated point could close by moving into it.
int DrohungInsLeere(const TDaten& d, const TBrett& brett, int s) {
    int g = 0;
    for (std::uint8_t n : NachbarTabelle[s])
        if (brett[n] == Mensch) g += NeueMuehlen(d, brett, n, s, Mensch);
    return g;
}

std::int32_t ZielWert(const TDaten& d, const TBrett& brett, int b, Stufe stufe, int g) {
    // At least three human neighbours, and none of them can close a mill at s.
    const bool umstellt = g == 0 && MenschNachbarn(brett, b) >= 3;
    std::int32_t w = 0;
    for (std::uint8_t k : MuehlenDurch(b)) {
        int u = 0;
        for (std::uint8_t q : MuehlenTabelle[k])
            u += brett[q] == Mensch ? 1 : brett[q] == Computer ? 10 : 0;
        // The easy level starts over at every mill: only the last one counts.
        if (stufe == Stufe::Leicht) w = 1;
        w += SprungMuehlenWert(d, u, stufe, umstellt);
    }
    return w;
}

// Fills d.Wertung[1..32] with the ratings of every destination of the stone on s.
void BewerteSprungZiele(TDaten& d, TBrett brett, int s, Stufe stufe) {
    brett[s] = 0;
    const int g = stufe == Stufe::Leicht ? 0 : DrohungInsLeere(d, brett, s);
    for (int b = 1; b <= AnzahlFelder; ++b)
        d.Wertung[b] = brett[b] == 0 && b != s ? ZielWert(d, brett, b, stufe, g) : 0;
}

std::uint8_t SprungZiel(TDaten& d, Zufall& zufall, const TBrett& brett, int s, Stufe stufe) {
    BewerteSprungZiele(d, brett, s, stufe);
    return BestesFeld(d, zufall);
}

// When no candidate rates above 0 (possible at medium and hard): the best legal jump
// among all pairs of a computer stone and an empty point other than its own.
bool BesterSprungUeberall(TDaten& d, Zufall& zufall, Stufe stufe, std::uint8_t& von,
                          std::uint8_t& nach) {
    Bestenwahl wahl;
    for (int s = 1; s <= AnzahlFelder; ++s) {
        if (d.Feld[s] != Computer) continue;
        BewerteSprungZiele(d, d.Feld, s, stufe);
        for (int b = 1; b <= AnzahlFelder; ++b) {
            if (d.Feld[b] != 0 || !wahl.Biete(d.Wertung[b], zufall)) continue;
            von = static_cast<std::uint8_t>(s);
            nach = static_cast<std::uint8_t>(b);
        }
    }
    return nach != 0;
}

// One candidate per stone, in ascending point order. The table holds three: a loaded
// record can give the computer more stones in this phase, and only the first three
// are then considered.
int SammleKandidaten(TDaten& d, Zufall& zufall, Stufe stufe) {
    int anzahl = 0;
    for (int f = 1; f <= AnzahlFelder && anzahl < 3; ++f) {
        if (d.Feld[f] != Computer) continue;
        TSprung& kandidat = d.Sprung[++anzahl];
        kandidat.Von = f;
        kandidat.Nach = SprungZiel(d, zufall, d.Feld, f, stufe);
        kandidat.Wert = d.Wertung[kandidat.Nach];
    }
    return anzahl;
}

bool Springen(TDaten& d, Zufall& zufall, Stufe stufe) {
    const int anzahl = SammleKandidaten(d, zufall, stufe);
    std::uint8_t von = 0, nach = 0;
    WaehleSprung(d, zufall, anzahl, von, nach);
    if (nach == 0 && !BesterSprungUeberall(d, zufall, stufe, von, nach)) return false;
    ZugAusfuehren(d, von, nach);
    return true;
}

}  // namespace

void WaehleSprung(const TDaten& d, Zufall& zufall, int anzahl, std::uint8_t& von,
                  std::uint8_t& nach) {
    Bestenwahl wahl(0);
    for (int j = 1; j <= anzahl; ++j) {
        if (!wahl.Biete(d.Sprung[j].Wert, zufall)) continue;
        von = static_cast<std::uint8_t>(d.Sprung[j].Von);
        nach = static_cast<std::uint8_t>(d.Sprung[j].Nach);
    }
}

std::uint8_t LeichtSprungZiel(TDaten& d, Zufall& zufall, TBrett brett, int s) {
    return SprungZiel(d, zufall, brett, s, Stufe::Leicht);
}
std::uint8_t MittelSprungZiel(TDaten& d, Zufall& zufall, TBrett brett, int s) {
    return SprungZiel(d, zufall, brett, s, Stufe::Mittel);
}
std::uint8_t SchwerSprungZiel(TDaten& d, Zufall& zufall, TBrett brett, int s) {
    return SprungZiel(d, zufall, brett, s, Stufe::Schwer);
}

bool LeichtSpringen(TDaten& d, Zufall& zufall) {
    return Springen(d, zufall, Stufe::Leicht);
}
bool MittelSpringen(TDaten& d, Zufall& zufall) {
    return Springen(d, zufall, Stufe::Mittel);
}
bool SchwerSpringen(TDaten& d, Zufall& zufall) {
    return Springen(d, zufall, Stufe::Schwer);
}

}  // namespace lindenhof
