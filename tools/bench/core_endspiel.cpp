// The solved endings: one probe of a random covered position (the tables of the folder
// LINDENHOF_ENDSPIELE, made by tools/endspiel), once the pages it touches are in memory.
// The Meister's nodes per second with the tables: Meister/KnotenMitEndspielen/ beside
// Meister/Knoten/ (core_meister.cpp).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "endspiele_bench.h"
#include "meister/suche.h"

namespace lindenhof::endspiel {
namespace {

struct Lage {
    Maske am, gegen;
};

std::vector<Lage> ZufallsLagen(const Endspiele& e, std::size_t n) {
    std::mt19937 z(1);
    std::uniform_int_distribution<int> punkt(1, AnzahlFelder);
    std::uniform_int_distribution<std::size_t> welche(0, Paarungen.size() - 1);
    std::vector<Lage> r;
    while (r.size() < n) {
        const auto [a, b] = Paarungen[welche(z)];
        if (!e.Hat(a, b)) continue;
        Lage l{0, 0};
        while (meister::Anzahl(l.gegen) < b) l.gegen |= meister::Bit(punkt(z));
        while (meister::Anzahl(l.am) < a) {
            const Maske p = meister::Bit(punkt(z));
            if ((p & l.gegen) == 0) l.am |= p;
        }
        r.push_back(l);
    }
    return r;
}

void BM_EndspielProbe(benchmark::State& state) {
    const Endspiele* e = BenchTafeln();
    if (e == nullptr) {
        state.SkipWithError("LINDENHOF_ENDSPIELE names no folder of tables");
        return;
    }
    const std::vector<Lage> lagen = ZufallsLagen(*e, 1 << 16);
    for (const Lage& l : lagen) benchmark::DoNotOptimize(e->Probe(l.am, l.gegen));  // pages in
    std::size_t i = 0;
    for (auto _ : state) {
        const Lage& l = lagen[i++ & (lagen.size() - 1)];
        benchmark::DoNotOptimize(e->Probe(l.am, l.gegen));
    }
}
BENCHMARK(BM_EndspielProbe)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace lindenhof::endspiel
