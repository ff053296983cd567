// End of a game and the start of the next: who begins, what a new game resets and tells
// the window, how a win is counted and shown, and the texts of the score panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lage.h"

namespace lindenhof::test {
namespace {

using Zeilen = std::vector<std::string>;

TEST(Spielende, SpielNrEntscheidetWerBeginnt) {
    struct Fall {
        int spielNrVorher, beginner;
    };
    const Fall faelle[] = {{0, 1}, {1, 2}, {2, 1}, {254, 1}, {255, 2}};
    for (const Fall& fall : faelle) {
        Runde r;
        r.d.SpielNr = static_cast<std::uint8_t>(fall.spielNrVorher);
        r.s.NextGame();
        EXPECT_EQ(r.d.Spieler, fall.beginner) << "after game " << fall.spielNrVorher;
    }
}

TEST(Spielende, BeginnerWechseltAuchNachRemis) {
    Runde r(0);
    r.s.NextGame();
    EXPECT_EQ(r.d.Spieler, 1);
    EXPECT_EQ(r.computer.aufrufe, 0);
    // The computer's draw offer, accepted: game 2 is the computer's, without a point.
    r.Stelle("1.2 ...1 ...... 1....2 ...... 2... 1.2", 1);
    r.d.ZuegeOhneMuehle = 9;
    r.f.antworten = {true};
    r.Ziehe(1, 2);
    EXPECT_EQ(r.d.SpielNr, 2);
    EXPECT_EQ(r.d.Spieler, 2);
    EXPECT_EQ(r.computer.aufrufe, 1) << "the computer's first placement starts at once";
    EXPECT_EQ(r.d.Punkte[1] + r.d.Punkte[2], 0);
    // Game 2 won and another wanted: game 3 is player 1's again.
    r.Ticks(6);
    r.f.siegerAntworten = {true};
    r.s.SpielEnde(1);
    EXPECT_EQ(r.d.SpielNr, 3);
    EXPECT_EQ(r.d.Spieler, 1);
    EXPECT_EQ(r.d.Punkte[1], 1);
    EXPECT_FALSE(r.f.beendet);
}

TEST(Spielende, NextGameSetztSpielZurueckUndMeldetAnsFenster) {
    struct Fall {
        int gegner, zeitModus, sekunden, spielNr;
        Zeilen log;
    };
    const Fall faelle[] = {
        {1,
         1,
         30,
         0,
         {"farbe LSpieler1 rot", "farbe LSpieler2 schwarz", "uhr an", "text Sek1 30 Sek.",
          "sichtbar Sek1 1", "sichtbar sek2 0", "paint", "aktiv Aufgeben 1", "aktiv LoadGame 1",
          "aktiv SaveGame 1"}},
        {1,
         2,
         300,
         1,
         {"farbe LSpieler2 rot", "farbe LSpieler1 schwarz", "uhr an", "text sek2 300 Sek.",
          "sichtbar sek2 1", "sichtbar Sek1 0", "paint", "aktiv Aufgeben 1", "aktiv LoadGame 1",
          "aktiv SaveGame 1"}},
        // The computer begins: the menu items go off before its first action.
        {0,
         0,
         0,
         1,
         {"farbe LSpieler2 rot", "farbe LSpieler1 schwarz", "uhr aus", "sichtbar Sek1 0",
          "sichtbar sek2 0", "paint", "aktiv Aufgeben 0", "aktiv LoadGame 0", "aktiv SaveGame 0",
          "uhr an"}},
        {0,
         0,
         0,
         2,
         {"farbe LSpieler1 rot", "farbe LSpieler2 schwarz", "uhr aus", "sichtbar Sek1 0",
          "sichtbar sek2 0", "paint", "aktiv Aufgeben 1", "aktiv LoadGame 1", "aktiv SaveGame 1"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.gegner << fall.zeitModus << fall.spielNr);
        Runde r(fall.gegner);
        r.d.ZeitModus = static_cast<std::uint8_t>(fall.zeitModus);
        r.d.Sekunden = fall.sekunden;
        // The remains of a game in the middle of a removal, a drag and a blink.
        r.Stelle("111 2.22 1..... ...... ..2... 2... 1.1", 1);
        r.d.SpielNr = static_cast<std::uint8_t>(fall.spielNr);
        r.d.Phase = 4;
        r.d.AnzahlEntfernen = 2;
        r.d.CursorFeld = 17;
        r.d.VonFeld = r.d.ZielFeld = 9;
        r.d.MausZiehen = r.d.Blinken = 1;
        r.d.BlinkSchritt = 3;
        r.d.ZuegeOhneMuehle = 7;
        r.d.Restzeit[1] = r.d.Restzeit[2] = 4;
        r.s.NextGame();
        EXPECT_EQ(r.f.log, fall.log);
        const bool computerZieht = r.computer.aufrufe > 0;
        EXPECT_EQ(r.d.Vorrat[1], 12);
        EXPECT_EQ(r.d.Vorrat[2], computerZieht ? 11 : 12);
        EXPECT_EQ(r.d.Steine[1] + r.d.Steine[2], 24);
        EXPECT_EQ(r.d.Phase, 1);
        EXPECT_EQ(r.d.AnzahlEntfernen, 0);
        EXPECT_EQ(r.d.CursorFeld, 1);
        EXPECT_EQ(r.d.VonFeld, 0);
        EXPECT_TRUE(computerZieht || r.d.ZielFeld == 0);
        EXPECT_EQ(r.d.MausZiehen, 0);
        EXPECT_EQ(r.d.Blinken, computerZieht ? 1 : 0);
        EXPECT_EQ(r.d.BlinkSchritt, 0);
        EXPECT_EQ(r.d.ZuegeOhneMuehle, 0);
        EXPECT_EQ(r.d.Restzeit[1], fall.sekunden);
        EXPECT_EQ(r.d.Restzeit[2], fall.sekunden);
        int steine = 0;
        for (int p = 1; p <= AnzahlFelder; ++p) steine += r.d.Feld[p];
        EXPECT_EQ(steine, computerZieht ? 2 : 0);
        for (int m = 1; m <= AnzahlMuehlen; ++m) EXPECT_EQ(r.d.Muehle[m], 0);
        EXPECT_EQ(PruefeInvarianten(r.d), "");
    }
}

TEST(Spielende, SiegZaehltUndZeigtDenNamen) {
    struct Fall {
        int gegner, sieger;
        std::string name, spielstand;
    };
    const Fall faelle[] = {
        {1, 1, "Anna", "3 : 5"},
        {1, 2, "Bernd", "2 : 6"},
        {0, 1, "Anna", "3 : 5"},
        {0, 2, "der Computer", "2 : 6"},  // whatever Name2 holds
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Runde r(fall.gegner);
        r.d.Name2 = TName::AusUtf8("Zweiter");
        if (fall.gegner == 1) r.d.Name2 = TName::AusUtf8("Bernd");
        r.d.Punkte[1] = 2;
        r.d.Punkte[2] = 5;
        r.f.uhrAktiv = true;
        const std::uint32_t partie = r.d.Partie;
        r.s.SpielEnde(static_cast<std::uint8_t>(fall.sieger));
        EXPECT_EQ(r.f.log, (Zeilen{"uhr aus", "text PSpielstand " + fall.spielstand,
                                   "sieger " + fall.name, "beenden"}));
        EXPECT_EQ(r.d.Partie, partie + 1);
        EXPECT_EQ(r.d.SpielNr, 0) << "no next game after \"&Nein\"";
    }
}

// A removal that leaves the other side with four blocked stones ends the game; behind
// the winner dialog the board is drawn once more from the data, so the removed stone
// is gone and no removal marker stays. Player 2 (computer or person) holds 4, 5, 6, 12,
// 13, 24, 25 and closes 12-18-25 by 24 -> 18; player 1 holds 1, 2, 3, 7 and 20 or 26.
TEST(Spielende, NachDemLetztenEntfernenZeigtDasBrettDieEndstellung) {
    for (const bool computer : {true, false}) {
        SCOPED_TRACE(computer ? "the computer removes" : "a person removes");
        Runde r(computer ? 0 : 1);
        r.Stelle("111 2221 ....22 ...... ....22 1... ...", 1);
        r.computer.skript = {{24, 18}, {0, 20}};
        r.Ziehe(26, 20);
        if (computer) {
            r.Ticks(6);
            r.Ticks(6);
        } else {
            r.Leertaste(24);
            r.Leertaste(18);
            ASSERT_EQ(r.d.Phase, 4);
            r.Leertaste(20);
        }
        ASSERT_EQ(r.f.sieger, Zeilen{computer ? "der Computer" : "Bernd"});
        EXPECT_EQ(r.d.Feld[20], 0);
        EXPECT_EQ(r.d.AnzahlEntfernen, 0);
        // The last drawing before the winner dialog is a whole repaint after the removal.
        const int sieger = r.f.Finde("sieger");
        int letzte = -1;
        for (const char* zeichnung : {"paint", "loesche", "stein "})
            for (int i = r.f.Finde(zeichnung); i >= 0 && i < sieger;
                 i = r.f.Finde(zeichnung, i + 1))
                letzte = std::max(letzte, i);
        ASSERT_GE(letzte, 0);
        EXPECT_EQ(r.f.log[static_cast<std::size_t>(letzte)], "paint");
        EXPECT_GT(letzte, computer ? r.f.Finde("loesche 20") : r.f.Finde("ton ton2.wav"));
    }
}

// Player 1's last action leaves the computer with four stones that cannot move: the
// game is over and, with "&Nein" in the winner dialog, nobody is asked for a turn,
// whether the action was a click, a drag or player 1's keys.
TEST(Spielende, BlockierterComputerWirdNichtMehrGefragt) {
    // Player 2 holds 1, 2, 3 and 7, surrounded by player 1's 4, 5, 6, 12 and 13.
    constexpr const char* umzingelt = "222 1112 ....11 ...... 1..... .... ...";
    enum class Art { Klick, Ziehen, Taste };
    for (Art art : {Art::Klick, Art::Ziehen, Art::Taste}) {
        SCOPED_TRACE(static_cast<int>(art));
        Runde r(0);
        r.d.TastaturSpieler1 = art == Art::Taste ? 1 : 0;
        r.Stelle(umzingelt, 1, art == Art::Ziehen ? 0 : 1, 0);
        if (art == Art::Klick) r.Klick(30);
        if (art == Art::Ziehen) r.Ziehe(20, 14);
        if (art == Art::Taste) r.Leertaste(30);
        EXPECT_EQ(r.f.sieger, Zeilen{"Anna"});
        EXPECT_EQ(r.computer.aufrufe, 0);
    }
}

TEST(Spielende, TexteDerAnzeige) {
    Runde r(0);
    EXPECT_EQ(r.s.SpielstandText(), "0 : 0");
    r.d.Punkte[1] = 12;
    r.d.Punkte[2] = 65535;
    EXPECT_EQ(r.s.SpielstandText(), "12 : 65535");
    const char* namen[] = {
        "Computer Leicht",          "Computer Mittel",          "Computer Schwer",
        "Computer Meister",         "Computer Meister Stufe 1", "Computer Meister Stufe 2",
        "Computer Meister Stufe 3", "Computer Meister Stufe 4", "Computer Meister Stufe 5",
        "Computer Meister Stufe 6", "Computer Meister Stufe 7", "Computer Meister Stufe 8",
        "Computer Meister Stufe 9", "Computer Meister Stufe 10"};
    for (int staerke = 0; staerke <= 13; ++staerke) {
        r.d.Staerke = static_cast<std::uint8_t>(staerke);
        EXPECT_EQ(r.s.NameSpieler2Text(), namen[staerke]);
    }
    r.d.Gegner = 1;
    r.d.Name2 = TName::AusUtf8("Jürgen");
    EXPECT_EQ(r.s.NameSpieler2Text(), "Jürgen");
}

}  // namespace
}  // namespace lindenhof::test
