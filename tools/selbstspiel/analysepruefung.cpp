#include "selbstspiel/analysepruefung.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// The turn the move list writes as `z`, among the legal ones of `s`.
std::optional<meister::Zug> Als(const meister::Stellung& s, const TZugInfo& z) {
    for (const meister::Zug& m : meister::Zuege(s)) {
        const std::vector<std::uint8_t> weg(m.weg.begin(), m.weg.begin() + m.anzahlWeg);
        if (m.von == z.Von && m.nach == z.Nach && weg == z.Weg) return m;
    }
    return std::nullopt;
}

// The lower edge of a mark's band of expected score given away.
double Unterkante(analyse::Marke m) {
    switch (m) {
        case analyse::Marke::Ungenau:
            return analyse::UngenauAb;
        case analyse::Marke::Fehler:
            return analyse::FehlerAb;
        case analyse::Marke::GroberFehler:
            return analyse::GroberFehlerAb;
        case analyse::Marke::Keine:
            break;
    }
    return 0.0;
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
    // The deeper look searches with a table of its own.
    analyse::Analyse pruefer(verlauf.Stellungen(), zuege, tafeln, knoten);
    for (std::size_t i = 0; i < a.Ergebnisse().size(); ++i) {
        const analyse::Zugwertung& w = a.Ergebnisse()[i];
        ++s.marken[static_cast<std::size_t>(w.marke)];
        const bool gedeckt = w.vorher.exakt.has_value();
        if (tiefer > 0 && !gedeckt) {
            // Every marked turn, and of the others every third.
            const bool markiert = w.marke != analyse::Marke::Keine;
            if (markiert || (s.ohne < 100 && i % 3 == 1)) {
                const std::uint64_t tief = knoten * static_cast<std::uint64_t>(tiefer);
                const auto gespielt = Als(positionen[i], w.gespielt);
                const auto besser = markiert ? Als(positionen[i], w.besser) : std::nullopt;
                std::vector<meister::Zug> welche{*gespielt};
                if (besser) welche.push_back(*besser);
                // The deeper look sees the game's earlier positions as the analysis did.
                const auto n = pruefer.Nachsehen(i, welche, tief, nie);
                // As the analysis weighs a turn it marks: the best turn and the played
                // one each from the position after it, to the same depth.
                const analyse::Wertung vorher{n->nachBester.wert, n->vorher.exakt};
                const analyse::Wertung& nach = n->nach[0];
                const bool bester = nach.wert >= vorher.wert;
                const analyse::Marke m = analyse::MarkeFuer(positionen[i], vorher, nach, bester);
                const double verlust =
                    bester ? 0.0 : std::max(0.0, vorher.Erwartung() - nach.Erwartung());
                // A mark holds where the deeper look gives it at least its own band: the
                // score given away at least the band's lower edge, or the outcome thrown
                // away.
                const bool haelt =
                    m >= w.marke || (m != analyse::Marke::Keine && verlust >= Unterkante(w.marke));
                const bool fehler = m >= analyse::Marke::Fehler;
                ++s.tiefer;
                if (!markiert) {
                    ++s.ohne;
                    if (fehler) ++s.ohneDochFehler;
                } else if (w.marke == analyse::Marke::Ungenau) {
                    ++s.ungenau;
                    if (m != analyse::Marke::Keine) ++s.ungenauBestaetigt;
                } else {
                    ++s.markiert;
                    if (fehler) ++s.markiertBestaetigt;
                    if (haelt) ++s.markiertInBand;
                }
                // Every turn weighed again as a line of figures, so that a marking rule can
                // be tried offline: its mark and the score it gave away; the first look's
                // and the analysis' own deeper look's figures (-1 where it made none); this
                // deeper look's; whether the better turn is better here; whether the tables
                // knew the position after the turn.
                if (std::getenv("LINDENHOF_ANALYSE_ZAHLEN")) {
                    const analyse::Zugwertung::Blick keiner{-1, analyse::Marke::Keine};
                    const auto erst = w.erst.value_or(keiner), zweit = w.tief.value_or(keiner);
                    std::fprintf(
                        stderr, "Nachgesehen %ld %zu %d %.4f %.4f %d %.4f %d %.4f %d %d %d %d\n",
                        s.partien, i + 1, static_cast<int>(w.marke), w.verlust, erst.verlust,
                        static_cast<int>(erst.marke), zweit.verlust, static_cast<int>(zweit.marke),
                        verlust, static_cast<int>(m), besser ? 1 : 0,
                        besser && n->nach[1].wert > nach.wert ? 1 : 0, w.nachher.exakt ? 1 : 0);
                }
                if (std::getenv("LINDENHOF_ANALYSE_ZEIGEN") && (markiert ? !haelt : fehler))
                    std::fprintf(
                        stderr,
                        "Zug %zu %s: vorher %d nachher %d, %s; tiefer vorher %d (Tiefe %d) "
                        "nachher %d, %s\n",
                        i + 1, w.gespielt.Text().c_str(), w.vorher.wert, w.nachher.wert,
                        analyse::MarkeText(w.marke, Deutsch()).c_str(), vorher.wert, n->tiefe,
                        nach.wert, analyse::MarkeText(m, Deutsch()).c_str());
                // The better turn against the played one, both by the deeper search.
                if (besser) {
                    ++s.besserGeprueft;
                    if (n->nach[1].wert > nach.wert) ++s.besserBestaetigt;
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
    std::printf("  Fehler oder schlimmer tiefer mindestens im eigenen Band: %ld von %ld\n",
                s.markiertInBand, s.markiert);
}

}  // namespace lindenhof::werkzeug
