/*
 * Fills the slots for the endings, from a folder or with a finished table.
 */
#include "endspiel/endspiele.h"

namespace lindenhof::endspiel {

void Endspiele::LadeOrdner(const std::string& ordner, const std::atomic<bool>* abbruch) {
    for (const auto& [e, f] : Paarungen) {
        if (abbruch && abbruch->load()) return;
        // A failed load empties the slot, even if it held a table before.
        tafel(e, f) = Tafel::Lade(ordner + "/" + Tafel::DateiName(e, f), e, f);
    }
}

void Endspiele::Setze(Tafel t) {
    const int e = t.Slots().Eigen(), f = t.Slots().Fremd();
    // Without this check, Nummer's -1 would index outside the array.
    if (Gibt(e, f)) tafel(e, f) = std::move(t);
}

bool Endspiele::Leer() const {
    for (const auto& t : tafeln)
        if (t) return false;
    return true;
}

}  // namespace lindenhof::endspiel
