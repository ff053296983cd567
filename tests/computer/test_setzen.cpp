// Placing at the three strengths: the mill values, the point bonuses, the choice with
// its draws, the hand-back, and the hard level's case of no positive rating.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "computer/setzen.h"
#include "computer/stellung.h"

namespace lindenhof {
namespace {

using test::SkriptZufall;
using test::Stellung;

using Routine = bool (*)(TDaten&, Zufall&);
constexpr std::array<Routine, 3> Setzen{LeichtSetzen, MittelSetzen, SchwerSetzen};
constexpr std::array<const char*, 3> StufenName{"Leicht", "Mittel", "Schwer"};

TDaten Setzphase(std::initializer_list<int> mensch, std::initializer_list<int> computer,
                 int vorrat1 = 5, int vorrat2 = 5) {
    TDaten d = Stellung(mensch, computer, 12);
    d.Vorrat[1] = static_cast<std::uint8_t>(vorrat1);
    d.Vorrat[2] = static_cast<std::uint8_t>(vorrat2);
    d.Phase = 1;
    return d;
}

TEST(Setzen, LeeresBrettJeStufe) {
    // Points by kind: three mills and four neighbours; three mills; two mills and four
    // neighbours; two neighbours; the rest.
    const std::vector<int> knoten{4, 12, 21, 29}, drei{9, 11, 22, 24}, vier{5, 15, 18, 28},
        zwei{1, 3, 7, 14, 19, 26, 30, 32}, rest{2, 6, 8, 10, 13, 16, 17, 20, 23, 25, 27, 31};
    struct Fall {
        int knoten, drei, vier, zwei, rest;
    };
    constexpr std::array<Fall, 3> erwartet{
        {{16, 15, 10, 10, 10}, {7, 3, 2, 2, 2}, {7, 5, 5, 3, 4}}};
    for (int s = 0; s < 3; ++s) {
        TDaten d = Setzphase({}, {}, 12, 12);
        SkriptZufall z;
        ASSERT_TRUE(Setzen[s](d, z));
        const Fall& e = erwartet[s];
        for (auto [punkte, wert] : {std::pair{&knoten, e.knoten},
                                    {&drei, e.drei},
                                    {&vier, e.vier},
                                    {&zwei, e.zwei},
                                    {&rest, e.rest}})
            for (int f : *punkte) EXPECT_EQ(d.Wertung[f], wert) << StufenName[s] << " Feld " << f;
        EXPECT_EQ(d.Wertung[0], 0);
    }
}

TEST(Setzen, Feld4GewinntAusserEinZugBei12Oder21Oder29LiegtUeber800) {
    struct Fall {
        std::vector<int> zuege;  // the draws at 12, 21 and 29
        int erwartet;
    };
    const Fall faelle[] = {{{0, 0, 0}, 4},    {{800, 800, 800}, 4}, {{801, 0, 0}, 12},
                           {{0, 801, 0}, 21}, {{0, 0, 801}, 29},    {{801, 801, 0}, 21}};
    // Easy and medium rate points 1, 2 and 3 alike, so 2 and 3 draw against 1 before
    // point 4 outrates them; those draws cannot change the choice.
    constexpr std::array<int, 3> fruehereZuege{2, 2, 0};
    for (int s = 0; s < 3; ++s) {
        for (const Fall& fall : faelle) {
            TDaten d = Setzphase({}, {}, 12, 12);
            d.BlinkSchritt = 3;
            SkriptZufall z;
            z.skript.assign(fruehereZuege[s], 999);
            z.skript.insert(z.skript.end(), fall.zuege.begin(), fall.zuege.end());
            ASSERT_TRUE(Setzen[s](d, z));
            EXPECT_EQ(z.gezogen, fruehereZuege[s] + 3) << StufenName[s];
            EXPECT_EQ(d.ZielFeld, fall.erwartet) << StufenName[s];
            EXPECT_EQ(d.Feld[fall.erwartet], 2);
            EXPECT_EQ(d.Vorrat[2], 11);
            EXPECT_EQ(d.Vorrat[1], 12);
            EXPECT_EQ(d.Steine[2], 12);
            EXPECT_EQ(d.Blinken, 1);
            EXPECT_EQ(d.BlinkSchritt, 0);
        }
    }
}

// Point 1 lies in mill 1-2-3 and, later in the table, mill 1-4-10.
TEST(Setzen, MuehlenwertJeInhaltDerMuehle) {
    struct Fall {
        int s, feld2, feld3;
        std::array<int, 3> wertung1;  // easy, medium, hard
    };
    // Mill 1-4-10 stays empty: easy 5, medium 1, hard 1 plus the hard bonus 1.
    const Fall faelle[] = {
        {0, 0, 0, {10, 2, 3}},    {1, 1, 0, {10, 11, 12}}, {2, 1, 1, {35, 31, 32}},
        {10, 2, 0, {10, 11, 14}}, {11, 1, 2, {10, 2, 1}},  {20, 2, 2, {35, 51, 52}},
    };
    for (const Fall& fall : faelle) {
        for (int s = 0; s < 3; ++s) {
            TDaten d = Setzphase({30}, {31});
            if (fall.feld2) d.Feld[2] = fall.feld2;
            if (fall.feld3) d.Feld[3] = fall.feld3;
            SkriptZufall z;
            ASSERT_TRUE(Setzen[s](d, z));
            EXPECT_EQ(d.Wertung[1], fall.wertung1[s]) << StufenName[s] << " s = " << fall.s;
        }
    }
}

TEST(Setzen, SchliessenUndSperrenZugleich) {
    for (auto [s, wert] : {std::pair{0, 60}, {1, 80}, {2, 81}}) {
        TDaten d = Setzphase({4, 10}, {2, 3});
        SkriptZufall z;
        ASSERT_TRUE(Setzen[s](d, z));
        EXPECT_EQ(d.Wertung[1], wert) << StufenName[s];
        EXPECT_EQ(d.ZielFeld, 1);
    }
}

TEST(Setzen, LeichtGibtDenPunktbonusNurFuerDenAllererstenStein) {
    TDaten d = Setzphase({}, {}, 12, 12);
    SkriptZufall z;
    LeichtSetzen(d, z);
    EXPECT_EQ(d.Wertung[4], 16);
    d = Setzphase({30}, {}, 11, 12);
    LeichtSetzen(d, z);
    EXPECT_EQ(d.Wertung[4], 15);
    d = Setzphase({}, {30}, 12, 11);
    LeichtSetzen(d, z);
    EXPECT_EQ(d.Wertung[4], 15);
}

TEST(Setzen, SchwerZiehtEinenGemischtenMuehlenrandAb) {
    // Both mills through point 1 hold one stone of each: -1 - 1 + 1.
    TDaten d = Setzphase({2, 10}, {3, 4});
    SkriptZufall z;
    ASSERT_TRUE(SchwerSetzen(d, z));
    EXPECT_EQ(d.Wertung[1], -1);
    EXPECT_NE(d.ZielFeld, 1);
}

// Every mill through every empty point holds one stone of each player, and the points
// 4, 5, 12, 15, 18, 21, 28, 29 are taken: no empty point rates above 0 at the hard level.
TEST(Setzen, SchwerSetztAuchOhnePositiveWertungAufDasBesteLeereFeld) {
    struct Fall {
        std::vector<int> zuege;
        int erwartet;
    };
    // Empty points and ratings: 1 -1, 6 0, 7 -1, 8 0, 9 -1, 23 0, 25 0, 26 -1, 27 0.
    for (const Fall& fall : {Fall{{}, 6}, Fall{{0, 801, 0, 0}, 23}, Fall{{801, 0, 0, 801}, 27}}) {
        TDaten d = Setzphase({2, 5, 10, 12, 13, 14, 15, 16, 24, 29, 30, 31},
                             {3, 4, 11, 17, 18, 19, 20, 21, 22, 28, 32}, 0, 1);
        SkriptZufall z;
        z.skript.assign(fall.zuege.begin(), fall.zuege.end());
        ASSERT_TRUE(SchwerSetzen(d, z));
        for (int f = 1; f <= 32; ++f) EXPECT_LE(d.Wertung[f], 0) << f;
        EXPECT_EQ(z.gezogen, 4);
        EXPECT_EQ(d.ZielFeld, fall.erwartet);
        EXPECT_EQ(d.Feld[fall.erwartet], 2);
        EXPECT_EQ(d.Vorrat[2], 0);
        EXPECT_EQ(d.Feld[0], -1);
    }
}

TEST(Setzen, VollesBrettAendertNichts) {
    for (int s = 0; s < 3; ++s) {
        TDaten d = Setzphase({}, {});
        for (int f = 1; f <= 32; ++f) d.Feld[f] = f % 2 + 1;
        const TBrett vorher = d.Feld;
        SkriptZufall z;
        EXPECT_FALSE(Setzen[s](d, z));
        EXPECT_EQ(d.Feld, vorher);
        EXPECT_EQ(d.Vorrat[2], 5);
        EXPECT_EQ(d.Blinken, 0);
    }
}

}  // namespace
}  // namespace lindenhof
