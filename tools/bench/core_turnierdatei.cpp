// The tournament file's record: encoding a running tournament into its 244 bytes and
// decoding them again with every range check, on a game of two people in the moving
// phase with a score, names with umlauts and a limit per game.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "rules/tabellen.h"
#include "rules/turnierdatei.h"

namespace lindenhof {
namespace {

TTurnier Mittelspiel() {
    TTurnier t;
    t.Feld.fill(0);
    t.Feld[0] = -1;
    for (int p : {1, 2, 3, 8, 15, 20, 24, 27, 31}) t.Feld[p] = 1;
    for (int p : {5, 6, 11, 12, 17, 22, 29, 30}) t.Feld[p] = 2;
    for (int m = 1; m <= AnzahlMuehlen; ++m) {
        const auto& p = MuehlenTabelle[m];
        const std::int32_t a = t.Feld[p[0]];
        t.Muehle[m] = a > 0 && a == t.Feld[p[1]] && a == t.Feld[p[2]] ? 1 : 0;
    }
    // The removal map of player 1's last mill: player 2's stones.
    for (int p = 0; p <= AnzahlFelder; ++p)
        t.Entfernbar[p] = static_cast<std::int8_t>(t.Feld[p] == 2 ? 2 : p == 0 ? -1 : 0);
    t.Steine[1] = 9;
    t.Steine[2] = 8;
    t.Spieler = 2;
    t.Phase = 2;
    t.Gegner = 1;
    t.Name1 = TName::AusUtf8("Jürgen");
    t.Name2 = TName::AusUtf8("Anneliese");
    t.Staerke = 1;
    t.MitFehlermeldung = 1;
    t.MitTon = 1;
    t.SpielNr = 6;
    t.Punkte[1] = 3;
    t.Punkte[2] = 2;
    t.ZeitModus = 2;
    t.Sekunden = 300;
    t.Restzeit[1] = 187;
    t.Restzeit[2] = 241;
    return t;
}

void BM_KodiereTurnier(benchmark::State& state) {
    const TTurnier t = Mittelspiel();
    for (auto _ : state) {
        TTurnierBytes bytes = KodiereTurnier(t);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_KodiereTurnier)->Unit(benchmark::kNanosecond);

void BM_DekodiereTurnier(benchmark::State& state) {
    const TTurnierBytes bytes = KodiereTurnier(Mittelspiel());
    if (!DekodiereTurnier(bytes)) {
        state.SkipWithError("the record is refused");
        return;
    }
    for (auto _ : state) {
        std::optional<TTurnier> t = DekodiereTurnier(bytes);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_DekodiereTurnier)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace lindenhof
