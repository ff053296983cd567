// What SpielfeldPaint decides to draw: hints, stock numbers, markers, frames, order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/tabellen.h"
#include "view/bildvergleich.h"
#include "view/zeichenplan.h"

namespace lindenhof {
namespace {

using test::Leer;

// The points that got a hint dot of the given kind.
std::set<int> Punkte(const TZeichenplan& plan, Bild punkt) {
    // A dot counts only when it lies exactly 18 right of and 18 below a point's coordinates. Dots
    // anywhere else add nothing, and two dots on one point count once, because the result is a
    // set.
    std::set<int> felder;
    for (const TZeichnung& z : plan)
        if (z.Motiv == punkt)
            for (int f = 1; f <= AnzahlFelder; ++f)
                if (FeldKoordinaten[f].X + 18 == z.X && FeldKoordinaten[f].Y + 18 == z.Y)
                    felder.insert(f);
    return felder;
}

// Reads occupancy from the same data the plan is built from, so the expected set follows whatever
// stones a test puts down. Points are numbered from 1, and any value other than 0 counts as
// occupied, even one that belongs to no player.
std::set<int> AlleLeeren(const TDaten& d) {
    std::set<int> felder;
    for (int f = 1; f <= AnzahlFelder; ++f)
        if (d.Feld[f] == 0) felder.insert(f);
    return felder;
}

TEST(Zeichenplan, StonesOnTheirPointsInPointOrder) {
    TDaten d = Leer();
    d.Feld[14] = 1;
    d.Feld[29] = 2;
    d.Feld[3] = 7;  // not a player: nothing drawn
    const TZeichenplan plan = Zeichenplan(d);
    // Stops the test here on a wrong size, since the lines below index the plan. The size of 2
    // also proves that the 7 on point 3 drew nothing.
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0], (TZeichnung{Bild::Stein1, 12, 192}));
    EXPECT_EQ(plan[1], (TZeichnung{Bild::Stein2, 246, 310}));
}

TEST(Zeichenplan, HintsOnlyOnAHumansTurnAndWhereThePhaseAllows) {
    struct Fall {
        int gegner, spieler, phase, vonFeld;
        Bild punkt;
        bool alleLeeren;       // a dot on every empty point
        std::set<int> felder;  // else exactly these
    };
    // Phases 1 and 3 expect a dot on every empty point, phase 2 only on the free neighbours of
    // VonFeld, phases 4 and 5 none. In the row with VonFeld 7 that point holds no stone, so the
    // hints there follow VonFeld and not what stands on it.
    const Fall faelle[] = {
        {0, 1, 1, 0, Bild::Punkt1, true, {}},
        {0, 1, 3, 0, Bild::Punkt1, true, {}},
        {1, 2, 1, 0, Bild::Punkt2, true, {}},
        {1, 2, 3, 0, Bild::Punkt2, true, {}},
        {0, 2, 1, 0, Bild::Punkt2, false, {}},      // the computer's turn
        {0, 1, 2, 0, Bild::Punkt1, false, {}},      // moving, nothing selected
        {0, 1, 2, 4, Bild::Punkt1, false, {1, 8}},  // free neighbours of 4 (5, 10 occupied)
        {1, 2, 2, 7, Bild::Punkt2, false, {13}},
        {0, 1, 4, 4, Bild::Punkt1, false, {}},  // removing
        {0, 1, 5, 0, Bild::Punkt1, false, {}},
    };
    for (const Fall& f : faelle) {
        TDaten d = Leer();
        d.MitZughilfe = 1;
        d.Gegner = static_cast<std::uint8_t>(f.gegner);
        d.Spieler = static_cast<std::int8_t>(f.spieler);
        d.Phase = static_cast<std::uint8_t>(f.phase);
        d.VonFeld = static_cast<std::uint8_t>(f.vonFeld);
        // The same five points are occupied in every row, all by player 1, even where player 2 is
        // to move.
        for (int p : {4, 5, 10, 12, 20}) d.Feld[p] = 1;
        const TZeichenplan plan = Zeichenplan(d);
        const std::set<int> erwartet = f.alleLeeren ? AlleLeeren(d) : f.felder;
        SCOPED_TRACE(testing::Message() << "Gegner " << f.gegner << " Spieler " << f.spieler
                                        << " Phase " << f.phase << " VonFeld " << f.vonFeld);
        EXPECT_EQ(Punkte(plan, f.punkt), erwartet);
        // The other colour's dots must be missing too; otherwise a row that expects no dots would
        // pass with dots in the wrong colour.
        const Bild anderer = f.punkt == Bild::Punkt1 ? Bild::Punkt2 : Bild::Punkt1;
        EXPECT_TRUE(Punkte(plan, anderer).empty());
    }
}

