#include "endspiel/endspiele.h"

namespace lindenhof::endspiel {

void Endspiele::LadeOrdner(const std::string& ordner) {
    for (int e = MinSteine; e <= MaxSteine; ++e)
        for (int f = MinSteine; f <= MaxSteine; ++f)
            tafel(e, f) = Tafel::Lade(ordner + "/" + Tafel::DateiName(e, f), e, f);
}

void Endspiele::Setze(Tafel t) {
    const int e = t.Slots().Eigen(), f = t.Slots().Fremd();
    tafel(e, f) = std::move(t);
}

bool Endspiele::Leer() const {
    for (const auto& t : tafeln)
        if (t) return false;
    return true;
}

}  // namespace lindenhof::endspiel
