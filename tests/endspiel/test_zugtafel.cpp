// The table of an ending's turns against the rules and the tables themselves: every
// turn the rules accept appears once, each outcome is the value the tables give the
// position the rules reach after it, and the best turn keeps the position's own value.
// 3 v 4, 4 v 3 and 4 v 4 are checked where the folder holds them (the build makes 3 v 3
// only).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "endspiel/zugtafel.h"
#include "lage.h"
#include "rules/spiel.h"
#include "stellung/regelorakel.h"
#include "support/invarianten.h"

namespace lindenhof::endspiel {
namespace {

using test::Geloest;
using test::ZufallsSteine;

using Art = Ausgang::Art;

// The game data of a position of the moving phase, player `spieler` to move.
TDaten Daten(Maske eins, Maske zwei, int spieler) {
    TDaten d;
    test::StummesFenster f;
    d.Gegner = 1;
    d.SpielNr = static_cast<std::uint8_t>(spieler == 1 ? 0 : 1);
    Spiel(d, f).NextGame();
    for (int p = 1; p <= AnzahlFelder; ++p)
        d.Feld[p] = (eins & meister::Bit(p)) ? 1 : (zwei & meister::Bit(p)) ? 2 : 0;
    for (int m = 1; m <= AnzahlMuehlen; ++m) d.Muehle[m] = test::detail::MuehleZu(d, m) ? 1 : 0;
    d.Vorrat[1] = d.Vorrat[2] = 0;
    d.Steine[1] = static_cast<std::uint8_t>(meister::Anzahl(eins));
    d.Steine[2] = static_cast<std::uint8_t>(meister::Anzahl(zwei));
    d.Spieler = static_cast<std::int8_t>(spieler);
    d.Phase = static_cast<std::uint8_t>(d.Steine[spieler] < 4 ? 3 : 2);
    return d;
}

// The outcome for the player who made the turn, from the opponent's outcome after it.
Ausgang FuerDenZiehenden(const Ausgang& gegner) {
    switch (gegner.art) {
        case Art::Gewinn:
            return {Art::Verlust, gegner.zuege};
        case Art::Verlust:
            return {Art::Gewinn, gegner.zuege + 1};
        case Art::Remis:
            break;
    }
    return {};
}

std::string Beschreibe(const Ausgang& a) {
    return AusgangText(a, Deutsch());
}

// Compares the table of d with the rules' turns and the tables' values; "" when all
// agree.
std::string Pruefe(const Endspiele& e, const TDaten& d) {
    const meister::Stellung s = meister::AusDaten(d);
    const auto tafel = Zugtafel(e, s, Deutsch());
    if (!tafel) return "keine Tafel";
    std::map<std::uint32_t, const ZugtafelZeile*> zeilen;
    for (const auto& z : *tafel)
        if (!zeilen.emplace(meister::Packe(z.zug), &z).second) return "doppelt: " + z.text;
    const auto regel = test::RegelZuege(d);
    if (regel.size() != zeilen.size())
        return std::to_string(regel.size()) + " Züge nach den Regeln, " +
               std::to_string(zeilen.size()) + " in der Tafel";
    for (const auto& r : regel) {
        const auto gefunden = zeilen.find(meister::Packe(r.zug));
        if (gefunden == zeilen.end()) return "fehlt ein Zug nach " + std::to_string(r.zug.nach);
        const ZugtafelZeile& z = *gefunden->second;
        Ausgang soll{Art::Gewinn, 1};
        if (!r.spielEnde) {
            const auto w = e.Probe(meister::AusDaten(r.nachher));
            if (!w) return z.text + ": danach nicht in den Tafeln";
            soll = FuerDenZiehenden(Deute(*w));
        }
        if (z.ausgang.art != soll.art || z.ausgang.zuege != soll.zuege)
            return z.text + ": " + z.ausgangText + " statt " + Beschreibe(soll);
        if (z.ausgangText != AusgangText(soll, Deutsch()))
            return z.text + ": Text " + z.ausgangText;
    }
    // Best first, and the best turn holds the position's value (the one-step rule).
    const auto rang = [](const ZugtafelZeile& z) {
        const int art = z.ausgang.art == Art::Gewinn ? 0 : z.ausgang.art == Art::Remis ? 1 : 2;
        const int zuege = art == 0 ? z.ausgang.zuege : art == 2 ? -z.ausgang.zuege : 0;
        return std::tuple(art, zuege, z.zug.von, z.zug.nach, z.zug.weg);
    };
    for (std::size_t i = 1; i < tafel->size(); ++i)
        if (!(rang((*tafel)[i - 1]) < rang((*tafel)[i])))
            return "Reihenfolge: " + (*tafel)[i - 1].text + " vor " + (*tafel)[i].text;
    if (!tafel->empty() && tafel->front().ausgangText != *e.Text(s, Deutsch()))
        return "bester Zug " + tafel->front().ausgangText + ", Stellung " + *e.Text(s, Deutsch());
    return "";
}

Maske Punkte(std::initializer_list<int> punkte) {
    Maske m = 0;
    for (int p : punkte) m |= meister::Bit(p);
    return m;
}

TEST(Zugtafel, AusgewaehlteStellungen) {
    const Endspiele& e = Geloest();
    if (!e.Hat(3, 3)) GTEST_SKIP() << "no 3 v 3 tables (LINDENHOF_ENDSPIELE)";
    struct Fall {
        const char* name;
        Maske eins, zwei;
        int spieler;
        const char* erster;  // the best turn and its outcome
    };
    const Fall faelle[] = {
        {"Sprung in die Mühle", Punkte({1, 2, 20}), Punkte({14, 30, 31}), 1,
         "20:3 x14: Gewinn in 1 Zug"},
        {"dieselbe für Spieler 2", Punkte({14, 30, 31}), Punkte({1, 2, 20}), 2,
         "20:3 x14: Gewinn in 1 Zug"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TDaten d = Daten(f.eins, f.zwei, f.spieler);
        EXPECT_EQ(Pruefe(e, d), "");
        const auto tafel = Zugtafel(e, meister::AusDaten(d), Deutsch());
        ASSERT_TRUE(tafel && !tafel->empty());
        EXPECT_EQ(tafel->front().text + ": " + tafel->front().ausgangText, f.erster);
    }
}

// Random positions of 3 v 3 and, where the folder holds them, 3 v 4 and 4 v 3, either
// player to move.
TEST(Zugtafel, GleichDenRegelnUndDenTafeln) {
    const Endspiele& e = Geloest();
    if (!e.Hat(3, 3)) GTEST_SKIP() << "no 3 v 3 tables (LINDENHOF_ENDSPIELE)";
    std::mt19937 wuerfel(11);
    int geprueft = 0;
    for (const auto& [am, gegen] :
         {std::pair{3, 3}, std::pair{3, 4}, std::pair{4, 3}, std::pair{4, 4}}) {
        if (!e.Hat(am, gegen) || !e.Hat(gegen, am)) continue;
        for (int i = 0; i < 50; ++i) {
            const int spieler = 1 + i % 2;
            const Maske eigen = ZufallsSteine(wuerfel, am, 0);
            const Maske fremd = ZufallsSteine(wuerfel, gegen, eigen);
            const TDaten d = spieler == 1 ? Daten(eigen, fremd, 1) : Daten(fremd, eigen, 2);
            if (meister::Verloren(meister::AusDaten(d))) continue;
            ASSERT_EQ(Pruefe(e, d), "") << am << " gegen " << gegen << ", Fall " << i;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 40);
}

TEST(Zugtafel, NichtsAusserhalbDerTafeln) {
    Endspiele leer;
    const Endspiele& e = Geloest();
    const TDaten dreiDrei = Daten(Punkte({1, 2, 20}), Punkte({14, 30, 31}), 1);
    EXPECT_FALSE(Zugtafel(leer, meister::AusDaten(dreiDrei), Deutsch())) << "no tables loaded";
    // Five against five, and a position of the placing phase.
    const TDaten fuenf = Daten(Punkte({1, 2, 3, 4, 5}), Punkte({10, 11, 12, 13, 14}), 1);
    EXPECT_FALSE(Zugtafel(e, meister::AusDaten(fuenf), Deutsch()));
    TDaten setzen = dreiDrei;
    setzen.Vorrat[1] = 1;
    setzen.Steine[1] = 4;
    setzen.Phase = 1;
    EXPECT_FALSE(Zugtafel(e, meister::AusDaten(setzen), Deutsch()));
}

}  // namespace
}  // namespace lindenhof::endspiel
