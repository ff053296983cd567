// One decision of the computer at each strength in each phase, on a few positions that
// stand for the phase: the rating of every candidate, the choice and the hand-back.
// Each iteration starts from a fresh copy of the position; the copy is timed too.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "computer/entfernen.h"
#include "computer/setzen.h"
#include "computer/springen.h"
#include "computer/ziehen.h"

namespace lindenhof {
namespace {

// Builds fixed positions as game records and times the computer's routine on them. A position's
// phase picks the row of routines and the strength the column, so the same record can be measured
// at three strengths. Registration happens during static initialisation, while records are built
// only when a benchmark runs. The registered callbacks hold references into the position list,
// which therefore has to stay unchanged for the whole run.
struct Lage {
    const char* name;
    std::vector<int> mensch, computer;
    int vorrat1, vorrat2, steine1, steine2;
    int phase;
};

// Points and mills count from 1. Stones must be on the board before the mills are derived, and the
// mills before the removal map, because each step reads the one before.
TDaten Baue(const Lage& lage) {
    TDaten d;
    d.Feld.fill(0);
    d.Feld[0] = -1;
    for (int p : lage.mensch) d.Feld[p] = 1;
    for (int p : lage.computer) d.Feld[p] = 2;
    for (int k = 1; k <= AnzahlMuehlen; ++k) {
        const auto& m = MuehlenTabelle[k];
        const int a = d.Feld[m[0]];
        // The test a > 0 keeps three empty points from counting as a mill: 0 equals 0 and 0, yet
        // nobody owns them.
        d.Muehle[k] = a > 0 && a == d.Feld[m[1]] && a == d.Feld[m[2]] ? 1 : 0;
    }
    d.Vorrat[1] = static_cast<std::uint8_t>(lage.vorrat1);
    d.Vorrat[2] = static_cast<std::uint8_t>(lage.vorrat2);
    d.Steine[1] = static_cast<std::uint8_t>(lage.steine1);
    d.Steine[2] = static_cast<std::uint8_t>(lage.steine2);
    d.Spieler = 2;
    d.Phase = static_cast<std::uint8_t>(lage.phase);
    if (lage.phase == 4) {
        // Every human stone outside a closed mill may go, as after the mill check.
        d.Entfernbar.fill(0);
        // Marking comes first and clearing second, so a stone that belongs to a closed mill ends
        // at 0 even if it also lies on an open line.
        for (int p : lage.mensch) d.Entfernbar[p] = 1;
        for (int k = 1; k <= AnzahlMuehlen; ++k)
            if (d.Muehle[k])
                for (std::uint8_t p : MuehlenTabelle[k]) d.Entfernbar[p] = 0;
        d.AnzahlEntfernen = 1;
    }
    return d;
}

const std::vector<Lage>& Lagen() {
    static const std::vector<Lage> lagen{
        {"Setzen/Leer", {}, {}, 12, 12, 12, 12, 1},
        {"Setzen/Mitte", {1, 4, 9, 12, 18, 22, 29}, {5, 10, 15, 21, 24, 28, 31}, 5, 5, 12, 12, 1},
        {"Ziehen/Mitte",
         {3, 4, 5, 9, 16, 20, 26, 30, 32},
         {6, 11, 12, 13, 17, 22, 24, 28, 31},
         0,
         0,
         9,
         9,
         2},
        {"Ziehen/Eng",
         {1, 2, 4, 8, 9, 14, 15, 16, 20, 21, 26, 27},
         {3, 5, 6, 10, 11, 12, 17, 18, 22, 23, 28},
         0,
         0,
         12,
         11,
         2},
        {"Springen/Mitte", {4, 9, 15, 18, 22, 29, 31}, {1, 13, 26}, 0, 0, 7, 3, 3},
        {"Entfernen/A",
         {1, 4, 9, 12, 18, 22, 29},
         {5, 10, 15, 21, 24, 28, 31, 32},
         4,
         3,
         11,
         12,
         4},
        {"Entfernen/B",
         {3, 4, 5, 9, 16, 20, 26, 30, 32},
         {6, 11, 12, 13, 17, 22, 24, 28, 31},
         0,
         0,
         9,
         9,
         4},
        {"Entfernen/C", {4, 9, 16, 30}, {6, 11, 12, 13, 17, 22, 24, 28}, 0, 0, 4, 8, 4},
    };
    return lagen;
}

using Routine = bool (*)(TDaten&, Zufall&);

// Expects phase 1 to 4 and stufe 0 to 2, unchecked. Phase 4 with stufe 2 reads routinen[3][2],
// which is SchwerEntfernen.
Routine RoutineFuer(int phase, int stufe) {
    static constexpr std::array<std::array<Routine, 3>, 4> routinen{{
        {LeichtSetzen, MittelSetzen, SchwerSetzen},
        {LeichtZiehen, MittelZiehen, SchwerZiehen},
        {LeichtSpringen, MittelSpringen, SchwerSpringen},
        {LeichtEntfernen, MittelEntfernen, SchwerEntfernen},
    }};
    return routinen[phase - 1][stufe];
}

void Entscheidung(benchmark::State& state, const Lage& lage, int stufe) {
    const TDaten start = Baue(lage);
    const Routine routine = RoutineFuer(lage.phase, stufe);
    StdZufall zufall(1);
    // The trial run works on its own copy, so start stays untouched for the loop.
    TDaten probe = start;
    if (!routine(probe, zufall)) {
        state.SkipWithError("the position leaves the computer no action");
        return;
    }
    for (auto _ : state) {
        // The routine takes the record by reference; without a new copy, the next iteration would
        // decide from whatever this one left behind.
        TDaten d = start;
        const bool gehandelt = routine(d, zufall);
        benchmark::DoNotOptimize(gehandelt);
        benchmark::DoNotOptimize(d.ZielFeld);
    }
}

const bool registriert = [] {
    static constexpr std::array<const char*, 3> stufen{"Leicht", "Mittel", "Schwer"};
    // Eight positions at three strengths give 24 benchmarks, with names such as
    // Computer/Ziehen/Eng/Schwer.
    for (const Lage& lage : Lagen())
        for (int stufe = 0; stufe < 3; ++stufe)
            benchmark::RegisterBenchmark(
                (std::string("Computer/") + lage.name + "/" + stufen[stufe]).c_str(),
                [&lage, stufe](benchmark::State& state) { Entscheidung(state, lage, stufe); })
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace lindenhof
