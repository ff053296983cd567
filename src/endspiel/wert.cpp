/*
 * Puts an outcome into words twice over: as a text in the player's language, looked up through the
 * translator, and as a fixed lower-case form.
 */
#include "endspiel/wert.h"

namespace lindenhof::endspiel {

std::string AusgangText(const Ausgang& a, const Uebersetzer& u) {
    if (a.art == Ausgang::Art::Remis) return u.Uebersetzt("Endspiel", "Remis");
    // Only exactly 1 takes the singular, so a player already lost, with 0 turns, gets the plural
    // text.
    const bool eins = a.zuege == 1;
    const std::string vorlage = a.art == Ausgang::Art::Gewinn
                                    ? (eins ? u.Uebersetzt("Endspiel", "Gewinn in %1 Zug")
                                            : u.Uebersetzt("Endspiel", "Gewinn in %1 Zügen"))
                                    : (eins ? u.Uebersetzt("Endspiel", "Verlust in %1 Zug")
                                            : u.Uebersetzt("Endspiel", "Verlust in %1 Zügen"));
    return Einsetzen(vorlage, {std::to_string(a.zuege)});
}

std::string AusgangKurz(const Ausgang& a) {
    if (a.art == Ausgang::Art::Remis) return "remis";
    return (a.art == Ausgang::Art::Gewinn ? "gewinn " : "verlust ") + std::to_string(a.zuege);
}

}  // namespace lindenhof::endspiel
