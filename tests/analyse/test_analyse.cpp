// The analysis of a game: the marks by the value a turn gives away, the worth in words,
// and whole courses through solved endings checked against the tables: a turn that
// throws away a win or a draw is a "Grober Fehler", a turn that keeps the outcome is not
// marked at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "analyse/analyse.h"
#include "analyse/analysedatei.h"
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

// The search value whose expected score by the curve is `e`.
int Fuer(double e) {
    return static_cast<int>(std::lround(KurveK * std::log(e / (1 - e))));
}

TEST(AnalyseMarke, NachDerAbgegebenenGewinnerwartungUndDemAusgang) {
    struct Fall {
        const char* was;
        Wertung vorher, nachher;
        bool bester;
        Marke soll;
    };
    for (const Fall& f : {
             Fall{"the best turn found", W(300), W(-200), true, Marke::Keine},
             Fall{"a little given away", W(Fuer(0.60)), W(Fuer(0.55)), false, Marke::Keine},
             Fall{"the noise of the first stones", W(Fuer(0.53)), W(Fuer(0.47)), false,
                  Marke::Keine},
             Fall{"a tenth of the score", W(Fuer(0.60)), W(Fuer(0.50)), false, Marke::Ungenau},
             Fall{"a fifth", W(Fuer(0.55)), W(Fuer(0.35)), false, Marke::Fehler},
             Fall{"a third", W(Fuer(0.70)), W(Fuer(0.36)), false, Marke::GroberFehler},
             // Many stones ahead, a stone more or less hardly changes the outcome.
             Fall{"two stones of twelve ahead", W(1200), W(1000), false, Marke::Keine},
             Fall{"a forced win thrown away", W(Sieg - 9), W(150), false, Marke::GroberFehler},
             // Nine stones ahead after the turn: the search from there may just not see
             // the win as far off as it is.
             Fall{"a forced win, the search after it far ahead", W(Sieg - 9), W(900), false,
                  Marke::Keine},
             Fall{"a forced win to a position not quite so sure", W(Sieg - 9), W(Fuer(0.84)), false,
                  Marke::GroberFehler},
             Fall{"exact win to a draw, the search far ahead", E(Art::Gewinn, 3, Sieg - 5),
                  E(Art::Remis, 0, 900), false, Marke::GroberFehler},
             Fall{"a slower forced win", W(Sieg - 5), W(Sieg - 11), false, Marke::Keine},
             Fall{"into a forced loss", W(-50), W(-Sieg + 8), false, Marke::GroberFehler},
             Fall{"lost anyway", W(-Sieg + 20), W(-Sieg + 4), false, Marke::Keine},
             // The search sees the loss only from after the turn; before it, far behind,
             // the position was most likely lost already.
             Fall{"into a forced loss from far behind", W(-1200), W(-Sieg + 9), false,
                  Marke::Keine},
             Fall{"into a forced loss from a bad position", W(Fuer(0.20)), W(-Sieg + 9), false,
                  Marke::Fehler},
             Fall{"exact draw to a loss, the search far behind", E(Art::Remis, 0, -1200),
                  E(Art::Verlust, 5, -Sieg + 10), false, Marke::GroberFehler},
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

// The first placements: until four stones stand on the board a turn is marked for a
// forced result only, however far apart the search's values of the points are; from
// the fourth stone on, and in the moving phase, the score given away counts.
TEST(AnalyseMarke, DieErstenSteineNurFuerEinenErzwungenenAusgang) {
    using meister::BaueStellung;
    struct Fall {
        const char* was;
        meister::Stellung vor;
        Wertung vorher, nachher;
        Marke soll;
    };
    const meister::Stellung leer = BaueStellung(0, 0, 12, 12, 12, 12, 1);
    const meister::Stellung dreiSteine = BaueStellung(0b101, 0b1000, 10, 11, 12, 12, 2);
    const meister::Stellung vierSteine = BaueStellung(0b101, 0b11000, 10, 10, 12, 12, 1);
    const meister::Stellung ziehen =
        BaueStellung(0b101 | 1u << 9 | 1u << 20, 0b11000 | 1u << 14, 0, 0, 4, 3, 1);
    for (const Fall& f : {
             Fall{"the first stone", leer, W(Fuer(0.55)), W(Fuer(0.40)), Marke::Keine},
             Fall{"the fourth stone", dreiSteine, W(Fuer(0.70)), W(Fuer(0.30)), Marke::Keine},
             Fall{"the first stone into a forced loss", leer, W(0), W(-Sieg + 12),
                  Marke::GroberFehler},
             Fall{"the fifth stone", vierSteine, W(Fuer(0.55)), W(Fuer(0.45)), Marke::Ungenau},
             Fall{"the moving phase", ziehen, W(Fuer(0.70)), W(Fuer(0.30)), Marke::GroberFehler},
         }) {
        EXPECT_EQ(MarkeFuer(f.vor, f.vorher, f.nachher, false), f.soll) << f.was;
        EXPECT_EQ(MarkeFuer(f.vor, f.vorher, f.nachher, true), Marke::Keine) << f.was;
    }
}

// The marks the analysis names: a "Fehler" or "Grober Fehler" only where the score given
// away clears the band's edge by the search's margin; at the edge and within the margin
// the turn keeps the next lower mark. The bands themselves, by which a deeper look judges
// a mark, stay where they are, and forced results keep their marks whatever the margin.
TEST(AnalyseMarke, FehlerErstJenseitsDesSpielraums) {
    using meister::BaueStellung;
    const meister::Stellung ziehen =
        BaueStellung(0b101 | 1u << 9 | 1u << 20, 0b11000 | 1u << 14, 0, 0, 4, 3, 1);
    // Beyond what rounding the values to hundredths of a stone moves the score.
    const double rand = 0.004;
    struct Fall {
        const char* was;
        double verlust;
        Marke band, soll;
    };
    for (const Fall& f : {
             Fall{"below Ungenau", UngenauAb - rand, Marke::Keine, Marke::Keine},
             Fall{"Ungenau", UngenauAb + rand, Marke::Ungenau, Marke::Ungenau},
             Fall{"below the Fehler's edge", FehlerAb - rand, Marke::Ungenau, Marke::Ungenau},
             Fall{"at the Fehler's edge", FehlerAb + rand, Marke::Fehler, Marke::Ungenau},
             Fall{"within the Fehler's margin", FehlerAb + MarkenSpielraum - rand, Marke::Fehler,
                  Marke::Ungenau},
             Fall{"beyond the Fehler's margin", FehlerAb + MarkenSpielraum + rand, Marke::Fehler,
                  Marke::Fehler},
             Fall{"below the Grober Fehler's edge", GroberFehlerAb - rand, Marke::Fehler,
                  Marke::Fehler},
             Fall{"at the Grober Fehler's edge", GroberFehlerAb + rand, Marke::GroberFehler,
                  Marke::Fehler},
             Fall{"within the Grober Fehler's margin", GroberFehlerAb + MarkenSpielraum - rand,
                  Marke::GroberFehler, Marke::Fehler},
             Fall{"beyond the Grober Fehler's margin", GroberFehlerAb + MarkenSpielraum + rand,
                  Marke::GroberFehler, Marke::GroberFehler},
         }) {
        const Wertung vorher = W(Fuer(0.75)), nachher = W(Fuer(0.75 - f.verlust));
        EXPECT_EQ(MarkeFuer(ziehen, vorher, nachher, false), f.band) << f.was;
        EXPECT_EQ(BenannteMarke(ziehen, vorher, nachher, false), f.soll) << f.was;
        EXPECT_EQ(BenannteMarke(ziehen, vorher, nachher, true), Marke::Keine) << f.was;
    }

    struct Erzwungen {
        const char* was;
        meister::Stellung vor;
        Wertung vorher, nachher;
        Marke soll;
    };
    const meister::Stellung leer = BaueStellung(0, 0, 12, 12, 12, 12, 1);
    for (const Erzwungen& f : {
             Erzwungen{"a forced win to a position not quite so sure", ziehen, W(Sieg - 9),
                       W(Fuer(0.84)), Marke::GroberFehler},
             Erzwungen{"into a forced loss from just past the edge", ziehen,
                       W(Fuer(GroberFehlerAb + rand)), W(-Sieg + 9), Marke::GroberFehler},
             Erzwungen{"into a forced loss, the Fehler's edge", ziehen, W(Fuer(FehlerAb + rand)),
                       W(-Sieg + 9), Marke::Fehler},
             Erzwungen{"exact draw to a loss", ziehen, E(Art::Remis, 0, 0),
                       E(Art::Verlust, 5, -Sieg + 10), Marke::GroberFehler},
             Erzwungen{"exact win, slower", ziehen, E(Art::Gewinn, 3, Sieg - 5),
                       E(Art::Gewinn, 8, Sieg - 15), Marke::Keine},
             Erzwungen{"the first stone", leer, W(Fuer(0.70)), W(Fuer(0.30)), Marke::Keine},
             Erzwungen{"the first stone into a forced loss", leer, W(0), W(-Sieg + 12),
                       Marke::GroberFehler},
         }) {
        EXPECT_EQ(BenannteMarke(f.vor, f.vorher, f.nachher, false), f.soll) << f.was;
    }
}

TEST(AnalyseErwartung, KurveGenauigkeitUndAusgang) {
    struct Fall {
        const char* was;
        Wertung w;
        double erwartung;
    };
    for (const Fall& f : {
             Fall{"even", W(0), 0.5},
             Fall{"the curve's constant ahead", W(static_cast<int>(KurveK)),
                  1 / (1 + std::exp(-1.0))},
             Fall{"as far behind", W(-static_cast<int>(KurveK)), 1 / (1 + std::exp(1.0))},
             Fall{"a forced win", W(Sieg - 7), 1.0},
             Fall{"a forced loss", W(-Sieg + 7), 0.0},
             Fall{"an exact draw the search thinks won", E(Art::Remis, 0, 400), 0.5},
             Fall{"an exact win", E(Art::Gewinn, 4, 50), 1.0},
         }) {
        EXPECT_NEAR(f.w.Erwartung(), f.erwartung, 1e-9) << f.was;
        EXPECT_NEAR(f.w.Gegenseite().Erwartung(), 1 - f.erwartung, 1e-9) << f.was;
    }
    struct Anteil {
        double verlust, genauigkeit;
    };
    for (const Anteil& a : {Anteil{0.0, 100.0}, Anteil{0.05, 79.8}, Anteil{0.1, 63.6},
                            Anteil{0.5, 8.5}, Anteil{1.0, 0.0}})
        EXPECT_NEAR(Genauigkeit(a.verlust), a.genauigkeit, 0.1) << a.verlust;
}

TEST(AnalyseBilanz, ZahlUndFallDerWoerter) {
    struct Fall {
        Bilanz b;
        const char* text;
    };
    for (const Fall& f : {
             Fall{Bilanz{}, "Anna: noch kein Zug"},
             Fall{Bilanz{10, 0, 0, 0, 0.0, 1000.0},
                  "Anna: 0 ungenaue Züge, 0 Fehler, 0 grobe Fehler; Genauigkeit 100 %, im "
                  "Mittel 0,0 Prozentpunkte Gewinnerwartung je Zug abgegeben"},
             Fall{Bilanz{4, 1, 1, 1, 0.6, 250.0},
                  "Anna: 1 ungenauer Zug, 1 Fehler, 1 grober Fehler; Genauigkeit 63 %, im "
                  "Mittel 15,0 Prozentpunkte Gewinnerwartung je Zug abgegeben"},
             Fall{Bilanz{20, 2, 3, 2, 0.64, 1700.0},
                  "Anna: 2 ungenaue Züge, 3 Fehler, 2 grobe Fehler; Genauigkeit 85 %, im "
                  "Mittel 3,2 Prozentpunkte Gewinnerwartung je Zug abgegeben"},
         }) {
        EXPECT_EQ(BilanzText(f.b, "Anna", Deutsch()), f.text);
    }
}

// An English catalogue of a few texts, by context and source as a translator keeps them;
// any other text stays German.
class Englisch final : public Uebersetzer {
public:
    std::string Uebersetzt(const char* kontext, const char* quelle) const override {
        static const std::map<std::pair<std::string, std::string>, std::string> katalog = {
            {{"Zahlen", ","}, "."},
            {{"Analyse",
              "%1: %2, %3, %4; Genauigkeit %5 %, im Mittel %6 Prozentpunkte "
              "Gewinnerwartung je Zug abgegeben"},
             "%2, %3 and %4 by %1 (%5%; %6 points a move)"},
            {{"Analyse (einer)", "%1 ungenauer Zug"}, "%1 inaccuracy"},
            {{"Analyse (mehrere)", "%1 ungenaue Züge"}, "%1 inaccuracies"},
            {{"Analyse (einer)", "%1 Fehler"}, "%1 mistake"},
            {{"Analyse (mehrere)", "%1 Fehler"}, "%1 mistakes"},
            {{"Analyse (einer)", "%1 grober Fehler"}, "%1 blunder"},
            {{"Analyse (mehrere)", "%1 grobe Fehler"}, "%1 blunders"},
            {{"Analyse", "Zug"}, "Move"},
            {{"Analyse", "Fehler"}, "Mistake"},
        };
        const auto t = katalog.find({kontext, quelle});
        return t == katalog.end() ? quelle : t->second;
    }
};

// In English the summary reads in the translation's order, each count with the form its
// number wants (German says "Fehler" for one and for two, English does not), and the
// figures with the English decimal point; the clipboard's head and marks are English.
TEST(AnalyseTexte, EnglischInDerOrdnungUndMitDenFormenDerUebersetzung) {
    const Englisch englisch;
    EXPECT_EQ(BilanzText(Bilanz{4, 1, 1, 1, 0.6, 250.0}, "Anna", englisch),
              "1 inaccuracy, 1 mistake and 1 blunder by Anna (63%; 15.0 points a move)");
    EXPECT_EQ(BilanzText(Bilanz{20, 2, 3, 0, 0.64, 1700.0}, "Anna", englisch),
              "2 inaccuracies, 3 mistakes and 0 blunders by Anna (85%; 3.2 points a move)");
    EXPECT_EQ(W(130).Text(englisch), "+1.3");
    EXPECT_EQ(W(-4).Text(englisch), "0.0");

    Zugwertung fehler;
    fehler.spieler = 1;
    fehler.marke = Marke::Fehler;
    const std::string text = AlsText({fehler}, "Anna", "Bert", englisch);
    EXPECT_EQ(text.substr(0, text.find('\t')), "Move");
    EXPECT_NE(text.find("\tMistake\t"), std::string::npos) << text;
    EXPECT_NE(text.find("1 mistake and 0 blunders by Anna"), std::string::npos) << text;
}

// A position with a single legal turn is worth what the position after it is worth,
// never the static value the search gives without a choice; and a turn is named better
// only where the same search finds it better than the one played.
TEST(AnalyseAblauf, EinzigerZugUndBessererZugAusEinerSuche) {
    // Positions of random games until a few have a single legal turn.
    std::mt19937 z(3);
    int einzige = 0;
    meister::Stellung lauf = meister::BaueStellung(0, 0, 12, 12, 12, 12, 1);
    for (int versuch = 0; versuch < 20000 && einzige < 3; ++versuch) {
        if (meister::Verloren(lauf) || meister::Zuege(lauf).empty())
            lauf = meister::BaueStellung(0, 0, 12, 12, 12, 12, 1);
        const meister::Stellung vor = lauf;
        const std::vector<meister::Zug> zuege = meister::Zuege(vor);
        lauf = meister::Ausfuehren(vor, zuege[z() % zuege.size()]);
        const meister::Stellung& nach = lauf;
        if (zuege.size() != 1 || meister::Verloren(nach) || meister::Zuege(nach).empty()) continue;
        ++einzige;
        TZugInfo info{vor.Spieler(), zuege.front().von, zuege.front().nach, false, {}};
        info.Weg.assign(zuege.front().weg.begin(),
                        zuege.front().weg.begin() + zuege.front().anzahlWeg);
        Analyse a({AlsTStellung(vor), AlsTStellung(nach)}, {info}, nullptr, 20000);
        const std::atomic<bool> nie{false};
        while (a.Schritt(nie)) {
        }
        ASSERT_EQ(a.Ergebnisse().size(), 1u);
        const Zugwertung& w = a.Ergebnisse().front();
        EXPECT_TRUE(w.bester);
        EXPECT_EQ(w.marke, Marke::Keine);
        // The worth the search gives the position after the only turn, not the static one.
        meister::Suche suche;
        const meister::Ergebnis e = suche.Finde(nach, meister::Grenzen{0, 20000, 64}, nie);
        EXPECT_EQ(w.vorher.wert, nach.AmZug == vor.AmZug ? e.wert : -e.wert);
    }
    EXPECT_GT(einzige, 0);

    // A random course: wherever a better turn is named, it is better than the played
    // one by the numbers shown.
    meister::Stellung s = meister::BaueStellung(0, 0, 12, 12, 12, 12, 1);
    std::vector<TStellung> kurs{AlsTStellung(s)};
    std::vector<TZugInfo> zuege;
    for (int n = 0; n < 30 && !meister::Verloren(s); ++n) {
        const std::vector<meister::Zug> moeglich = meister::Zuege(s);
        if (moeglich.empty()) break;
        const meister::Zug zug = moeglich[z() % moeglich.size()];
        TZugInfo info{s.Spieler(), zug.von, zug.nach, false, {}};
        info.Weg.assign(zug.weg.begin(), zug.weg.begin() + zug.anzahlWeg);
        zuege.push_back(info);
        s = meister::Ausfuehren(s, zug);
        kurs.push_back(AlsTStellung(s));
    }
    Analyse a(kurs, zuege, nullptr, 5000);
    const std::atomic<bool> nie{false};
    while (a.Schritt(nie)) {
    }
    for (const Zugwertung& w : a.Ergebnisse()) {
        if (w.bester) {
            EXPECT_EQ(w.vorher.wert, w.nachher.wert) << w.gespielt.Text();
            EXPECT_EQ(w.marke, Marke::Keine);
        } else {
            EXPECT_GT(w.vorher.wert, w.nachher.wert) << w.gespielt.Text();
        }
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
        EXPECT_EQ(f.w.Text(Deutsch()), f.text);
        EXPECT_EQ(f.w.Gegenseite().Text(Deutsch()), f.gegenseite);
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
            meister::Stellung s =
                meister::BaueStellung(test::ZufallsSteine(z, e, gegen), gegen, 0, 0, e, f, 1);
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
                    << w.gespielt.Text() << "): " << w.vorher.Text(Deutsch()) << " -> "
                    << w.nachher.Text(Deutsch());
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

// The turn the move list writes as `z`, among the legal ones of `s`; none when it is
// not legal there.
std::optional<meister::Zug> Als(const meister::Stellung& s, const TZugInfo& z) {
    for (const meister::Zug& m : meister::Zuege(s)) {
        const std::vector<std::uint8_t> weg(m.weg.begin(), m.weg.begin() + m.anzahlWeg);
        if (m.von == z.Von && m.nach == z.Nach && weg == z.Weg) return m;
    }
    return std::nullopt;
}

// Whether the turns of `folge` can be played one after the other from `s`.
bool Spielbar(meister::Stellung s, const std::vector<TZugInfo>& folge) {
    for (const TZugInfo& z : folge) {
        if (meister::Verloren(s) || z.Spieler != s.Spieler()) return false;
        const auto m = Als(s, z);
        if (!m) return false;
        s = meister::Ausfuehren(s, *m);
    }
    return true;
}

// The line behind each turn: what the Meister expects after the better turn and after
// the played one can be played from there, is at most FolgeLaenge turns long, and
// stands in the copied text in the two last columns.
TEST(AnalyseFolge, SpielbarUndImText) {
    std::mt19937 z(11);
    meister::Stellung s = meister::BaueStellung(0, 0, 12, 12, 12, 12, 1);
    std::vector<TStellung> kurs{AlsTStellung(s)};
    std::vector<TZugInfo> zuege;
    for (int n = 0; n < 30 && !meister::Verloren(s); ++n) {
        const std::vector<meister::Zug> moeglich = meister::Zuege(s);
        if (moeglich.empty()) break;
        const meister::Zug zug = moeglich[z() % moeglich.size()];
        TZugInfo info{s.Spieler(), zug.von, zug.nach, false, {}};
        info.Weg.assign(zug.weg.begin(), zug.weg.begin() + zug.anzahlWeg);
        zuege.push_back(info);
        s = meister::Ausfuehren(s, zug);
        kurs.push_back(AlsTStellung(s));
    }
    Analyse a(kurs, zuege, nullptr, 5000);
    const std::atomic<bool> nie{false};
    while (a.Schritt(nie)) {
    }
    ASSERT_TRUE(a.Fertig());
    const std::string text = AlsText(a.Ergebnisse(), "A", "B", Deutsch());
    std::vector<std::string> zeilen;
    for (std::size_t an = 0, ende; (ende = text.find('\n', an)) != std::string::npos; an = ende + 1)
        zeilen.push_back(text.substr(an, ende - an));
    ASSERT_EQ(zeilen.size(), a.Ergebnisse().size() + 3);
    int mitBeiden = 0;
    for (std::size_t k = 0; k < a.Ergebnisse().size(); ++k) {
        const Zugwertung& w = a.Ergebnisse()[k];
        const meister::Stellung& vor = a.Positionen()[k];
        EXPECT_LE(w.folgeBesser.size(), static_cast<std::size_t>(FolgeLaenge));
        EXPECT_LE(w.folgeGespielt.size(), static_cast<std::size_t>(FolgeLaenge));
        EXPECT_TRUE(Spielbar(a.Positionen()[k + 1], w.folgeGespielt)) << "Zug " << k + 1;
        if (w.bester) {
            EXPECT_TRUE(w.folgeBesser.empty()) << "Zug " << k + 1;
        } else {
            const auto besser = Als(vor, w.besser);
            ASSERT_TRUE(besser) << "Zug " << k + 1;
            EXPECT_TRUE(Spielbar(meister::Ausfuehren(vor, *besser), w.folgeBesser))
                << "Zug " << k + 1;
            if (!w.folgeBesser.empty() && !w.folgeGespielt.empty()) ++mitBeiden;
        }
        // The line's columns: the turns one after the other, separated by commas.
        std::vector<std::string> felder;
        for (std::size_t an = 0;;) {
            const std::size_t tab = zeilen[k + 1].find('\t', an);
            felder.push_back(zeilen[k + 1].substr(an, tab - an));
            if (tab == std::string::npos) break;
            an = tab + 1;
        }
        ASSERT_EQ(felder.size(), 9u) << zeilen[k + 1];
        for (const auto& [feld, folge] :
             {std::pair{felder[7], &w.folgeGespielt}, std::pair{felder[8], &w.folgeBesser}}) {
            std::string soll;
            for (const TZugInfo& f : *folge) soll += (soll.empty() ? "" : ", ") + f.Text();
            EXPECT_EQ(feld, soll) << zeilen[k + 1];
        }
    }
    // Random turns give away something often; their lines are known.
    EXPECT_GT(mitBeiden, 0);
}

// A turn the first search would mark is weighed again deeper, and the mark goes by
// that: a kept record that makes the position before the turn look far better than it
// is (as a first search may see a win at its horizon) does not make the turn a
// mistake. A record that would leave the turn unmarked is taken as it stands.
TEST(AnalyseNachsehen, EinFehlerNurDerErstenSucheHaeltNicht) {
    // Five stones placed, so that the turn is marked by its score.
    const meister::Stellung anfang =
        meister::BaueStellung(0b101 | 1u << 9, 0b11000, 9, 10, 12, 12, 2);
    const std::vector<meister::Zug> moeglich = meister::Zuege(anfang);
    const meister::Zug gespielt = moeglich[0];
    const meister::Zug anderer = moeglich[5];
    const meister::Stellung nach = meister::Ausfuehren(anfang, gespielt);
    const std::vector<TStellung> kurs{AlsTStellung(anfang), AlsTStellung(nach)};
    const std::vector<TZugInfo> zuege{
        TZugInfo{anfang.Spieler(), gespielt.von, gespielt.nach, false, {}}};
    // The played turn as the analysis weighs it for a record of depth 6: the position
    // after it five turns deep, by a search as fresh as the analysis's.
    const std::atomic<bool> frei{false};
    meister::Suche suche;
    const std::vector<meister::Stellung> weg{anfang};
    const int danach = suche.Finde(nach, meister::Grenzen{0, 5000, 5}, frei, weg).wert;
    const double gespieltE = W(nach.AmZug == anfang.AmZug ? danach : -danach).Erwartung();
    struct Fall {
        double mehr;       // the record's expected score before, above the played turn's
        bool nachgesehen;  // weighed again
    };
    for (const Fall f : {Fall{0.45, true}, Fall{0.25, true}, Fall{0.10, true}, Fall{0.04, false}}) {
        Analyse a(kurs, zuege, nullptr, 5000);
        const double erwartung = std::min(0.99, gespieltE + f.mehr);
        Bekannt frueher{anfang, W(Fuer(erwartung)), anderer, 6, std::nullopt, {}, {}, std::nullopt};
        a.Vorwissen({frueher});
        const std::atomic<bool> nie{false};
        while (a.Schritt(nie)) {
        }
        ASSERT_EQ(a.Ergebnisse().size(), 1u);
        const Zugwertung& w = a.Ergebnisse().front();
        if (f.nachgesehen) {
            EXPECT_NE(w.vorher.wert, Fuer(erwartung)) << erwartung;
            EXPECT_LT(w.marke, Marke::Fehler) << erwartung << ": " << w.vorher.Text(Deutsch())
                                              << " -> " << w.nachher.Text(Deutsch());
        } else {
            EXPECT_EQ(w.vorher.wert, Fuer(erwartung)) << erwartung;
        }
    }

    // The deeper look itself: the best turn found and each turn asked about weighed from
    // the position after it, a turn equal to the best one as that one, each with a line
    // that can be played from there.
    Analyse a(kurs, zuege, nullptr, 5000);
    const std::atomic<bool> nie{false};
    const meister::Zug welche[] = {gespielt, anderer, moeglich[9]};
    const auto n = a.Nachsehen(0, welche, 20000, nie);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->nach.size(), 3u);
    ASSERT_EQ(n->linien.size(), 3u);
    const auto spielbar = [](meister::Stellung s, const std::vector<meister::Zug>& linie) {
        for (const meister::Zug& z : linie) {
            const auto legal = meister::Zuege(s);
            if (meister::Verloren(s) || std::find(legal.begin(), legal.end(), z) == legal.end())
                return false;
            s = meister::Ausfuehren(s, z);
        }
        return true;
    };
    EXPECT_TRUE(spielbar(meister::Ausfuehren(anfang, n->bester), n->linieBester));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(spielbar(meister::Ausfuehren(anfang, welche[i]), n->linien[i])) << i;
        if (welche[i] == n->bester) {
            EXPECT_EQ(n->nach[i].wert, n->nachBester.wert) << i;
        }
    }
}

// A kept analysis names its marks by the same margin as the one just made: the figures
// it keeps are those the marks went by, and a turn read back is marked as it was shown.
TEST(AnalyseNachsehen, EinGelesenerZugMitDemselbenSpielraum) {
    const meister::Stellung anfang =
        meister::BaueStellung(0b101 | 1u << 9, 0b11000, 9, 10, 12, 12, 2);
    const std::vector<meister::Zug> moeglich = meister::Zuege(anfang);
    const meister::Zug gespielt = moeglich[0];
    const meister::Stellung nach = meister::Ausfuehren(anfang, gespielt);
    const std::vector<TStellung> kurs{AlsTStellung(anfang), AlsTStellung(nach)};
    const std::vector<TZugInfo> zuege{
        TZugInfo{anfang.Spieler(), gespielt.von, gespielt.nach, false, {}}};
    struct Fall {
        double verlust;
        Marke soll;
    };
    for (const Fall f : {Fall{FehlerAb + 0.02, Marke::Ungenau},
                         Fall{FehlerAb + MarkenSpielraum + 0.02, Marke::Fehler},
                         Fall{GroberFehlerAb + 0.02, Marke::Fehler},
                         Fall{GroberFehlerAb + MarkenSpielraum + 0.02, Marke::GroberFehler}}) {
        Bekannt vorher, danach;
        vorher.stellung = anfang;
        vorher.wertung = W(Fuer(0.75));
        vorher.bester = moeglich[5];
        vorher.tiefe = 6;
        vorher.gespielt = Fuer(0.75 - f.verlust);
        danach.stellung = nach;
        danach.bester = meister::Zuege(nach).front();
        danach.tiefe = 5;
        Analyse a(kurs, zuege, nullptr, 5000);
        a.Vorwissen({vorher, danach});
        ASSERT_EQ(a.Ergebnisse().size(), 1u) << f.verlust;
        EXPECT_EQ(a.Ergebnisse().front().marke, f.soll) << f.verlust;
    }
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
