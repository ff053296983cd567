// A brute-force judge of the endings, written apart from the generator and the Meister:
// its own board of 32 points, its own turns (move or jump, then the removals a closed
// mill earns), searched to a fixed number of plies. Where it reaches a verdict (a win
// or a loss within that many plies) the verdict is exact: the least win, the longest
// loss; everything else it leaves open.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/tabellen.h"

namespace lindenhof::test {

struct Urteil {
    bool gewinn = false;
    int halbzuege = 0;  // plies to the end
    friend bool operator==(const Urteil&, const Urteil&) = default;
};

class RoheSuche {
public:
    // feld[p] is 0, 1 or 2 for p = 1..32; `amZug` 1 or 2.
    static std::optional<Urteil> Loese(std::array<int, 33> feld, int amZug, int tiefe) {
        return Suche(feld, amZug, tiefe);
    }

private:
    static int Zaehle(const std::array<int, 33>& f, int k) {
        return static_cast<int>(std::count(f.begin() + 1, f.end(), k));
    }
    static bool InMuehle(const std::array<int, 33>& f, int p) {
        for (int m = 1; m <= AnzahlMuehlen; ++m) {
            const auto& z = MuehlenTabelle[static_cast<std::size_t>(m)];
            if ((z[0] == p || z[1] == p || z[2] == p) && f[z[0]] == f[p] && f[z[1]] == f[p] &&
                f[z[2]] == f[p])
                return true;
        }
        return false;
    }
    static int NeueMuehlen(const std::array<int, 33>& f, int p) {
        int n = 0;
        for (int m = 1; m <= AnzahlMuehlen; ++m) {
            const auto& z = MuehlenTabelle[static_cast<std::size_t>(m)];
            if ((z[0] == p || z[1] == p || z[2] == p) && f[z[0]] == f[p] && f[z[1]] == f[p] &&
                f[z[2]] == f[p])
                ++n;
        }
        return n;
    }

    // The positions after every turn of `k`; `gewonnen` when a turn leaves the opponent
    // two stones.
    static std::vector<std::array<int, 33>> Turns(const std::array<int, 33>& f, int k,
                                                  bool& gewonnen) {
        std::vector<std::array<int, 33>> r;
        const int g = 3 - k;
        const bool springt = Zaehle(f, k) == 3;
        for (int von = 1; von <= 32; ++von) {
            if (f[static_cast<std::size_t>(von)] != k) continue;
            for (int nach = 1; nach <= 32; ++nach) {
                if (f[static_cast<std::size_t>(nach)] != 0) continue;
                const auto& nb = NachbarTabelle[static_cast<std::size_t>(von)];
                if (!springt && std::find(nb.begin(), nb.end(), nach) == nb.end()) continue;
                auto n = f;
                n[static_cast<std::size_t>(von)] = 0;
                n[static_cast<std::size_t>(nach)] = k;
                const int muehlen = NeueMuehlen(n, nach);
                std::vector<int> frei;
                for (int q = 1; q <= 32; ++q)
                    if (n[static_cast<std::size_t>(q)] == g && !InMuehle(n, q)) frei.push_back(q);
                const int weg = std::min<int>(muehlen, static_cast<int>(frei.size()));
                if (weg > 0 && Zaehle(n, g) - weg < 3) {
                    gewonnen = true;
                    return r;
                }
                if (weg == 0) {
                    r.push_back(n);
                    continue;
                }
                // The opponent keeps three: one removal, of any free stone.
                for (int q : frei) {
                    auto m = n;
                    m[static_cast<std::size_t>(q)] = 0;
                    r.push_back(m);
                }
            }
        }
        return r;
    }

    static std::optional<Urteil> Suche(const std::array<int, 33>& f, int k, int tiefe) {
        bool gewonnen = false;
        const auto folgen = Turns(f, k, gewonnen);
        if (gewonnen) return Urteil{true, 1};
        if (folgen.empty()) return Urteil{false, 0};
        if (tiefe == 0) return std::nullopt;
        std::optional<int> gewinn;
        int verlust = 0;
        bool offen = false;
        for (const auto& n : folgen) {
            const auto u = Suche(n, 3 - k, tiefe - 1);
            if (!u) {
                offen = true;
            } else if (!u->gewinn) {
                gewinn = std::min(gewinn.value_or(1000), u->halbzuege + 1);
            } else {
                verlust = std::max(verlust, u->halbzuege + 1);
            }
        }
        if (gewinn) return Urteil{true, *gewinn};
        if (offen) return std::nullopt;
        return Urteil{false, verlust};
    }
};

}  // namespace lindenhof::test
