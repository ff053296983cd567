// The mill check and the change of turn, driven through the players' gestures: several
// mills at once, protected stones, mills opened and closed again, blocked and jumping
// players, and the computer's draw offer after ten moves without a mill.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "lage.h"

namespace lindenhof::test {
namespace {

// The same position with the colours of the stones swapped.
std::string Getauscht(std::string brett) {
    for (char& c : brett) c = c == '1' ? '2' : c == '2' ? '1' : c;
    return brett;
}

// Player 1 places on 4, which closes the mills 4-5-6, 1-4-10 and 4-8-14 at once; what
// may be removed depends on player 2's stones in rows 6 and 7.
struct DreiMuehlenFall {
    const char* reihen67;
    int anzahlEntfernen;
};

TEST(Muehle, EinSteinSchliesstDreiMuehlenBisZurZahlDerEntfernbaren) {
    const DreiMuehlenFall faelle[] = {
        {"222. 2.2", 3},  // five free stones: three removals
        {"22.. 222", 2},  // 30-31-32 is a closed mill: only 26 and 27 may go
        {".... 222", 0},  // every stone protected: the mill closes without a removal
    };
    for (const DreiMuehlenFall& fall : faelle) {
        SCOPED_TRACE(fall.reihen67);
        Runde r;
        r.Stelle(std::string("1.. .11. 1.1... 1..... ...... ") + fall.reihen67, 1, 5, 5);
        r.d.ZuegeOhneMuehle = 5;
        r.Klick(4);
        EXPECT_EQ(r.d.Muehle[2] + r.d.Muehle[13] + r.d.Muehle[18], 3);
        EXPECT_EQ(r.d.AnzahlEntfernen, fall.anzahlEntfernen);
        EXPECT_EQ(r.d.ZuegeOhneMuehle, 0);
        EXPECT_EQ(r.d.Vorrat[1], 4);
        if (fall.anzahlEntfernen == 0) {
            EXPECT_EQ(r.d.Spieler, 2);
            EXPECT_EQ(r.d.Phase, 1);
            continue;
        }
        EXPECT_EQ(r.d.Spieler, 1);
        EXPECT_EQ(r.d.Phase, 4);
        EXPECT_EQ(r.d.Entfernbar[30] > 0, fall.anzahlEntfernen == 3);
        // The removals one by one: the phase stays 4 until the last one.
        const int ziele[] = {26, 27, 30};
        for (int i = 0; i < fall.anzahlEntfernen; ++i) {
            EXPECT_EQ(r.d.Phase, 4);
            r.Klick(ziele[i]);
            EXPECT_EQ(r.d.Feld[ziele[i]], 0);
        }
        EXPECT_EQ(r.d.Spieler, 2);
        EXPECT_EQ(r.d.Steine[2], 10 - fall.anzahlEntfernen);
        EXPECT_EQ(PruefeInvarianten(r.d), "");
    }
}

TEST(Muehle, AlleGegnersteineInMuehlenKeinEntfernenUndZaehlerNull) {
    Runde r(0);
    r.Stelle("11. ..1. .1.... ...... ...... .222 222", 1);
    r.d.ZuegeOhneMuehle = 7;
    r.Ziehe(6, 3);  // closes 1-2-3; player 2 stands in 27-28-29 and 30-31-32
    EXPECT_EQ(r.d.Muehle[1], 1);
    EXPECT_EQ(r.d.AnzahlEntfernen, 0);
    EXPECT_EQ(r.d.ZuegeOhneMuehle, 0);
    EXPECT_EQ(r.d.Spieler, 2);
    EXPECT_EQ(r.f.Zaehle("frage"), 0);
    EXPECT_EQ(r.computer.aufrufe, 1);  // the turn went to the computer
    EXPECT_EQ(r.d.Steine[2], 6);
}

TEST(Muehle, GeoeffneteMuehleZaehltBeimSchliessenNeu) {
    Runde r;
    r.Stelle("111 .... .1.... ...... ..2... .2.. 22.", 1);
    r.Ziehe(9, 10);  // the closed mill 1-2-3 stays closed: no second removal
    EXPECT_EQ(r.d.Spieler, 2);
    EXPECT_EQ(r.d.Muehle[1], 1);
    r.Leertaste(27);
    r.Leertaste(21);
    EXPECT_EQ(r.d.Spieler, 1);
    r.Ziehe(3, 6);  // opens the mill
    EXPECT_EQ(r.d.Muehle[1], 0);
    EXPECT_EQ(r.d.Spieler, 2);
    r.Leertaste(21);
    r.Leertaste(27);
    r.Ziehe(6, 3);  // closes it again: it counts anew
    EXPECT_EQ(r.d.Muehle[1], 1);
    EXPECT_EQ(r.d.Phase, 4);
    EXPECT_EQ(r.d.AnzahlEntfernen, 1);
    EXPECT_EQ(PruefeInvarianten(r.d), "");
}

// Player 1 moves 20 -> 14; player 2 then holds 1, 2, 3 and 7, surrounded by 4, 5, 6, 12
// and 13. With four stones it has to move and cannot; with three it jumps.
constexpr const char* Umzingelt = "222 1112 ....11 ...... 1..... .... ...";

TEST(Muehle, BlockierterSpielerVerliertVorJederUhranzeige) {
    for (int zeitModus : {1, 2}) {
        SCOPED_TRACE(zeitModus);
        Runde r;
        r.d.ZeitModus = static_cast<std::uint8_t>(zeitModus);
        r.d.Sekunden = 20;
        r.Stelle(Umzingelt, 1);
        r.Ziehe(20, 14);
        ASSERT_EQ(r.f.sieger, std::vector<std::string>{"Anna"});
        EXPECT_EQ(r.d.Punkte[1], 1);
        EXPECT_EQ(r.f.text[Beschriftung::PSpielstand], "1 : 0");
        const int sieger = r.f.Finde("sieger");
        for (const char* spur : {"text sek2", "sichtbar", "rahmen"})
            EXPECT_EQ(r.f.Finde(spur), -1) << spur << " before the winner at " << sieger;
        EXPECT_LT(r.f.Finde("uhr aus"), sieger);
        EXPECT_TRUE(r.f.beendet);
    }
}

TEST(Muehle, BlockierterSpieler1VerliertNachZugDerTastatur) {
    Runde r;
    r.Stelle(Getauscht(Umzingelt), 2);
    r.Leertaste(20);
    r.Leertaste(14);
    EXPECT_EQ(r.f.sieger, std::vector<std::string>{"Bernd"});
    EXPECT_EQ(r.d.Punkte[2], 1);
}

TEST(Muehle, DreiSteineSpringenAuchWennUmzingelt) {
    for (int mover : {1, 2}) {
        SCOPED_TRACE(mover);
        Runde r;
        std::string brett = Umzingelt;
        brett[7] = '.';  // without point 7: three stones left
        r.Stelle(mover == 1 ? brett : Getauscht(brett), mover);
        if (mover == 1) {
            r.Ziehe(20, 14);
        } else {
            r.Leertaste(20);
            r.Leertaste(14);
        }
        EXPECT_TRUE(r.f.sieger.empty());
        EXPECT_EQ(r.d.Spieler, 3 - mover);
        EXPECT_EQ(r.d.Phase, 3);
    }
}

// Exact calls of a change of turn: colours first, then the cursor or the menu items,
// then the clock labels; per game the label's text is left to the next tick.
TEST(Muehle, WechselSpielerMeldetAnsFenster) {
    struct Fall {
        int gegner, zeitModus, von;
        std::vector<std::string> log;
    };
    const Fall faelle[] = {
        {0,
         0,
         1,
         {"farbe LSpieler2 rot", "farbe LSpieler1 schwarz", "aktiv Aufgeben 0", "aktiv LoadGame 0",
          "aktiv SaveGame 0"}},
        {0,
         0,
         2,
         {"aktiv Aufgeben 1", "aktiv LoadGame 1", "aktiv SaveGame 1", "farbe LSpieler1 rot",
          "farbe LSpieler2 schwarz"}},
        {1,
         1,
         1,
         {"farbe LSpieler2 rot", "farbe LSpieler1 schwarz", "rahmen 7 weiss", "text sek2 15 Sek.",
          "sichtbar sek2 1", "sichtbar Sek1 0"}},
        {1,
         1,
         2,
         {"aktiv Aufgeben 1", "aktiv LoadGame 1", "aktiv SaveGame 1", "farbe LSpieler1 rot",
          "farbe LSpieler2 schwarz", "text Sek1 15 Sek.", "sichtbar Sek1 1", "sichtbar sek2 0"}},
        {1,
         2,
         1,
         {"farbe LSpieler2 rot", "farbe LSpieler1 schwarz", "rahmen 7 weiss", "sichtbar sek2 1",
          "sichtbar Sek1 0"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.gegner << fall.zeitModus << fall.von);
        Runde r(fall.gegner);
        r.d.ZeitModus = static_cast<std::uint8_t>(fall.zeitModus);
        r.d.Sekunden = 15;
        r.d.Restzeit[1] = r.d.Restzeit[2] = 3;
        r.Stelle("1.. .... ...... ...... ...... .... ..2", fall.von, 5, 5);
        r.d.CursorFeld = 7;
        r.d.VonFeld = 9;
        r.s.WechselSpieler();
        EXPECT_EQ(r.f.log, fall.log);
        EXPECT_EQ(r.d.Spieler, 3 - fall.von);
        EXPECT_EQ(r.d.VonFeld, 0);
        EXPECT_EQ(r.d.Restzeit[3 - fall.von], fall.zeitModus == 1 ? 15 : 3);
    }
}

// Against the computer in the moving phase: player 1 on 1, 7, 14, 30, the computer on
// 3, 19, 26, 32; no move of this test closes a mill.
constexpr const char* Remislage = "1.2 ...1 ...... 1....2 ...... 2... 1.2";
const std::string RemisText =
    "frage 90,220 Der Computer bietet Dir ein Unendschieden an.\r\rAnna willst Du es annehmen ?";

TEST(Muehle, RemisangebotNachZehnZuegenOhneMuehle) {
    struct Fall {
        int gegner, vorrat, zaehler;
        bool frage;
        int zaehlerDanach;
    };
    const Fall faelle[] = {
        {0, 0, 8, false, 9},  // nine: not yet
        {0, 0, 9, true, 0},   // ten after the person's move: offer, refused
        {0, 0, 15, true, 0},  // far beyond ten
        {1, 0, 9, false, 9},  // two people: the counter never moves
        {0, 3, 9, false, 9},  // placing phase: moves do not count
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.gegner << fall.vorrat << fall.zaehler);
        Runde r(fall.gegner);
        r.Stelle(Remislage, 1, fall.vorrat, fall.vorrat);
        r.d.ZuegeOhneMuehle = static_cast<std::uint8_t>(fall.zaehler);
        if (fall.vorrat > 0)
            r.Klick(2);
        else
            r.Ziehe(1, 2);
        EXPECT_EQ(r.f.Zaehle("frage"), fall.frage ? 1 : 0);
        EXPECT_EQ(r.d.ZuegeOhneMuehle, fall.zaehlerDanach);
        EXPECT_EQ(r.d.Spieler, 2);
        const int frage = r.f.Finde("frage");
        if (!fall.frage || frage < 1) continue;
        // The person's move is on the board before the question.
        EXPECT_EQ(r.f.log[static_cast<std::size_t>(frage - 1)], "paint");
        EXPECT_EQ(r.f.log[static_cast<std::size_t>(frage)], RemisText);
        EXPECT_EQ(r.computer.aufrufe, 1);
    }
}

// In another language the person's name stands where the translation puts it.
TEST(Muehle, RemisangebotInDerSpracheDesFensters) {
    Runde r(0);
    r.f.uebersetze = [](const char*, const char* quelle) {
        return std::string(quelle).starts_with("Der Computer bietet")
                   ? std::string("%1, the computer offers you a draw.")
                   : std::string(quelle);
    };
    r.Stelle(Remislage, 1);
    r.d.ZuegeOhneMuehle = 9;
    r.Ziehe(1, 2);
    EXPECT_EQ(r.f.fragen, std::vector<std::string>{"Anna, the computer offers you a draw."});
}

TEST(Muehle, AngenommenesRemisStartetNaechstesSpielOhnePunkt) {
    Runde r(0);
    r.Stelle(Remislage, 1);
    r.d.SpielNr = 3;
    r.d.Punkte[1] = 2;
    r.d.ZuegeOhneMuehle = 9;
    r.f.antworten = {true};
    r.Ziehe(1, 2);
    EXPECT_EQ(r.d.SpielNr, 4);
    EXPECT_EQ(r.d.Punkte[1], 2);
    EXPECT_EQ(r.d.Punkte[2], 0);
    EXPECT_TRUE(r.f.sieger.empty());
    // Game 4 is the computer's: it starts once, not again from the mouse handler.
    EXPECT_EQ(r.d.Spieler, 2);
    EXPECT_EQ(r.computer.aufrufe, 1);
    EXPECT_EQ(r.d.Vorrat[2], 11);
    // Only the new game repaints after the answer.
    EXPECT_EQ(r.f.Zaehle("paint", r.f.Finde("frage")), 1);
    EXPECT_EQ(PruefeInvarianten(r.d), "");
}

TEST(Muehle, RemisangebotNachComputerzugKommtBeiElf) {
    for (bool angenommen : {false, true}) {
        SCOPED_TRACE(angenommen);
        Runde r(0);
        r.Stelle(Remislage, 1);
        r.d.ZuegeOhneMuehle = 8;
        r.computer.skript = {{3, 6}};
        r.Ziehe(1, 2);  // 9
        r.Ticks(6);     // the computer's move makes 10: it does not offer itself a draw
        EXPECT_EQ(r.d.ZuegeOhneMuehle, 10);
        EXPECT_EQ(r.d.Spieler, 1);
        EXPECT_EQ(r.f.Zaehle("frage"), 0);
        r.f.antworten = {angenommen};
        r.Ziehe(2, 1);  // 11 after the person's move
        EXPECT_EQ(r.f.Zaehle("frage"), 1);
        EXPECT_EQ(r.d.ZuegeOhneMuehle, 0);
        EXPECT_EQ(r.d.SpielNr, angenommen ? 1 : 0);
        EXPECT_EQ(r.d.Feld[1], angenommen ? 0 : 1);
    }
}

// A computer that offers the draw only when its answers say so, as the Meister does
// where it stands to win.
struct WaehlerischerComputer : SkriptComputer {
    std::deque<bool> bietet;
    std::vector<int> gefragtBei;  // the run of turns without a mill at each question
    bool BietetRemis(const TDaten& d) override {
        gefragtBei.push_back(d.ZuegeOhneMuehle);
        const bool b = bietet.front();
        bietet.pop_front();
        return b;
    }
};

// Declined, no question is asked and the game goes on; the computer is asked again
// after the person's next turn, at ten as the first time, and then offers. The run
// stays within what a course file keeps.
TEST(Muehle, ComputerDerNichtBietetWirdNachDemNaechstenZugWiederGefragt) {
    Runde r(0);
    WaehlerischerComputer computer;
    computer.bietet = {false, true};
    computer.skript = {{3, 6}};
    r.s.SetzeComputer(&computer);
    r.Stelle(Remislage, 1);
    r.d.ZuegeOhneMuehle = 9;
    r.Ziehe(1, 2);
    EXPECT_EQ(r.f.Zaehle("frage"), 0);
    EXPECT_EQ(r.d.Spieler, 2);
    EXPECT_LE(r.d.ZuegeOhneMuehle, 10);
    r.Ticks(6);  // the computer's move
    EXPECT_EQ(r.d.Spieler, 1);
    EXPECT_LE(r.d.ZuegeOhneMuehle, 10);
    r.Ziehe(2, 1);
    EXPECT_EQ(computer.gefragtBei, (std::vector<int>{10, 10}));
    ASSERT_EQ(r.f.Zaehle("frage"), 1);
    EXPECT_EQ(r.f.log[static_cast<std::size_t>(r.f.Finde("frage"))], RemisText);
    EXPECT_EQ(r.d.ZuegeOhneMuehle, 0);
    EXPECT_EQ(PruefeInvarianten(r.d), "");
}

TEST(Muehle, AntwortNachSpielendeBewirktNichts) {
    Runde r(0);
    r.Stelle(Remislage, 1);
    r.d.ZuegeOhneMuehle = 9;
    r.f.antworten = {true};
    r.f.beiFrage = [&r] { r.s.NextGame(); };  // something else started a new game meanwhile
    r.Ziehe(1, 2);
    EXPECT_EQ(r.d.SpielNr, 1);  // one new game, not two
    EXPECT_EQ(r.d.Spieler, 1);
    EXPECT_EQ(r.d.Phase, 1);
}

}  // namespace
}  // namespace lindenhof::test
