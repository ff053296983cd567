// Moving at the three strengths: the easy sum of terms, and which terms count at
// medium and hard after the survey of both sides' mill chances.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "computer/stellung.h"
#include "computer/ziehen.h"

namespace lindenhof {
namespace {

using test::NachbarPlatz;
using test::SkriptZufall;
using test::Stellung;

using Routine = bool (*)(TDaten&, Zufall&);
constexpr std::array<Routine, 3> Ziehen{LeichtZiehen, MittelZiehen, SchwerZiehen};
constexpr std::array<const char*, 3> StufenName{"Leicht", "Mittel", "Schwer"};

struct Zug {
    int von, nach;
    std::array<int, 3> wert;  // easy, medium, hard
};

struct Fall {
    const char* name;
    std::vector<int> mensch, computer;
    int steineMensch;
    std::vector<Zug> zuege;
};

// Each position with the moves whose ratings differ between the rules.
const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle{
        // 12 -> 18 closes 13-18-24; 12 -> 6 blocks 3 -> 6 closing 4-5-6.
        {"Schliessen oder Abwehren",
         {3, 4, 5},
         {12, 13, 24},
         9,
         {{12, 18, {60, 51, 51}},
          {12, 6, {50, 41, 41}},
          {12, 7, {10, 1, 1}},
          {12, 17, {10, 1, 1}}}},
        // The same threat, and no mill chance for the computer.
        {"Nur Abwehr", {3, 4, 5}, {12, 13, 32}, 9, {{12, 6, {50, 81, 71}}, {12, 18, {10, 31, 31}}}},
        // Every human stone in a closed mill, 2 -> 5 would close 4-5-6; 29 -> 32 closes.
        {"Mensch nur in Muehlen, mit Chance",
         {1, 2, 3, 4, 6, 10, 12},
         {11, 29, 30, 31},
         9,
         {{11, 5, {90, 81, 131}}, {29, 32, {60, 51, 71}}, {11, 17, {10, 1, 31}}}},
        // Every human stone in a closed mill, no chance; 17 -> 24 closes 22-23-24, the
        // stone on 31 leaves the closed mill 30-31-32.
        {"Mensch nur in Muehlen, ohne Chance",
         {1, 2, 3, 4, 10},
         {17, 22, 23, 30, 31, 32},
         9,
         {{17, 24, {60, 51, 31}}, {31, 28, {24, 1, 51}}}},
        // Quiet: no chance on either side, one human stone outside a mill.
        {"Ruhig", {1, 2, 3, 4, 10, 26}, {22, 23, 30, 31, 32}, 9, {{31, 28, {24, 51, 41}}}},
        // 5 -> 4 leaves both human stones without an empty neighbour.
        {"Einschliessen", {1, 3}, {2, 5, 6}, 9, {{5, 4, {10, 1, 500}}, {5, 11, {10, 31, 31}}}},
        // The human jumps: no hemming-in test at the hard level.
        {"Einschliessen, Mensch springt", {1, 3}, {2, 5, 6}, 3, {{5, 4, {10, 1, 31}}}},
        // The human jumps and has the open two 4-5: every human stone is a chance.
        {"Mensch springt, mit Chance",
         {4, 5, 30},
         {12, 13, 24},
         3,
         {{12, 18, {60, 51, 81}}, {12, 6, {50, 41, 71}}}},
        {"Mensch springt, ohne Chance", {4, 26, 30}, {1, 2, 3}, 3, {{2, 5, {24, 51, 51}}}},
    };
    return faelle;
}

TEST(Ziehen, WertungJeRegelUndStufe) {
    for (const Fall& fall : Faelle()) {
        for (int s = 0; s < 3; ++s) {
            TDaten d = Stellung(fall.mensch, fall.computer);
            d.Steine[1] = static_cast<std::uint8_t>(fall.steineMensch);
            SkriptZufall z;
            ASSERT_TRUE(Ziehen[s](d, z)) << fall.name;
            for (const Zug& zug : fall.zuege)
                EXPECT_EQ(d.ZugWertung[zug.von][NachbarPlatz(zug.von, zug.nach)], zug.wert[s])
                    << fall.name << ", " << StufenName[s] << ", " << zug.von << " -> " << zug.nach;
        }
    }
}

TEST(Ziehen, NurLegaleZuegeWerdenBewertetUndDerBesteAusgefuehrt) {
    for (const Fall& fall : Faelle()) {
        for (int s = 0; s < 3; ++s) {
            TDaten d = Stellung(fall.mensch, fall.computer);
            d.Steine[1] = static_cast<std::uint8_t>(fall.steineMensch);
            const TBrett vorher = d.Feld;
            SkriptZufall z;
            ASSERT_TRUE(Ziehen[s](d, z));
            int besterWert = 0;
            for (int f = 1; f <= 32; ++f) {
                for (int k = 1; k <= 4; ++k) {
                    const int n = NachbarTabelle[f][k - 1];
                    const bool legal = vorher[f] == 2 && vorher[n] == 0;
                    EXPECT_EQ(d.ZugWertung[f][k] > 0, legal) << fall.name << " " << f << "/" << k;
                    besterWert = std::max(besterWert, d.ZugWertung[f][k]);
                }
            }
            const int von = d.VonFeld, nach = d.ZielFeld;
            EXPECT_EQ(d.ZugWertung[von][NachbarPlatz(von, nach)], besterWert) << fall.name;
            EXPECT_EQ(vorher[von], 2);
            EXPECT_EQ(vorher[nach], 0);
            EXPECT_EQ(d.Feld[von], 0);
            EXPECT_EQ(d.Feld[nach], 2);
            EXPECT_EQ(d.Blinken, 1);
        }
    }
}

TEST(Ziehen, GleichstandZiehtUndErsetztNurUeber800) {
    // Mittel, quiet: every move of the lone stone on 30 rates 1 + 10 x 3.
    for (auto [zug, nach] : {std::pair{800, 27}, {801, 31}}) {
        TDaten d = Stellung({1}, {30});
        SkriptZufall z{zug};
        ASSERT_TRUE(MittelZiehen(d, z));
        EXPECT_EQ(z.gezogen, 1);
        EXPECT_EQ(d.VonFeld, 30);
        EXPECT_EQ(d.ZielFeld, nach);
    }
}

TEST(Ziehen, OhneLegalenZugAendertSichNichts) {
    for (int s = 0; s < 3; ++s) {
        // The computer's stone on 1 is hemmed in by the human's 2 and 4.
        TDaten d = Stellung({2, 4}, {1});
        const TBrett vorher = d.Feld;
        SkriptZufall z;
        EXPECT_FALSE(Ziehen[s](d, z));
        EXPECT_EQ(d.Feld, vorher);
        EXPECT_EQ(d.VonFeld, 0);
        EXPECT_EQ(d.ZielFeld, 0);
        EXPECT_EQ(d.Blinken, 0);
    }
}

}  // namespace
}  // namespace lindenhof
