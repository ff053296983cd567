// What the tests of the endings share: the solved tables of the build and random stones.
#pragma once

#include <cstdlib>
#include <random>

#include "endspiel/endspiele.h"
#include "rules/tabellen.h"

namespace lindenhof::test {

// The tables ctest made (LINDENHOF_ENDSPIELE names their folder), or none.
inline const endspiel::Endspiele& Geloest() {
    static const endspiel::Endspiele e = [] {
        endspiel::Endspiele r;
        if (const char* ordner = std::getenv("LINDENHOF_ENDSPIELE")) r.LadeOrdner(ordner);
        return r;
    }();
    return e;
}

// n stones on random points that are free in belegt.
inline endspiel::Maske ZufallsSteine(std::mt19937& z, int n, endspiel::Maske belegt) {
    endspiel::Maske m = 0;
    std::uniform_int_distribution<int> punkt(1, AnzahlFelder);
    while (meister::Anzahl(m) < n) {
        const int p = punkt(z);
        if (((m | belegt) & meister::Bit(p)) == 0) m |= meister::Bit(p);
    }
    return m;
}

}  // namespace lindenhof::test
