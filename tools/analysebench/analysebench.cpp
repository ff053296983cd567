// Analysis benchmark. A game of the Meister against itself (a few thousand nodes a
// turn, so that it is a real game) is weighed by the analysis worker the program uses,
// at its budget per position, with the analysis window showing every result, beside
// the main window. Meanwhile the Spiel menu is opened every 150 ms; the time from the
// moment it was due to its first paint is the menu's response. Prints the analysis's
// wall time (and that of a second run without the menu) and the response's median,
// 99th percentile and maximum, the first opening (which makes the menu's window)
// apart.
//
//   lindenhof_analysebench [turns]   (default 60; needs a display, e.g. Xvfb, or
//                                     QT_QPA_PLATFORM=offscreen)
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "hauptfenster/mainform.h"
#include "meister/suche.h"
#include "rules/tabellen.h"
#include "stellung/zuege.h"
#include "studie/analysefenster.h"
#include "studie/analysierer.h"
#include "studie/studie.h"

namespace lindenhof {
namespace {

using meister::AlsTStellung;

// The Meister against itself from the empty board, a little chance in the first turns.
void Partie(int zuege, std::vector<TStellung>& stellungen, std::vector<TZugInfo>& liste) {
    meister::Stellung s = meister::BaueStellung(0, 0, 12, 12, 12, 12, 1);
    meister::Suche suche(16, meister::Profil::Voll(), 7);
    std::mt19937 zufall(11);
    std::vector<meister::Stellung> vorher;
    const std::atomic<bool> nie{false};
    stellungen.push_back(AlsTStellung(s));
    for (int i = 0; i < zuege && !meister::Verloren(s); ++i) {
        meister::Zug z;
        if (i < 4) {
            const auto alle = meister::Zuege(s);
            z = alle[zufall() % alle.size()];
        } else {
            z = suche.Finde(s, meister::Grenzen{0, 4000, 64}, nie, vorher).zug;
        }
        TZugInfo info{s.Spieler(), z.von, z.nach, z.von != 0 && s.Phase() == 3,
                      std::vector<std::uint8_t>(z.weg.begin(), z.weg.begin() + z.anzahlWeg)};
        vorher.push_back(s);
        s = meister::Ausfuehren(s, z);
        stellungen.push_back(AlsTStellung(s));
        liste.push_back(info);
    }
}

struct Messung {
    double sekunden = 0;
    std::vector<double> antwort;  // ms
};

// One analysis of the course; with menu, the Spiel menu is opened every 150 ms.
Messung Miss(TMainform& w, TAnalysefenster& fenster, const std::vector<TStellung>& st,
             const std::vector<TZugInfo>& zuege, bool menue) {
    Messung m;
    TAnalysierer analysierer;
    QObject::connect(&analysierer, &TAnalysierer::Fortschritt, &fenster, [&] {
        fenster.SetzeErgebnisse(analysierer.Ergebnisse(), analysierer.AnzahlZuege(),
                                analysierer.Laeuft());
    });
    QElapsedTimer uhr;
    qint64 faellig = -1;
    struct Maler : QObject {
        qint64* faellig;
        QElapsedTimer* uhr;
        std::vector<double>* antwort;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && *faellig >= 0) {
                antwort->push_back((uhr->nsecsElapsed() - *faellig) / 1e6);
                *faellig = -1;
            }
            return false;
        }
    } maler;
    maler.faellig = &faellig;
    maler.uhr = &uhr;
    maler.antwort = &m.antwort;
    w.SpielMenue->installEventFilter(&maler);
    QTimer takt;
    qint64 naechster = 150'000'000;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (uhr.nsecsElapsed() < naechster) return;
        if (w.SpielMenue->isVisible()) w.SpielMenue->hide();
        faellig = naechster;
        naechster += 150'000'000;
        w.SpielMenue->popup(w.mapToGlobal(QPoint(10, 10)));
    });
    if (menue) takt.start(1);
    bool fertig = false;
    QObject::connect(&analysierer, &TAnalysierer::Beendet, [&] { fertig = true; });
    uhr.start();
    analysierer.Starte(st, zuege, nullptr);
    while (!fertig) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    m.sekunden = uhr.nsecsElapsed() / 1e9;
    takt.stop();
    w.SpielMenue->hide();
    w.SpielMenue->removeEventFilter(&maler);
    return m;
}

double Anteil(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))];
}

}  // namespace
}  // namespace lindenhof

int main(int argc, char** argv) {
    using namespace lindenhof;
    QApplication app(argc, argv);
    const int zuege = argc > 1 ? std::atoi(argv[1]) : 60;
    std::vector<TStellung> st;
    std::vector<TZugInfo> liste;
    Partie(zuege, st, liste);
    TMainform w(TMainform::Umgebung{Bildschirm{1920, 1200, 24}, false, false});
    w.show();
    // The analysis in the study panel beside the board, as "Partie analysieren" shows it.
    w.ZuglisteAnzeigen->trigger();
    w.Studie()->ZeigeAnalyse();
    TAnalysefenster& fenster = *w.Analysefenster();
    fenster.SetzeNamen(QStringLiteral("Anna"), QStringLiteral("Bert"));
    const Messung mit = Miss(w, fenster, st, liste, true);
    const Messung ohne = Miss(w, fenster, st, liste, false);
    std::printf("%zu turns weighed at %llu nodes a position\n", liste.size(),
                static_cast<unsigned long long>(TAnalysierer::KnotenJeStellung));
    std::printf("analysis: %.1f s with the menu opened every 150 ms, %.1f s without\n",
                mit.sekunden, ohne.sekunden);
    // The first opening creates the menu's window, analysis or not.
    const auto zeige = [](const char* was, std::vector<double> a) {
        if (a.empty()) return;
        const double erste = a.front();
        a.erase(a.begin());
        std::printf(
            "%s: first opening %.1f ms; the next %zu median %.1f ms, 99%% %.1f ms, max %.1f ms\n",
            was, erste, a.size(), Anteil(a, 0.5), Anteil(a, 0.99), Anteil(a, 1.0));
    };
    zeige("menu to first paint during the analysis", mit.antwort);
    return 0;
}
