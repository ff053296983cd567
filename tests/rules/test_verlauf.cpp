// The course of a game: taking turns back, the move list, the marked last turn, and
// player 1 at the keys against the computer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lage.h"
#include "rules/verlauf.h"

namespace lindenhof {
namespace {

using test::Runde;

// A game with its course recorded, as the main window wires it.
struct VerlaufRunde : Runde {
    TVerlauf verlauf;
    explicit VerlaufRunde(int gegner = 1) : Runde(gegner) { s.SetzeVerlauf(&verlauf); }

    void Stelle(std::string_view brett, int spieler, int vorrat1 = 0, int vorrat2 = 0) {
        Runde::Stelle(brett, spieler, vorrat1, vorrat2);
        verlauf.Beginne(d);
    }
    // Lets every blink of the computer run to its end.
    void BlinkenAus() {
        for (int i = 0; i < 100 && d.Blinken != 0; ++i) s.UhrTimer();
    }
};

struct RueckFall {
    const char* name;
    int gegner;
    const char* brett;
    int spieler, vorrat1, vorrat2;
    std::vector<std::pair<int, int>> gesten;    // (von, nach): a click when von is 0
    std::vector<std::pair<int, int>> computer;  // the computer's script
    const char* zugText;                        // the person's turn in the move list
};

// Every turn taken back restores the whole position as it was when the turn began.
TEST(Ruecknahme, StelltDieStellungVorDemZugWiederHer) {
    const RueckFall faelle[] = {
        {"setzen", 1, "... .... ...... ...... ...... .... ...", 1, 12, 12, {{0, 5}}, {}, "5"},
        {"ziehen", 1, "1.2 ...2 .1.... 1....2 ...... .1.. ..2", 1, 0, 0, {{1, 2}}, {}, "1-2"},
        {"springen", 1, "1.2 ...2 .1.... 1....2 ...... .... ..2", 1, 0, 0, {{1, 25}}, {}, "1:25"},
        {"muehle, ein stein",
         1,
         "1.1 .1.2 ...... 1....2 ...... .2.. ..2",
         1,
         0,
         0,
         {{5, 2}, {0, 7}},
         {},
         "5-2 x7"},
        {"muehle, zwei steine",
         1,
         "1.1 .1.2 ...1.. .....2 ...... .2.. ..2",
         1,
         8,
         8,
         {{0, 2}, {0, 7}, {0, 19}},
         {},
         "2 x7 x19"},
        {"computer entfernt",
         0,
         "1.. ...2 .....2 ...... ...... .... ...",
         1,
         10,
         10,
         {{0, 4}},
         {{0, 19}, {0, 1}},
         "4"},
    };
    for (const RueckFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        VerlaufRunde r(fall.gegner);
        r.d.ZuegeOhneMuehle = 4;
        r.Stelle(fall.brett, fall.spieler, fall.vorrat1, fall.vorrat2);
        for (auto [von, nach] : fall.computer) r.computer.skript.push_back({von, nach});
        const TStellung vorher = TStellung::Aus(r.d);
        EXPECT_FALSE(r.s.KannZuruecknehmen());

        for (auto [von, nach] : fall.gesten) {
            if (von == 0)
                r.Klick(nach);
            else
                r.Ziehe(von, nach);
            r.BlinkenAus();
        }
        ASSERT_EQ(r.verlauf.AnzahlZuege(), fall.gegner == 0 ? 2u : 1u);
        EXPECT_EQ(r.verlauf.Zug(0).Text(), fall.zugText);
        ASSERT_NE(TStellung::Aus(r.d), vorher);
        ASSERT_TRUE(r.s.KannZuruecknehmen());

        r.s.ZugZuruecknehmen();
        EXPECT_EQ(TStellung::Aus(r.d), vorher);
        EXPECT_EQ(r.d.VonFeld, 0);
        EXPECT_EQ(r.d.Blinken, 0);
        EXPECT_EQ(r.verlauf.AnzahlZuege(), 0u);
        EXPECT_FALSE(r.s.KannZuruecknehmen());
        EXPECT_EQ(r.f.farbe[Beschriftung::LSpieler1], Farbe::Rot);
        EXPECT_TRUE(r.f.aktiv[Menuepunkt::SaveGame]);
        EXPECT_EQ(test::PruefeInvarianten(r.d), "");
    }
}

// A turn in progress (a mill closed, the removal still to come) goes back to its start.
TEST(Ruecknahme, MittenImZugZumBeginnDesZuges) {
    VerlaufRunde r;
    r.Stelle("1.1 .1.2 ...... 1....2 ...... .2.. ..2", 1);
    const TStellung vorher = TStellung::Aus(r.d);
    r.Ziehe(5, 2);
    ASSERT_EQ(r.d.Phase, 4);
    EXPECT_TRUE(r.verlauf.LetzterZugFelder(r.d).empty());
    ASSERT_TRUE(r.s.KannZuruecknehmen());
    r.s.ZugZuruecknehmen();
    EXPECT_EQ(TStellung::Aus(r.d), vorher);
    EXPECT_EQ(r.d.Phase, 2);
}

// The move list: player 1's column on the left under its name, "..." where player 2
// began, and the removals of a double mill in the order they were taken.
TEST(Zugliste, SpaltenJeSpielerUndEntfernenInDerReihenfolge) {
    struct Fall {
        const char* name;
        const char* brett;
        int spieler, vorrat1, vorrat2;
        std::vector<int> klicks;  // player 1 clicks, player 2 presses Space (two people)
        std::vector<std::string> text;
    };
    const Fall faelle[] = {
        {"zwei muehlen, 7 zuerst",
         "1.1 .1.2 ...1.. .....2 ...... .2.. ..2",
         1,
         8,
         8,
         {2, 7, 19},
         {"     Anna           Bernd", "  1. 2 x7 x19"}},
        {"zwei muehlen, 19 zuerst",
         "1.1 .1.2 ...1.. .....2 ...... .2.. ..2",
         1,
         8,
         8,
         {2, 19, 7},
         {"     Anna           Bernd", "  1. 2 x19 x7"}},
        {"spieler 2 beginnt",
         "... .... ...... ...... ...... .... ...",
         2,
         12,
         12,
         {4, 1, 5},
         {"     Anna           Bernd", "  1. ...            4", "  2. 1              5"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        VerlaufRunde r;
        r.Stelle(fall.brett, fall.spieler, fall.vorrat1, fall.vorrat2);
        for (int p : fall.klicks) {
            if (r.d.Spieler == 1)
                r.Klick(p);
            else
                r.Leertaste(p);
        }
        std::string text;
        for (const std::string& zeile : fall.text) text += (text.empty() ? "" : "\n") + zeile;
        EXPECT_EQ(r.verlauf.Text(Deutsch()), text);
    }
}

// Take-back goes on turn by turn to the start of the game, and never after its end.
TEST(Ruecknahme, BisZumSpielbeginnUndNieNachDemEnde) {
    VerlaufRunde r;
    r.s.NeuesTurnier();
    const TStellung beginn = TStellung::Aus(r.d);
    r.Klick(1);
    r.Leertaste(4);
    r.Klick(2);
    r.Leertaste(5);
    r.Klick(3);
    ASSERT_EQ(r.d.Phase, 4);  // 1-2-3 closed
    r.Klick(4);
    EXPECT_EQ(r.verlauf.Zeilen(), (std::vector<std::string>{"  1. 1              4",
                                                            "  2. 2              5", "  3. 3 x4"}));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(r.s.KannZuruecknehmen()) << i;
        r.s.ZugZuruecknehmen();
    }
    EXPECT_EQ(TStellung::Aus(r.d), beginn);
    EXPECT_FALSE(r.s.KannZuruecknehmen());
    EXPECT_TRUE(r.verlauf.Zeilen().empty());

    // The game is decided: the winner dialog's "Nein" leaves the final position.
    VerlaufRunde ende;
    ende.Stelle("11. ...2 ...... .....2 ...... ...1 ..2", 1);
    ende.d.Steine[2] = 3;
    ende.Ziehe(29, 3);
    ende.Klick(7);
    ASSERT_EQ(ende.f.sieger.size(), 1u);
    EXPECT_TRUE(ende.verlauf.Beendet());
    EXPECT_FALSE(ende.s.KannZuruecknehmen());
}

// Against the computer only the person's turn can be taken back, with the computer's
// answer; never while the computer's action is shown.
TEST(Ruecknahme, GegenDenComputerNichtWaehrendSeinesZuges) {
    VerlaufRunde r(0);
    r.Stelle("... .... ...... ...... ...... .... ...", 1, 10, 10);
    r.Klick(4);
    ASSERT_EQ(r.d.Blinken, 1);
    EXPECT_FALSE(r.s.KannZuruecknehmen());
    r.s.ZugZuruecknehmen();
    EXPECT_EQ(r.d.Blinken, 1);
    r.BlinkenAus();
    EXPECT_TRUE(r.s.KannZuruecknehmen());

    // The computer began: its first turn alone cannot be taken back.
    VerlaufRunde c(0);
    c.Stelle("... .... ...... ...... ...... .... ...", 2, 12, 12);
    c.s.Computerzug();
    c.BlinkenAus();
    ASSERT_EQ(c.d.Spieler, 1);
    EXPECT_FALSE(c.s.KannZuruecknehmen());
}

// The time mode stays: per move the player to move has the full time again, per game
// the remaining times stay as they were.
TEST(Ruecknahme, Uhr) {
    for (std::uint8_t modus : {1, 2}) {
        SCOPED_TRACE(int(modus));
        VerlaufRunde r;
        r.d.ZeitModus = modus;
        r.d.Sekunden = 30;
        r.s.NeuesTurnier();
        r.Klick(1);
        r.Ticks(3);
        r.Leertaste(4);
        r.Ticks(5);
        r.s.ZugZuruecknehmen();  // back to player 2's turn
        EXPECT_EQ(r.d.Spieler, 2);
        EXPECT_EQ(r.d.Restzeit[2], modus == 1 ? 30 : 27);
        EXPECT_EQ(r.f.text[Beschriftung::sek2], modus == 1 ? "30 Sek." : "27 Sek.");
        EXPECT_TRUE(r.f.sichtbar[Beschriftung::sek2]);
        EXPECT_FALSE(r.f.sichtbar[Beschriftung::Sek1]);
        EXPECT_EQ(r.d.ZeitModus, modus);
        EXPECT_EQ(r.d.SpielNr, 1);
    }
}

// The marker shows the last turn until the next one begins; the computer's turn shows
// once its blink has ended.
TEST(Markierung, LetzterZugBisZumNaechsten) {
    VerlaufRunde r(0);
    r.Stelle("1.. ...2 .....2 ...... ...... .... ...", 1, 10, 10);
    r.computer.skript = {{0, 19}, {0, 1}};
    r.Klick(4);
    EXPECT_TRUE(r.verlauf.LetzterZugFelder(r.d).empty());  // the computer's stone blinks
    r.BlinkenAus();
    EXPECT_EQ(r.verlauf.LetzterZugFelder(r.d), (std::vector<std::uint8_t>{19, 1}));

    VerlaufRunde z;
    z.Stelle("1.2 ...2 .1.... 1....2 ...... .1.. ..2", 1);
    z.s.SpielfeldMouseDown(Maustaste::Links, test::MitteX(1), test::MitteY(1));
    EXPECT_TRUE(z.verlauf.LetzterZugFelder(z.d).empty());
    z.s.SpielfeldMouseUp(test::MitteX(2), test::MitteY(2));
    EXPECT_EQ(z.verlauf.LetzterZugFelder(z.d), (std::vector<std::uint8_t>{1, 2}));
}

// With the switch on, player 1 places a whole placing phase against the computer with
// the keys alone; without it the keys do nothing.
TEST(TastaturSpieler1, GanzeSetzphaseGegenDenComputer) {
    VerlaufRunde aus(0);
    aus.Stelle("... .... ...... ...... ...... .... ...", 1, 12, 12);
    aus.Leertaste(5);
    EXPECT_EQ(aus.d.Feld[5], 0);

    VerlaufRunde r(0);
    r.d.TastaturSpieler1 = 1;
    r.Stelle("... .... ...... ...... ...... .... ...", 1, 12, 12);
    test::InvariantenPruefer pruefer(r.d);
    for (int schritt = 0; schritt < 100 && r.d.Vorrat[1] > 0 && r.f.sieger.empty(); ++schritt) {
        ASSERT_EQ(r.d.Spieler, 1);
        int ziel = 0;
        for (int p = 1; p <= AnzahlFelder && ziel == 0; ++p) {
            const bool frei = r.d.Phase == 1 && r.d.Feld[p] == 0;
            const bool weg = r.d.Phase == 4 && r.d.Feld[p] == 2 && r.d.Entfernbar[p] > 0;
            if (frei || weg) ziel = p;
        }
        ASSERT_NE(ziel, 0);
        const bool entfernen = r.d.Phase == 4;
        r.Leertaste(ziel);
        EXPECT_EQ(r.d.Feld[ziel], entfernen ? 0 : 1);
        r.BlinkenAus();
        ASSERT_EQ(pruefer.Pruefe(r.d), "");
    }
    EXPECT_EQ(r.d.Vorrat[1], 0);
    EXPECT_GE(r.computer.aufrufe, 12);
    EXPECT_EQ(r.f.meldungen.size(), 0u);
}

}  // namespace
}  // namespace lindenhof
