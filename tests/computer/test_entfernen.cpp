// Removing at the three strengths: branch A while the human still places, branch B
// once all are placed (medium and hard only above four stones), branch C below.
#include <gtest/gtest.h>

#include <array>

#include "computer/entfernen.h"
#include "computer/stellung.h"

namespace lindenhof {
namespace {

using test::SkriptZufall;
using test::Stellung;

using Routine = bool (*)(TDaten&, Zufall&);
constexpr std::array<Routine, 3> Entfernen{LeichtEntfernen, MittelEntfernen, SchwerEntfernen};
constexpr std::array<const char*, 3> StufenName{"Leicht", "Mittel", "Schwer"};

// The computer removes; `kandidaten` are the stones the mill check marked removable.
TDaten Entfernphase(std::initializer_list<int> mensch, std::initializer_list<int> computer,
                    std::initializer_list<int> kandidaten, int vorrat1, int steine1 = 9) {
    TDaten d = Stellung(mensch, computer);
    d.Vorrat[1] = static_cast<std::uint8_t>(vorrat1);
    d.Steine[1] = static_cast<std::uint8_t>(steine1);
    for (int f : kandidaten) d.Entfernbar[f] = 1;
    d.AnzahlEntfernen = 1;
    d.Phase = 4;
    return d;
}

TEST(Entfernen, LeichtWaehrendDesSetzensSiebenGegenVier) {
    TDaten d = Entfernphase({1, 30}, {2, 3}, {1, 30}, 5);
    d.BlinkSchritt = 2;
    SkriptZufall z;
    ASSERT_TRUE(LeichtEntfernen(d, z));
    EXPECT_EQ(d.Wertung[1], 7);   // t = 5 beside 2-3, t = 1 beside 4-10
    EXPECT_EQ(d.Wertung[30], 4);  // t = 1 twice
    EXPECT_EQ(d.ZielFeld, 1);
    EXPECT_EQ(d.Feld[1], 0);
    EXPECT_EQ(d.Entfernbar[1], 0);
    EXPECT_EQ(d.AnzahlEntfernen, 0);
    EXPECT_EQ(d.Steine[1], 8);
    EXPECT_EQ(d.Steine[2], 9);
    EXPECT_EQ(d.Blinken, 1);
    EXPECT_EQ(d.BlinkSchritt, 0);
}

// The human's stone on 1: mill 1-2-3 varies, mill 1-4-10 stays empty (t = 1).
TEST(Entfernen, ZweigAUndZweigCJeMuehleninhalt) {
    struct Fall {
        int t, feld2, feld3;
        std::array<int, 3> zweigA;  // easy, medium, hard
        int zweigC;                 // medium and hard
    };
    const Fall faelle[] = {
        {1, 0, 0, {4, 4, 4}, 2}, {2, 1, 0, {7, 8, 7}, 11}, {3, 2, 0, {4, 4, 4}, 2},
        {4, 1, 2, {4, 3, 3}, 2}, {5, 2, 2, {7, 8, 8}, 4},
    };
    for (const Fall& fall : faelle) {
        for (int s = 0; s < 3; ++s) {
            for (bool setzt : {true, false}) {
                if (!setzt && s == 0) continue;  // the easy level has no branch C
                TDaten d = Entfernphase({1}, {}, {1}, setzt ? 3 : 0, setzt ? 9 : 4);
                if (fall.feld2) d.Feld[2] = fall.feld2;
                if (fall.feld3) d.Feld[3] = fall.feld3;
                SkriptZufall z;
                ASSERT_TRUE(Entfernen[s](d, z));
                EXPECT_EQ(d.Wertung[1], setzt ? fall.zweigA[s] : fall.zweigC)
                    << StufenName[s] << " t = " << fall.t << (setzt ? " A" : " C");
            }
        }
    }
}

// The stone on 30 could close 27-28-29 by moving to 27: 1 + (1 + 20) + 1 in branch B;
// its mills 30-31-32 and 21-27-30 are otherwise empty: 1 + 1 in branch C.
TEST(Entfernen, ZweigBBeiFuenfSteinenZweigCBeiVier) {
    struct Fall {
        int steine1;
        std::array<int, 3> erwartet;
    };
    for (const Fall& fall : {Fall{5, {23, 23, 23}}, Fall{4, {23, 2, 2}}}) {
        for (int s = 0; s < 3; ++s) {
            TDaten d = Entfernphase({7, 14, 28, 29, 30}, {}, {30}, 0, fall.steine1);
            SkriptZufall z;
            ASSERT_TRUE(Entfernen[s](d, z));
            EXPECT_EQ(d.Wertung[30], fall.erwartet[s])
                << StufenName[s] << " Steine " << fall.steine1;
        }
    }
}

TEST(Entfernen, ZweigBGewichtetDrohungenUndEntfernwertJeStufe) {
    // Removing 1 frees point 2, into which the computer's 3 could move and close
    // 2-5-11: 1 + (1 + D).
    for (auto [s, wert] : {std::pair{0, 12}, {1, 17}, {2, 12}}) {
        TDaten d = Entfernphase({1, 4, 30}, {3, 5, 11}, {1}, 0);
        SkriptZufall z;
        ASSERT_TRUE(Entfernen[s](d, z));
        EXPECT_EQ(d.Wertung[1], wert) << StufenName[s];
    }
    // Removing the human's last movable stone: EntfernWert 50 + 1, times 15.
    for (auto [s, wert] : {std::pair{0, 1}, {1, 766}, {2, 766}}) {
        TDaten d = Entfernphase({1}, {2, 4, 10}, {1}, 0);
        SkriptZufall z;
        ASSERT_TRUE(Entfernen[s](d, z));
        EXPECT_EQ(d.Wertung[1], wert) << StufenName[s];
    }
}

TEST(Entfernen, ZweiteEntfernungNimmtNieDenErstenStein) {
    for (int s = 0; s < 3; ++s) {
        TDaten d = Entfernphase({1, 30}, {2, 3}, {1, 30}, 5);
        d.AnzahlEntfernen = 2;
        SkriptZufall z;
        ASSERT_TRUE(Entfernen[s](d, z));
        EXPECT_EQ(d.ZielFeld, 1);
        EXPECT_EQ(d.AnzahlEntfernen, 1);
        d.Blinken = 0;
        ASSERT_TRUE(Entfernen[s](d, z));
        EXPECT_EQ(d.Wertung[1], 0) << StufenName[s];
        EXPECT_EQ(d.ZielFeld, 30);
        EXPECT_EQ(d.Feld[30], 0);
        EXPECT_EQ(d.AnzahlEntfernen, 0);
        EXPECT_EQ(d.Steine[1], 7);
    }
}

TEST(Entfernen, OhneEntfernbarenSteinAendertSichNichts) {
    for (int s = 0; s < 3; ++s) {
        TDaten d = Entfernphase({1, 2, 3}, {30}, {}, 0);
        const TBrett vorher = d.Feld;
        SkriptZufall z;
        EXPECT_FALSE(Entfernen[s](d, z));
        EXPECT_EQ(d.Feld, vorher);
        EXPECT_EQ(d.AnzahlEntfernen, 1);
        EXPECT_EQ(d.Steine[1], 9);
        EXPECT_EQ(d.Blinken, 0);
    }
}

}  // namespace
}  // namespace lindenhof
