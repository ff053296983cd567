// What the computer's three strengths share: the choice of the best candidate with
// the random tie-break, and the rating primitives that simulate one move of either
// side. Every primitive takes the board by value and works on its own copy; the
// closed-mill flags d.Muehle and the stone counts d.Steine are read as they stand.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "computer/zufall.h"
#include "rules/daten.h"
#include "rules/tabellen.h"

namespace lindenhof {

// The computer always plays player 2 against the human as player 1.
inline constexpr int Mensch = 1;
inline constexpr int Computer = 2;

enum class Stufe { Leicht = 0, Mittel = 1, Schwer = 2 };

// The mills through each point, in the order of MuehlenTabelle.
struct TMuehlenDurchFeld {
    std::uint8_t Anzahl = 0;
    std::array<std::uint8_t, 3> Muehle{};
};

constexpr std::array<TMuehlenDurchFeld, 33> BerechneMuehlenDurchFeld() {
    std::array<TMuehlenDurchFeld, 33> t{};
    for (int k = 1; k <= AnzahlMuehlen; ++k)
        for (std::uint8_t p : MuehlenTabelle[k]) t[p].Muehle[t[p].Anzahl++] = k;
    return t;
}

inline constexpr std::array<TMuehlenDurchFeld, 33> MuehlenDurchFeld = BerechneMuehlenDurchFeld();

inline std::span<const std::uint8_t> MuehlenDurch(int feld) {
    const TMuehlenDurchFeld& e = MuehlenDurchFeld[feld];
    return {e.Muehle.data(), e.Anzahl};
}

// Keeps the best of the candidates offered in scan order. A higher rating always
// wins; an equal one draws once from 0..999 and wins only on a draw above 800, so the
// earliest best candidate stays unless a later one of the same rating wins its draw.
class Bestenwahl {
public:
    explicit Bestenwahl(std::int32_t start = std::numeric_limits<std::int32_t>::min())
        : best(start) {}

    bool Biete(std::int32_t wert, Zufall& zufall) {
        if (wert < best) return false;
        if (wert > best) {
            best = wert;
            return true;
        }
        return zufall.Ziehe() > 800;
    }
    std::int32_t Bester() const { return best; }

private:
    std::int32_t best;
};

// The point 1..32 with the highest d.Wertung above 0, or 0 when there is none.
std::uint8_t BestesFeld(const TDaten& d, Zufall& zufall);

// Writes the stone's point and its neighbour with the highest d.ZugWertung above 0;
// leaves both untouched and returns false when no rating is above 0.
bool BesterZug(const TDaten& d, Zufall& zufall, std::uint8_t& von, std::uint8_t& nach);

// Mills p would newly close by moving von -> nach. A player owning at most three
// stones may jump anywhere: then 1 when p has an open two anywhere, else 0.
std::uint8_t NeueMuehlen(const TDaten& d, TBrett brett, int von, int nach, int p);

// p's stones outside closed mills.
std::uint8_t EntfernbareSteine(const TDaten& d, TBrett brett, int p);

// Closed mills through point q.
std::uint8_t MuehlenAmFeld(const TDaten& d, int q);

// 1 when after von -> nach no stone of the other player has an empty neighbour and no
// removal would follow, else 0.
std::uint8_t ZugBlockiert(const TDaten& d, TBrett brett, int von, int nach, int p);

// Weighted count of stones next to q that could close a mill by moving into q: modus 1
// the computer's, modus 2 the human's; a stone that stands in a closed mill counts 2.
std::uint8_t Drohungen(const TDaten& d, TBrett brett, int q, int modus);

// The closed mills through q when no stone of the other player stands next to q.
std::uint8_t SichereMuehlen(const TDaten& d, TBrett brett, int q, int p);

// How harmless it is for p to move the stone on von away: 3 harmless, 2 the other
// player could move into von and close a mill, 1 von is in one closed mill, 0 in two.
std::uint8_t FeldVerlassen(const TDaten& d, TBrett brett, int von, int nach, int p);

// The computer's gain from removing the human's stone on q.
std::uint8_t EntfernWert(const TDaten& d, TBrett brett, int q);

}  // namespace lindenhof
