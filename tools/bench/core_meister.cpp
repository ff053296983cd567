// The Meister's search: nodes per second on one core from positions of every phase
// (the full Meister and the frozen reference side by side), the depth it reaches in the
// computer's 1.5 s, and the bench signature: fixed positions searched to a fixed depth
// give a node count that only a change of the search can change (printed as
// "Meister-Signatur"; the reference's as "Referenz-Signatur", which never changes).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "endspiele_bench.h"
#include "meister/suche.h"

namespace lindenhof::meister {
namespace {

struct Lage {
    const char* name;
    Stellung s;
};

const std::vector<Lage>& Lagen() {
    static const std::vector<Lage> lagen{
        {"Setzen/Leer", BaueStellung(0, 0, 12, 12, 12, 12, 1)},
        {"Setzen/Mitte", BaueStellung(Punkte({1, 4, 9, 12, 18, 22, 29}),
                                      Punkte({5, 10, 15, 21, 24, 28, 31}), 5, 5, 12, 12, 2)},
        {"Ziehen/Mitte", BaueStellung(Punkte({3, 4, 5, 9, 16, 20, 26, 30, 32}),
                                      Punkte({6, 11, 12, 13, 17, 22, 24, 28, 31}), 0, 0, 9, 9, 2)},
        {"Ziehen/Eng",
         BaueStellung(Punkte({1, 2, 4, 8, 9, 14, 15, 16, 20, 21, 26, 27}),
                      Punkte({3, 5, 6, 10, 11, 12, 17, 18, 22, 23, 28}), 0, 0, 12, 11, 2)},
        {"Springen/Mitte",
         BaueStellung(Punkte({4, 9, 15, 18, 22, 29, 31}), Punkte({1, 13, 26}), 0, 0, 7, 3, 2)},
        {"Springen/Beide", BaueStellung(Punkte({4, 9, 31}), Punkte({1, 13, 26}), 0, 0, 3, 3, 1)},
        {"Entfernen/Zwei",
         BaueStellung(Punkte({1, 4, 9, 12, 18, 22, 29}), Punkte({5, 10, 15, 21, 24, 28, 31, 32}), 4,
                      3, 11, 12, 2, 2)},
    };
    return lagen;
}

Grenzen Tiefe(int tiefe) {
    return Grenzen{0, 0, tiefe};
}

// One search to a fixed depth per iteration, from an empty table.
void KnotenJeSekunde(benchmark::State& state, const Stellung& s, int tiefe, const Profil& p,
                     const endspiel::Endspiele* endspiele = nullptr) {
    Suche suche(16, p);
    suche.SetzeEndspiele(endspiele);
    std::atomic<bool> abbruch{false};
    std::uint64_t knoten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        suche.Vergessen();
        state.ResumeTiming();
        const Ergebnis e = suche.Finde(s, Tiefe(tiefe), abbruch);
        knoten += e.knoten;
        benchmark::DoNotOptimize(e.zug);
    }
    state.counters["knoten/s"] =
        benchmark::Counter(static_cast<double>(knoten), benchmark::Counter::kIsRate);
}

// The depth the computer's thinking time reaches, and how much of the time it used.
void TiefeIn1500ms(benchmark::State& state, const Stellung& s) {
    Suche suche(16);
    std::atomic<bool> abbruch{false};
    Ergebnis e;
    double ms = 0;
    for (auto _ : state) {
        suche.Vergessen();
        const auto start = std::chrono::steady_clock::now();
        e = suche.Finde(s, Grenzen{1500, 0, MaxTiefe}, abbruch);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                 .count();
    }
    state.counters["tiefe"] = e.tiefe;
    state.counters["ms"] = ms;  // of the 1500 allowed
    state.counters["knoten/s"] =
        benchmark::Counter(static_cast<double>(e.knoten) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// Every position to depth 7 from an empty table: the total node count.
void Signatur(benchmark::State& state, const Profil& p, const char* name) {
    std::uint64_t summe = 0;
    for (auto _ : state) {
        summe = 0;
        for (const Lage& l : Lagen()) {
            Suche suche(16, p);
            std::atomic<bool> abbruch{false};
            summe += suche.Finde(l.s, Tiefe(7), abbruch).knoten;
        }
    }
    state.counters["knoten"] = static_cast<double>(summe);
    std::printf("%s: %llu\n", name, static_cast<unsigned long long>(summe));
}

const bool registriert = [] {
    for (const Lage& l : Lagen()) {
        benchmark::RegisterBenchmark(
            (std::string("Meister/Knoten/") + l.name).c_str(),
            [&l](benchmark::State& st) { KnotenJeSekunde(st, l.s, 7, Profil::Voll()); })
            ->Unit(benchmark::kMillisecond);
        // With the solved endings (when LINDENHOF_ENDSPIELE names them): outside them the
        // same nodes per second.
        benchmark::RegisterBenchmark(
            (std::string("Meister/KnotenMitEndspielen/") + l.name).c_str(),
            [&l](benchmark::State& st) {
                if (endspiel::BenchTafeln() == nullptr)
                    st.SkipWithError("LINDENHOF_ENDSPIELE names no folder of tables");
                else
                    KnotenJeSekunde(st, l.s, 7, Profil::Voll(), endspiel::BenchTafeln());
            })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("Referenz/Knoten/") + l.name).c_str(),
            [&l](benchmark::State& st) { KnotenJeSekunde(st, l.s, 7, Profil::Referenz()); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Meister/Tiefe1500ms/") + l.name).c_str(),
                                     [&l](benchmark::State& st) { TiefeIn1500ms(st, l.s); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark(
        "Meister/Signatur",
        [](benchmark::State& st) { Signatur(st, Profil::Voll(), "Meister-Signatur"); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(
        "Referenz/Signatur",
        [](benchmark::State& st) { Signatur(st, Profil::Referenz(), "Referenz-Signatur"); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace lindenhof::meister
