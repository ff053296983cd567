#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "selbstspiel/sprt.h"

namespace lindenhof::werkzeug {
namespace {

// Runs the test on simulated games of a candidate that is truly `elo` stronger, with a
// quarter of the games drawn; returns how often H1 was accepted out of `laeufe`.
double AnteilH1(const Sprt& t, double elo, int laeufe, std::uint32_t saat) {
    std::mt19937 wuerfel(saat);
    std::uniform_real_distribution<double> wurf(0, 1);
    const double remis = 0.25;
    const double punkte = Sprt::Erwartung(elo);
    const double sieg = punkte - remis / 2;  // so that win + draw/2 is the score
    int h1 = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        long w = 0, d = 0, l = 0;
        int entscheidung = 0;
        for (long n = 0; n < 200000 && entscheidung == 0; ++n) {
            const double x = wurf(wuerfel);
            (x < sieg ? w : x < sieg + remis ? d : l)++;
            if (n % 2 == 1) entscheidung = t.Entscheidung(w, d, l);
        }
        EXPECT_NE(entscheidung, 0) << "undecided after 200000 games";
        h1 += entscheidung > 0;
    }
    return static_cast<double>(h1) / laeufe;
}

TEST(Sprt, HaeltSeineFehlerraten) {
    const Sprt t{0, 40};
    // At either hypothesis the wrong answer comes about 5 % of the time (a little less,
    // since the ratio overshoots its bound); far from both, never.
    EXPECT_LT(AnteilH1(t, 0, 400, 1), 0.09);
    EXPECT_GT(AnteilH1(t, 40, 400, 2), 0.91);
    EXPECT_EQ(AnteilH1(t, -60, 100, 3), 0.0);
    EXPECT_EQ(AnteilH1(t, 120, 100, 4), 1.0);
}

TEST(Sprt, IstSymmetrisch) {
    // Wins and losses swapped with the hypotheses mirrored give the opposite ratio, and
    // a score halfway between them leaves it at zero.
    const Sprt t{-5, 25}, gespiegelt{-25, 5};
    for (auto [w, d, l] : {std::tuple{30L, 10L, 20L}, {5L, 0L, 9L}, {120L, 300L, 100L}})
        EXPECT_NEAR(t.Llr(w, d, l), -gespiegelt.Llr(l, d, w), 1e-9);
    const Sprt mitte{-10, 10};
    EXPECT_NEAR(mitte.Llr(40, 20, 40), 0, 1e-9);
    EXPECT_GT(t.Obergrenze(), 2.9);
    EXPECT_LT(t.Untergrenze(), -2.9);
}

}  // namespace
}  // namespace lindenhof::werkzeug
