// Fits the weights of the learned evaluation to the results of self-play games.
//
//   lindenhof_tuner erzeuge --datei F [--spiele N] [--knoten K] [--saat S]
//                           [--profil NAME] [--zufall Z]
//       plays N games of a Meister profile against itself at K nodes a turn, the first
//       Z turns of each game at random, and appends every position with the game's
//       result to F;
//   lindenhof_tuner lerne [--runden R] [--nur M,M...] F ...
//       fits the weights to the positions of the files (the chance to win as a logistic
//       function of the value, least squares), with a stone owned fixed at SteinWert,
//       and prints the table for gewichte.h together with the error of the old and the
//       new weights on positions held back from the fit; --nur fits only the features
//       of the listed numbers (merkmale.h) and keeps the others as they are;
//   lindenhof_tuner kurve [--knoten K] [--jede J] F ...
//       searches every J-th position of the files (K nodes, the full Meister) and fits
//       the constant of the analysis's curve, the expected score 1 / (1 + exp(-w / K))
//       of a search value w, to the games' results (least squares); prints it with the
//       error beside that of the constant in use.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "meister/bewertung.h"
#include "meister/merkmale.h"
#include "meister/suche.h"
#include "stellung/zuege.h"
#include "tuner/satz.h"

namespace lindenhof::meister {
namespace {

Stellung AusSatz(const Satz& z) {
    return BaueStellung(z.brett[0], z.brett[1], z.vorrat[0], z.vorrat[1], z.steine[0], z.steine[1],
                        z.amZug + 1, z.entfernen);
}

const char* Wert(int argc, char** argv, const char* name, const char* vorgabe) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return vorgabe;
}

int Erzeuge(int argc, char** argv) {
    const char* datei = Wert(argc, argv, "--datei", nullptr);
    const long spiele = std::atol(Wert(argc, argv, "--spiele", "100"));
    const std::uint64_t knoten = std::strtoull(Wert(argc, argv, "--knoten", "3000"), nullptr, 10);
    const auto saat = static_cast<std::uint32_t>(std::atol(Wert(argc, argv, "--saat", "1")));
    const int zufallsZuege = std::atoi(Wert(argc, argv, "--zufall", "4"));
    const auto profil = Profil::Nach(Wert(argc, argv, "--profil", "Voll"));
    if (datei == nullptr || !profil) {
        std::fprintf(stderr, "erzeuge: --datei fehlt oder unbekanntes Profil\n");
        return 2;
    }
    std::FILE* aus = std::fopen(datei, "ab");
    if (aus == nullptr) return 1;
    std::mt19937 zufall(saat);
    Suche suche[2] = {Suche(16, *profil, saat * 2 + 1), Suche(16, *profil, saat * 2 + 2)};
    std::atomic<bool> abbruch{false};
    const Grenzen grenzen{0, knoten, 64};
    long siege[3] = {0, 0, 0};
    for (long spiel = 0; spiel < spiele; ++spiel) {
        for (Suche& x : suche) x.Vergessen();
        Stellung s = BaueStellung(0, 0, 12, 12, 12, 12, 1);
        std::vector<Stellung> verlauf;
        std::vector<Satz> saetze;
        int sieger = -1;  // index of the winner, -1 for a draw
        for (int zug = 0; zug < 400; ++zug) {
            const std::vector<Zug> zuege = Zuege(s);
            if (zuege.empty()) {
                sieger = 1 - s.AmZug;
                break;
            }
            saetze.push_back({{s.Brett[0], s.Brett[1]},
                              {s.Vorrat[0], s.Vorrat[1]},
                              {s.Steine[0], s.Steine[1]},
                              s.AmZug,
                              s.Entfernen,
                              0,
                              static_cast<std::uint8_t>(std::min(zug, 255))});
            Zug z;
            if (zug < zufallsZuege)
                z = zuege[zufall() % zuege.size()];
            else
                z = suche[s.AmZug].Finde(s, grenzen, abbruch, verlauf).zug;
            verlauf.push_back(s);
            s = Ausfuehren(s, z);
        }
        ++siege[sieger + 1];
        for (Satz& z : saetze) z.ergebnis = sieger < 0 ? 1 : sieger == z.amZug ? 2 : 0;
        std::fwrite(saetze.data(), sizeof(Satz), saetze.size(), aus);
    }
    std::fclose(aus);
    std::printf("%ld Spiele: Spieler 1 %ld, Spieler 2 %ld, Remis %ld\n", spiele, siege[1], siege[2],
                siege[0]);
    return 0;
}

struct Probe {
    Merkmale f;
    std::uint8_t abschnitt;
    float ergebnis;  // 0, 0.5 or 1 for the player to move
};

double Chance(double wert, double k) {
    return 1.0 / (1.0 + std::exp(-wert / k));
}

double Fehler(const std::vector<Probe>& proben, const std::vector<double>& w, double k) {
    double summe = 0;
    for (const Probe& p : proben) {
        double v = 0;
        const double* z = &w[static_cast<std::size_t>(p.abschnitt) * AnzahlMerkmale];
        for (int i = 0; i < AnzahlMerkmale; ++i) v += z[i] * p.f[static_cast<std::size_t>(i)];
        const double d = p.ergebnis - Chance(v, k);
        summe += d * d;
    }
    return summe / static_cast<double>(proben.size());
}

int Lerne(int argc, char** argv) {
    int runden = 400;
    std::vector<bool> frei(AnzahlMerkmale, true);
    std::vector<Probe> lern, pruef;
    std::size_t gelesen = 0;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runden") == 0 && i + 1 < argc) {
            runden = std::atoi(argv[++i]);
            continue;
        }
        if (std::strcmp(argv[i], "--nur") == 0 && i + 1 < argc) {
            std::fill(frei.begin(), frei.end(), false);
            for (const char* z = argv[++i]; *z != '\0';) {
                char* ende = nullptr;
                const long m = std::strtol(z, &ende, 10);
                if (ende == z || m < 0 || m >= AnzahlMerkmale) {
                    std::fprintf(stderr, "lerne: --nur braucht Merkmale 0 bis %d, mit Komma\n",
                                 AnzahlMerkmale - 1);
                    return 2;
                }
                frei[static_cast<std::size_t>(m)] = true;
                z = *ende == ',' ? ende + 1 : ende;
            }
            continue;
        }
        std::FILE* ein = std::fopen(argv[i], "rb");
        if (ein == nullptr) return 1;
        Satz z;
        while (std::fread(&z, sizeof z, 1, ein) == 1) {
            ++gelesen;
            // The random opening, and turns in the middle of their removals, teach
            // nothing about the evaluation.
            if (z.zug < 8 || z.entfernen != 0) continue;
            const Stellung s = AusSatz(z);
            if (KannSchliessen(s)) continue;  // not quiet: a stone is about to go
            Probe p{BerechneMerkmale(s), static_cast<std::uint8_t>(AbschnittVon(s)),
                    static_cast<float>(z.ergebnis) / 2.0f};
            // Every tenth game position is held back to check the fit.
            ((gelesen % 10 == 0) ? pruef : lern).push_back(p);
        }
        std::fclose(ein);
    }
    if (lern.empty()) return 1;
    frei[MSteine] = false;  // a stone owned keeps its worth
    std::vector<double> w(std::size_t{AnzahlAbschnitte} * AnzahlMerkmale);
    for (int a = 0; a < AnzahlAbschnitte; ++a)
        for (int i = 0; i < AnzahlMerkmale; ++i)
            w[static_cast<std::size_t>(a * AnzahlMerkmale + i)] =
                Gewichte[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)];
    const std::vector<double> alt = w;
    // The scale of the logistic curve that suits the old weights best.
    double k = 100, bestK = 100, bestF = 1e9;
    for (k = 30; k <= 600; k += 10) {
        const double f = Fehler(lern, w, k);
        if (f < bestF) bestF = f, bestK = k;
    }
    k = bestK;
    std::printf("%zu Stellungen, %zu ruhig zum Lernen, %zu zum Pruefen; K = %.0f\n", gelesen,
                lern.size(), pruef.size(), k);
    // Adam on the mean squared error; the weight of a stone stays fixed.
    std::vector<double> m(w.size()), v(w.size()), g(w.size());
    const double rate = 2.0, b1 = 0.9, b2 = 0.999;
    for (int runde = 1; runde <= runden; ++runde) {
        std::fill(g.begin(), g.end(), 0.0);
        for (const Probe& p : lern) {
            const std::size_t basis = static_cast<std::size_t>(p.abschnitt) * AnzahlMerkmale;
            double wert = 0;
            for (int i = 0; i < AnzahlMerkmale; ++i)
                wert += w[basis + static_cast<std::size_t>(i)] * p.f[static_cast<std::size_t>(i)];
            const double c = Chance(wert, k);
            const double d = (c - p.ergebnis) * c * (1 - c) / k;
            for (int i = 0; i < AnzahlMerkmale; ++i)
                g[basis + static_cast<std::size_t>(i)] += d * p.f[static_cast<std::size_t>(i)];
        }
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (!frei[i % AnzahlMerkmale]) continue;
            const double gi = g[i] / static_cast<double>(lern.size()) + 1e-9 * w[i];
            m[i] = b1 * m[i] + (1 - b1) * gi;
            v[i] = b2 * v[i] + (1 - b2) * gi * gi;
            const double mh = m[i] / (1 - std::pow(b1, runde)),
                         vh = v[i] / (1 - std::pow(b2, runde));
            w[i] -= rate * mh / (std::sqrt(vh) + 1e-12);
        }
        if (runde % 50 == 0)
            std::fprintf(stderr, "Runde %d: Fehler %.6f\n", runde, Fehler(lern, w, k));
    }
    std::printf("Fehler beim Pruefen: alt %.6f, neu %.6f\n", Fehler(pruef, alt, k),
                Fehler(pruef, w, k));
    std::printf("inline constexpr GewichtsTabelle Gewichte{{\n");
    for (int a = 0; a < AnzahlAbschnitte; ++a) {
        std::printf("    {{");
        for (int i = 0; i < AnzahlMerkmale; ++i)
            std::printf("%s%ld", i ? ", " : "",
                        std::lround(w[static_cast<std::size_t>(a * AnzahlMerkmale + i)]));
        std::printf("}},\n");
    }
    std::printf("}};\n");
    return 0;
}

