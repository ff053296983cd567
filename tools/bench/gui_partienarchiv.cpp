// The kept games: the list of 10,000 games read by a fresh store from an existing
// folder (what the study panel does at its first showing), and one game added to them.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "ablage/partienarchiv.h"

namespace lindenhof {
namespace {

constexpr const char* Zuege =
    "1. ... 3 2. 19 12 3. 1 2 4. 14 17 5. 27 15 6. 6 29 7. 21 13 8. 32 22 9. 23 18 10. 31 10 "
    "11. 9 25x23 12. 5 24x5 13. 20 22-28 14. 9-16 10-4 15. 27-30x3 2-5 16. 1-2 5-11x21 "
    "17. 30-27 4-10 18. 31-30 12-7 19. 27-21 24-23 20. 30-27 17-12x2 21. 6-5 12-6 22. 32-31 15-8 "
    "23. 31-32 6-3 24. 32-31 11-17 25. 5-2 28-22 26. 31-28 18-12x27 27. 2-1 13-18x19 "
    "28. 21-26x22 3-6 29. 28-22 8-15 30. 16-21 17-24 *";

// A folder of 10,000 kept games with their index, made once: the games written as the
// store writes them, the index by a first store that finds them.
const QString& VolleAblage() {
    static const std::unique_ptr<QTemporaryDir> ordner = [] {
        auto tmp = std::make_unique<QTemporaryDir>();
        for (std::uint32_t n = 1; n <= HoechstensPartien; ++n) {
            const std::string text =
                "[Spieler1 \"Anna\"]\n[Spieler2 \"Computer Mittel\"]\n"
                "[Gegner \"Computer\"]\n[Staerke \"Mittel\"]\n"
                "[Datum \"2027.01.04\"]\n[Ergebnis \"*\"]\n\n" +
                std::string(Zuege) + "\n";
            QFile f(tmp->path() + QStringLiteral("/%1.partie").arg(n, 8, 10, QLatin1Char('0')));
            if (f.open(QIODevice::WriteOnly))
                f.write(text.data(), static_cast<qint64>(text.size()));
        }
        TPartienArchiv(tmp->path()).Liste();
        return tmp;
    }();
    static const QString pfad = ordner->path();
    return pfad;
}

void BM_PartienListe(benchmark::State& state) {
    const QString ordner = VolleAblage();
    std::size_t anzahl = 0;
    for (auto _ : state) {
        TPartienArchiv archiv(ordner);
        anzahl = archiv.Liste().size();
        benchmark::DoNotOptimize(anzahl);
    }
    state.counters["partien"] = static_cast<double>(anzahl);
}
BENCHMARK(BM_PartienListe)->Unit(benchmark::kMillisecond);

// Written, synced and renamed: the game, then the index of all games.
void BM_PartieHinzufuegen(benchmark::State& state) {
    TPartienArchiv archiv(VolleAblage());
    const TPartienLesung l = LiesPartien(std::string(Zuege), Deutsch());
    for (auto _ : state) benchmark::DoNotOptimize(archiv.Fuege(l.Partien.front()));
    state.counters["partien"] = static_cast<double>(archiv.Liste().size());
}
BENCHMARK(BM_PartieHinzufuegen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace lindenhof
