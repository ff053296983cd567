// The dispatch by Staerke and Phase, and the computer on arbitrary boards: whatever a
// loaded record holds, it acts legally or not at all and stays inside every table.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "computer/computer.h"
#include "computer/entfernen.h"
#include "computer/setzen.h"
#include "computer/springen.h"
#include "computer/stellung.h"
#include "computer/ziehen.h"

namespace lindenhof {
namespace {

using test::SkriptZufall;
using test::Stellung;

// One position per phase in which the three levels leave different ratings.
TDaten PositionFuerPhase(int phase) {
    TDaten d;
    switch (phase) {
        case 1:
            // Stellung empties both supplies, so the twelve stones still in hand have to be set
            // after it.
            d = Stellung({}, {}, 12);
            d.Vorrat[1] = d.Vorrat[2] = 12;
            break;
        case 2:
            d = Stellung({1, 3}, {2, 5, 6});
            break;
        case 3:
            d = Stellung({26, 30}, {9, 11, 32}, 3);
            // Stellung gives both sides the same count; raising the human's to 9 leaves only the
            // computer down to three.
            d.Steine[1] = 9;
            break;
        case 4:
            // Easy rates 7 and 7, medium 8 and 8, hard 7 and 8.
            d = Stellung({1, 2, 30}, {31, 32});
            d.Vorrat[1] = 5;
            d.Entfernbar[1] = d.Entfernbar[30] = 1;
            d.AnzahlEntfernen = 1;
            break;
    }
    // Replaces the phase 2 that Stellung sets. Callers pass 1 to 4; the switch builds no position
    // for other values.
    d.Phase = static_cast<std::uint8_t>(phase);
    return d;
}

// The ratings are compared too because two levels can pick the same stone: where easy rates 7 and
// 7 and medium 8 and 8, the chosen point alone need not tell them apart.
bool GleichesErgebnis(const TDaten& a, const TDaten& b) {
    return a.Turnier() == b.Turnier() && a.Wertung == b.Wertung && a.ZugWertung == b.ZugWertung &&
           a.VonFeld == b.VonFeld && a.ZielFeld == b.ZielFeld && a.Blinken == b.Blinken;
}

TEST(TComputer, WaehltDieRoutineNachStaerkeUndPhase) {
    using Routine = bool (*)(TDaten&, Zufall&);
    // Rows follow Staerke 0 to 2, columns Phase 1 to 4, hence the index phase - 1 below.
    constexpr std::array<std::array<Routine, 4>, 3> routinen{{
        {LeichtSetzen, LeichtZiehen, LeichtSpringen, LeichtEntfernen},
        {MittelSetzen, MittelZiehen, MittelSpringen, MittelEntfernen},
        {SchwerSetzen, SchwerZiehen, SchwerSpringen, SchwerEntfernen},
    }};
    for (int staerke = 0; staerke < 3; ++staerke) {
        for (int phase = 1; phase <= 4; ++phase) {
            TDaten d = PositionFuerPhase(phase);
            d.Staerke = static_cast<std::uint8_t>(staerke);
            // An empty script makes each draw 0, so the dispatched and the direct runs can differ
            // only through the routine.
            SkriptZufall z;
            TComputer computer(z);
            ASSERT_TRUE(computer.Zug(d));
            // The routine of the same level must agree and the other two must differ. If Staerke 0
            // reached the medium routine, both stufe 0 and stufe 1 would fail.
            for (int stufe = 0; stufe < 3; ++stufe) {
                TDaten direkt = PositionFuerPhase(phase);
                direkt.Staerke = static_cast<std::uint8_t>(staerke);
                SkriptZufall z2;
                routinen[stufe][phase - 1](direkt, z2);
                EXPECT_EQ(GleichesErgebnis(d, direkt), stufe == staerke)
                    << "Staerke " << staerke << ", Phase " << phase << ", Routine " << stufe;
            }
        }
    }
}

TEST(TComputer, AndereWerteTunNichts) {
    struct Fall {
        int staerke, phase;
    };
    // Only one value leaves its range at a time: Staerke just past 2 and at the byte's maximum,
    // Phase at 0, 5 and 255.
    for (const Fall& fall : {Fall{3, 1}, Fall{255, 2}, Fall{0, 0}, Fall{1, 5}, Fall{2, 255}}) {
        TDaten d = PositionFuerPhase(1);
        d.Staerke = static_cast<std::uint8_t>(fall.staerke);
        d.Phase = static_cast<std::uint8_t>(fall.phase);
        const TDaten vorher = d;
        SkriptZufall z;
        TComputer computer(z);
        EXPECT_FALSE(computer.Zug(d));
        EXPECT_TRUE(GleichesErgebnis(d, vorher));
        EXPECT_EQ(z.gezogen, 0);
    }
}

// Game data as a damaged or hand-made tournament file could hold them: any board of
// 0, 1, 2, arbitrary mill flags, stone counts, removal map and counters.
TDaten Zufallsdaten(std::mt19937& gen) {
    auto zahl = [&gen](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(gen);
    };
    TDaten d;
    // Starts at 1 so that Feld[0] keeps its border value, which the test expects to be -1 after
    // the move.
    for (int f = 1; f <= 32; ++f) d.Feld[f] = zahl(0, 2);
    test::SetzeMuehlen(d);
    // About half the boards keep flags that match their stones; the others get random ones that
    // may contradict them.
    if (zahl(0, 1))
        for (auto& m : d.Muehle) m = static_cast<std::uint8_t>(zahl(0, 1));
    for (int f = 0; f <= 32; ++f) d.Entfernbar[f] = static_cast<std::int8_t>(zahl(-1, 2));
    // Drawn without regard to the board, so a side may have stones on it and still a count of 0.
    for (int p = 1; p <= 2; ++p) {
        d.Vorrat[p] = static_cast<std::uint8_t>(zahl(0, 12));
        d.Steine[p] = static_cast<std::uint8_t>(zahl(0, 12));
    }
    d.AnzahlEntfernen = static_cast<std::uint8_t>(zahl(0, 3));
    d.Spieler = 2;
    d.Phase = static_cast<std::uint8_t>(zahl(1, 4));
    d.Staerke = static_cast<std::uint8_t>(zahl(0, 2));
    return d;
}

// Looks only at the board and the removal marks. Supplies and counters are ignored, so the
// computer must place on an empty point even with Vorrat[2] at 0.
bool HatLegaleAktion(const TDaten& d) {
    for (int f = 1; f <= 32; ++f) {
        switch (d.Phase) {
            case 1:
                if (d.Feld[f] == 0) return true;
                break;
            case 2:
                // A table entry of 0 would read Feld[0], whose -1 never passes for an empty point.
                for (std::uint8_t n : NachbarTabelle[f])
                    if (d.Feld[f] == 2 && d.Feld[n] == 0) return true;
                break;
            case 3:
                if (d.Feld[f] == 2)
                    for (int b = 1; b <= 32; ++b)
                        if (d.Feld[b] == 0) return true;
                break;
            case 4:
                // A mark alone is not enough, since random marks also fall on empty points and on
                // the computer's own stones.
                if (d.Entfernbar[f] == 1 && d.Feld[f] == 1) return true;
                break;
        }
    }
    return false;
}

void PruefeAktion(const TDaten& vorher, const TDaten& d) {
    const int von = d.VonFeld, ziel = d.ZielFeld;
    // Asserted before ziel serves as an index; a failure leaves only this function, not the
    // calling test.
    ASSERT_GE(ziel, 1);
    ASSERT_LE(ziel, 32);
    EXPECT_EQ(d.Blinken, 1);
    switch (vorher.Phase) {
        case 1:
            EXPECT_EQ(vorher.Feld[ziel], 0);
            EXPECT_EQ(d.Feld[ziel], 2);
            break;
        case 2:
        case 3:
            ASSERT_GE(von, 1);
            EXPECT_EQ(vorher.Feld[von], 2);
            EXPECT_EQ(vorher.Feld[ziel], 0);
            EXPECT_EQ(d.Feld[von], 0);
            EXPECT_EQ(d.Feld[ziel], 2);
            // Moving and jumping share the checks above; only moving is bound to neighbouring
            // points.
            if (vorher.Phase == 2) {
                EXPECT_TRUE(SindNachbarn(von, ziel));
            }
            break;
        case 4:
            EXPECT_EQ(vorher.Entfernbar[ziel], 1);
            EXPECT_EQ(d.Feld[ziel], 0);
            break;
    }
}

TEST(TComputer, BeliebigeDatenBleibenInDenTabellenUndJedeAktionIstLegal) {
    // The fixed seed repeats the same boards in each run, so the number in the trace identifies a
    // failing one.
    std::mt19937 gen(20240611);
    for (int i = 0; i < 20000; ++i) {
        SCOPED_TRACE("Nr. " + std::to_string(i));
        TDaten d = Zufallsdaten(gen);
        const TDaten vorher = d;
        StdZufall zufall(static_cast<std::uint32_t>(i));
        TComputer computer(zufall);
        const bool gehandelt = computer.Zug(d);
        // Index 0 is no point of the board; a stray write through it would show in these two
        // values.
        ASSERT_EQ(d.Feld[0], -1);
        EXPECT_EQ(d.Wertung[0], 0);
        for (int f = 1; f <= 32; ++f) ASSERT_TRUE(d.Feld[f] >= 0 && d.Feld[f] <= 2);
        if (HatLegaleAktion(vorher)) {
            ASSERT_TRUE(gehandelt);
        }
        if (gehandelt) {
            PruefeAktion(vorher, d);
        } else {
            EXPECT_EQ(d.Feld, vorher.Feld);
            EXPECT_EQ(d.Blinken, 0);
        }
        // Ends at the first bad board, as neither an EXPECT nor an ASSERT inside PruefeAktion
        // stops this loop.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lindenhof
