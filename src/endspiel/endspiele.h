// The solved endings the search and the hint ask: what is this position worth. They
// cover the moving phase (both stocks empty, no removal owed) in the endings of
// Paarungen (index.h): three or four stones a side, and three against five; every other
// position gets no answer.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "endspiel/tafel.h"
#include "stellung/stellung.h"

namespace lindenhof::endspiel {

class Endspiele {
public:
    // Loads every table of the folder that is whole; the others stay missing. With
    // `abbruch` set it stops before the next table.
    void LadeOrdner(const std::string& ordner, const std::atomic<bool>* abbruch = nullptr);
    void Setze(Tafel t);
    void Entferne(int eigen, int fremd) {
        if (Gibt(eigen, fremd)) tafel(eigen, fremd).reset();
    }
    bool Hat(int eigen, int fremd) const { return Von(eigen, fremd) != nullptr; }
    const Tafel* Von(int eigen, int fremd) const {
        if (!Gibt(eigen, fremd)) return nullptr;
        const auto& t = tafel(eigen, fremd);
        return t ? &*t : nullptr;
    }
    bool Leer() const;
    // For the generator, which fills the tables of a run in place.
    Tafel* Veraenderbar(int eigen, int fremd) {
        if (!Gibt(eigen, fremd)) return nullptr;
        auto& t = tafel(eigen, fremd);
        return t ? &*t : nullptr;
    }

    // The value for the player to move, who holds `am` against `gegen`; nothing when
    // that ending is not loaded or is none of the tables' endings.
    std::optional<Wert> Probe(Maske am, Maske gegen) const {
        const Tafel* t = Von(meister::Anzahl(am), meister::Anzahl(gegen));
        if (t == nullptr) return std::nullopt;
        return t->Lies(am, gegen);
    }
    std::optional<Wert> Probe(const meister::Stellung& s) const {
        if (s.Vorrat[0] != 0 || s.Vorrat[1] != 0 || s.Entfernen != 0) return std::nullopt;
        return Probe(s.Brett[s.AmZug], s.Brett[1 - s.AmZug]);
    }
    // The outcome in words for the hint: "Gewinn in 5 Zügen", "Remis", "Verlust in 9
    // Zügen"; nothing outside the tables.
    std::optional<std::string> Text(const meister::Stellung& s, const Uebersetzer& u) const {
        const auto w = Probe(s);
        if (!w) return std::nullopt;
        return AusgangText(Deute(*w), u);
    }

private:
    // Only for an ending of Paarungen.
    std::optional<Tafel>& tafel(int e, int f) {
        return tafeln[static_cast<std::size_t>(Nummer(e, f))];
    }
    const std::optional<Tafel>& tafel(int e, int f) const {
        return tafeln[static_cast<std::size_t>(Nummer(e, f))];
    }
    std::array<std::optional<Tafel>, Paarungen.size()> tafeln;
};

}  // namespace lindenhof::endspiel
