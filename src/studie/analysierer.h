// The analysis of a game in the background: a worker thread of low priority weighs one
// position after another (analyse::Analyse) and hands each new result to the window's
// thread, where only copies are read. It steps aside while the Meister or the hint
// searches, and it can be stopped at any moment; a stopped analysis sends nothing more.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "analyse/analyse.h"
#include "arbeit/arbeiter.h"
#include "endspiel/endspiele.h"
#include "rules/verlauf.h"

namespace lindenhof {

class TAnalysierer : public QObject {
    Q_OBJECT
public:
    // The search's budget for each position: a game of 60 turns in well under half a
    // minute on one core, and far beyond what the hint sees in its second.
    static constexpr std::uint64_t KnotenJeStellung = 500'000;

    explicit TAnalysierer(QObject* parent = nullptr);
    ~TAnalysierer() override;

    // Weighs the course anew; what `vorwissen` knows of its first positions is taken
    // without a search. Stops an analysis still running.
    void Starte(std::vector<TStellung> stellungen, std::vector<TZugInfo> zuege,
                std::shared_ptr<const endspiel::Endspiele> tafeln,
                const std::vector<analyse::Bekannt>& vorwissen = {},
                std::uint64_t knoten = KnotenJeStellung);
    // Stops and forgets the analysis; nothing of it arrives any more.
    void Abbrechen();
    // While paused the worker searches nothing; it goes on where it stood.
    void Pausiere(bool pause);
    // Stops the worker for good but keeps what it has weighed ("Abbrechen").
    void Halte();
    bool Angehalten() const { return angehalten; }

    bool Laeuft() const { return analyse && !fertig && !angehalten; }
    bool Pausiert() const { return pausiert; }
    bool Fertig() const { return fertig; }
    bool Hat() const { return analyse != nullptr; }
    std::size_t AnzahlZuege() const { return gesamt; }
    // The turns weighed so far and what is known of the positions, as last handed over.
    const std::vector<analyse::Zugwertung>& Ergebnisse() const { return ergebnisse; }
    const std::vector<analyse::Bekannt>& Bekannte() const { return bekannte; }
    // The course being weighed.
    const std::vector<TStellung>& Stellungen() const { return stellungen; }

signals:
    // A turn more is weighed (or, at the start, what was already known).
    void Fortschritt(int fertig, int gesamt);
    void Beendet();

private:
    void Arbeite();

    std::unique_ptr<analyse::Analyse> analyse;
    std::shared_ptr<const endspiel::Endspiele> tafeln;
    std::vector<TStellung> stellungen;
    bool arbeitet = false;  // the worker has been started and has not been stopped
    bool pausiert = false;
    bool angehalten = false;
    bool fertig = false;
    std::size_t gesamt = 0;
    std::vector<analyse::Zugwertung> ergebnisse;
    std::vector<analyse::Bekannt> bekannte;
    // Last, so that it is stopped before the analysis it weighs goes.
    TArbeiter arbeiter{this};
};

}  // namespace lindenhof
