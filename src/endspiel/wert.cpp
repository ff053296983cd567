/*
 * Puts an outcome into German words, in a long form that tells "1 Zug" from "2 Zügen" and a short
 * lower-case one; a draw has no count in either.
 */
#include "endspiel/wert.h"

namespace lindenhof::endspiel {

std::string AusgangText(const Ausgang& a) {
    if (a.art == Ausgang::Art::Remis) return "Remis";
    const std::string wort = a.art == Ausgang::Art::Gewinn ? "Gewinn" : "Verlust";
    return wort + " in " + std::to_string(a.zuege) + (a.zuege == 1 ? " Zug" : " Zügen");
}

std::string AusgangKurz(const Ausgang& a) {
    if (a.art == Ausgang::Art::Remis) return "remis";
    return (a.art == Ausgang::Art::Gewinn ? "gewinn " : "verlust ") + std::to_string(a.zuege);
}

}  // namespace lindenhof::endspiel
