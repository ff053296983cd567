/*
 * Turns a position into a slot number and back, so a table needs only one value per position and
 * its rotations. The constructor lists the opponent's masks, numbers one block per rotation class
 * and notes which turns lead each mask to its representative. Slot applies such a turn to both
 * sides and adds the mover's rank within the block to the block's start; Entschluessele undoes
 * this by division and remainder. Both directions rest on the same binomials, so their ranking
 * order must stay identical.
 */
#include "endspiel/index.h"

#include <algorithm>

namespace lindenhof::endspiel {
namespace {

using meister::Bit;

// A quarter turn about the centre of the 7 x 7 grid: the point in column c and row r
// goes to column 6 - r and row c.
constexpr std::array<std::uint8_t, 33> BerechneViertel() {
    std::array<std::uint8_t, 33> t{};
    // Adding 29 before dividing by 59 rounds to the nearest column: an X of 71 gives 88 / 59 = 1.
    auto spalte = [](int x) { return (x - 12 + 29) / 59; };  // columns 59 pixels apart
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const int c = spalte(FeldKoordinaten[static_cast<std::size_t>(p)].X);
        const int r = (FeldKoordinaten[static_cast<std::size_t>(p)].Y - 15 + 29) / 59;
        for (int q = 1; q <= AnzahlFelder; ++q)
            if (spalte(FeldKoordinaten[static_cast<std::size_t>(q)].X) == 6 - r &&
                (FeldKoordinaten[static_cast<std::size_t>(q)].Y - 15 + 29) / 59 == c)
                t[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(q);
    }
    return t;
}

// The turned masks byte by byte: [turns][byte][value].
using DrehTafel = std::array<std::array<std::array<Maske, 256>, 4>, 4>;

constexpr DrehTafel BerechneDrehTafel(const std::array<std::uint8_t, 33>& viertel) {
    DrehTafel t{};
    for (int k = 0; k < 4; ++k)
        for (int b = 0; b < 4; ++b)
            for (int v = 0; v < 256; ++v) {
                Maske m = 0;
                for (int i = 0; i < 8; ++i) {
                    if ((v >> i & 1) == 0) continue;
                    // Points count from 1, bits from 0: bit 3 of byte 2 is point 20.
                    int p = b * 8 + i + 1;
                    for (int j = 0; j < k; ++j) p = viertel[static_cast<std::size_t>(p)];
                    m |= Bit(p);
                }
                t[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)]
                 [static_cast<std::size_t>(v)] = m;
            }
    return t;
}

// Pascal's triangle up to k = 5. Entries with k > n stay 0, and Entschluessele relies on that to
// end its downward search.
constexpr std::array<std::array<std::uint64_t, 6>, 33> BerechneBinome() {
    std::array<std::array<std::uint64_t, 6>, 33> c{};
    for (int n = 0; n <= 32; ++n) {
        c[static_cast<std::size_t>(n)][0] = 1;
        for (int k = 1; k <= 5 && k <= n; ++k)
            c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                (k <= n - 1 ? c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)] : 0);
    }
    return c;
}

constinit const DrehTafel Dreh = BerechneDrehTafel(BerechneViertel());

}  // namespace

constinit const std::array<std::uint8_t, 33> Viertel = BerechneViertel();
constinit const std::array<std::array<std::uint64_t, 6>, 33> Binome = BerechneBinome();

// Each stone turns independently of the others, so four byte look-ups joined by OR suffice; k must
// be 0 to 3.
Maske Drehe(Maske m, int k) {
    const auto& t = Dreh[static_cast<std::size_t>(k)];
    return t[0][m & 255] | t[1][m >> 8 & 255] | t[2][m >> 16 & 255] | t[3][m >> 24];
}

// The i-th lowest bit, at position p, adds p choose i: bits 0, 2 and 3 give 0 + 1 + 1 = 2.
std::uint32_t Index::Rang(Maske m) {
    std::uint32_t r = 0;
    std::size_t i = 1;
    for (; m != 0; m &= m - 1, ++i)
        r += static_cast<std::uint32_t>(Binome[static_cast<std::size_t>(std::countr_zero(m))][i]);
    return r;
}

