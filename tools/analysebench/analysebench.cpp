// Analysis benchmark. A game of the Meister against itself (a few thousand nodes a
// turn, so that it is a real game) is weighed by the analysis worker the program uses,
// at its budget per position, with the analysis window showing every result, beside
// the main window. Meanwhile the Spiel menu is opened every 150 ms; the time from the
// moment it was due to its first paint is the menu's response. Prints the analysis's
// wall time (and that of a second run without the menu) and the response's median,
// 95th and 99th percentile and maximum, the first opening (which makes the menu's
// window) apart.
//
// With --nebenlinie a side line is open on the board at the same time, the Meister on
// both sides, so that its worker searches through the whole run at the side line's
// think time, and each of its answers redraws the board and the side line's page.
//
//   lindenhof_analysebench [--nebenlinie] [turns]   (default 60; needs a display, e.g.
//                                                   Xvfb, or QT_QPA_PLATFORM=offscreen)
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "hauptfenster/mainform.h"
#include "meister/nebenlinie.h"
#include "meister/suche.h"
#include "rules/tabellen.h"
#include "stellung/zuege.h"
#include "studie/analysefenster.h"
#include "studie/analysierer.h"
#include "studie/nebenlinienseite.h"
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
    int meisterZuege = 0;         // the side line's turns played meanwhile
    int neueNebenlinien = 0;      // side lines opened again after one was over
};

// A side line from the game's position, the Meister on both sides.
void OeffneNebenlinie(TMainform& w) {
    TNebenlinienseite& seite = *w.Studie()->Nebenlinie();
    seite.SetzeMeister(1, true);
    seite.SetzeMeister(2, true);
    w.WeiterspielenClick();
    // The analysis' list stays in view beside the board, as it is while it runs.
    w.Studie()->ZeigeAnalyse();
}

// One analysis of the course; with menu, the Spiel menu is opened every 150 ms.
Messung Miss(TMainform& w, TAnalysefenster& fenster, const std::vector<TStellung>& st,
             const std::vector<TZugInfo>& zuege, bool menue, bool neben) {
    Messung m;
    std::size_t zuegeDavor = 0;
    if (neben) {
        OeffneNebenlinie(w);
        if (!w.Nebenlinie()) {
            std::fprintf(stderr, "no side line could be opened\n");
            std::exit(1);
        }
    }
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
        if (neben) {
            // A side line that is over is opened afresh, so the Meister keeps searching.
            const TNebenlinie* n = w.Nebenlinie();
            if (n && n->Zuege().size() != zuegeDavor) {
                m.meisterZuege += static_cast<int>(n->Zuege().size()) -
                                  static_cast<int>(std::min(zuegeDavor, n->Zuege().size()));
                zuegeDavor = n->Zuege().size();
            }
            if (!n || n->Vorbei()) {
                w.Studie()->Nebenlinie()->Zurueck->click();
                OeffneNebenlinie(w);
                zuegeDavor = 0;
                ++m.neueNebenlinien;
            }
        }
        if (uhr.nsecsElapsed() < naechster) return;
        if (w.SpielMenue->isVisible()) w.SpielMenue->hide();
        if (!menue) return;
        faellig = naechster;
        naechster += 150'000'000;
        w.SpielMenue->popup(w.mapToGlobal(QPoint(10, 10)));
    });
    if (menue || neben) takt.start(1);
    bool fertig = false;
    QObject::connect(&analysierer, &TAnalysierer::Beendet, [&] { fertig = true; });
    uhr.start();
    analysierer.Starte(st, zuege, nullptr);
    while (!fertig) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    m.sekunden = uhr.nsecsElapsed() / 1e9;
    takt.stop();
    w.SpielMenue->hide();
    w.SpielMenue->removeEventFilter(&maler);
    if (neben) w.Studie()->Nebenlinie()->Zurueck->click();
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
    bool neben = false;
    int zuege = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--nebenlinie") == 0)
            neben = true;
        else
            zuege = std::atoi(argv[i]);
    }
    std::vector<TStellung> st;
    std::vector<TZugInfo> liste;
    Partie(zuege, st, liste);
    TMainform w(TMainform::Umgebung{Bildschirm{1920, 1200, 24}, false, false});
    w.show();
    // A game of two people, so that the game itself never thinks; the side line
    // starts from its empty board.
    w.Daten().Gegner = 1;
    w.Regeln().NeuesTurnier();
    // The analysis in the study panel beside the board, as "Partie analysieren" shows it.
    w.ZuglisteAnzeigen->trigger();
    w.Studie()->ZeigeAnalyse();
    TAnalysefenster& fenster = *w.Analysefenster();
    fenster.SetzeNamen(QStringLiteral("Anna"), QStringLiteral("Bert"));
    const Messung mit = Miss(w, fenster, st, liste, true, neben);
    const Messung ohne = Miss(w, fenster, st, liste, false, neben);
    std::printf("%zu turns weighed at %llu nodes a position\n", liste.size(),
                static_cast<unsigned long long>(TAnalysierer::KnotenJeStellung));
    std::printf("analysis: %.1f s with the menu opened every 150 ms, %.1f s without\n",
                mit.sekunden, ohne.sekunden);
    if (neben)
        std::printf(
            "side line, Meister on both sides: %d turns at %d ms, %d side lines opened again\n",
            mit.meisterZuege, 1500, mit.neueNebenlinien);
    // The first opening creates the menu's window, analysis or not.
    const auto zeige = [](const char* was, std::vector<double> a) {
        if (a.empty()) return;
        const double erste = a.front();
        a.erase(a.begin());
        std::printf(
            "%s: first opening %.1f ms; the next %zu median %.1f ms, 95%% %.1f ms, 99%% %.1f "
            "ms, max %.1f ms\n",
            was, erste, a.size(), Anteil(a, 0.5), Anteil(a, 0.95), Anteil(a, 0.99), Anteil(a, 1.0));
    };
    zeige(neben ? "menu to first paint during the analysis and the side line's search"
                : "menu to first paint during the analysis",
          mit.antwort);
    return 0;
}