TEST(Zeichenplan, NoHintsWhenSwitchedOff) {
    TDaten d = Leer();
    // LastTurnRingsRightAfterTheStones sets MitZughilfe on the same starting data, leaves phase
    // and player alone, and does get dots. So the switch is what holds them back here.
    const TZeichenplan plan = Zeichenplan(d);
    EXPECT_TRUE(Punkte(plan, Bild::Punkt1).empty());
}

TEST(Zeichenplan, StockStonesAndTheirNumberCuts) {
    struct Fall {
        int vorrat1, vorrat2;
        std::vector<TZeichnung> erwartet;
    };
    // The last four numbers of a Zahlen entry are the cut: x, y, width, height. One-digit cells
    // lie 10 apart, so 9 starts at 80 and 3 at 20. Two-digit cells have their own starts and
    // widths: 12 starts at 114, not 110. Player 2's row of numbers begins at y 13. A single digit
    // sits 17 right of and below its stone's corner (15 + 17 = 32), a two-digit number 3 further
    // left (29).
    const Fall faelle[] = {
        {0, 0, {}},
        {1, 0, {{Bild::Stein1, 15, 445}, {Bild::Zahlen, 32, 462, 0, 0, 10, 12}}},
        {9, 0, {{Bild::Stein1, 15, 445}, {Bild::Zahlen, 32, 462, 80, 0, 10, 12}}},
        {12, 0, {{Bild::Stein1, 15, 445}, {Bild::Zahlen, 29, 462, 114, 0, 17, 12}}},
        {0, 10, {{Bild::Stein2, 360, 445}, {Bild::Zahlen, 374, 462, 91, 13, 16, 12}}},
        {0, 11, {{Bild::Stein2, 360, 445}, {Bild::Zahlen, 374, 462, 107, 13, 15, 12}}},
        {0, 3, {{Bild::Stein2, 360, 445}, {Bild::Zahlen, 377, 462, 20, 13, 10, 12}}},
        {13, 0, {{Bild::Stein1, 15, 445}}},  // no cell for 13: the stone alone
    };
    for (const Fall& f : faelle) {
        TDaten d = Leer();
        d.Vorrat[1] = static_cast<std::uint8_t>(f.vorrat1);
        d.Vorrat[2] = static_cast<std::uint8_t>(f.vorrat2);
        SCOPED_TRACE(testing::Message() << f.vorrat1 << " / " << f.vorrat2);
        // Comparing whole plans also fixes the order, stone before number, and shows that an empty
        // stock leaves no entry at all.
        EXPECT_EQ(Zeichenplan(d), f.erwartet);
    }
}

TEST(Zeichenplan, MarkersInTheRemoversColourDownTheLeftEdge) {
    TDaten d = Leer();
    d.Spieler = 2;
    d.AnzahlEntfernen = 2;
    // Each marker sits 35 below the one before: 8, 43, then 78 for the third.
    EXPECT_EQ(Zeichenplan(d), (TZeichenplan{{Bild::M2, 8, 8}, {Bild::M2, 8, 43}}));
    d.Spieler = 1;
    d.AnzahlEntfernen = 3;
    EXPECT_EQ(Zeichenplan(d),
              (TZeichenplan{{Bild::M1, 8, 8}, {Bild::M1, 8, 43}, {Bild::M1, 8, 78}}));
}

TEST(Zeichenplan, DraggedStoneAboveHintsAndStockBelowMarkers) {
    TDaten d = Leer();
    d.MitZughilfe = 1;
    d.Phase = 3;
    d.Vorrat[1] = 5;
    d.AnzahlEntfernen = 1;
    d.MausZiehen = 1;
    d.MausX = -10;
    d.MausY = 300;
    const TZeichenplan plan = Zeichenplan(d);
    // The mouse position goes into the plan unchanged, so a stone dragged past the left edge keeps
    // its negative x.
    const auto ziehen = std::find(plan.begin(), plan.end(), TZeichnung{Bild::Stein1, -10, 300});
    ASSERT_NE(ziehen, plan.end());
    EXPECT_EQ(plan.back(), (TZeichnung{Bild::M1, 8, 8}));
    // Exactly one entry, the marker, follows the dragged stone. With the next check this pins the
    // end of the plan: stock number, dragged stone, marker.
    EXPECT_EQ(ziehen + 2, plan.end());
    EXPECT_EQ((ziehen - 1)->Motiv, Bild::Zahlen);
    EXPECT_EQ(plan.front().Motiv, Bild::Punkt1);
}

