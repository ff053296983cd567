// The solved endings for the benchmarks: the tables of the folder LINDENHOF_ENDSPIELE
// (made by tools/endspiel), or nullptr when it names none.
#pragma once

#include <cstdlib>

#include "endspiel/endspiele.h"

namespace lindenhof::endspiel {

inline const Endspiele* BenchTafeln() {
    static const Endspiele* e = [] {
        static Endspiele r;
        if (const char* ordner = std::getenv("LINDENHOF_ENDSPIELE")) r.LadeOrdner(ordner);
        return r.Leer() ? nullptr : &r;
    }();
    return e;
}

}  // namespace lindenhof::endspiel
