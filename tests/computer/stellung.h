// Fixtures for the computer's tests: a scripted random source and game data built from
// the points each side occupies.
#pragma once

#include <deque>
#include <initializer_list>
#include <vector>

#include "computer/zufall.h"
#include "rules/daten.h"
#include "rules/tabellen.h"

namespace lindenhof::test {

// Hands out the scripted draws in order, then 0 (a draw that never wins a tie), and
// counts every draw.
class SkriptZufall : public Zufall {
public:
    SkriptZufall() = default;
    SkriptZufall(std::initializer_list<int> z) : skript(z) {}
    int Ziehe() override {
        ++gezogen;
        if (skript.empty()) return 0;
        const int r = skript.front();
        skript.pop_front();
        return r;
    }
    std::deque<int> skript;
    int gezogen = 0;
};

// Sets every mill flag as the mill check leaves it: 1 exactly when one player holds
// all three points.
inline void SetzeMuehlen(TDaten& d) {
    for (int k = 1; k <= AnzahlMuehlen; ++k) {
        const auto& m = MuehlenTabelle[k];
        const int a = d.Feld[m[0]];
        d.Muehle[k] = a > 0 && a == d.Feld[m[1]] && a == d.Feld[m[2]] ? 1 : 0;
    }
}

// The computer (player 2) to move with the given stones on the board; nothing left to
// place, both players owning `steine` stones unless a test says otherwise, and the
// mill flags set from the board.
inline TDaten Stellung(const std::vector<int>& mensch, const std::vector<int>& computer,
                       int steine = 9) {
    TDaten d;
    d.Feld.fill(0);
    d.Feld[0] = -1;
    for (int p : mensch) d.Feld[p] = 1;
    for (int p : computer) d.Feld[p] = 2;
    SetzeMuehlen(d);
    d.Vorrat[1] = d.Vorrat[2] = 0;
    d.Steine[1] = d.Steine[2] = static_cast<std::uint8_t>(steine);
    d.Spieler = 2;
    d.Phase = 2;
    d.Gegner = 0;
    return d;
}

// The slot 1..4 of NachbarTabelle[f] that holds n.
inline int NachbarPlatz(int f, int n) {
    for (int k = 0; k < 4; ++k)
        if (NachbarTabelle[f][k] == n) return k + 1;
    return 0;
}

}  // namespace lindenhof::test
