// The thinking-time clock of a game of two people: counting down per move and per game,
// the loss at the tick after 0, fresh time for a removal, and ticks under a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lage.h"

namespace lindenhof::test {
namespace {

Beschriftung Label(int spieler) {
    return spieler == 1 ? Beschriftung::Sek1 : Beschriftung::sek2;
}

TEST(Uhr, ZaehltBisNullUndDerNaechsteTickBeendetDasSpiel) {
    for (int zeitModus : {1, 2}) {
        for (int beginner : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << zeitModus << ", player " << beginner);
            Runde r;
            r.d.ZeitModus = static_cast<std::uint8_t>(zeitModus);
            r.d.Sekunden = 5;
            r.d.SpielNr = static_cast<std::uint8_t>(beginner - 1);
            r.s.NextGame();
            EXPECT_EQ(r.f.text[Label(beginner)], "5 Sek.");
            for (int rest = 4; rest >= 0; --rest) {
                r.s.UhrTimer();
                EXPECT_EQ(r.f.text[Label(beginner)], std::to_string(rest) + " Sek.");
                EXPECT_TRUE(r.f.sieger.empty());
            }
            EXPECT_EQ(r.d.Restzeit[3 - beginner], 5) << "the other clock stands still";
            r.s.UhrTimer();
            EXPECT_EQ(r.f.sieger, std::vector<std::string>{beginner == 1 ? "Bernd" : "Anna"});
            EXPECT_EQ(r.d.Punkte[3 - beginner], 1);
            EXPECT_EQ(r.d.Punkte[beginner], 0);
            EXPECT_FALSE(r.f.uhrAktiv);
        }
    }
}

// Player 1 uses three seconds and places; player 2 uses one and places; player 1's
// clock then goes on from where it stopped per game, or from the full time per move.
TEST(Uhr, ProSpielBleibtDieRestzeitProZugBeginntSieNeu) {
    struct Fall {
        int zeitModus;
        int restNachWechsel, restZurueck;
        bool textBeimWechsel;
    };
    const Fall faelle[] = {{1, 30, 29, true}, {2, 27, 26, false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeitModus);
        Runde r;
        r.d.ZeitModus = static_cast<std::uint8_t>(fall.zeitModus);
        r.d.Sekunden = 30;
        r.s.NextGame();
        r.Ticks(3);
        r.f.Leeren();
        r.Klick(14);
        EXPECT_EQ(r.d.Spieler, 2);
        EXPECT_EQ(r.f.Finde("text sek2") >= 0, fall.textBeimWechsel);
        EXPECT_TRUE(r.f.sichtbar[Beschriftung::sek2]);
        EXPECT_FALSE(r.f.sichtbar[Beschriftung::Sek1]);
        r.Ticks(1);
        EXPECT_EQ(r.d.Restzeit[2], 29);
        EXPECT_EQ(r.f.text[Beschriftung::sek2], "29 Sek.");
        r.Leertaste(2);
        EXPECT_EQ(r.d.Spieler, 1);
        EXPECT_EQ(r.d.Restzeit[1], fall.restNachWechsel);
        r.Ticks(1);
        EXPECT_EQ(r.f.text[Beschriftung::Sek1], std::to_string(fall.restZurueck) + " Sek.");
    }
}

TEST(Uhr, MuehleGibtProZugDieVolleZeitZumEntfernen) {
    for (int zeitModus : {1, 2}) {
        SCOPED_TRACE(zeitModus);
        Runde r;
        r.d.ZeitModus = static_cast<std::uint8_t>(zeitModus);
        r.d.Sekunden = 20;
        r.Stelle("11. .... ...... ...... ...... 22.. ...", 1, 4, 4);
        r.d.Restzeit[1] = 3;
        r.Klick(3);
        ASSERT_EQ(r.d.Phase, 4);
        EXPECT_EQ(r.d.Restzeit[1], zeitModus == 1 ? 20 : 3);
        EXPECT_EQ(r.f.Finde("text Sek1 20 Sek.") >= 0, zeitModus == 1);
    }
}

TEST(Uhr, ZweiteEntfernungBekommtProZugWiederDieVolleZeit) {
    Runde r;
    r.d.ZeitModus = 1;
    r.d.Sekunden = 20;
    r.Stelle("1.. .11. ..1... ...... ...... 22.2 2..", 1, 3, 3);
    r.Klick(4);  // closes 4-5-6 and 1-4-10
    ASSERT_EQ(r.d.AnzahlEntfernen, 2);
    r.Ticks(7);
    r.f.Leeren();
    r.Klick(26);
    EXPECT_EQ(r.d.Phase, 4);
    EXPECT_EQ(r.d.Restzeit[1], 20);
    EXPECT_EQ(r.f.log, (std::vector<std::string>{"ton ton2.wav", "text Sek1 20 Sek.", "paint"}));
}

TEST(Uhr, OhneZeitlimitZaehltKeinTick) {
    Runde r;
    r.s.NextGame();
    r.f.Leeren();
    r.Ticks(3);
    EXPECT_TRUE(r.f.log.empty());
    EXPECT_TRUE(r.f.sieger.empty());
}

// The clock runs on under a rule message; the game it ends takes the new game's cursor
// with it, so no frame of the old game is drawn afterwards.
TEST(Uhr, ZeitUeberUnterEinerMeldung) {
    Runde r;
    r.d.ZeitModus = 1;
    r.d.Sekunden = 5;
    r.Stelle("..1 .... ...... ...... ...... .... ...", 2, 5, 5);
    r.d.Restzeit[2] = 0;
    r.GeheZu(3);
    r.f.siegerAntworten = {true};
    r.f.beiMeldung = [&r] { r.s.UhrTimer(); };
    r.s.FormKeyDown(Taste::Leer);
    EXPECT_EQ(r.f.sieger, std::vector<std::string>{"Anna"});
    EXPECT_EQ(r.d.SpielNr, 1);
    EXPECT_EQ(r.d.CursorFeld, 1);
    EXPECT_EQ(r.f.Finde("rahmen", r.f.Finde("sieger")), -1);
}

}  // namespace
}  // namespace lindenhof::test
