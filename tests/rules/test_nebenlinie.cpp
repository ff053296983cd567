// Side lines played by hand: whole turns checked against the rules, refusals that
// change nothing, take-back, the course, the end of the side line's game, and the game
// the side line began from left exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lage.h"
#include "rules/nebenlinie.h"
#include "rules/texte.h"

namespace lindenhof::test {
namespace {

// A moving phase, player 1 to move: 6-3 closes the mill 1-2-3; player 2's mill
// 14-20-26 is closed, so only 8, 9, 13, 25 and 31 may be taken; 19 is hemmed in.
constexpr const char* MittelBrettOhne3 = "11. ..1. 22...2 2...11 2....2 2..1 .2.";

TStellung Lage(std::string_view brett, int spieler, int vorrat1 = 0, int vorrat2 = 0) {
    Runde r;
    r.Stelle(brett, spieler, vorrat1, vorrat2);
    return TStellung::Aus(r.d);
}

TKopf Kopf(int gegner = 1) {
    TKopf k;
    k.Name1 = TName::AusUtf8("Anna");
    k.Name2 = TName::AusUtf8("Bernd");
    k.Gegner = static_cast<std::uint8_t>(gegner);
    k.Staerke = 3;
    return k;
}

TZugInfo Zug(int von, int nach, std::vector<std::uint8_t> weg = {}, int spieler = 0) {
    TZugInfo z;
    z.Spieler = spieler;
    z.Von = static_cast<std::uint8_t>(von);
    z.Nach = static_cast<std::uint8_t>(nach);
    z.Weg = std::move(weg);
    return z;
}

// The turn with removals added, in point order, while the rules ask for more.
bool Versuche(TNebenlinie& n, TZugInfo z) {
    const TAblehnung a = n.Ziehe(z);
    if (a == TAblehnung::Keine) return true;
    if (a != TAblehnung::ZuWenigEntfernt || z.Weg.size() >= 3) return false;
    for (int p = z.Weg.empty() ? 1 : z.Weg.back() + 1; p <= AnzahlFelder; ++p) {
        z.Weg.push_back(static_cast<std::uint8_t>(p));
        if (Versuche(n, z)) return true;
        z.Weg.pop_back();
    }
    return false;
}

// A legal turn found by trying every placement or move in a shuffled order.
bool ZufallsZug(TNebenlinie& n, Wuerfel& w) {
    std::vector<TZugInfo> kandidaten;
    const TDaten& d = n.Daten();
    for (int p = 1; p <= AnzahlFelder; ++p) {
        if (d.Phase == 1) kandidaten.push_back(Zug(0, p));
        if (d.Phase == 2 || d.Phase == 3)
            for (int q = 1; q <= AnzahlFelder; ++q) kandidaten.push_back(Zug(p, q));
    }
    if (d.Phase == 4) kandidaten.push_back(Zug(0, 0));
    for (std::size_t i = kandidaten.size(); i > 1; --i)
        std::swap(kandidaten[i - 1],
                  kandidaten[static_cast<std::size_t>(w.Bis(static_cast<int>(i)))]);
    for (const TZugInfo& z : kandidaten)
        if (Versuche(n, z)) return true;
    return false;
}

struct Ablehnungsfall {
    const char* name;
    TZugInfo zug;
    TAblehnung grund;
};

TEST(Nebenlinie, UnerlaubteZuegeMitGrundUndOhneFolgen) {
    const Ablehnungsfall faelle[] = {
        {"Setzen beim Ziehen", Zug(0, 3), TAblehnung::FalscheArt},
        {"fremder Stein", Zug(8, 4), TAblehnung::KeinEigenerStein},
        {"leeres Feld", Zug(5, 4), TAblehnung::KeinEigenerStein},
        {"blockierter Stein", Zug(19, 13), TAblehnung::Blockiert},
        {"kein Nachbar", Zug(6, 7), TAblehnung::NichtNachbar},
        {"Ziel belegt", Zug(1, 2), TAblehnung::ZielBelegt},
        {"kein Feld", Zug(6, 33), TAblehnung::KeinFeld},
        {"Spieler 2 ist nicht dran", Zug(8, 4, {}, 2), TAblehnung::NichtAmZug},
        {"Mühle ohne Entfernen", Zug(6, 3), TAblehnung::ZuWenigEntfernt},
        {"Stein in der Mühle", Zug(6, 3, {14}), TAblehnung::InMuehle},
        {"eigener Stein entfernt", Zug(6, 3, {1}), TAblehnung::KeinGegnerStein},
        {"leeres Feld entfernt", Zug(6, 3, {4}), TAblehnung::KeinGegnerStein},
        {"zwei für eine Mühle", Zug(6, 3, {8, 9}), TAblehnung::ZuVielEntfernt},
        {"Entfernen ohne Mühle", Zug(6, 5, {8}), TAblehnung::ZuVielEntfernt},
    };
    for (const Ablehnungsfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TNebenlinie n(Lage(MittelBrettOhne3, 1), Kopf());
        const TStellung vorher = n.Stellung();
        EXPECT_EQ(n.Ziehe(fall.zug), fall.grund);
        EXPECT_EQ(n.Stellung(), vorher);
        EXPECT_EQ(n.Stand(), 0u);
        EXPECT_TRUE(n.Zuege().empty());
        EXPECT_FALSE(AblehnungsText(fall.grund, Deutsch()).empty());
    }
    EXPECT_EQ(AblehnungsText(TAblehnung::NichtNachbar, Deutsch()), FehlerText[6]);
    EXPECT_EQ(AblehnungsText(TAblehnung::InMuehle, Deutsch()), FehlerText[5]);
}

TEST(Nebenlinie, MuehleMitEntfernenUndDerVerlauf) {
    TNebenlinie n(Lage(MittelBrettOhne3, 1), Kopf());
    ASSERT_EQ(n.Ziehe(Zug(6, 3, {8})), TAblehnung::Keine);
    EXPECT_EQ(n.Stellung().Feld, Brett("111 .... .2...2 2...11 2....2 2..1 .2."));
    EXPECT_EQ(n.Stellung().Spieler, 2);
    EXPECT_EQ(n.Stellung().Phase, 2);
    EXPECT_EQ(n.Stellung().Steine[2], 7);
    EXPECT_EQ(n.Stellung().Muehle[1], 1);
    // Player 2 answers, player 1 opens the mill and closes it again: a new removal.
    const std::vector<TZugInfo> weiter = {Zug(9, 10), Zug(3, 6), Zug(10, 4), Zug(6, 3, {31})};
    for (const TZugInfo& z : weiter) ASSERT_EQ(n.Ziehe(z), TAblehnung::Keine) << z.Text();
    EXPECT_EQ(n.Stellung().Steine[2], 6);

    ASSERT_EQ(n.Zuege().size(), 5u);
    ASSERT_EQ(n.Stellungen().size(), 6u);
    const char* texte[] = {"6-3 x8", "9-10", "3-6", "10-4", "6-3 x31"};
    for (std::size_t i = 0; i < n.Zuege().size(); ++i) {
        SCOPED_TRACE(i);
        const TZugInfo& z = n.Zuege()[i];
        EXPECT_EQ(z.Text(), texte[i]);
        EXPECT_EQ(z.Spieler, i % 2 == 0 ? 1 : 2);
        EXPECT_EQ(n.Stellungen()[i].Spieler, z.Spieler);
        const TZugInfo zwischen = TZugInfo::Zwischen(n.Stellungen()[i], n.Stellungen()[i + 1]);
        EXPECT_EQ(zwischen.Text(), z.Text());
    }
    EXPECT_EQ(n.Stellungen().back(), n.Stellung());
    EXPECT_EQ(n.Verlauf().Name1(), "Anna");
    EXPECT_EQ(n.Verlauf().Name2(), "Bernd");
    EXPECT_FALSE(n.Vorbei());
    EXPECT_EQ(n.Stand(), 5u);
}

TEST(Nebenlinie, ZuruecknehmenBisZumBeginn) {
    const TStellung beginn = Lage(MittelBrettOhne3, 1);
    TNebenlinie n(beginn, Kopf());
    EXPECT_FALSE(n.Zuruecknehmen());
    ASSERT_EQ(n.Ziehe(Zug(6, 3, {8})), TAblehnung::Keine);
    const TStellung nachDemErsten = n.Stellung();
    ASSERT_EQ(n.Ziehe(Zug(9, 10)), TAblehnung::Keine);

    ASSERT_TRUE(n.Zuruecknehmen());
    EXPECT_EQ(n.Stellung(), nachDemErsten);
    EXPECT_EQ(n.Zuege().size(), 1u);
    // Another answer in place of the one taken back.
    ASSERT_EQ(n.Ziehe(Zug(9, 16)), TAblehnung::Keine);
    EXPECT_EQ(n.Zuege().back().Text(), "9-16");
    ASSERT_TRUE(n.Zuruecknehmen());
    ASSERT_TRUE(n.Zuruecknehmen());
    EXPECT_EQ(n.Stellung(), beginn);
    EXPECT_EQ(n.Stellungen().size(), 1u);
    EXPECT_FALSE(n.Zuruecknehmen());
    EXPECT_EQ(n.Stand(), 6u);
}

// The game's data and course, byte for byte, after a long side line from its position
// with take-backs in between.
TEST(Nebenlinie, DasSpielBleibtUnberuehrt) {
    Runde spiel;
    TVerlauf kurs;
    spiel.s.SetzeVerlauf(&kurs);
    spiel.d.ZeitModus = 2;
    spiel.d.Sekunden = 300;
    spiel.d.Restzeit[1] = 120;
    spiel.d.Restzeit[2] = 200;
    spiel.d.Punkte[1] = 3;
    spiel.Stelle(MittelBrettOhne3, 1);
    kurs.Beginne(spiel.d);
    std::array<unsigned char, sizeof(TDaten)> vorher{};
    std::memcpy(vorher.data(), &spiel.d, sizeof(TDaten));
    const std::vector<TStellung> kursVorher = kurs.Stellungen();

    Wuerfel w{11};
    for (int linie = 0; linie < 3; ++linie) {
        TNebenlinie n(TStellung::Aus(spiel.d), TKopf::Aus(spiel.d));
        int zuege = 0;
        for (int i = 0; i < 120 && !n.Vorbei(); ++i) {
            ASSERT_TRUE(ZufallsZug(n, w));
            ++zuege;
            if (w.Bis(5) == 0) {
                ASSERT_TRUE(n.Zuruecknehmen());
                --zuege;
            }
        }
        EXPECT_EQ(n.Zuege().size(), static_cast<std::size_t>(zuege));
        EXPECT_GT(zuege, 20);
        EXPECT_EQ(n.Daten().ZeitModus, 0);
        EXPECT_EQ(n.Daten().Restzeit[1], 0);
    }
    EXPECT_EQ(std::memcmp(vorher.data(), &spiel.d, sizeof(TDaten)), 0);
    EXPECT_EQ(kurs.Stellungen(), kursVorher);
    EXPECT_TRUE(spiel.f.log.empty());
}

struct Endfall {
    const char* name;
    const char* brett;
    int spieler;
    TZugInfo zug;
    TEnde ende;
};

TEST(Nebenlinie, EndeDesSpiels) {
    const Endfall faelle[] = {
        // Player 2 has three stones; the mill 1-2-3 takes one of them.
        {"zwei Steine",
         "11. ..1. 2....2 .....1 ...... 2..1 ...",
         1,
         Zug(6, 3, {8}),
         {1, TEnde::Grund::ZweiSteine}},
        // Player 2's four stones in the corner 1, 2, 3, 4; 11-5 shuts the last gap.
        {"kein Zug",
         "222 2.1. 1.11.. ...... ...... ...1 ...",
         1,
         Zug(11, 5),
         {1, TEnde::Grund::KeinZug}},
    };
    for (const Endfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TNebenlinie n(Lage(fall.brett, fall.spieler), Kopf());
        ASSERT_FALSE(n.Vorbei());
        ASSERT_EQ(n.Ziehe(fall.zug), TAblehnung::Keine);
        ASSERT_TRUE(n.Vorbei());
        EXPECT_EQ(*n.Ende(), fall.ende);
        EXPECT_TRUE(n.Verlauf().Beendet());
        EXPECT_EQ(n.Zuege().size(), 1u);
        EXPECT_EQ(n.Gezeigt().Sieger, std::vector<std::string>{"Anna"});
        EXPECT_FALSE(n.MeisterAmZug());
        TStellung ende = n.Stellung();
        EXPECT_EQ(n.Ziehe(Zug(1, 4)), TAblehnung::SpielVorbei);
        EXPECT_EQ(n.Stellung(), ende);
        // Taken back, the game goes on.
        ASSERT_TRUE(n.Zuruecknehmen());
        EXPECT_FALSE(n.Vorbei());
        EXPECT_FALSE(n.Verlauf().Beendet());
        EXPECT_EQ(n.Ziehe(fall.zug), TAblehnung::Keine);
        EXPECT_EQ(*n.Ende(), fall.ende);
    }
}

// A side line from the game's last position after it ended is over at once.
TEST(Nebenlinie, BeginntBeendet) {
    struct Fall {
        const char* name;
        const char* brett;
        int spieler;
        TEnde ende;
    } const faelle[] = {
        {"zwei Steine", "111 ..1. 2....2 ...... ...... ...1 ...", 1, {1, TEnde::Grund::ZweiSteine}},
        {"blockiert", "222 211. 1.1... ...... ...... ...1 ...", 2, {1, TEnde::Grund::KeinZug}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TNebenlinie n(Lage(fall.brett, fall.spieler), Kopf());
        ASSERT_TRUE(n.Vorbei());
        EXPECT_EQ(*n.Ende(), fall.ende);
        EXPECT_TRUE(n.Zuege().empty());
        EXPECT_FALSE(n.Zuruecknehmen());
        EXPECT_EQ(n.Ziehe(Zug(0, 4)), TAblehnung::SpielVorbei);
    }
}

TEST(Nebenlinie, AusDerSetzphase) {
    // Player 1 to place with 5 stones in hand, player 2 with 5: 3 closes 1-2-3.
    TNebenlinie n(Lage("11. .... 22.... ...... ...... .... ...", 1, 5, 5), Kopf());
    ASSERT_EQ(n.Stellung().Phase, 1);
    EXPECT_EQ(n.Ziehe(Zug(0, 8)), TAblehnung::FeldBelegt);
    EXPECT_EQ(n.Ziehe(Zug(2, 3)), TAblehnung::FalscheArt);
    EXPECT_EQ(n.Ziehe(Zug(0, 3)), TAblehnung::ZuWenigEntfernt);
    ASSERT_EQ(n.Ziehe(Zug(0, 3, {9})), TAblehnung::Keine);
    EXPECT_EQ(n.Stellung().Vorrat[1], 4);
    EXPECT_EQ(n.Stellung().Steine[2], 6);
    EXPECT_EQ(n.Stellung().Spieler, 2);
    EXPECT_EQ(n.Stellung().Phase, 1);
    ASSERT_EQ(n.Ziehe(Zug(0, 9)), TAblehnung::Keine);
    EXPECT_EQ(n.Zuege()[0].Text(), "3 x9");
    EXPECT_EQ(n.Zuege()[1].Text(), "9");
    EXPECT_EQ(n.Stellung().Vorrat[2], 4);
}

TEST(Nebenlinie, AusDerSprungphase) {
    // Player 1 has three stones and jumps; player 2 moves along the lines.
    TNebenlinie n(Lage("1.. .... 1..... .1.... ...... 2222 ..2", 1), Kopf());
    ASSERT_EQ(n.Stellung().Phase, 3);
    EXPECT_EQ(n.Ziehe(Zug(1, 26)), TAblehnung::ZielBelegt);
    ASSERT_EQ(n.Ziehe(Zug(1, 19)), TAblehnung::Keine);
    EXPECT_TRUE(n.Zuege()[0].Sprung);
    EXPECT_EQ(n.Zuege()[0].Text(), "1:19");
    // Player 2 has more than three: the same far move is refused.
    EXPECT_EQ(n.Ziehe(Zug(26, 1)), TAblehnung::NichtNachbar);
    ASSERT_EQ(n.Ziehe(Zug(26, 20)), TAblehnung::Keine);
    EXPECT_FALSE(n.Zuege()[1].Sprung);
    // Jumping into the mill 8-15-21 takes a stone; 27-28-29 are protected.
    EXPECT_EQ(n.Ziehe(Zug(19, 21, {28})), TAblehnung::InMuehle);
    ASSERT_EQ(n.Ziehe(Zug(19, 21, {32})), TAblehnung::Keine);
    EXPECT_EQ(n.Stellung().Steine[2], 4);
}

// A record loaded after 6-3 closed a mill: the side line begins owing the removal.
TEST(Nebenlinie, AusEinemZugMitOffenemEntfernen) {
    Runde r;
    r.Stelle(MittelBrettOhne3, 1);
    r.d.VonFeld = 6;
    r.d.ZielFeld = 3;
    r.s.ZugAbschliessen();
    ASSERT_EQ(r.d.Phase, 4);
    TNebenlinie n(TStellung::Aus(r.d), TKopf::Aus(r.d));
    EXPECT_EQ(n.Ziehe(Zug(6, 5)), TAblehnung::FalscheArt);
    EXPECT_EQ(n.Ziehe(Zug(0, 0)), TAblehnung::ZuWenigEntfernt);
    EXPECT_EQ(n.Ziehe(Zug(0, 0, {14})), TAblehnung::InMuehle);
    ASSERT_EQ(n.Ziehe(Zug(0, 0, {8})), TAblehnung::Keine);
    EXPECT_EQ(n.Zuege()[0].Text(), "x8");
    EXPECT_EQ(n.Stellung().Spieler, 2);
    EXPECT_EQ(n.Stellung().Phase, 2);
}

// Against the computer the rules would offer a draw after ten turns without a mill;
// in a side line nobody is asked.
TEST(Nebenlinie, KeinRemisangebot) {
    TNebenlinie n(Lage(MittelBrettOhne3, 1), Kopf(0));
    EXPECT_EQ(n.Verlauf().Name2(), "Computer Meister");
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(n.Ziehe(Zug(6, 5)), TAblehnung::Keine);
        ASSERT_EQ(n.Ziehe(Zug(9, 10)), TAblehnung::Keine);
        ASSERT_EQ(n.Ziehe(Zug(5, 6)), TAblehnung::Keine);
        ASSERT_EQ(n.Ziehe(Zug(10, 9)), TAblehnung::Keine);
    }
    EXPECT_TRUE(n.Gezeigt().Meldungen.empty());
    EXPECT_LE(n.Stellung().ZuegeOhneMuehle, 10);
    EXPECT_FALSE(n.Vorbei());
}

TEST(Nebenlinie, WerSpielt) {
    TNebenlinie n(Lage(MittelBrettOhne3, 1), Kopf());
    EXPECT_EQ(n.Spieler(1), TSpielerArt::Hand);
    EXPECT_EQ(n.Spieler(2), TSpielerArt::Hand);
    EXPECT_FALSE(n.MeisterAmZug());
    n.SetzeSpieler(2, TSpielerArt::Meister);
    EXPECT_FALSE(n.MeisterAmZug());
    ASSERT_EQ(n.Ziehe(Zug(6, 5)), TAblehnung::Keine);
    EXPECT_TRUE(n.MeisterAmZug());
}

}  // namespace
}  // namespace lindenhof::test
