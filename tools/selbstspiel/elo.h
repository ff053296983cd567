// Elo-like ratings from a self-play table: a Bradley-Terry fit in which a draw counts
// half a win for each side and every pairing gets one extra virtual draw, so that a
// strength that won every game still gets a finite rating. The error bars are the
// spread of the fit over bootstrap tables drawn game by game from the observed
// results. Ratings are relative to the first strength of the table.
#pragma once

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace lindenhof::werkzeug {

struct Paarung {
    int staerke1, staerke2;  // player 1 and player 2
    long siege1, siege2, remis;
};

inline std::map<int, double> EloFit(const std::vector<Paarung>& tabelle) {
    std::map<int, double> gamma;
    std::map<std::pair<int, int>, double> partien;
    std::map<int, double> punkte;
    for (const Paarung& p : tabelle) {
        gamma[p.staerke1] = gamma[p.staerke2] = 1.0;
        if (p.staerke1 == p.staerke2) continue;
        const double n = static_cast<double>(p.siege1 + p.siege2 + p.remis);
        const int a = std::min(p.staerke1, p.staerke2), b = std::max(p.staerke1, p.staerke2);
        if (partien[{a, b}] == 0) {  // the virtual draw, once per pair of strengths
            partien[{a, b}] = 1;
            punkte[a] += 0.5;
            punkte[b] += 0.5;
        }
        partien[{a, b}] += n;
        punkte[p.staerke1] += static_cast<double>(p.siege1) + 0.5 * static_cast<double>(p.remis);
        punkte[p.staerke2] += static_cast<double>(p.siege2) + 0.5 * static_cast<double>(p.remis);
    }
    for (int runde = 0; runde < 2000; ++runde) {
        std::map<int, double> neu;
        for (auto& [i, g] : gamma) {
            double nenner = 0;
            for (auto& [paar, n] : partien)
                if (paar.first == i || paar.second == i)
                    nenner += n / (g + gamma[paar.first == i ? paar.second : paar.first]);
            neu[i] = nenner > 0 ? punkte[i] / nenner : g;
        }
        gamma = neu;
    }
    std::map<int, double> elo;
    const double basis = gamma.begin()->second;
    for (auto& [i, g] : gamma) elo[i] = 400.0 * std::log10(g / basis);
    return elo;
}

inline void DruckeElo(const std::vector<Paarung>& tabelle, const char* const* namen,
                      std::uint32_t saat) {
    const auto elo = EloFit(tabelle);
    std::mt19937 wuerfel(saat);
    std::map<int, std::vector<double>> stichproben;
    for (int b = 0; b < 200; ++b) {
        std::vector<Paarung> neu;
        for (const Paarung& p : tabelle) {
            const long n = p.siege1 + p.siege2 + p.remis;
            Paarung q{p.staerke1, p.staerke2, 0, 0, 0};
            std::uniform_int_distribution<long> zug(0, n - 1);
            for (long k = 0; k < n; ++k) {
                const long r = zug(wuerfel);
                (r < p.siege1 ? q.siege1 : r < p.siege1 + p.siege2 ? q.siege2 : q.remis)++;
            }
            neu.push_back(q);
        }
        for (auto& [i, w] : EloFit(neu)) stichproben[i].push_back(w);
    }
    std::printf("Wertung (Elo, %s = 0, +- Standardabweichung aus 200 Stichproben):\n",
                namen[elo.begin()->first]);
    for (auto& [i, w] : elo) {
        double summe = 0, quadrate = 0;
        for (double x : stichproben[i]) summe += x;
        const double mittel = summe / static_cast<double>(stichproben[i].size());
        for (double x : stichproben[i]) quadrate += (x - mittel) * (x - mittel);
        const double sd = std::sqrt(quadrate / static_cast<double>(stichproben[i].size() - 1));
        std::printf("  %-8s %7.0f +- %.0f\n", namen[i], w, sd);
    }
    // Pair by pair, both seatings together: the score and the Elo difference it means,
    // with a 95 % Wilson interval, which stays finite for a clean sweep.
    std::map<std::pair<int, int>, std::pair<double, double>> paare;  // (points of a, games)
    for (const Paarung& p : tabelle) {
        if (p.staerke1 == p.staerke2) continue;
        const int a = std::min(p.staerke1, p.staerke2), b = std::max(p.staerke1, p.staerke2);
        const double siegeA = static_cast<double>(a == p.staerke1 ? p.siege1 : p.siege2);
        auto& e = paare[{a, b}];
        e.first += siegeA + 0.5 * static_cast<double>(p.remis);
        e.second += static_cast<double>(p.siege1 + p.siege2 + p.remis);
    }
    auto differenz = [](double q) {
        q = std::min(std::max(q, 1e-6), 1 - 1e-6);
        return -400.0 * std::log10(1.0 / q - 1.0);
    };
    std::printf("Paarungen (Punkte der schwaecheren Nummer, Elo-Abstand, 95 %%-Intervall):\n");
    for (auto& [paar, e] : paare) {
        const double n = e.second, q = e.first / n, z = 1.96;
        const double mitte = (q + z * z / (2 * n)) / (1 + z * z / n);
        const double breite =
            z * std::sqrt(q * (1 - q) / n + z * z / (4 * n * n)) / (1 + z * z / n);
        std::printf("  %-8s - %-8s %6.0f Partien %5.1f %%  %+6.0f  [%+.0f, %+.0f]\n",
                    namen[paar.first], namen[paar.second], n, 100 * q, differenz(q),
                    differenz(mitte - breite), differenz(mitte + breite));
    }
}

}  // namespace lindenhof::werkzeug
