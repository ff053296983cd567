// Where a position of an ending stands in its table. The board has four symmetries, its
// rotations by a quarter turn; a position and its rotations share one slot. The slots of
// an ending with a stones for the player to move against b are grouped by the opponent's
// stones: one block per rotation class of those b stones, and in the block the player to
// move's a stones ranked among the points left free. Where the opponent's stones are
// themselves symmetric (a half or quarter turn maps them onto themselves), a position
// and its turned copies would fall on different slots of the block: the slot is then the
// least of them, and the others hold no position (Benutzt tells them).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stellung/brett.h"

namespace lindenhof::endspiel {

using meister::Maske;

inline constexpr int MinSteine = 3;
inline constexpr int MaxSteine = 5;  // the most stones one side has in any ending

// An ending: `eigen` stones for the player to move against `fremd`.
struct Paarung {
    int eigen, fremd;
};

// The endings the tables solve, the smaller ones first: up to four stones a side, and
// three jumping stones against five (five against five would be some four billion
// positions). Every loop over the endings runs over this list.
inline constexpr std::array<Paarung, 6> Paarungen{{{3, 3}, {3, 4}, {4, 3}, {4, 4}, {3, 5}, {5, 3}}};

// The place of every ending in Paarungen by its stone counts, -1 for the others; the
// search asks it at every node.
inline constexpr auto PaarungNummern = [] {
    std::array<std::array<std::int8_t, MaxSteine + 1>, MaxSteine + 1> nummer{};
    for (auto& zeile : nummer) zeile.fill(-1);
    for (std::size_t i = 0; i < Paarungen.size(); ++i)
        nummer[static_cast<std::size_t>(Paarungen[i].eigen)]
              [static_cast<std::size_t>(Paarungen[i].fremd)] = static_cast<std::int8_t>(i);
    return nummer;
}();

// The place of an ending in Paarungen, or -1 when the tables do not solve it.
constexpr int Nummer(int eigen, int fremd) {
    if (eigen < 0 || fremd < 0 || eigen > MaxSteine || fremd > MaxSteine) return -1;
    return PaarungNummern[static_cast<std::size_t>(eigen)][static_cast<std::size_t>(fremd)];
}
constexpr bool Gibt(int eigen, int fremd) {
    return Nummer(eigen, fremd) >= 0;
}

// The point a quarter turn clockwise takes point p to (row 0 unused).
extern const std::array<std::uint8_t, 33> Viertel;

// The mask turned k quarter turns clockwise.
Maske Drehe(Maske m, int k);

// n choose k for n up to 32 and k up to 5 (the rank of a slot sums them).
extern const std::array<std::array<std::uint64_t, 6>, 33> Binome;
inline std::uint64_t Binom(int n, int k) {
    if (k < 0 || k > 5 || n < k) return 0;
    return Binome[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The slots of one ending: `eigen` stones for the player to move, `fremd` for the other.
class Index {
public:
    Index(int eigen, int fremd);

    int Eigen() const { return eigen; }
    int Fremd() const { return fremd; }
    std::uint64_t Groesse() const { return static_cast<std::uint64_t>(vertreter.size()) * block; }
    std::uint64_t BlockGroesse() const { return block; }
    std::size_t Bloecke() const { return vertreter.size(); }
    Maske Vertreter(std::size_t blockNr) const { return vertreter[blockNr]; }

    // The slot of a position; the masks must hold eigen and fremd stones, disjoint.
    std::uint64_t Slot(Maske am, Maske gegen) const;
    // The turns that bring `gegen` to the stones of its block (bit k for k quarter
    // turns; more than one when those stones are symmetric), and the block's number.
    std::uint8_t DrehungenVon(Maske gegen) const { return drehungen[Rang(gegen)]; }
    std::size_t BlockVon(Maske gegen) const { return klasse[Rang(gegen)]; }
    // The slot holds a position of its own, not a turned copy of another slot's.
    bool Benutzt(std::uint64_t slot, Maske am, Maske gegen) const {
        return Slot(am, gegen) == slot;
    }

    // The slot of `am` within the block of stones `gegen`, both already turned.
    std::uint64_t ImBlock(Maske am, Maske gegen) const;

    // The stones of a slot's position, as the slot stores it: am for the player to
    // move, gegen for the other.
    void Entschluessele(std::uint64_t slot, Maske& am, Maske& gegen) const;

    // Every position of the block, in slot order: f(slot, am, gegen).
    template <class F>
    void JedeStellung(std::size_t blockNr, F&& f) const;

    // The colex rank of a mask among all masks of as many stones on 32 points.
    static std::uint32_t Rang(Maske m);

private:
    int eigen, fremd;
    std::uint64_t block;
    std::vector<Maske> vertreter;       // per block: the opponent stones
    std::vector<std::uint32_t> klasse;  // per rank of the opponent stones
    std::vector<std::uint8_t> drehungen;
};

template <class F>
void Index::JedeStellung(std::size_t blockNr, F&& f) const {
    const Maske gegen = vertreter[blockNr];
    std::array<std::uint8_t, 32> frei{};
    int n = 0;
    for (int p = 0; p < 32; ++p)
        if ((gegen & (Maske{1} << p)) == 0)
            frei[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(p);
    // Gosper's step walks the masks of `eigen` bits in rising order, which is colex order.
    std::uint32_t c = (std::uint32_t{1} << eigen) - 1;
    const std::uint32_t ende = std::uint32_t{1} << n;
    std::uint64_t slot = static_cast<std::uint64_t>(blockNr) * block;
    while (c < ende) {
        Maske am = 0;
        for (std::uint32_t x = c; x != 0; x &= x - 1)
            am |= Maske{1} << frei[static_cast<std::size_t>(std::countr_zero(x))];
        f(slot++, am, gegen);
        const std::uint32_t u = c & (~c + 1), v = c + u;
        c = v + (((v ^ c) / u) >> 2);
    }
}

}  // namespace lindenhof::endspiel