Index::Index(int eigen, int fremd) : eigen(eigen), fremd(fremd), block(Binom(32 - fremd, eigen)) {
    const std::size_t n = Binom(32, fremd);
    klasse.assign(n, 0);
    drehungen.assign(n, 0);
    // Every mask of `fremd` stones in colex order; the smallest of its turns stands for
    // its class.
    std::vector<Maske> alle;
    alle.reserve(n);
    // Gosper's step, from 0111 to 1011 for three stones. The counter has 64 bits because the step
    // after the last mask passes 2^32, which ends the loop.
    for (std::uint64_t c = (std::uint64_t{1} << fremd) - 1; c < (std::uint64_t{1} << 32);) {
        alle.push_back(static_cast<Maske>(c));
        const std::uint64_t u = c & (~c + 1), v = c + u;
        c = v + (((v ^ c) / u) >> 2);
    }
    for (Maske m : alle) {
        Maske klein = m;
        for (int k = 1; k < 4; ++k) klein = std::min(klein, Drehe(m, k));
        if (klein == m) vertreter.push_back(m);
        for (int k = 0; k < 4; ++k)
            if (Drehe(m, k) == klein) drehungen[Rang(m)] |= static_cast<std::uint8_t>(1u << k);
    }
    // Representatives get their block numbers first, since the loop below copies them to every
    // other mask through its lowest noted turn.
    for (std::size_t i = 0; i < vertreter.size(); ++i)
        klasse[Rang(vertreter[i])] = static_cast<std::uint32_t>(i);
    for (Maske m : alle)
        klasse[Rang(m)] = klasse[Rang(Drehe(m, std::countr_zero(drehungen[Rang(m)])))];
}

std::uint64_t Index::ImBlock(Maske am, Maske gegen) const {
    std::uint64_t r = 0;
    std::size_t i = 1;
    for (Maske m = am; m != 0; m &= m - 1, ++i) {
        // The stone's rank among the free points: at bit 6, with opponents on bits 0 and 4, it is
        // 4.
        const int p = std::countr_zero(m);
        const int q = p - meister::Anzahl(gegen & ((Maske{1} << p) - 1));
        r += Binome[static_cast<std::size_t>(q)][i];
    }
    return r;
}

void Index::Entschluessele(std::uint64_t slot, Maske& am, Maske& gegen) const {
    gegen = vertreter[static_cast<std::size_t>(slot / block)];
    std::uint64_t r = slot % block;
    // The free points by rank, then the colex rank undone from the highest stone down.
    std::array<std::uint8_t, 32> frei{};
    int n = 0;
    for (int p = 0; p < 32; ++p)
        if ((gegen >> p & 1) == 0)
            frei[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(p);
    am = 0;
    int c = n - 1;
    // With three stones and r = 6, c becomes 4, 2 and 1, as 4 + 1 + 1 = 6.
    for (int i = eigen; i >= 1; --i) {
        while (Binome[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] > r) --c;
        r -= Binome[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
        am |= Maske{1} << frei[static_cast<std::size_t>(c)];
        --c;
    }
}

std::uint64_t Index::Slot(Maske am, Maske gegen) const {
    const std::uint32_t rang = Rang(gegen);
    const std::uint8_t d = drehungen[rang];
    const int k = std::countr_zero(d);
    const Maske g = Drehe(gegen, k);
    std::uint64_t r = ImBlock(Drehe(am, k), g);
    // Every remaining turn yields the same g, so only the mover's stones differ; taking the
    // minimum gives all turned copies one slot.
    for (std::uint8_t weitere = d & (d - 1); weitere != 0; weitere &= weitere - 1)
        r = std::min(r, ImBlock(Drehe(am, std::countr_zero(weitere)), g));
    return static_cast<std::uint64_t>(klasse[rang]) * block + r;
}

}  // namespace lindenhof::endspiel
