// How long one search thinks: its limits (time, nodes, the stop flag), the check in the
// middle of an iteration whether it must stop now, and the decision after each whole
// iteration whether the next depth is worth starting. The search asks; the plan keeps
// the clock and remembers the last iteration's turn and value.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace lindenhof::meister {

struct Grenzen {
    int millisekunden = 1500;  // 0: no time limit
    std::uint64_t knoten = 0;  // 0: no node limit
    int tiefe = 64;
};

class Zeitplan {
public:
    using Uhr = std::chrono::steady_clock;

    Zeitplan() = default;
    // `zeitVoll`: the time is spent as a strong player spends it (deepen while the next
    // iteration is likely to finish, longer when the best turn is unsettled), with a
    // small reserve so that the answer is there in time; otherwise deepening stops once
    // half the time is gone.
    Zeitplan(const Grenzen& g, bool zeitVoll, const std::atomic<bool>& abbruch,
             Uhr::time_point start);

    // Stop now, in the middle of an iteration? Asked every 1024 nodes, so the clock is
    // read only when a time limit is set.
    bool MussAufhoeren(std::uint64_t knoten) const {
        if (Angehalten(knoten)) return true;
        return mitZeit && Abgelaufen(Uhr::now());
    }
    // The stop flag is set or the node limit is reached.
    bool Angehalten(std::uint64_t knoten) const {
        if (stopp != nullptr && stopp->load(std::memory_order_relaxed)) return true;
        return knotenGrenze != 0 && knoten >= knotenGrenze;
    }
    // The time is up at `jetzt` (the reserve taken off).
    bool Abgelaufen(Uhr::time_point jetzt) const { return jetzt >= ende; }

    // After a whole iteration of depth `tiefe` whose best turn (packed) is `bester`,
    // worth `wert`: is the next depth worth starting at `jetzt`? Without a time limit,
    // or under a node limit (which must give the same search on every machine), always.
    bool NaechsteTiefe(int tiefe, std::uint32_t bester, int wert, Uhr::time_point jetzt);

private:
    const std::atomic<bool>* stopp = nullptr;
    Uhr::time_point start{};
    Uhr::time_point ende{};
    std::chrono::milliseconds zeit{0};
    std::uint64_t knotenGrenze = 0;
    bool mitZeit = false;
    bool zeitVoll = false;
    std::uint32_t vorigerBester = 0;
    int vorigerWert = 0;
};

}  // namespace lindenhof::meister
