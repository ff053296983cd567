// The Meister inside the game: each part of a turn written into the game data as the
// computer's routines write their action, for either player; whole games through the
// rules with the blinking run tick by tick and the invariants checked after each step.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "meister/aktion.h"
#include "meister/meister.h"
#include "rules/spiel.h"
#include "support/fake_fenster.h"
#include "support/invarianten.h"

namespace lindenhof::meister {
namespace {

// Checks SchreibeTeil on hand-built positions first, then lets a MeisterGegner play as player 2
// through the rules in Spiel. Lage builds a position from two lists of points and derives the mill
// flags from the board, so the stones are set first; it leaves both stocks empty and counts just
// the stones on the board. Partie ties game data, fake window, Meister and rules together, and the
// tests change its d in place. Blinken paces a game: while it is set the timer ticks, otherwise
// player 1 clicks.
TDaten Lage(std::vector<int> eins, std::vector<int> zwei, int spieler, int phase) {
    TDaten d;
    d.Feld.fill(0);
    d.Feld[0] = -1;
    for (int p : eins) d.Feld[p] = 1;
    for (int p : zwei) d.Feld[p] = 2;
    for (int m = 1; m <= AnzahlMuehlen; ++m) d.Muehle[m] = test::detail::MuehleZu(d, m) ? 1 : 0;
    d.Vorrat[1] = d.Vorrat[2] = 0;
    d.Steine[1] = static_cast<std::uint8_t>(eins.size());
    d.Steine[2] = static_cast<std::uint8_t>(zwei.size());
    d.Spieler = static_cast<std::int8_t>(spieler);
    d.Phase = static_cast<std::uint8_t>(phase);
    return d;
}

// A zero stands for "no point": von 0 with a nach is a placement, and both 0 leaves a turn of
// removals alone.
Zug Z(int von, int nach, std::initializer_list<int> weg = {}) {
    Zug z;
    z.von = static_cast<std::uint8_t>(von);
    z.nach = static_cast<std::uint8_t>(nach);
    for (int q : weg) z.weg[z.anzahlWeg++] = static_cast<std::uint8_t>(q);
    return z;
}

TEST(MeisterAktion, TeileWieDieRoutinenDesComputers) {
    // Placing for either player: the stone, that player's stock, the target point.
    for (int spieler : {1, 2}) {
        TDaten d = Lage({1}, {2}, spieler, 1);
        d.Vorrat[1] = d.Vorrat[2] = 5;
        ASSERT_TRUE(SchreibeTeil(d, Z(0, 10), 0));
        EXPECT_EQ(d.Feld[10], spieler);
        EXPECT_EQ(d.Vorrat[spieler], 4);
        EXPECT_EQ(d.Vorrat[3 - spieler], 5);
        EXPECT_EQ(d.ZielFeld, 10);
        EXPECT_EQ(d.Phase, 1);
        EXPECT_EQ(d.Blinken, 1);
    }
    // A jump, then the removal once the rules stand in phase 4.
    TDaten d = Lage({4, 5, 9, 12, 20}, {1, 2, 27}, 2, 3);
    // Part 0 is the step 27-3 and part 1 the removal of 20, hence two parts.
    const Zug z = Z(27, 3, {20});
    ASSERT_EQ(AnzahlTeile(z), 2);
    ASSERT_TRUE(SchreibeTeil(d, z, 0));
    EXPECT_EQ(d.VonFeld, 27);
    EXPECT_EQ(d.ZielFeld, 3);
    EXPECT_EQ(d.Feld[27], 0);
    EXPECT_EQ(d.Feld[3], 2);
    // The step leaves the phase alone. Opening the removal is the rules' work, which the next
    // lines imitate by hand: blinking over, phase 4, one stone owed and the removable points
    // marked.
    EXPECT_EQ(d.Phase, 3);
    d.Blinken = 0;
    d.Phase = 4;
    d.AnzahlEntfernen = 1;
    d.Entfernbar.fill(0);
    d.Entfernbar[20] = d.Entfernbar[12] = 1;
    ASSERT_TRUE(SchreibeTeil(d, z, 1));
    EXPECT_EQ(d.Feld[20], 0);
    EXPECT_EQ(d.Entfernbar[20], 0);
    // Player 1 began with five stones on the board, and the removal takes one.
    EXPECT_EQ(d.Steine[1], 4);
    EXPECT_EQ(d.AnzahlEntfernen, 0);
    EXPECT_EQ(d.ZielFeld, 20);
    EXPECT_EQ(d.Blinken, 1);
}

TEST(MeisterAktion, UnpassendeTeileAendernNichts) {
    struct Fall {
        const char* was;
        int phase;
        Zug zug;
        int teil;
    };
    // With no target point the first removal is already part 0, so Z(0, 0, {1}) has no part 1.
    // Point 1 is itself removable, which leaves the index as the reason for that refusal.
    const Fall faelle[] = {
        {"Ziel besetzt", 2, Z(9, 10), 0},
        {"kein Nachbar", 2, Z(9, 30), 0},
        {"fremder Stein", 2, Z(1, 2), 0},
        {"Setzen in Phase 2", 2, Z(0, 3), 0},
        {"Entfernen ausser Phase 4", 2, Z(9, 16, {1}), 1},
        {"Stein in Muehle", 4, Z(0, 0, {4}), 0},
        {"eigener Stein", 4, Z(0, 0, {9}), 0},
        {"Teil ausserhalb", 4, Z(0, 0, {1}), 1},
    };
    for (const Fall& f : faelle) {
        TDaten d = Lage({1, 4, 5, 6}, {9, 10, 11, 12}, 2, f.phase);
        d.Entfernbar.fill(0);
        // Point 1 is the one removable stone, so the cases for 4 and 9 must fail even though a
        // removal is owed.
        d.Entfernbar[1] = 1;
        d.AnzahlEntfernen = f.phase == 4 ? 1 : 0;
        const TDaten vorher = d;
        EXPECT_FALSE(SchreibeTeil(d, f.zug, f.teil)) << f.was;
        // Comparing the whole record also catches a part that is refused after some field has
        // already been written.
        EXPECT_TRUE(d == vorher) << f.was;
    }
}

// A game against the Meister as player 2: player 1 clicks random legal actions.
struct Partie {
    // Members are initialised in the order declared, so d, f and meister must stay above spiel,
    // which is built from them.
    TDaten d;
    test::FakeFenster f;
    MeisterGegner meister{Grenzen{0, 3000, 64}, 1};
    Spiel spiel{d, f, &meister};
    std::mt19937 wuerfel;

