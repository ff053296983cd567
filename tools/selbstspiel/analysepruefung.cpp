/*
 * Replays a finished game through the analysis and adds the outcome to running totals that the
 * report prints. Each call builds the analysis from the course, steps it to its end under a clock,
 * then walks the results, counting marks and, where tables are given, comparing the outcome before
 * and after each turn. The caller keeps one statistics object across games, since every call only
 * adds to it.
 */
#include "selbstspiel/analysepruefung.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

#include "analyse/analyse.h"

namespace lindenhof::werkzeug {
namespace {

// 1 won, 0 drawn, -1 lost for the player to move, by the tables.
int Ausgang(const endspiel::Endspiele& tafeln, const meister::Stellung& s) {
    if (meister::Verloren(s)) return -1;
    const auto w = tafeln.Probe(s);
    // A fourth value besides the three outcomes; callers must test for it before comparing, or it
    // would rank above a win.
    if (!w) return 2;  // not covered
    return endspiel::IstGewinn(*w) ? 1 : endspiel::IstVerlust(*w) ? -1 : 0;
}

}  // namespace

void PruefeAnalyse(const TVerlauf& verlauf, const endspiel::Endspiele* tafeln, std::uint64_t knoten,
                   AnalyseStatistik& s) {
    std::vector<TZugInfo> zuege;
    for (std::size_t i = 0; i < verlauf.AnzahlZuege(); ++i) zuege.push_back(verlauf.Zug(i));
    const auto start = std::chrono::steady_clock::now();
    analyse::Analyse a(verlauf.Stellungen(), zuege, tafeln, knoten);
    const std::atomic<bool> nie{false};
    // The flag stays false, so the loop ends only when Schritt returns false.
    while (a.Schritt(nie)) {
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++s.partien;
    s.zuege += static_cast<long>(a.Ergebnisse().size());
    s.sekunden += sekunden;
    if (!a.Ergebnisse().empty())
        s.langsamste = std::max(s.langsamste, sekunden * 60 / double(a.Ergebnisse().size()));
    const auto& positionen = a.Positionen();
    for (std::size_t i = 0; i < a.Ergebnisse().size(); ++i) {
        const analyse::Zugwertung& w = a.Ergebnisse()[i];
        ++s.marken[static_cast<std::size_t>(w.marke)];
        if (tafeln == nullptr) continue;
        const int vorher = Ausgang(*tafeln, positionen[i]);
        const int danach = Ausgang(*tafeln, positionen[i + 1]);
        // Both ends of the turn must be covered, so gedeckt can be smaller than the sum of the
        // marks.
        if (vorher == 2 || danach == 2) continue;
        ++s.gedeckt;
        // danach is seen by the opponent, hence the sign change: a win (1) followed by a draw (0)
        // gives 0 < 1, thrown away; followed by -1 it gives 1 < 1, kept. From a lost position
        // nothing can be thrown away.
        const bool verschenkt = -danach < vorher;
        if (verschenkt) {
            ++s.verschenkt;
            if (w.marke == analyse::Marke::GroberFehler) ++s.verschenktMarkiert;
        } else if (w.marke != analyse::Marke::Keine) {
            ++s.gehaltenMarkiert;
        }
    }
}

void BerichteAnalyse(const AnalyseStatistik& s) {
    std::printf(
        "Analyse: %ld Partien, %ld Zuege in %.1f s (%.2f s je 60 Zuege, langsamste "
        "Partie %.2f s je 60)\n",
        s.partien, s.zuege, s.sekunden, s.zuege ? s.sekunden * 60 / double(s.zuege) : 0.0,
        s.langsamste);
    std::printf("  Marken: %ld ohne, %ld Ungenau, %ld Fehler, %ld Grober Fehler\n", s.marken[0],
                s.marken[1], s.marken[2], s.marken[3]);
    std::printf(
        "  In den Tafeln: %ld Zuege, %ld verschenkten den Ausgang (%ld davon als Grober "
        "Fehler markiert), %ld hielten ihn und wurden doch markiert\n",
        s.gedeckt, s.verschenkt, s.verschenktMarkiert, s.gehaltenMarkiert);
}

}  // namespace lindenhof::werkzeug
