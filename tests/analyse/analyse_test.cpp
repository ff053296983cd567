// The analysis of a game: the marks by the value a turn gives away, the worth in words,
// and whole courses through solved endings checked against the tables: a turn that
// throws away a win or a draw is a "Grober Fehler", a turn that keeps the outcome is not
// marked at all.
#include "analyse/analyse.h"
#include "analyse/analysedatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "endspiel/lage.h"
#include "stellung/zuege.h"

namespace lindenhof::analyse {
namespace {

using Art = endspiel::Ausgang::Art;
using meister::Sieg;

Wertung W(int wert) {
    return {wert, std::nullopt};
}
Wertung E(Art art, int zuege, int wert) {
    return {wert, endspiel::Ausgang{art, zuege}};
}

TEST(AnalyseMarke, NachDemAbgegebenenWertUndDemAusgang) {
    struct Fall {
        const char* was;
        Wertung vorher, nachher;
        bool bester;
        Marke soll;
    };
    for (const Fall& f : {
             Fall{"the best turn found", W(300), W(-200), true, Marke::Keine},
             Fall{"a little given away", W(120), W(90), false, Marke::Keine},
             Fall{"half a stone", W(120), W(70), false, Marke::Ungenau},
             Fall{"a stone", W(50), W(-60), false, Marke::Fehler},
             Fall{"three stones", W(200), W(-100), false, Marke::GroberFehler},
             Fall{"a forced win thrown away", W(Sieg - 9), W(150), false, Marke::GroberFehler},
             Fall{"a slower forced win", W(Sieg - 5), W(Sieg - 11), false, Marke::Keine},
             Fall{"into a forced loss", W(-50), W(-Sieg + 8), false, Marke::GroberFehler},
             Fall{"lost anyway", W(-Sieg + 20), W(-Sieg + 4), false, Marke::Keine},
             Fall{"exact win, slower", E(Art::Gewinn, 3, Sieg - 5), E(Art::Gewinn, 8, Sieg - 15),
                  false, Marke::Keine},
             Fall{"exact win to a draw", E(Art::Gewinn, 3, Sieg - 5), E(Art::Remis, 0, 0), false,
                  Marke::GroberFehler},
             Fall{"exact draw to a loss", E(Art::Remis, 0, 0), E(Art::Verlust, 5, -Sieg + 10),
                  false, Marke::GroberFehler},
             Fall{"exact draw kept, whatever the search says", E(Art::Remis, 0, 180),
                  E(Art::Remis, 0, -150), false, Marke::Keine},
             Fall{"exact loss, sooner", E(Art::Verlust, 9, -Sieg + 18),
                  E(Art::Verlust, 2, -Sieg + 4), false, Marke::Keine},
         }) {
        EXPECT_EQ(MarkeFuer(f.vorher, f.nachher, f.bester), f.soll) << f.was;
    }
}

TEST(AnalyseWertung, InDenWortenDesSpiels) {
    struct Fall {
        Wertung w;
        const char* text;
        const char* gegenseite;
    };
    for (const Fall& f : {
             Fall{W(130), "+1,3", "-1,3"},
             Fall{W(-54), "-0,5", "+0,5"},
             Fall{W(4), "0,0", "0,0"},
             Fall{W(Sieg - 7), "Gewinn", "Verlust"},
             Fall{E(Art::Gewinn, 5, Sieg - 9), "Gewinn in 5 Zügen", "Verlust in 5 Zügen"},
             Fall{E(Art::Remis, 0, 35), "Remis", "Remis"},
         }) {
        EXPECT_EQ(f.w.Text(), f.text);
        EXPECT_EQ(f.w.Gegenseite().Text(), f.gegenseite);
    }
}

// 1 won, 0 drawn, -1 lost for the player to move, by the tables.
int Ausgang(const meister::Stellung& s) {
    if (meister::Verloren(s)) return -1;
    const endspiel::Ausgang a = endspiel::Deute(*test::Geloest().Probe(s));
    return a.art == Art::Gewinn ? 1 : a.art == Art::Verlust ? -1 : 0;
}

// Random games through the solved endings: turns at random, so that some keep the
// outcome and some throw it away; each turn's mark is checked against the tables.
TEST(AnalyseMitEndspielen, MarkiertGenauDieZuegeDieDenAusgangVerschenken) {
    std::mt19937 z(32);
    int verschenkt = 0, gehalten = 0;
    for (const auto& [e, f] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{4, 3}, std::pair{4, 4},
                               std::pair{3, 5}, std::pair{5, 3}}) {
        if (!test::Geloest().Hat(e, f) || !test::Geloest().Hat(f, e)) continue;
        for (int partie = 0; partie < 6; ++partie) {
            const endspiel::Maske gegen = test::ZufallsSteine(z, f, 0);
            meister::Stellung s = meister::BaueStellung(test::ZufallsSteine(z, e, gegen), gegen,
                                                        0, 0, e, f, 1);
            std::vector<TStellung> kurs{AlsTStellung(s)};
            std::vector<TZugInfo> zuege;
            std::vector<int> soll;  // 1: the outcome thrown away
            for (int n = 0; n < 12 && !meister::Verloren(s); ++n) {
                const std::vector<meister::Zug> moeglich = meister::Zuege(s);
                meister::Zug zug = moeglich[z() % moeglich.size()];
                const meister::Stellung danach = meister::Ausfuehren(s, zug);
                soll.push_back(-Ausgang(danach) < Ausgang(s) ? 1 : 0);
                TZugInfo info;
                info.Spieler = s.Spieler();
                info.Von = zug.von;
                info.Nach = zug.nach;
                info.Weg.assign(zug.weg.begin(), zug.weg.begin() + zug.anzahlWeg);
                zuege.push_back(info);
                s = danach;
                kurs.push_back(AlsTStellung(s));
            }
            Analyse a(kurs, zuege, &test::Geloest(), 20000);
            const std::atomic<bool> nie{false};
            while (a.Schritt(nie)) {
            }
            ASSERT_TRUE(a.Fertig());
            ASSERT_EQ(a.Ergebnisse().size(), soll.size());
            for (std::size_t i = 0; i < soll.size(); ++i) {
                const Zugwertung& w = a.Ergebnisse()[i];
                EXPECT_EQ(w.marke, soll[i] ? Marke::GroberFehler : Marke::Keine)
                    << e << " gegen " << f << ", Partie " << partie << ", Zug " << i + 1 << " ("
                    << w.gespielt.Text() << "): " << w.vorher.Text() << " -> "
                    << w.nachher.Text();
                (soll[i] ? verschenkt : gehalten) += 1;
            }
        }
    }
    if (verschenkt + gehalten == 0) GTEST_SKIP() << "no solved tables in LINDENHOF_ENDSPIELE";
    EXPECT_GT(verschenkt, 0);
    EXPECT_GT(gehalten, 0);
}

// A course cut short or stopped: the search stopped from outside leaves the position to
// be weighed again, and the analysis goes on from there to the same result.
TEST(AnalyseAblauf, EinAbbruchWiegtDieStellungNeu) {
    std::mt19937 z(7);
    const endspiel::Maske gegen = test::ZufallsSteine(z, 5, 0);
    meister::Stellung s =
        meister::BaueStellung(test::ZufallsSteine(z, 5, gegen), gegen, 0, 0, 5, 5, 1);
    std::vector<TStellung> kurs{AlsTStellung(s)};
    std::vector<TZugInfo> zuege;
    for (int n = 0; n < 3; ++n) {
        const meister::Zug zug = meister::Zuege(s).front();
        zuege.push_back(TZugInfo{s.Spieler(), zug.von, zug.nach, false, {}});
        s = meister::Ausfuehren(s, zug);
        kurs.push_back(AlsTStellung(s));
    }
    Analyse a(kurs, zuege, nullptr, 5000);
    const std::atomic<bool> halt{true}, nie{false};
    EXPECT_FALSE(a.Schritt(halt));
    EXPECT_TRUE(a.Ergebnisse().empty());
    while (a.Schritt(nie)) {
    }
    EXPECT_TRUE(a.Fertig());
    EXPECT_EQ(a.Ergebnisse().size(), 3u);

    // What it learned, kept in its file and read back, spares a later analysis of the
    // same game grown by a turn every search but the new position's.
    const std::vector<std::uint8_t> datei = KodiereAnalyse(a.Bekannte());
    const auto gelesen = DekodiereAnalyse(datei);
    ASSERT_TRUE(gelesen);
    const meister::Zug zug = meister::Zuege(s).front();
    zuege.push_back(TZugInfo{s.Spieler(), zug.von, zug.nach, false, {}});
    kurs.push_back(AlsTStellung(meister::Ausfuehren(s, zug)));
    Analyse laenger(kurs, zuege, nullptr, 5000);
    laenger.Vorwissen(*gelesen);
    ASSERT_EQ(laenger.Ergebnisse().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(laenger.Ergebnisse()[i].vorher.wert, a.Ergebnisse()[i].vorher.wert);
        EXPECT_EQ(laenger.Ergebnisse()[i].marke, a.Ergebnisse()[i].marke);
    }
    while (laenger.Schritt(nie)) {
    }
    EXPECT_EQ(laenger.Ergebnisse().size(), 4u);

    // A course that went another way takes nothing; a damaged file is nothing known.
    Analyse anders({kurs[1], kurs[2]}, {zuege[1]}, nullptr, 5000);
    anders.Vorwissen(*gelesen);
    EXPECT_TRUE(anders.Ergebnisse().empty());
    for (std::size_t i : {std::size_t{0}, std::size_t{9}, datei.size() - 1}) {
        std::vector<std::uint8_t> kaputt = datei;
        kaputt[i] ^= 0x20;
        EXPECT_FALSE(DekodiereAnalyse(kaputt)) << "byte " << i;
    }
    EXPECT_FALSE(DekodiereAnalyse(std::span(datei).first(datei.size() - 5)));
}

// Found by fuzzing: a kept analysis whose best turn for the first position places a
// stone and takes two, one of them on no point. Taking it as known made the summary of
// the turn play it. What does not fit the position is not taken.
TEST(AnalyseDateiFund, EinUnmoeglicherBesterZugWirdNichtUebernommen) {
    const auto pfad = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" /
                      "funde" / "analyse_unmoeglicher_bester_zug.analyse";
    std::ifstream datei(pfad, std::ios::binary);
    ASSERT_TRUE(datei) << pfad;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(datei),
                                          std::istreambuf_iterator<char>()};
    const auto gelesen = DekodiereAnalyse(bytes);
    ASSERT_TRUE(gelesen);
    const meister::Stellung& anfang = gelesen->front().stellung;
    const meister::Zug zug = meister::Zuege(anfang).front();
    Analyse a({AlsTStellung(anfang), AlsTStellung(meister::Ausfuehren(anfang, zug))},
              {TZugInfo{anfang.Spieler(), zug.von, zug.nach, false, {}}}, nullptr, 2000);
    a.Vorwissen(*gelesen);
    EXPECT_TRUE(a.Ergebnisse().empty());
    const std::atomic<bool> nie{false};
    while (a.Schritt(nie)) {
    }
    EXPECT_EQ(a.Ergebnisse().size(), 1u);
}

}  // namespace
}  // namespace lindenhof::analyse