// The last turn's rings lie over the stones and under the hints and everything else;
// without marked points the plan is the plain one.
TEST(Zeichenplan, LastTurnRingsRightAfterTheStones) {
    TDaten d = Leer();
    d.Feld[14] = 1;
    d.Feld[29] = 2;
    d.MitZughilfe = 1;
    d.Vorrat[1] = 4;
    EXPECT_EQ(Zeichenplan(d, {}), Zeichenplan(d));
    // Rings come in the order of this list, not in point order: 29 before 13. An empty point such
    // as 13 gets one as well, while 0 and 40 give none, hence the count of 2 at the end.
    const TZeichenplan plan = Zeichenplan(d, {29, 0, 13, 40});
    ASSERT_GE(plan.size(), 4u);
    EXPECT_EQ(plan[0], (TZeichnung{Bild::Stein1, 12, 192}));
    EXPECT_EQ(plan[1], (TZeichnung{Bild::Stein2, 246, 310}));
    EXPECT_EQ(plan[2], (TZeichnung{Bild::Markierung, 246, 310}));
    EXPECT_EQ(plan[3], (TZeichnung{Bild::Markierung, 365, 133}));
    EXPECT_EQ(plan[4].Motiv, Bild::Punkt1);
    EXPECT_EQ(std::count_if(plan.begin(), plan.end(),
                            [](const TZeichnung& z) { return z.Motiv == Bild::Markierung; }),
              2);
}

TEST(Rahmenplan, OnlyOnTheKeyboardPlayersTurn) {
    struct Fall {
        int gegner, spieler, cursor, von;
        TRahmenplan erwartet;
        // These defaults let the shorter rows leave both values out, which means player 1 is not
        // at the keys and nothing blinks.
        int tastatur1 = 0, blinken = 0;
    };
    // The expected pair is the cursor's point, then the selected one; 0 means no frame. Both may
    // name the same point, as in the row with 5 and 5.
    const Fall faelle[] = {
        {1, 2, 1, 0, {1, 0}},
        {1, 2, 5, 5, {5, 5}},
        {1, 2, 10, 4, {10, 4}},
        {1, 1, 10, 4, {0, 0}},
        {0, 2, 10, 4, {0, 0}},  // against the computer: never a frame
        {1, 2, 0, 33, {0, 0}},  // no such points
        // player 1 at the keys against the computer: on its own turn, not while the
        // computer's action blinks, never in a game of two people
        {0, 1, 10, 4, {10, 4}, 1},
        {0, 1, 10, 4, {0, 0}, 1, 1},
        {0, 2, 10, 4, {0, 0}, 1},
        {1, 1, 10, 4, {0, 0}, 1},
    };
    for (const Fall& f : faelle) {
        TDaten d = Leer();
        d.Gegner = static_cast<std::uint8_t>(f.gegner);
        d.TastaturSpieler1 = static_cast<std::uint8_t>(f.tastatur1);
        d.Blinken = static_cast<std::uint8_t>(f.blinken);
        d.Spieler = static_cast<std::int8_t>(f.spieler);
        d.CursorFeld = static_cast<std::uint8_t>(f.cursor);
        d.VonFeld = static_cast<std::uint8_t>(f.von);
        EXPECT_EQ(Rahmenplan(d), f.erwartet);
    }
}

TEST(Rahmenplan, FrameRectangleAroundThePoint) {
    // The frame reaches 5 beyond the point's rectangle on the left and top (12 - 5 = 7, 192 - 5 =
    // 187) and 4 on the right and bottom (58 + 4 = 62, 238 + 4 = 242).
    EXPECT_EQ(RahmenRechteck(14), (TRechteck{7, 187, 62, 242}));
    EXPECT_EQ(FeldRechteck(14), (TRechteck{12, 192, 58, 238}));
}

}  // namespace
}  // namespace lindenhof
