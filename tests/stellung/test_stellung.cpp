// The conversions between the game's positions and the search's: from the game data,
// from an entry of the game's course and back, over the positions of random games
// through the rules, the removals owed in the middle of a turn among them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rules/verlauf.h"
#include "stellung/regelorakel.h"
#include "stellung/stellung.h"

namespace lindenhof::meister {
namespace {

// The position of `d` reached each way; "" when all agree.
std::string Vergleiche(const TDaten& d) {
    const Stellung s = AusDaten(d);
    if (AusTStellung(TStellung::Aus(d)) != s) return "AusTStellung weicht von AusDaten ab";
    if (AusTStellung(AlsTStellung(s)) != s) return "AlsTStellung geht verloren";
    return "";
}

TEST(StellungUmwandlung, GleichAufJedemWeg) {
    std::mt19937 wuerfel(11);
    int mitte = 0;
    for (int nr = 0; nr < 40; ++nr) {
        TDaten d;
        test::StummesFenster f;
        d.Gegner = 1;
        d.SpielNr = static_cast<std::uint8_t>(nr % 2);
        Spiel(d, f).NextGame();
        for (int zug = 0; zug < 300; ++zug) {
            ASSERT_EQ(Vergleiche(d), "") << "Spiel " << nr << ", Zug " << zug;
            const auto regel = test::RegelZuege(d);
            ASSERT_FALSE(regel.empty());
            const auto& r = regel[wuerfel() % regel.size()];
            if (r.hatMitte) {
                ++mitte;
                ASSERT_EQ(Vergleiche(r.mitte), "") << "Mitte, Spiel " << nr << ", Zug " << zug;
            }
            if (r.spielEnde) break;
            d = r.nachher;
        }
    }
    EXPECT_GT(mitte, 0) << "no turn stood in phase 4";
}

}  // namespace
}  // namespace lindenhof::meister
