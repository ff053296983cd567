// The slots of the endings: the quarter turn is a symmetry of the board, a position and
// its turned copies share a slot, and every slot gives back the position it holds.
// Blocks of symmetric opponent stones leave some slots unused, but only a few.
#include <gtest/gtest.h>

#include <random>

#include "endspiel/index.h"
#include "lage.h"

namespace lindenhof::endspiel {
namespace {

using test::ZufallsSteine;

using meister::Bit;

TEST(Viertel, IstEineSymmetrieDesBretts) {
    Maske bild = 0;
    for (int p = 1; p <= AnzahlFelder; ++p) bild |= Bit(Viertel[static_cast<std::size_t>(p)]);
    EXPECT_EQ(bild, meister::AlleFelder);
    for (Maske m : meister::MuehlenMasken) {
        const Maske d = Drehe(m, 1);
        EXPECT_NE(std::find(meister::MuehlenMasken.begin(), meister::MuehlenMasken.end(), d),
                  meister::MuehlenMasken.end())
            << "Mühle " << m;
    }
    for (int p = 1; p <= AnzahlFelder; ++p)
        EXPECT_EQ(Drehe(meister::NachbarMasken[static_cast<std::size_t>(p)], 1),
                  meister::NachbarMasken[Viertel[static_cast<std::size_t>(p)]])
            << "Feld " << p;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        EXPECT_NE(Viertel[static_cast<std::size_t>(p)], p);
        EXPECT_EQ(Drehe(Bit(p), 0), Bit(p));
        EXPECT_EQ(Drehe(Drehe(Drehe(Drehe(Bit(p), 1), 1), 1), 1), Bit(p));
    }
}

TEST(Index, GedrehteStellungenTeilenIhrenSlotUndJederSlotGibtSeineStellung) {
    std::mt19937 z(7);
    for (const auto& [e, f] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{4, 3}, std::pair{4, 4},
                               std::pair{3, 5}, std::pair{5, 3}}) {
        const Index idx(e, f);
        EXPECT_EQ(idx.Groesse(), idx.Bloecke() * Binom(32 - f, e));
        EXPECT_GE(idx.Groesse() * 4, Binom(32, f) * Binom(32 - f, e));
        EXPECT_LT(static_cast<double>(idx.Groesse() * 4),
                  1.01 * static_cast<double>(Binom(32, f) * Binom(32 - f, e)));
        for (int i = 0; i < 2000; ++i) {
            const Maske gegen = ZufallsSteine(z, f, 0), am = ZufallsSteine(z, e, gegen);
            const std::uint64_t slot = idx.Slot(am, gegen);
            ASSERT_LT(slot, idx.Groesse());
            for (int k = 1; k < 4; ++k) EXPECT_EQ(idx.Slot(Drehe(am, k), Drehe(gegen, k)), slot);
            Maske a, g;
            idx.Entschluessele(slot, a, g);
            EXPECT_TRUE(idx.Benutzt(slot, a, g));
            bool gedreht = false;
            for (int k = 0; k < 4; ++k) gedreht |= Drehe(a, k) == am && Drehe(g, k) == gegen;
            EXPECT_TRUE(gedreht) << e << " gegen " << f << ", Slot " << slot;
        }
    }
}

TEST(Index, DieStellungenEinesBlocksFolgenDenSlots) {
    const Index idx(3, 4);
    std::size_t symmetrisch = 0;  // the first block of symmetric opponent stones
    while ((idx.DrehungenVon(idx.Vertreter(symmetrisch)) & 1) == 0 ||
           idx.DrehungenVon(idx.Vertreter(symmetrisch)) == 1)
        ++symmetrisch;
    for (std::size_t b : {std::size_t{0}, symmetrisch, idx.Bloecke() / 2, idx.Bloecke() - 1}) {
        std::uint64_t erwartet = b * idx.BlockGroesse();
        idx.JedeStellung(b, [&](std::uint64_t slot, Maske am, Maske gegen) {
            EXPECT_EQ(slot, erwartet++);
            EXPECT_LE(idx.Slot(am, gegen), slot);  // an unused slot's position has a lower one
        });
        EXPECT_EQ(erwartet, (b + 1) * idx.BlockGroesse());
    }
}

}  // namespace
}  // namespace lindenhof::endspiel
