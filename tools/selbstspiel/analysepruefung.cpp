#include "selbstspiel/analysepruefung.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>

#include "analyse/analyse.h"

namespace lindenhof::werkzeug {
namespace {

// 1 won, 0 drawn, -1 lost for the player to move, by the tables.
int Ausgang(const endspiel::Endspiele& tafeln, const meister::Stellung& s) {
    if (meister::Verloren(s)) return -1;
    const auto w = tafeln.Probe(s);
    if (!w) return 2;  // not covered
    return endspiel::IstGewinn(*w) ? 1 : endspiel::IstVerlust(*w) ? -1 : 0;
}

// The turn from `vor` to `nach` alone, weighed by a fresh analysis at `knoten` nodes.
analyse::Zugwertung Einzeln(const meister::Stellung& vor, const meister::Stellung& nach,
                            const TZugInfo& zug, const endspiel::Endspiele* tafeln,
                            std::uint64_t knoten) {
    analyse::Analyse a({meister::AlsTStellung(vor), meister::AlsTStellung(nach)}, {zug}, tafeln,
                       knoten);
    const std::atomic<bool> nie{false};
    while (a.Schritt(nie)) {
    }
    return a.Ergebnisse().front();
}

// The position after the turn the analysis named, or none where it names none.
std::optional<meister::Stellung> Nach(const meister::Stellung& s, const TZugInfo& z) {
    for (const meister::Zug& m : meister::Zuege(s)) {
        const std::vector<std::uint8_t> weg(m.weg.begin(), m.weg.begin() + m.anzahlWeg);
        if (m.von == z.Von && m.nach == z.Nach && weg == z.Weg) return meister::Ausfuehren(s, m);
    }
    return std::nullopt;
}

}  // namespace

void PruefeAnalyse(const TVerlauf& verlauf, const endspiel::Endspiele* tafeln, std::uint64_t knoten,
                   AnalyseStatistik& s, long tiefer) {
    std::vector<TZugInfo> zuege;
    for (std::size_t i = 0; i < verlauf.AnzahlZuege(); ++i) zuege.push_back(verlauf.Zug(i));
    const auto start = std::chrono::steady_clock::now();
    analyse::Analyse a(verlauf.Stellungen(), zuege, tafeln, knoten);
    const std::atomic<bool> nie{false};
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
        const bool gedeckt = w.vorher.exakt.has_value();
        if (tiefer > 0 && !gedeckt) {
            // Every marked turn, and of the others every third.
            const bool markiert = w.marke != analyse::Marke::Keine;
            if (markiert || (s.ohne < 100 && i % 3 == 1)) {
                const std::uint64_t tief = knoten * static_cast<std::uint64_t>(tiefer);
                const analyse::Zugwertung t =
                    Einzeln(positionen[i], positionen[i + 1], w.gespielt, tafeln, tief);
                const bool fehler = t.marke >= analyse::Marke::Fehler;
                ++s.tiefer;
                if (!markiert) {
                    ++s.ohne;
                    if (fehler) ++s.ohneDochFehler;
                } else if (w.marke == analyse::Marke::Ungenau) {
                    ++s.ungenau;
                    if (t.marke != analyse::Marke::Keine) ++s.ungenauBestaetigt;
                } else {
                    ++s.markiert;
                    if (fehler) ++s.markiertBestaetigt;
                }
                // The better turn against the played one, both by the deeper search.
                if (markiert)
                    if (const auto besser = Nach(positionen[i], w.besser)) {
                        const analyse::Zugwertung b =
                            Einzeln(positionen[i], *besser, w.besser, tafeln, tief);
                        ++s.besserGeprueft;
                        if (b.nachher.wert > t.nachher.wert) ++s.besserBestaetigt;
                    }
            }
        }
        if (tafeln == nullptr) continue;
        const int vorher = Ausgang(*tafeln, positionen[i]);
        const int danach = Ausgang(*tafeln, positionen[i + 1]);
        if (vorher == 2 || danach == 2) continue;
        ++s.gedeckt;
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
    const double je100 = s.zuege ? 100.0 / double(s.zuege) : 0.0;
    std::printf("  Marken je 100 Zuege: %.1f (%.1f Fehler oder schlimmer)\n",
                je100 * double(s.marken[1] + s.marken[2] + s.marken[3]),
                je100 * double(s.marken[2] + s.marken[3]));
    if (s.tiefer == 0) return;
    std::printf(
        "  Tiefer gewogen: %ld Zuege; Fehler oder schlimmer bestaetigt %ld von %ld, Ungenau "
        "bestaetigt %ld von %ld, besserer Zug tiefer besser %ld von %ld, ohne Marke doch "
        "Fehler %ld von %ld\n",
        s.tiefer, s.markiertBestaetigt, s.markiert, s.ungenauBestaetigt, s.ungenau,
        s.besserBestaetigt, s.besserGeprueft, s.ohneDochFehler, s.ohne);
}

}  // namespace lindenhof::werkzeug
