// Placing, moving and removing: the six blink steps that show the computer's action,
// a computer mill leading to a second blink, removals ending the game, and sounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lage.h"

namespace lindenhof::test {
namespace {

using Zeilen = std::vector<std::string>;

// The log lines from index ab on.
Zeilen Ab(const FakeFenster& f, std::size_t ab) {
    return Zeilen(f.log.begin() + static_cast<std::ptrdiff_t>(ab), f.log.end());
}

// Player 1 at 1 and 10, the computer at 5 and 6 (the other stones far away): the
// computer's placement on 4 closes 4-5-6.
constexpr const char* VorComputermuehle = "1.. .22. ..1... ...... ...... .... ...";

struct BlinkFall {
    const char* name;
    std::function<void(Runde&)> vorbereiten;  // leaves the computer's action ready to show
    Zeilen vorher, nachher, ton;              // odd steps, even steps, the second step's sound
};

// The board is copied once the action is ready to show and must stay equal through all six ticks,
// so the action has to be on the board before its blink starts. Script entries read as {from, to},
// with from 0 for a placement or a removal.
TEST(Steine, SechsBlinkschritteZeigenDieAktionDesComputers) {
    const BlinkFall faelle[] = {
        {"placement",
         [](Runde& r) {
             r.Stelle("... .... ...... ...... ...... .... ...", 1, 5, 5);
             r.computer.skript = {{0, 5}};
             r.Klick(1);
         },
         {"loesche 5"},
         {"stein 5 2"},
         {"ton ton1.wav"}},
        {"move",
         [](Runde& r) {
             r.Stelle("1.2 ...1 ...... 1....2 ...... 2... 1.2", 1);
             r.computer.skript = {{3, 6}};
             r.Ziehe(1, 2);
         },
         {"loesche 6", "stein 3 2"},
         {"loesche 3", "stein 6 2"},
         {"ton ton1.wav"}},
        {"removal",
         [](Runde& r) {
             r.Stelle(VorComputermuehle, 1, 5, 5);
             r.computer.skript = {{0, 4}, {0, 1}};
             r.Klick(30);
             r.Ticks(6);  // the placement; its mill starts the removal's blink
         },
         {"stein 1 1"},
         {"loesche 1"},
         {"ton ton2.wav"}},
    };
    for (const BlinkFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Runde r(0);
        fall.vorbereiten(r);
        ASSERT_EQ(r.d.Blinken, 1);
        ASSERT_TRUE(r.f.uhrAktiv);
        const TBrett brett = r.d.Feld;
        for (int schritt = 1; schritt <= 6; ++schritt) {
            const std::size_t ab = r.f.log.size();
            r.s.UhrTimer();
            // The sound belongs to step 2, the first picture of the finished action, and comes
            // before it: for the placement "ton ton1.wav", then "stein 5 2". Steps 4 and 6 draw
            // the same picture silently.
            Zeilen erwartet = schritt == 2 ? fall.ton : Zeilen{};
            const Zeilen& bild = schritt % 2 == 1 ? fall.vorher : fall.nachher;
            erwartet.insert(erwartet.end(), bild.begin(), bild.end());
            Zeilen gesehen = Ab(r.f, ab);
            if (schritt == 6) {
                erwartet.push_back("uhr aus");
                // The sixth tick logs more after "uhr aus", up to a final "paint", so that tail is
                // cut off. Without the min, resize would fill a log that is too short with empty
                // strings.
                gesehen.resize(std::min(gesehen.size(), erwartet.size()));
            }
            EXPECT_EQ(gesehen, erwartet) << "step " << schritt;
            EXPECT_EQ(r.d.BlinkSchritt, schritt % 6);
            EXPECT_EQ(r.d.Feld, brett) << "blinking draws, it does not change the board";
        }
        EXPECT_EQ(r.d.Blinken, 0);
        EXPECT_EQ(r.d.BlinkSchritt, 0);
        EXPECT_FALSE(r.f.uhrAktiv);
        EXPECT_EQ(r.d.Spieler, 1);
        EXPECT_EQ(r.f.log.back(), "paint");
        EXPECT_EQ(PruefeInvarianten(r.d), "");
    }
}

// Each action takes six ticks. The sixth tick of the placement does two things in one call: it
// ends that blink, and it asks the computer for the removal and starts the next blink.
TEST(Steine, ComputermuehleFuehrtZuZweitemBlinken) {
    Runde r(0);
    r.Stelle(VorComputermuehle, 1, 5, 5);
    r.computer.skript = {{0, 4}, {0, 10}};
    r.Klick(30);
    EXPECT_EQ(r.computer.aufrufe, 1);
    r.Ticks(5);
    EXPECT_EQ(r.d.Feld[10], 1) << "the removal is chosen only after the placement has shown";
    r.Ticks(1);
    EXPECT_EQ(r.computer.aufrufe, 2);
    EXPECT_EQ(r.d.Phase, 4);
    EXPECT_EQ(r.d.Spieler, 2);
    EXPECT_EQ(r.d.Blinken, 1);
    EXPECT_TRUE(r.f.uhrAktiv);
    // The first blink logged an "uhr an" as well, so the inner search supplies the starting point:
    // the clock must start again after it was stopped.
    EXPECT_LT(r.f.Finde("uhr aus"), r.f.Finde("uhr an", r.f.Finde("uhr aus")));
    EXPECT_EQ(PruefeInvarianten(r.d), "");
    r.Ticks(6);
    EXPECT_EQ(r.d.Feld[10], 0);
    // Steine counts the reserve too: 2 on the board and 5 in hand make 7, placing on 30 leaves
    // that at 7, and losing the stone on 10 makes 6.
    EXPECT_EQ(r.d.Steine[1], 6);
    EXPECT_EQ(r.d.Spieler, 1);
    EXPECT_EQ(r.d.Phase, 1);
    EXPECT_EQ(r.d.ZielFeld, 0);
    EXPECT_EQ(r.computer.aufrufe, 2);
    EXPECT_EQ(PruefeInvarianten(r.d), "");
}

// Placing on 4 closes 4-5-6 and 1-4-10: two removals are due, but the opponent's
// third stone already ends the game at the first.
constexpr const char* ZweiMuehlen = "1.. .11. ..1... ...... ...... 2... 22.";

// Player 2 has just 26, 30 and 31 and no reserve. Losing 30 leaves two stones, so the count of due
// removals stops at 1 instead of holding the game open.
TEST(Steine, EntfernenAufZweiSteineEndetSpielTrotzOffenerEntfernung) {
    Runde r;
    r.Stelle(ZweiMuehlen, 1, 3, 0);
    r.Klick(4);
    ASSERT_EQ(r.d.AnzahlEntfernen, 2);
    r.Klick(30);
    EXPECT_EQ(r.f.sieger, std::vector<std::string>{"Anna"});
    EXPECT_EQ(r.d.AnzahlEntfernen, 1);
    EXPECT_EQ(r.d.Steine[2], 2);
    EXPECT_EQ(r.d.Punkte[1], 1);
    // The board must be painted without the removed stone before the winner is announced.
    EXPECT_LT(r.f.Finde("paint", r.f.Finde("ton ton2.wav")), r.f.Finde("sieger"));
}

TEST(Steine, ComputerEntferntAufZweiSteineUndGewinnt) {
    Runde r(0);
    r.Stelle("2.. .22. ..2... ...... ...... 1... 11.", 1, 0, 3);  // the person jumps
    r.computer.skript = {{0, 4}, {0, 30}};
    r.Ziehe(26, 20);
    r.Ticks(6);
    ASSERT_EQ(r.d.AnzahlEntfernen, 1) << "two mills, one removal already chosen";
    // Five of the removal's six ticks: taking 30 leaves the person with 20 and 31, but the win
    // must not be announced until the blink is through.
    r.Ticks(5);
    EXPECT_TRUE(r.f.sieger.empty());
    r.Ticks(1);
    EXPECT_EQ(r.f.sieger, std::vector<std::string>{"der Computer"});
    EXPECT_EQ(r.d.Punkte[2], 1);
    EXPECT_EQ(r.computer.aufrufe, 2);
    EXPECT_LT(r.f.Finde("paint", r.f.Finde("uhr aus", r.f.Finde("loesche 30"))),
              r.f.Finde("sieger"));
}

TEST(Steine, ToeneNurMitSoundkarteUndHaken) {
    struct Fall {
        int soundKarte;
        bool haken;
        Zeilen toene;
    };
    const Fall faelle[] = {
        {1, true, {"ton1.wav", "ton2.wav", "ton2.wav", "ton1.wav"}},
        {0, true, {}},
        {1, false, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.soundKarte << fall.haken);
        Runde r(0);
        r.d.SoundKarte = static_cast<std::uint8_t>(fall.soundKarte);
        r.f.haken[Menuepunkt::TonAn] = fall.haken;
        // A reserve of 3 keeps the game alive: player 2 has 3 stones on the board and 3 in hand,
        // so two removals leave 4 and the computer still places on 7. That gives ton1 for 4, ton2
        // for 26 and 30, and ton1 for 7 during the ticks.
        r.Stelle(ZweiMuehlen, 1, 3, 3);
        r.computer.skript = {{0, 7}};
        r.Klick(4);
        r.Klick(26);
        r.Klick(30);
        r.Ticks(6);
        EXPECT_EQ(r.f.toene, fall.toene);
        EXPECT_EQ(r.d.Spieler, 1) << "the game runs the same without sound";
    }
}

// A loaded record may hold counters that do not fit the board; they never wrap round.
TEST(Steine, ZaehlerLaufenNichtUnterNull) {
    Runde r;
    r.Stelle("1.1 .1.1 ...... ...... ...... 2222 ...", 1);
    r.d.Phase = 4;
    r.d.AnzahlEntfernen = 0;
    for (int p = 26; p <= 29; ++p) r.d.Entfernbar[static_cast<std::size_t>(p)] = 2;
    r.d.Steine[2] = 0;
    r.Klick(26);
    // The removal finds the count already at 0 and must leave it there; being under three, it
    // still gives player 1 the win.
    EXPECT_EQ(r.d.Steine[2], 0);
    EXPECT_EQ(r.f.sieger, std::vector<std::string>{"Anna"});

    // Steine[2] is left as Stelle set it, so taking one of four stones does not end the game. With
    // no removal due, the counter must stay 0 and the turn must pass.
    Runde s;
    s.Stelle("1.1 .1.1 ...... ...... ...... 2222 ...", 1);
    s.d.Phase = 4;
    s.d.AnzahlEntfernen = 0;
    for (int p = 26; p <= 29; ++p) s.d.Entfernbar[static_cast<std::size_t>(p)] = 2;
    s.Klick(26);
    EXPECT_EQ(s.d.AnzahlEntfernen, 0);
    EXPECT_EQ(s.d.Spieler, 2) << "no endless removals";
}

}  // namespace
}  // namespace lindenhof::test
