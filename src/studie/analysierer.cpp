#include "studie/analysierer.h"

#include <sys/resource.h>
#include <unistd.h>

namespace lindenhof {

TAnalysierer::TAnalysierer(QObject* parent) : QObject(parent) {}

TAnalysierer::~TAnalysierer() {
    arbeiter.Stoppe();
}

void TAnalysierer::Starte(std::vector<TStellung> s, std::vector<TZugInfo> zuege,
                          std::shared_ptr<const endspiel::Endspiele> t,
                          const std::vector<analyse::Bekannt>& vorwissen, std::uint64_t knoten) {
    Abbrechen();
    angehalten = false;
    stellungen = s;
    tafeln = std::move(t);
    analyse =
        std::make_unique<analyse::Analyse>(std::move(s), std::move(zuege), tafeln.get(), knoten);
    analyse->Vorwissen(vorwissen);
    gesamt = analyse->AnzahlZuege();
    ergebnisse = analyse->Ergebnisse();
    bekannte = analyse->Bekannte();
    fertig = analyse->Fertig();
    emit Fortschritt(static_cast<int>(ergebnisse.size()), static_cast<int>(gesamt));
    if (fertig)
        emit Beendet();
    else if (!pausiert)
        Arbeite();
}

void TAnalysierer::Abbrechen() {
    arbeiter.Verwirf();
    arbeitet = false;
    analyse.reset();
    tafeln.reset();
    fertig = false;
}

void TAnalysierer::Pausiere(bool pause) {
    if (pause == pausiert) return;
    pausiert = pause;
    if (pausiert) {
        arbeiter.Stoppe();
        arbeitet = false;
    } else if (analyse && !fertig && !angehalten)
        Arbeite();
}

void TAnalysierer::Halte() {
    arbeiter.Stoppe();
    arbeitet = false;
    angehalten = true;
}

// The worker owns the analysis while it runs; the window's thread gets copies. Stopped
// (paused or halted), it has sent what it weighed; the position it was weighing is
// weighed again when it goes on.
void TAnalysierer::Arbeite() {
    if (arbeitet) return;
    arbeitet = true;
    arbeiter.Starte(
        [this, a = analyse.get()](const std::atomic<bool>& halt, const TArbeiter::Bote& bote) {
            // Below the game's own threads: the Meister and the hint go first.
            ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
            while (!halt && a->Schritt(halt)) {
                bote([this, e = a->Ergebnisse(), b = a->Bekannte(), ganz = a->Fertig()] {
                    ergebnisse = e;
                    bekannte = b;
                    fertig = ganz;
                    emit Fortschritt(static_cast<int>(ergebnisse.size()), static_cast<int>(gesamt));
                    if (fertig) {
                        // The job ends by itself after its last answer and is joined
                        // when the next one starts or the analysis goes: the window
                        // never waits for a thread of low priority on a busy machine.
                        arbeitet = false;
                        emit Beendet();
                    }
                });
            }
        });
}

}  // namespace lindenhof
