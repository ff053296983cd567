// The search's time plan: when it stops in the middle of an iteration (stop flag, node
// limit, the time less its reserve) and whether it starts the next depth after a whole
// one (half the time for a plain profile; half, or 70 % when the search is unsettled,
// for a full one; always under a node limit or without a time limit).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "meister/bewertung.h"
#include "meister/zeitplan.h"

namespace lindenhof::meister {
namespace {

using std::chrono::milliseconds;
using Uhr = Zeitplan::Uhr;

const Uhr::time_point Start{std::chrono::hours(1)};

Grenzen Mit(int millisekunden, std::uint64_t knoten = 0) {
    Grenzen g;
    g.millisekunden = millisekunden;
    g.knoten = knoten;
    return g;
}

TEST(Zeitplan, HaeltBeiStoppUndKnotengrenze) {
    std::atomic<bool> stopp{false};
    const Zeitplan ohne(Mit(0), true, stopp, Start);
    const Zeitplan mitKnoten(Mit(0, 5000), true, stopp, Start);
    EXPECT_FALSE(ohne.Angehalten(1'000'000'000));
    EXPECT_FALSE(mitKnoten.Angehalten(4999));
    EXPECT_TRUE(mitKnoten.Angehalten(5000));
    stopp = true;
    EXPECT_TRUE(ohne.Angehalten(0));
    EXPECT_TRUE(ohne.MussAufhoeren(0));
}

// The full profile keeps a twentieth of the time, at most 20 ms, for the answer.
TEST(Zeitplan, ZeitAbMitReserve) {
    struct Fall {
        int millisekunden;
        bool zeitVoll;
        int letzteMs;  // the last moment still inside the time
    };
    const std::vector<Fall> faelle{
        {1000, true, 979},
        {200, true, 189},
        {1000, false, 999},
        {10, true, 9},
    };
    std::atomic<bool> stopp{false};
    for (const Fall& f : faelle) {
        const Zeitplan plan(Mit(f.millisekunden), f.zeitVoll, stopp, Start);
        EXPECT_FALSE(plan.Abgelaufen(Start + milliseconds(f.letzteMs)))
            << f.millisekunden << " ms, voll " << f.zeitVoll;
        EXPECT_TRUE(plan.Abgelaufen(Start + milliseconds(f.letzteMs + 1)))
            << f.millisekunden << " ms, voll " << f.zeitVoll;
    }
}

// Each case: the iteration before (depth 1) and the one just finished (depth 2), the
// time spent by then, and whether depth 3 is started.
TEST(Zeitplan, NaechsteTiefe) {
    struct Fall {
        const char* name;
        Grenzen grenzen;
        bool zeitVoll;
        std::uint32_t bester1;
        int wert1;
        std::uint32_t bester2;
        int wert2;
        int verbrauchtMs;
        bool weiter;
    };
    const int fall = SteinWert / 4;  // a fall in value that unsettles the search
    const std::vector<Fall> faelle{
        {"ohne Zeitgrenze", Mit(0), true, 1, 0, 1, 0, 100000, true},
        {"Knotengrenze zaehlt allein", Mit(1000, 5000), true, 1, 0, 2, -500, 999, true},
        {"einfach: vor der Haelfte", Mit(1000), false, 1, 0, 2, -500, 500, true},
        {"einfach: nach der Haelfte", Mit(1000), false, 1, 0, 1, 0, 501, false},
        {"voll, ruhig: vor der Haelfte", Mit(1000), true, 1, 0, 1, 0, 500, true},
        {"voll, ruhig: nach der Haelfte", Mit(1000), true, 1, 0, 1, 0, 501, false},
        {"voll, ruhig: Wert faellt knapp", Mit(1000), true, 1, 0, 1, -fall, 600, false},
        {"voll, anderer Zug", Mit(1000), true, 1, 0, 2, 0, 700, true},
        {"voll, anderer Zug: spaet", Mit(1000), true, 1, 0, 2, 0, 701, false},
        {"voll, Wert faellt", Mit(1000), true, 1, 0, 1, -fall - 1, 700, true},
        {"voll, Wert steigt", Mit(1000), true, 1, 0, 1, 500, 600, false},
    };
    std::atomic<bool> stopp{false};
    for (const Fall& f : faelle) {
        Zeitplan plan(f.grenzen, f.zeitVoll, stopp, Start);
        EXPECT_TRUE(plan.NaechsteTiefe(1, f.bester1, f.wert1, Start + milliseconds(1))) << f.name;
        EXPECT_EQ(plan.NaechsteTiefe(2, f.bester2, f.wert2, Start + milliseconds(f.verbrauchtMs)),
                  f.weiter)
            << f.name;
    }
}

// After the first depth nothing came before: a late finish stops at half the time.
TEST(Zeitplan, ErsteTiefeIstRuhig) {
    std::atomic<bool> stopp{false};
    Zeitplan plan(Mit(1000), true, stopp, Start);
    EXPECT_FALSE(plan.NaechsteTiefe(1, 7, -3000, Start + milliseconds(600)));
}

}  // namespace
}  // namespace lindenhof::meister
