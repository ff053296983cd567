// The solved endings the search and the hint ask: what is this position worth. They
// cover the moving phase (both stocks empty, no removal owed) with three or four stones
// a side; every other position gets no answer.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "endspiel/tafel.h"
#include "meister/stellung.h"

namespace lindenhof::endspiel {

class Endspiele {
public:
    // Loads every table of the folder that is whole; the others stay missing.
    void LadeOrdner(const std::string& ordner);
    void Setze(Tafel t);
    void Entferne(int eigen, int fremd) { tafel(eigen, fremd).reset(); }
    bool Hat(int eigen, int fremd) const { return tafel(eigen, fremd).has_value(); }
    const Tafel* Von(int eigen, int fremd) const {
        const auto& t = tafel(eigen, fremd);
        return t ? &*t : nullptr;
    }
    bool Leer() const;
    // For the generator, which fills the tables of a run in place.
    Tafel* Veraenderbar(int eigen, int fremd) {
        auto& t = tafel(eigen, fremd);
        return t ? &*t : nullptr;
    }

    // The value for the player to move, who holds `am` against `gegen`; nothing when
    // that ending is not loaded or the counts lie outside.
    std::optional<Wert> Probe(Maske am, Maske gegen) const {
        const int e = meister::Anzahl(am), f = meister::Anzahl(gegen);
        if (e < MinSteine || e > MaxSteine || f < MinSteine || f > MaxSteine) return std::nullopt;
        const auto& t = tafel(e, f);
        if (!t) return std::nullopt;
        return t->Lies(am, gegen);
    }
    std::optional<Wert> Probe(const meister::Stellung& s) const {
        if (s.Vorrat[0] != 0 || s.Vorrat[1] != 0 || s.Entfernen != 0) return std::nullopt;
        return Probe(s.Brett[s.AmZug], s.Brett[1 - s.AmZug]);
    }
    // The outcome in words for the hint: "Gewinn in 5 Zügen", "Remis", "Verlust in 9
    // Zügen"; nothing outside the tables.
    std::optional<std::string> Text(const meister::Stellung& s) const {
        const auto w = Probe(s);
        if (!w) return std::nullopt;
        return AusgangText(Deute(*w));
    }

private:
    std::optional<Tafel>& tafel(int e, int f) {
        return tafeln[static_cast<std::size_t>((e - MinSteine) * 2 + f - MinSteine)];
    }
    const std::optional<Tafel>& tafel(int e, int f) const {
        return tafeln[static_cast<std::size_t>((e - MinSteine) * 2 + f - MinSteine)];
    }
    std::array<std::optional<Tafel>, 4> tafeln;
};

}  // namespace lindenhof::endspiel