    explicit Partie(unsigned saat) : wuerfel(saat) {
        d.Gegner = 0;
        d.Staerke = 3;
        d.MitFehlermeldung = 1;
    }

    // Call it only when player 1 is to act and nothing blinks. Candidates are pairs in which von 0
    // means a single click, for placing or removing; they are gathered in point order, so a seed
    // picks the same clicks again.
    void KlickeZufall() {
        std::vector<std::pair<int, int>> aktionen;
        for (int p = 1; p <= 32; ++p) {
            if (d.Phase == 1 && d.Feld[p] == 0) aktionen.push_back({0, p});
            if (d.Phase == 4 && d.Feld[p] == 2 && d.Entfernbar[p] > 0) aktionen.push_back({0, p});
            if ((d.Phase == 2 || d.Phase == 3) && d.Feld[p] == 1)
                for (int q = 1; q <= 32; ++q)
                    if (d.Feld[q] == 0 && (d.Phase == 3 || SindNachbarn(p, q)))
                        aktionen.push_back({p, q});
        }
        // Guards the modulo below against zero. ASSERT leaves only this function, so Spiele
        // carries on after the failure.
        ASSERT_FALSE(aktionen.empty());
        const auto [von, nach] = aktionen[wuerfel() % aktionen.size()];
        auto mitte = [](int p, bool x) {
            return (x ? FeldKoordinaten[p].X : FeldKoordinaten[p].Y) + FeldGroesse / 2;
        };
        // Placing and removing press and release on the same point; a move or jump presses on von
        // and drags to nach.
        const int start = von != 0 ? von : nach;
        spiel.SpielfeldMouseDown(Maustaste::Links, mitte(start, true), mitte(start, false));
        if (von != 0) spiel.SpielfeldMouseMove(mitte(nach, true), mitte(nach, false));
        spiel.SpielfeldMouseUp(mitte(nach, true), mitte(nach, false));
    }

