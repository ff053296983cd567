// The selection and rating primitives on small positions with hand-counted results.
#include <gtest/gtest.h>

#include <vector>

#include "computer/primitive.h"
#include "computer/stellung.h"

namespace lindenhof {
namespace {

using test::SkriptZufall;
using test::Stellung;

// Checks the functions that choose the best-rated point or move and those that rate a single
// point, move or removal. The selection tests write ratings straight into the tables, script the
// random draws and count them in gezogen, so a surplus or missing draw fails even when the choice
// is right. The rating tests start from Stellung, which also sets the flags of closed mills, and
// some then change single fields to isolate one rule.
TEST(BestesFeld, GleichstandZiehtEinmalUndErsetztNurUeber800) {
    struct Fall {
        int zug, erwartet;
    };
    for (const Fall& fall : {Fall{0, 7}, Fall{800, 7}, Fall{801, 12}, Fall{999, 12}}) {
        TDaten d;
        // Point 3 leads first and loses to the higher 9 on point 7 without a draw; only the tie on
        // 12 draws.
        d.Wertung[3] = 5;
        d.Wertung[7] = 9;
        d.Wertung[12] = 9;
        SkriptZufall z{fall.zug};
        EXPECT_EQ(BestesFeld(d, z), fall.erwartet) << "Zug " << fall.zug;
        EXPECT_EQ(z.gezogen, 1);
    }
}

TEST(BestesFeld, OhneWertungUeberNullKeinFeldUndKeineZiehung) {
    TDaten d;
    // Untouched points rate 0, so neither 0 nor a negative value may become a candidate; 0 is the
    // answer for no point.
    d.Wertung[5] = -1;
    d.Wertung[6] = -1;
    SkriptZufall z;
    EXPECT_EQ(BestesFeld(d, z), 0);
    EXPECT_EQ(z.gezogen, 0);
}

TEST(BestesFeld, LetzterGewinnerDerGleichstaendeBleibtHoehererErsetztOhneZiehung) {
    struct Fall {
        std::vector<int> zuege;
        int hoeherAuf30;
        int erwartet;
    };
    // Each later tie draws against the current leader: with 900, 100, 900 point 12 replaces 4, 21
    // fails and 29 replaces 12. In the last case 30 rates 5 and takes over with no fourth draw.
    for (const Fall& fall : {Fall{{900, 100, 900}, 0, 29}, Fall{{900, 100, 0}, 0, 12},
                             Fall{{0, 0, 0}, 0, 4}, Fall{{900, 900, 900}, 5, 30}}) {
        TDaten d;
        for (int f : {4, 12, 21, 29}) d.Wertung[f] = 4;
        d.Wertung[30] = fall.hoeherAuf30;
        SkriptZufall z;
        z.skript.assign(fall.zuege.begin(), fall.zuege.end());
        EXPECT_EQ(BestesFeld(d, z), fall.erwartet);
        EXPECT_EQ(z.gezogen, 3);
    }
}

TEST(BesterZug, GleichstandZwischenZwei) {
    for (auto [zug, von, nach] : {std::tuple{800, 4, 8}, std::tuple{801, 12, 18}}) {
        TDaten d;
        // The second index is the neighbour slot, counted from 1, not the destination point.
        d.ZugWertung[4][3] = 5;   // 4 -> 8
        d.ZugWertung[12][4] = 5;  // 12 -> 18
        d.ZugWertung[3][1] = 2;
        SkriptZufall z{zug};
        std::uint8_t v = 0, n = 0;
        EXPECT_TRUE(BesterZug(d, z, v, n));
        EXPECT_EQ(v, von);
        EXPECT_EQ(n, nach);
        EXPECT_EQ(z.gezogen, 1);
    }
}

TEST(BesterZug, OhneWertungUeberNullBleibenVonUndNachUnveraendert) {
    TDaten d;
    d.ZugWertung[4][1] = -3;
    SkriptZufall z;
    // Values other than 0 show that a failed search does not clear the outputs.
    std::uint8_t v = 7, n = 9;
    EXPECT_FALSE(BesterZug(d, z, v, n));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(z.gezogen, 0);
}

TEST(NeueMuehlen, ZaehltMuehlenDesZugesOderOffeneZweiBeimSpringen) {
    struct Fall {
        const char* name;
        std::vector<int> mensch, computer;
        int steine, von, nach, p, erwartet;
    };
    // With 9 stones only mills completed on nach count. With 3 stones the mills are judged as they
    // stand, so moving 1 out of the open two 1-2 still yields 1. For the computer, one 2 and two
    // 1s count like two 2s, since both add up to 4, while 2 + 1 + 0 gives 3.
    const Fall faelle[] = {
        {"zwei offene Muehlen auf einmal", {}, {1, 5, 6, 8, 10}, 9, 8, 4, 2, 2},
        {"Zug ohne Muehle", {}, {5, 8}, 9, 8, 4, 2, 0},
        {"Mensch schliesst", {4, 6, 2}, {}, 9, 2, 5, 1, 1},
        {"springend: offene Zwei irgendwo", {1, 2, 30}, {}, 3, 30, 31, 1, 1},
        {"springend: von und nach egal", {1, 2, 30}, {}, 3, 1, 7, 1, 1},
        {"springend: Zwei mit fremdem Stein", {1, 2}, {3}, 3, 1, 7, 1, 0},
        {"springend Computer: einer von 2, zwei von 1", {10, 11}, {9}, 3, 9, 30, 2, 1},
        {"springend Computer: offene Zwei", {}, {22, 23, 1}, 3, 1, 30, 2, 1},
        {"springend Computer: 2 + 1 + 0 zaehlt nicht", {2}, {1, 30}, 3, 1, 31, 2, 0},
    };
    for (const Fall& fall : faelle) {
        const TDaten d = Stellung(fall.mensch, fall.computer, fall.steine);
        EXPECT_EQ(NeueMuehlen(d, d.Feld, fall.von, fall.nach, fall.p), fall.erwartet) << fall.name;
    }
}

TEST(NeueMuehlen, MuehleMitNochGesetztemFlagZaehltNicht) {
    TDaten d = Stellung({}, {5, 6, 8});
    // A flag left set hides a mill that is closed again, so the same move 8 -> 4 gives 0 here and
    // 1 once the flag is cleared.
    d.Muehle[2] = 1;  // mill 4-5-6 still counted from before
    EXPECT_EQ(NeueMuehlen(d, d.Feld, 8, 4, 2), 0);
    d.Muehle[2] = 0;
    EXPECT_EQ(NeueMuehlen(d, d.Feld, 8, 4, 2), 1);
}

TEST(EntfernbareSteine, ZaehltSteineAusserhalbGeschlossenerMuehlenNachFlag) {
    // Stones 1, 2 and 3 are protected by their mill, which leaves only 9 removable.
    TDaten d = Stellung({1, 2, 3, 9}, {30});
    EXPECT_EQ(EntfernbareSteine(d, d.Feld, 1), 1);
    EXPECT_EQ(EntfernbareSteine(d, d.Feld, 2), 1);
    d.Muehle[1] = 0;  // flags are read as they stand
    EXPECT_EQ(EntfernbareSteine(d, d.Feld, 1), 4);
}

TEST(MuehlenAmFeld, ZaehltGeschlosseneMuehlenDurchDenPunkt) {
    const TDaten d = Stellung({}, {1, 2, 3, 4, 10});
    // Point 1 is the corner shared by mills 1-2-3 and 1-4-10; the other points asked about lie in
    // one closed mill or none.
    EXPECT_EQ(MuehlenAmFeld(d, 1), 2);
    EXPECT_EQ(MuehlenAmFeld(d, 2), 1);
    EXPECT_EQ(MuehlenAmFeld(d, 4), 1);
    EXPECT_EQ(MuehlenAmFeld(d, 5), 0);
}

TEST(ZugBlockiert, EingeschlossenOhneFolgendeEntfernung) {
    struct Fall {
        const char* name;
        std::vector<int> mensch, computer;
        int von, nach, erwartet;
    };
    // Moving 5 -> 4 shuts in the stone on 1, whose neighbours are 2 and 4. In the third case the
    // move also closes 4-8-14 and would take that stone, so the result is 0; in the fourth the
    // human's stones all stand in mill 1-2-3, nothing can be taken and the block holds.
    const Fall faelle[] = {
        {"schliesst beide Steine ein", {1, 3}, {2, 5, 6}, 5, 4, 1},
        {"laesst ein Feld frei", {1, 3}, {2, 5, 6}, 5, 11, 0},
        {"schliesst ein, aber eine Muehle entfernt einen Stein", {1}, {2, 5, 8, 14}, 5, 4, 0},
        {"schliesst ein, Muehlen, alle Steine geschuetzt", {1, 2, 3}, {5, 6, 8, 10, 14}, 10, 4, 1},
    };
    for (const Fall& fall : faelle) {
        TDaten d = Stellung(fall.mensch, fall.computer);
        EXPECT_EQ(ZugBlockiert(d, d.Feld, fall.von, fall.nach, 2), fall.erwartet) << fall.name;
        // Stones still to place or the right to jump do not count.
        d.Vorrat[1] = 5;
        d.Steine[1] = 3;
        EXPECT_EQ(ZugBlockiert(d, d.Feld, fall.von, fall.nach, 2), fall.erwartet) << fall.name;
    }
}

TEST(Drohungen, ZaehltNachbarnDieInDasFeldZiehendSchliessen) {
    TDaten d = Stellung({1, 8, 10}, {});
    // The last argument is the threatened side, so 2 counts human stones. The stones on 1 and 10
    // also border 4, but moving either would break the mill it needs.
    EXPECT_EQ(Drohungen(d, d.Feld, 4, 2), 1);  // 8 -> 4 closes 1-4-10
    EXPECT_EQ(Drohungen(d, d.Feld, 4, 1), 0);
    d = Stellung({1, 8, 10, 15, 21}, {});
    // Still only the stone on 8 can close the mill; coming out of a closed mill makes it count
    // twice.
    EXPECT_EQ(Drohungen(d, d.Feld, 4, 2), 2);  // 8 stands in the closed mill 8-15-21
    d = Stellung({}, {1, 8, 10});
    EXPECT_EQ(Drohungen(d, d.Feld, 4, 1), 1);
    EXPECT_EQ(Drohungen(d, d.Feld, 4, 2), 0);
}

TEST(SichereMuehlen, GeschlosseneMuehlenOhneGegnerischenNachbarn) {
    TDaten d = Stellung({}, {1, 2, 3, 30});
    EXPECT_EQ(SichereMuehlen(d, d.Feld, 1, 2), 1);
    EXPECT_EQ(SichereMuehlen(d, d.Feld, 2, 2), 1);
    EXPECT_EQ(SichereMuehlen(d, d.Feld, 30, 2), 0);
    // Only the neighbours of the point asked about matter, not those of the whole mill: 5 borders
    // 2 but not 1, so the same mill is safe seen from 1 and unsafe seen from 2.
    d.Feld[5] = 1;
    EXPECT_EQ(SichereMuehlen(d, d.Feld, 2, 2), 0);
    EXPECT_EQ(SichereMuehlen(d, d.Feld, 1, 2), 1);
}

TEST(FeldVerlassen, MuehlenOhneSimulationSonstGefahrDurchGegner) {
    // Higher results mean less is lost by leaving: 0 from two closed mills, 1 from one, 2 if the
    // opponent can then close a mill on the vacated point, 3 otherwise.
    const TDaten muehlen = Stellung({}, {1, 2, 3, 4, 10});
    EXPECT_EQ(FeldVerlassen(muehlen, muehlen.Feld, 1, 5, 2), 0);
    EXPECT_EQ(FeldVerlassen(muehlen, muehlen.Feld, 2, 5, 2), 1);
    EXPECT_EQ(FeldVerlassen(muehlen, muehlen.Feld, 4, 5, 2), 1);
    const TDaten gefahr = Stellung({2, 4, 6}, {5});
    // Once 5 is empty, 2 -> 5 closes 4-5-6. Without the stone on 2, the human has only 4 and 6,
    // which the mill itself needs.
    EXPECT_EQ(FeldVerlassen(gefahr, gefahr.Feld, 5, 11, 2), 2);
    const TDaten harmlos = Stellung({4, 6}, {5});
    EXPECT_EQ(FeldVerlassen(harmlos, harmlos.Feld, 5, 11, 2), 3);
}

TEST(EntfernWert, FuenfzigWennDerMenschNichtMehrZiehenKannPlusMuehlen) {
    // Taking the only human stone also counts as leaving no move: 50 plus 1 for the mill.
    TDaten d = Stellung({1}, {2, 4, 10});
    EXPECT_EQ(EntfernWert(d, d.Feld, 1), 51);  // 2 -> 1 closes 1-4-10
    // The stone on 30 can still move, so the 50 falls away and only the mill remains.
    d = Stellung({1, 30}, {2, 4, 10});
    EXPECT_EQ(EntfernWert(d, d.Feld, 1), 1);
    // After 1 is taken, the stone on 7 is held by 12 and 13, so the 50 applies again.
    d = Stellung({1, 7}, {2, 4, 10, 12, 13});
    d.Steine[1] = 3;  // even when the human is about to jump
    EXPECT_EQ(EntfernWert(d, d.Feld, 1), 51);
}

}  // namespace
}  // namespace lindenhof
