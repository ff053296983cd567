// The board's full repaint, which runs for every pointer move while a stone is
// dragged: composition of Kopie, the copy to the visible picture and the frames.
#include <benchmark/benchmark.h>

#include "view/brettbild.h"

namespace lindenhof {
namespace {

// A busy moment: stones of both players, hints, stock, a dragged stone, a marker and
// both keyboard frames.
TDaten Mittelspiel() {
    TDaten d;
    d.Feld.fill(0);
    d.Feld[0] = -1;
    const char* brett = "12..2.1..21.....2.1...12..1...2.";
    for (int i = 0; i < 32; ++i) d.Feld[i + 1] = brett[i] == '.' ? 0 : brett[i] - '0';
    d.Vorrat[1] = 7;
    d.Vorrat[2] = 11;
    d.Gegner = 1;
    d.Spieler = 2;
    d.Phase = 1;
    d.MitZughilfe = 1;
    d.AnzahlEntfernen = 1;
    d.MausZiehen = 1;
    d.MausX = 180;
    d.MausY = 300;
    d.CursorFeld = 10;
    d.VonFeld = 5;
    return d;
}

void BM_SpielfeldPaint(benchmark::State& state) {
    const qreal verhaeltnis = static_cast<qreal>(state.range(0));
    TBrettBild bild(verhaeltnis);
    const TDaten d = Mittelspiel();
    for (auto _ : state) {
        bild.SpielfeldPaint(d);
        benchmark::DoNotOptimize(bild.Sichtbar().constBits());
    }
}
BENCHMARK(BM_SpielfeldPaint)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lindenhof
