// The transposition table: memory only at the first search, and with two entries per
// slot a deep result survives the shallow ones that share its slot.
#include <gtest/gtest.h>

#include <atomic>

#include "meister/suche.h"
#include "meister/tt.h"

namespace lindenhof::meister {
namespace {

TEST(MeisterTabelle, SpeicherErstBeimSuchen) {
    Suche suche(16);
    EXPECT_FALSE(suche.TabelleBelegt());
    suche.Vergessen();
    EXPECT_FALSE(suche.TabelleBelegt());
    std::atomic<bool> abbruch{false};
    suche.Finde(BaueStellung(0, 0, 12, 12, 12, 12, 1), Grenzen{0, 0, 2}, abbruch);
    EXPECT_TRUE(suche.TabelleBelegt());
}

TEST(MeisterTabelle, TiefesErgebnisBleibtNebenFlachen) {
    // Keys that differ only above the mask share one slot.
    constexpr std::uint64_t tief = 0x1234, schritt = std::uint64_t{1} << 40;
    for (bool zwei : {false, true}) {
        Transpositionstabelle t(1, zwei);
        t.Bereit();
        t.NeueSuche();
        t.Speichere(tief, 77, 5, 12, Grenze::Genau);
        for (std::uint64_t i = 1; i <= 20; ++i)
            t.Speichere(tief + i * schritt, 9, 1, 1, Grenze::Unten);
        const Eintrag* e = t.Finde(tief);
        if (!zwei) {
            EXPECT_EQ(e, nullptr) << "one entry per slot: always replaced";
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->zug, 77u);
        EXPECT_EQ(e->tiefe, 12);
        // The newest shallow one is there too.
        EXPECT_NE(t.Finde(tief + 20 * schritt), nullptr);
        // A later search lets the old deep entry give way.
        t.NeueSuche();
        t.Speichere(tief + 99 * schritt, 3, 0, 2, Grenze::Genau);
        EXPECT_NE(t.Finde(tief + 99 * schritt), nullptr);
    }
}

}  // namespace
}  // namespace lindenhof::meister