    // Plays to the end; true when the Meister won.
    bool Spiele() {
        test::InvariantenPruefer pruefer(d);
        spiel.NextGame();
        // The limit ends a game that never finishes; sieger is then still empty and the result is
        // false.
        for (int schritt = 0; schritt < 20000 && f.sieger.empty(); ++schritt) {
            if (d.Blinken) {
                spiel.UhrTimer();
            } else if (d.Spieler == 1) {
                KlickeZufall();
            } else {
                // The Meister acts from within the calls to the rules, so player 2 to move with
                // nothing blinking would stay that way forever.
                ADD_FAILURE() << "the Meister is to move but did not act";
                return false;
            }
            if (!f.sieger.empty()) break;
            EXPECT_EQ(f.pieps, 0);
            const std::string fehler = pruefer.Pruefe(d);
            if (!fehler.empty()) {
                ADD_FAILURE() << fehler << " nach Schritt " << schritt;
                return false;
            }
        }
        return f.sieger.size() == 1 && f.sieger[0] == "der Computer";
    }
};

TEST(MeisterAktion, GanzePartienGegenZufallsspieler) {
    for (unsigned saat = 1; saat <= 4; ++saat) {
        Partie p(saat);
        p.d.SpielNr = static_cast<std::uint8_t>(saat % 2);  // either side begins
        EXPECT_TRUE(p.Spiele()) << "Saat " << saat;
    }
}

TEST(MeisterAktion, ZweiMuehlenZweiEntfernungenNacheinander) {
    // Player 2 places on 9 and closes 9-16-22 and 9-15-20 at once.
    Partie p(1);
    // This overwrites what the constructor put into d, so the fields Lage doesn't cover are set
    // afterwards.
    p.d = Lage({1, 3, 26, 30, 31}, {16, 22, 15, 20}, 2, 1);
    p.d.Gegner = 0;
    p.d.Vorrat[1] = 2;
    p.d.Vorrat[2] = 3;
    // Steine includes the stock: 5 on the board plus 2 for player 1, 4 plus 3 for player 2.
    p.d.Steine[1] = 7;
    p.d.Steine[2] = 7;
    p.spiel.Computerzug();
    ASSERT_EQ(p.d.ZielFeld, 9);
    // Three blinks: the placement, then each removal chosen when the rules ask for it.
    int blinks = 0;
    for (int tick = 0; tick < 100 && p.d.Blinken; ++tick) {
        p.spiel.UhrTimer();
        // Counts the ticks that bring BlinkSchritt back to 0, one for each finished blink.
        blinks += p.d.BlinkSchritt == 0;
    }
    EXPECT_EQ(blinks, 3);
    // Two mills cost player 1 two of its seven stones. Player 2 still has two stones in stock, so
    // the phase goes back to 1.
    EXPECT_EQ(p.d.Steine[1], 5);
    EXPECT_EQ(p.d.Spieler, 1);
    EXPECT_EQ(p.d.Phase, 1);
    EXPECT_EQ(test::PruefeInvarianten(p.d), "");
}

TEST(MeisterAktion, EntfernenAusGeladenemStand) {
    // A record saved while player 2 still had to remove: no plan, the Meister removes.
    Partie p(1);
    p.d = Lage({1, 2, 3, 20, 30}, {8, 14, 15, 21, 4}, 2, 4);
    p.d.AnzahlEntfernen = 1;
    p.d.Entfernbar.fill(0);
    p.d.Entfernbar[20] = p.d.Entfernbar[30] = 1;
    ASSERT_TRUE(p.meister.Zug(p.d));
    // Either marked stone will do, since the choice belongs to the search.
    EXPECT_TRUE(p.d.ZielFeld == 20 || p.d.ZielFeld == 30);
    EXPECT_EQ(p.d.Steine[1], 4);
    EXPECT_EQ(p.d.AnzahlEntfernen, 0);
}

}  // namespace
}  // namespace lindenhof::meister
