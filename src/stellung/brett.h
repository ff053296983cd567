// The board as bit masks for the search engine: point p is bit p - 1 of a 32-bit mask.
// Mills, neighbours and the mills through each point are derived at compile time from
// the rules' own tables, so the engine and the rules can never disagree on the board.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "rules/tabellen.h"

namespace lindenhof::meister {

using Maske = std::uint32_t;

inline constexpr Maske AlleFelder = 0xFFFFFFFFu;

constexpr Maske Bit(int feld) {
    return Maske{1} << (feld - 1);
}

// The mask of a list of points, for positions written by hand.
constexpr Maske Punkte(std::initializer_list<int> punkte) {
    Maske m = 0;
    for (int p : punkte) m |= Bit(p);
    return m;
}

// The point of the lowest set bit; the mask must not be empty.
constexpr int ErstesFeld(Maske m) {
    return std::countr_zero(m) + 1;
}

// Counted with bit arithmetic: the build targets processors without a popcount
// instruction, and the library call for it costs more than this.
constexpr int Anzahl(Maske m) {
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((m * 0x01010101u) >> 24);
}

// Exactly two of the three points of mill m are in `steine`.
constexpr bool ZweiVonDrei(Maske steine, Maske m) {
    const Maske x = steine & m;
    return (x & (x - 1)) != 0 && x != m;
}

// The three points of each mill, mills numbered from 0.
inline constexpr std::array<Maske, AnzahlMuehlen> MuehlenMasken = [] {
    std::array<Maske, AnzahlMuehlen> t{};
    for (int m = 1; m <= AnzahlMuehlen; ++m)
        for (std::uint8_t p : MuehlenTabelle[static_cast<std::size_t>(m)])
            t[static_cast<std::size_t>(m - 1)] |= Bit(p);
    return t;
}();

// The neighbours of each point, indexed by point number (row 0 unused).
inline constexpr std::array<Maske, 33> NachbarMasken = [] {
    std::array<Maske, 33> t{};
    for (int p = 1; p <= AnzahlFelder; ++p)
        for (std::uint8_t n : NachbarTabelle[static_cast<std::size_t>(p)])
            if (n != 0) t[static_cast<std::size_t>(p)] |= Bit(n);
    return t;
}();

// The two or three mills through each point, as masks.
struct MuehlenAmFeld {
    std::uint8_t Anzahl = 0;
    std::array<Maske, 3> Masken{};
};

inline constexpr std::array<MuehlenAmFeld, 33> MuehlenDurchFeld = [] {
    std::array<MuehlenAmFeld, 33> t{};
    for (int m = 0; m < AnzahlMuehlen; ++m)
        for (int p = 1; p <= AnzahlFelder; ++p)
            if (MuehlenMasken[static_cast<std::size_t>(m)] & Bit(p)) {
                auto& e = t[static_cast<std::size_t>(p)];
                e.Masken[e.Anzahl++] = MuehlenMasken[static_cast<std::size_t>(m)];
            }
    return t;
}();

// Mills that the stones of `steine` close through point p.
constexpr int MuehlenDurch(Maske steine, int p) {
    const MuehlenAmFeld& e = MuehlenDurchFeld[static_cast<std::size_t>(p)];
    int n = 0;
    for (int i = 0; i < e.Anzahl; ++i)
        n += (steine & e.Masken[static_cast<std::size_t>(i)]) ==
             e.Masken[static_cast<std::size_t>(i)];
    return n;
}

// Every point of every mill that `steine` holds completely: these stones are protected.
constexpr Maske InGeschlossenenMuehlen(Maske steine) {
    Maske r = 0;
    for (Maske m : MuehlenMasken)
        if ((steine & m) == m) r |= m;
    return r;
}

// The points next to any stone of the mask.
constexpr Maske Umgebung(Maske steine) {
    Maske r = 0;
    for (Maske m = steine; m != 0; m &= m - 1)
        r |= NachbarMasken[static_cast<std::size_t>(ErstesFeld(m))];
    return r;
}

// What a closed mill can do once the stones move, from the best step out of it: none
// of its stones can step out (Starr); one can (Oeffenbar); one can step out of a point
// that no opponent stone reaches (`fremdReicht` holds the points they reach), so the
// mill closes again unhindered (Laufend); one steps straight into another mill (Doppel).
enum class MuehlenArt : int { Starr, Oeffenbar, Laufend, Doppel };

constexpr MuehlenArt ArtDerMuehle(Maske muehle, Maske eigen, Maske leer, Maske fremdReicht) {
    MuehlenArt art = MuehlenArt::Starr;
    for (Maske a = muehle; a != 0; a &= a - 1) {
        const int p = ErstesFeld(a);
        for (Maske b = NachbarMasken[static_cast<std::size_t>(p)] & leer & ~muehle; b != 0;
             b &= b - 1) {
            const int q = ErstesFeld(b);
            const MuehlenArt schritt = MuehlenDurch((eigen & ~Bit(p)) | Bit(q), q) > 0
                                           ? MuehlenArt::Doppel
                                       : (fremdReicht & Bit(p)) == 0 ? MuehlenArt::Laufend
                                                                     : MuehlenArt::Oeffenbar;
            art = std::max(art, schritt);
        }
    }
    return art;
}

}  // namespace lindenhof::meister
