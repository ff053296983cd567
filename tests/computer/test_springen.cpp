// Jumping at the three strengths: the destination ratings by the jump measure u, the
// choice among the three stones, and the cases where no candidate rates above 0 or the
// computer owns other than three stones.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "computer/springen.h"
#include "computer/stellung.h"

namespace lindenhof {
namespace {

using test::SkriptZufall;
using test::Stellung;

using Ziel = std::uint8_t (*)(TDaten&, Zufall&, TBrett, int);
using Routine = bool (*)(TDaten&, Zufall&);
constexpr std::array<Ziel, 3> SprungZiel{LeichtSprungZiel, MittelSprungZiel, SchwerSprungZiel};
constexpr std::array<Routine, 3> Springen{LeichtSpringen, MittelSpringen, SchwerSpringen};
constexpr std::array<const char*, 3> StufenName{"Leicht", "Mittel", "Schwer"};

TDaten Sprungphase(const std::vector<int>& mensch, const std::vector<int>& computer,
                   int steineMensch = 9) {
    TDaten d = Stellung(mensch, computer, 3);
    d.Steine[1] = static_cast<std::uint8_t>(steineMensch);
    d.Phase = 3;
    return d;
}

// Point 10 lies in mill 9-10-11 and, later in the table, in mill 1-4-10.
TEST(SprungZiel, Feld10MitZweiSteinenInDerFruehenOderSpaetenMuehle) {
    struct Fall {
        std::vector<int> computer;
        std::array<int, 3> wertung10;
    };
    for (const Fall& fall : {Fall{{9, 11, 32}, {2, 501, 51}}, Fall{{1, 4, 32}, {501, 501, 51}}}) {
        for (int s = 0; s < 3; ++s) {
            TDaten d = Sprungphase({26, 30}, fall.computer);
            SkriptZufall z;
            SprungZiel[s](d, z, d.Feld, 32);
            EXPECT_EQ(d.Wertung[10], fall.wertung10[s]) << StufenName[s];
            EXPECT_EQ(d.Wertung[32], 0) << "never back to its own point";
        }
    }
}

// Point 1: mill 1-2-3 first, mill 1-4-10 last; one of them varies, the other stays
// empty (u = 0). The stone on 32 jumps; no human stone stands next to 32.
TEST(SprungZiel, WertJeSprungmassUndStufe) {
    struct Fall {
        int u, a, b;  // the two other points of the varied mill hold a and b
        int steineMensch;
        std::array<int, 3> spaet;  // varied mill last: easy, medium, hard
    };
    const Fall faelle[] = {
        {0, 0, 0, 9, {2, 2, 2}},       {1, 1, 0, 9, {1, 1, 1}},     {2, 1, 1, 9, {31, 1, 1}},
        {2, 1, 1, 3, {31, 1, 31}},     {10, 2, 0, 9, {13, 13, 13}}, {11, 1, 2, 9, {1, 1, 1}},
        {20, 2, 2, 9, {501, 501, 51}},
    };
    for (const Fall& fall : faelle) {
        for (bool spaet : {true, false}) {
            for (int s = 0; s < 3; ++s) {
                TDaten d = Sprungphase({}, {32}, fall.steineMensch);
                d.Feld[spaet ? 4 : 2] = fall.a;
                d.Feld[spaet ? 10 : 3] = fall.b;
                SkriptZufall z;
                SprungZiel[s](d, z, d.Feld, 32);
                // The easy level keeps only the last mill's value.
                const int erwartet = s == 0 && !spaet ? 2 : fall.spaet[s];
                EXPECT_EQ(d.Wertung[1], erwartet)
                    << StufenName[s] << " u = " << fall.u << (spaet ? " spaet" : " frueh");
            }
        }
    }
}

// Point 4 completes the human's 1-4-10 and has the human neighbours 1, 5, 8, 10; its
// other mills hold one human stone each (u = 1).
TEST(SprungZiel, SperrenMitDreiMenschlichenNachbarnNurOhneDrohungInsLeere) {
    struct Fall {
        const char* name;
        std::vector<int> mensch;
        int steineMensch;
        std::array<int, 3> wertung4;
    };
    const Fall faelle[] = {
        {"G = 0", {1, 5, 8, 10}, 9, {1, 30, 30}},
        // 29 -> 32 would close 30-31-32 once the stone on 32 has left.
        {"G = 1", {1, 5, 8, 10, 29, 30, 31}, 9, {1, 0, 0}},
        {"G = 1, Mensch hat drei Steine", {1, 5, 8, 10, 29, 30, 31}, 3, {1, 0, 30}},
    };
    for (const Fall& fall : faelle) {
        for (int s = 0; s < 3; ++s) {
            TDaten d = Sprungphase(fall.mensch, {19, 26, 32}, fall.steineMensch);
            SkriptZufall z;
            SprungZiel[s](d, z, d.Feld, 32);
            EXPECT_EQ(d.Wertung[4], fall.wertung4[s]) << fall.name << ", " << StufenName[s];
        }
    }
}

TEST(WaehleSprung, Mittlerer40AusserDerZugBeimDrittenLiegtUeber800) {
    for (auto [zug, von, nach] : {std::tuple{800, 9, 21}, std::tuple{801, 14, 26}}) {
        TDaten d;
        d.Sprung[1] = {3, 20, 12};
        d.Sprung[2] = {9, 21, 40};
        d.Sprung[3] = {14, 26, 40};
        SkriptZufall z{zug};
        std::uint8_t v = 0, n = 0;
        WaehleSprung(d, z, 3, v, n);
        EXPECT_EQ(z.gezogen, 1);
        EXPECT_EQ(v, von);
        EXPECT_EQ(n, nach);
    }
}

TEST(WaehleSprung, SchonDerErsteMitWert0GehtInDieZiehung) {
    TDaten d;
    d.Sprung[1] = {3, 0, 0};
    d.Sprung[2] = {9, 0, 0};
    d.Sprung[3] = {14, 0, 0};
    SkriptZufall z{0, 900, 0};
    std::uint8_t v = 0, n = 0;
    WaehleSprung(d, z, 3, v, n);
    EXPECT_EQ(z.gezogen, 3);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(n, 0);
}

TEST(Springen, KandidatenJeSteinUndUebergabe) {
    for (int s = 0; s < 3; ++s) {
        TDaten d = Sprungphase({26, 30}, {9, 11, 32});
        SkriptZufall z;
        ASSERT_TRUE(Springen[s](d, z));
        EXPECT_EQ(d.Sprung[1].Von, 9);
        EXPECT_EQ(d.Sprung[2].Von, 11);
        EXPECT_EQ(d.Sprung[3].Von, 32);
        if (s > 0) {
            // Only the stone on 32 can close 9-10-11.
            EXPECT_EQ(d.Sprung[3].Nach, 10);
            EXPECT_EQ(d.Sprung[3].Wert, s == 1 ? 501 : 51);
            EXPECT_EQ(d.VonFeld, 32);
            EXPECT_EQ(d.ZielFeld, 10);
        }
        EXPECT_EQ(d.Feld[d.VonFeld], 0);
        EXPECT_EQ(d.Feld[d.ZielFeld], 2);
        EXPECT_EQ(d.Blinken, 1);
    }
}

// Every mill through every empty point holds a human stone, and no human open two is
// worth blocking: at medium and hard no destination of any stone rates above 0.
TEST(Springen, OhnePositivenKandidatenDerBesteLegaleSprungUnterAllen) {
    const std::vector<int> mensch{2, 4, 9, 12, 14, 19, 21, 23, 24, 27, 31, 32};
    for (int s = 1; s < 3; ++s) {
        TDaten d = Sprungphase(mensch, {15, 18, 20}, 12);
        SkriptZufall z;
        ASSERT_TRUE(Springen[s](d, z));
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(d.Sprung[j].Nach, 0) << StufenName[s];
            EXPECT_EQ(d.Sprung[j].Wert, 0);
        }
        // All pairs rate 0 and no draw wins: the first stone to the first empty point.
        EXPECT_EQ(d.VonFeld, 15) << StufenName[s];
        EXPECT_EQ(d.ZielFeld, 1);
        EXPECT_EQ(d.Feld[15], 0);
        EXPECT_EQ(d.Feld[1], 2);
        EXPECT_EQ(d.Feld[0], -1);
    }
}

// A loaded record can put the computer into the jumping phase with other than three
// stones; the candidate table holds three and must not be written past its end, nor
// read from an earlier decision.
TEST(Springen, MehrOderWenigerAlsDreiSteine) {
    for (int s = 0; s < 3; ++s) {
        TDaten d = Sprungphase({26, 30}, {1, 5, 9, 20, 31});
        SkriptZufall z;
        ASSERT_TRUE(Springen[s](d, z));
        EXPECT_TRUE(d.VonFeld == 1 || d.VonFeld == 5 || d.VonFeld == 9) << int(d.VonFeld);
        EXPECT_EQ(d.Feld[d.ZielFeld], 2);

        d = Sprungphase({26, 30}, {1, 5});
        d.Sprung[3] = {30, 31, 9999};
        ASSERT_TRUE(Springen[s](d, z));
        EXPECT_TRUE(d.VonFeld == 1 || d.VonFeld == 5) << int(d.VonFeld);
        EXPECT_EQ(d.Feld[30], 1);
    }
}

TEST(Springen, OhneFreienPunktOderOhneSteinAendertSichNichts) {
    for (int s = 0; s < 3; ++s) {
        TDaten voll = Sprungphase({}, {1, 2, 3});
        for (int f = 4; f <= 32; ++f) voll.Feld[f] = 1;
        TDaten leer = Sprungphase({4, 5, 6}, {});
        for (TDaten* d : {&voll, &leer}) {
            const TBrett vorher = d->Feld;
            SkriptZufall z;
            EXPECT_FALSE(Springen[s](*d, z));
            EXPECT_EQ(d->Feld, vorher);
            EXPECT_EQ(d->Blinken, 0);
        }
    }
}

}  // namespace
}  // namespace lindenhof
