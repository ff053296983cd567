// A sequential test of one engine against another: games are played until the results
// decide between "the candidate is elo0 stronger" (H0) and "it is elo1 stronger" (H1),
// with at most 5 % error either way. The log-likelihood ratio is the generalised SPRT
// on the game score (win 1, draw 1/2, loss 0) under its normal approximation, with
// Elo on the logistic scale. One virtual win and one virtual loss keep the variance of
// a clean sweep above zero, so that a handful of wins decides nothing.
#pragma once

#include <cmath>

namespace lindenhof::werkzeug {

struct Sprt {
    double elo0 = 0, elo1 = 10;
    double alpha = 0.05, beta = 0.05;

    double Untergrenze() const { return std::log(beta / (1 - alpha)); }
    double Obergrenze() const { return std::log((1 - beta) / alpha); }

    // W, D, L from the candidate's side.
    double Llr(long siege, long remis, long niederlagen) const {
        const double w = static_cast<double>(siege) + 1, d = static_cast<double>(remis),
                     l = static_cast<double>(niederlagen) + 1;
        const double n = w + d + l;
        const double s = (w + 0.5 * d) / n;
        const double varianz = (w * (1 - s) * (1 - s) + d * (0.5 - s) * (0.5 - s) + l * s * s) / n;
        if (varianz <= 0) return 0;
        const double s0 = Erwartung(elo0), s1 = Erwartung(elo1);
        return n * (s1 - s0) * (2 * s - s0 - s1) / (2 * varianz);
    }

    // +1 H1 accepted, -1 H0 accepted, 0 go on.
    int Entscheidung(long siege, long remis, long niederlagen) const {
        const double llr = Llr(siege, remis, niederlagen);
        return llr >= Obergrenze() ? 1 : llr <= Untergrenze() ? -1 : 0;
    }

    static double Erwartung(double elo) { return 1 / (1 + std::pow(10.0, -elo / 400)); }
};

}  // namespace lindenhof::werkzeug