int Kurve(int argc, char** argv) {
    std::uint64_t knoten = 20000;
    long jede = 7;
    std::vector<std::pair<double, double>> proben;  // search value, result
    Suche suche(16, Profil::Voll(), 1);
    const std::atomic<bool> nie{false};
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--knoten") == 0 && i + 1 < argc) {
            knoten = std::strtoull(argv[++i], nullptr, 10);
            continue;
        }
        if (std::strcmp(argv[i], "--jede") == 0 && i + 1 < argc) {
            jede = std::max(1L, std::atol(argv[++i]));
            continue;
        }
        std::FILE* ein = std::fopen(argv[i], "rb");
        if (ein == nullptr) return 1;
        Satz z;
        long n = 0;
        while (std::fread(&z, sizeof z, 1, ein) == 1) {
            // The random first turns of every game are no position of the Meister's play.
            if (n++ % jede != 0 || z.zug < 8) continue;
            const Stellung s = AusSatz(z);
            const Ergebnis e = suche.Finde(s, Grenzen{0, knoten, 64}, nie);
            // Forced results are 1 or 0 in the analysis; the curve is for the rest.
            if (std::abs(e.wert) > SiegGrenze) continue;
            proben.push_back({double(e.wert), z.ergebnis / 2.0});
        }
        std::fclose(ein);
    }
    if (proben.empty()) return 1;
    const auto fehler = [&](double k) {
        double summe = 0;
        for (const auto& [w, erg] : proben) summe += (erg - Chance(w, k)) * (erg - Chance(w, k));
        return summe / double(proben.size());
    };
    double bestK = 100, bestF = 1e9;
    for (double k = 30; k <= 1500; k += 5)
        if (const double f = fehler(k); f < bestF) bestF = f, bestK = k;
    std::printf("%zu Stellungen; K = %.0f (Fehler %.5f), K = 140: Fehler %.5f\n", proben.size(),
                bestK, bestF, fehler(140));
    return 0;
}

}  // namespace
}  // namespace lindenhof::meister

int main(int argc, char** argv) {
    using namespace lindenhof::meister;
    if (argc >= 2 && std::strcmp(argv[1], "kurve") == 0) return Kurve(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "erzeuge") == 0) return Erzeuge(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "lerne") == 0) return Lerne(argc, argv);
    std::fprintf(stderr, "lindenhof_tuner erzeuge --datei F ... | lerne F ... | kurve F ...\n");
    return 2;
}
