// The Meister's draw offer in the endings the tables solve: in a game it wins it never
// offers the draw, however long the run of turns without a mill, and it wins the game.
// The person defends as long as the tables allow; every one of its turns without a mill
// would bring the offer of the table strengths.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

#include "endspiel/erzeuger.h"
#include "lage.h"
#include "meister/meister.h"
#include "rules/lage.h"

namespace lindenhof::endspiel {
namespace {

using meister::Bit;

std::string BrettText(Maske eins, Maske zwei) {
    std::string text;
    for (int p = 1; p <= AnzahlFelder; ++p)
        text += (eins & Bit(p)) ? '1' : (zwei & Bit(p)) ? '2' : '.';
    return text;
}

// Of random positions with `eigen` stones for the person, to move, against `fremd` for
// the Meister, no mill closed, the one the tables call the person's longest loss.
std::string VerloreneLage(const Endspiele& tafeln, int eigen, int fremd, unsigned saat) {
    std::mt19937 z(saat);
    std::string beste;
    int laengste = 0;
    for (int i = 0; i < 3000; ++i) {
        const Maske zwei = test::ZufallsSteine(z, fremd, 0),
                    eins = test::ZufallsSteine(z, eigen, zwei);
        const meister::Stellung s = meister::BaueStellung(eins, zwei, 0, 0, eigen, fremd, 1);
        const std::string text = BrettText(eins, zwei);
        TDaten d;
        d.Feld = test::Brett(text);
        bool muehle = false;
        for (int m = 1; m <= AnzahlMuehlen; ++m) muehle = muehle || test::detail::MuehleZu(d, m);
        const auto w = tafeln.Probe(s);
        if (muehle || meister::Verloren(s) || !w || !IstVerlust(*w) || Halbzuege(*w) <= laengste)
            continue;
        laengste = Halbzuege(*w);
        beste = text;
    }
    EXPECT_GE(laengste, 4) << "no long loss found";
    return beste;
}

// The game from the position to its end: the Meister with the tables as the computer,
// the person playing the tables' longest defence with the mouse.
void SpieleZuEnde(const Endspiele& tafeln, const std::string& lage) {
    SCOPED_TRACE(lage);
    test::Runde r(0);
    r.d.Staerke = 3;
    meister::MeisterGegner meister(meister::Grenzen{0, 20000, 64}, 4);
    meister.SetzeEndspiele(&tafeln);
    r.s.SetzeComputer(&meister);
    r.Stelle(lage, 1);
    r.d.ZuegeOhneMuehle = 9;  // from the first turn on, every turn without a mill asks
    meister::Suche person(4);
    person.SetzeEndspiele(&tafeln);
    std::atomic<bool> nie{false};
    int zuege = 0;
    for (int schritt = 0; schritt < 2000 && r.f.sieger.empty(); ++schritt) {
        if (r.d.Blinken) {
            r.Ticks(1);
            continue;
        }
        ASSERT_EQ(r.d.Spieler, 1) << "the Meister is to move but did not act";
        const meister::Zug z =
            person.Finde(meister::AusDaten(r.d.Turnier()), meister::Grenzen{0, 20000, 64}, nie).zug;
        ASSERT_NE(z.nach, 0);
        r.Ziehe(z.von, z.nach);
        for (int i = 0; i < z.anzahlWeg && r.d.Spieler == 1 && r.d.Phase == 4; ++i)
            r.Klick(z.weg[static_cast<std::size_t>(i)]);
        ++zuege;
    }
    EXPECT_GE(zuege, 2);
    EXPECT_EQ(r.f.Zaehle("frage"), 0);
    EXPECT_EQ(r.f.sieger, (std::vector<std::string>{"der Computer"}));
}

TEST(MeisterRemisangebot, DreiGegenDreiGewonnenOhneAngebot) {
    if (!test::Geloest().Hat(3, 3)) GTEST_SKIP() << "3 v 3 not solved";
    for (unsigned saat : {1u, 2u, 3u})
        SpieleZuEnde(test::Geloest(), VerloreneLage(test::Geloest(), 3, 3, saat));
}

// 4 v 3 needs the tables of three against four and its mirror, made here from 3 v 3
// (half a minute on one core).
TEST(MeisterRemisangebot, VierGegenDreiGewonnenOhneAngebot) {
    const char* ordner = std::getenv("LINDENHOF_ENDSPIELE");
    if (ordner == nullptr || !test::Geloest().Hat(3, 3)) GTEST_SKIP() << "3 v 3 not solved";
    Endspiele tafeln;
    tafeln.LadeOrdner(ordner);
    if (!tafeln.Hat(3, 4) || !tafeln.Hat(4, 3)) {
        ASSERT_TRUE(Erzeuge(tafeln, 3, 4));
    }
    for (unsigned saat : {1u, 2u}) SpieleZuEnde(tafeln, VerloreneLage(tafeln, 3, 4, saat));
}

}  // namespace
}  // namespace lindenhof::endspiel
