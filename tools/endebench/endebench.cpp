// End benchmark: each worker of the window side is started on work far longer than the
// measurement, given a moment to get going, and then its owner is destroyed as at the
// program's end; the time the destructor takes is the end's wait for that worker.
// Prints the median and the longest of the runs, in milliseconds.
//
//   lindenhof_endebench [runs] [tables folder]
//
// The tables' reader reads the folder given (the more and larger tables, the longer
// one table takes); the maker makes the tables up to four stones a side in a fresh
// folder of its own.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "hauptfenster/denker.h"
#include "studie/analysierer.h"

namespace lindenhof {
namespace {

struct KeinComputer : ComputerGegner {
    bool Zug(TDaten&) override { return false; }
};

// A middle game with the Meister (player 2) to move.
TDaten Mittelspiel() {
    TDaten d;
    d.Feld.fill(0);
    d.Feld[0] = -1;
    const char* brett = "12..2.1..21.....2.1...12..1...2.";
    for (int i = 0; i < 32; ++i) d.Feld[i + 1] = brett[i] == '.' ? 0 : brett[i] - '0';
    d.Vorrat[1] = 4;
    d.Vorrat[2] = 4;
    d.Steine[1] = d.Steine[2] = 9;
    d.Gegner = 0;
    d.Staerke = 3;
    d.Spieler = 2;
    d.Phase = 1;
    return d;
}

void Laufe(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// Milliseconds the destruction of the owner takes.
double Ende(std::function<void()> zerstoere) {
    const auto start = std::chrono::steady_clock::now();
    zerstoere();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void Melde(const char* was, std::vector<double> zeiten) {
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%-34s Median %8.2f ms, längstes %8.2f ms (%zu Läufe)\n", was,
                zeiten[zeiten.size() / 2], zeiten.back(), zeiten.size());
}

}  // namespace
}  // namespace lindenhof

int main(int argc, char** argv) {
    using namespace lindenhof;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string tafeln = argc > 2 ? argv[2] : "";
    KeinComputer keiner;
    std::vector<double> meister, tipp, analyse, leser, bauer;
    for (int i = 0; i < laeufe; ++i) {
        TDaten d = Mittelspiel();
        {
            auto denker = std::make_unique<TDenker>(d, keiner, std::function<void()>{});
            denker->SetzeDenkzeiten(600000, 600000);
            denker->Zug(d);
            Laufe(300);
            meister.push_back(Ende([&] { denker.reset(); }));
        }
        {
            auto denker = std::make_unique<TDenker>(d, keiner, std::function<void()>{});
            denker->SetzeDenkzeiten(600000, 600000);
            denker->Tipp(d, [](const meister::Zug&) {});
            Laufe(300);
            tipp.push_back(Ende([&] { denker.reset(); }));
        }
        {
            auto a = std::make_unique<TAnalysierer>();
            const meister::Stellung s = meister::AusDaten(d.Turnier());
            const meister::Zug z = meister::Zuege(s).front();
            std::vector<TStellung> kurs{meister::AlsTStellung(s),
                                        meister::AlsTStellung(meister::Ausfuehren(s, z))};
            TZugInfo info{s.Spieler(), z.von, z.nach, false, {}};
            a->Starte(kurs, {info}, nullptr, {}, std::uint64_t{1} << 40);
            Laufe(300);
            analyse.push_back(Ende([&] { a.reset(); }));
        }
        if (!tafeln.empty()) {
            auto denker = std::make_unique<TDenker>(d, keiner, std::function<void()>{});
            denker->LadeEndspiele(tafeln);
            Laufe(20);
            leser.push_back(Ende([&] { denker.reset(); }));
        }
        {
            QTemporaryDir ordner;
            auto denker = std::make_unique<TDenker>(d, keiner, std::function<void()>{});
            denker->SetzeDenkzeiten(600000, 600000);
            denker->LadeEndspiele(ordner.path().toStdString(),
                                  {.an = true, .hoechstens = 4, .niedrig = false});
            Laufe(100);      // the empty folder read
            denker->Zug(d);  // the first search wants the tables
            Laufe(1500);     // the maker is at work
            bauer.push_back(Ende([&] { denker.reset(); }));
        }
    }
    Melde("Suche des Meisters", meister);
    Melde("Suche des Tipps", tipp);
    Melde("Analyse", analyse);
    if (!leser.empty()) Melde("Leser der Endspiele", leser);
    Melde("Bau der Endspiele (bis 4 gegen 4)", bauer);
    return 0;
}
