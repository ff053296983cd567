// The Meister with the solved endings: in a covered position it plays a turn of the
// table's best value (the quickest win, a draw, the longest loss), and inside the search
// a covered position takes its exact value, so that a removal leading into a won ending
// is seen as the win it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "endspiel/endspiele.h"
#include "lage.h"
#include "meister/suche.h"

namespace lindenhof::endspiel {
namespace {

using test::Geloest;
using test::ZufallsSteine;

using meister::Bit;
using meister::Sieg;

meister::Stellung Ziehen(Maske am, Maske gegen) {
    return meister::BaueStellung(am, gegen, 0, 0, meister::Anzahl(am), meister::Anzahl(gegen), 1);
}

// The table's value of a turn's result, for the player who made the turn.
Wert NachDemZug(const meister::Stellung& s, const meister::Zug& z) {
    const meister::Stellung k = meister::Ausfuehren(s, z);
    if (k.Steine[k.AmZug] < 3) return NachHalbzuegen(1);
    const Wert w = *Geloest().Probe(k);
    return w == Remis ? Remis : NachHalbzuegen(Halbzuege(w) + 1);
}

TEST(MeisterMitEndspielen, SpieltInJederGedecktenStellungEinenZugDesBestenWerts) {
    std::mt19937 z(60000);
    int gespielt = 0;
    std::atomic<bool> nie{false};
    meister::Suche suche(4);
    suche.SetzeEndspiele(&Geloest());
    for (const auto& [e, f] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{4, 3}, std::pair{4, 4},
                               std::pair{3, 5}, std::pair{5, 3}}) {
        if (!Geloest().Hat(e, f)) continue;
        for (int i = 0; i < 250; ++i) {
            const Maske gegen = ZufallsSteine(z, f, 0), am = ZufallsSteine(z, e, gegen);
            const meister::Stellung s = Ziehen(am, gegen);
            if (meister::Verloren(s)) continue;
            const Wert soll = *Geloest().Probe(s);
            const auto r = suche.Finde(s, meister::Grenzen{0, 60000, 64}, nie);
            EXPECT_EQ(NachDemZug(s, r.zug), soll)
                << e << " gegen " << f << ": " << am << " / " << gegen;
            ++gespielt;
        }
    }
    if (gespielt == 0) GTEST_SKIP() << "no solved tables in LINDENHOF_ENDSPIELE";
}

// 3 v 4 with a mill to close: the removal leads into 3 v 3, lost there in h plies for
// the opponent; a search of two plies sees the win in h + 1 (or a quicker one) only
// through the table.
TEST(MeisterMitEndspielen, DieSucheNimmtDenWertDerTafelnAufIhremWeg) {
    if (!Geloest().Hat(3, 3)) GTEST_SKIP() << "3 v 3 not solved";
    std::mt19937 z(3);
    std::atomic<bool> nie{false};
    int gesehen = 0;
    for (int i = 0; i < 4000 && gesehen < 20; ++i) {
        const Maske gegen = ZufallsSteine(z, 4, 0), am = ZufallsSteine(z, 3, gegen);
        const meister::Stellung s = Ziehen(am, gegen);
        int bester = 0;  // plies of the quickest win through a removal
        for (const meister::Zug& zug : meister::Zuege(s)) {
            if (zug.anzahlWeg == 0) continue;
            const Wert w = NachDemZug(s, zug);
            if (IstGewinn(w) && Halbzuege(w) >= 5 && (bester == 0 || Halbzuege(w) < bester))
                bester = Halbzuege(w);
        }
        if (bester == 0) continue;
        ++gesehen;
        meister::Suche mit(4), ohne(4);
        mit.SetzeEndspiele(&Geloest());
        const auto r = mit.Finde(s, meister::Grenzen{0, 0, 2}, nie);
        EXPECT_GE(r.wert, Sieg - bester) << am << " / " << gegen;
        EXPECT_LT(ohne.Finde(s, meister::Grenzen{0, 0, 2}, nie).wert, Sieg - 1000);
    }
    EXPECT_GE(gesehen, 5);
}

}  // namespace
}  // namespace lindenhof::endspiel
