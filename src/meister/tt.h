// The transposition table: what an earlier search found for a position, found again by
// its Zobrist key. One entry per slot, replaced when the new result searched deeper or
// belongs to another position; win and loss values are stored relative to the node so
// that their distance to the end stays right wherever the position comes up again.
#pragma once

#include <cstdint>
#include <vector>

namespace lindenhof::meister {

enum class Grenze : std::uint8_t { Keine = 0, Genau = 1, Unten = 2, Oben = 3 };

struct Eintrag {
    std::uint64_t schluessel = 0;
    std::uint32_t zug = 0;  // packed best turn, 0 for none
    std::int16_t wert = 0;
    std::int8_t tiefe = 0;
    Grenze art = Grenze::Keine;
};

class Transpositionstabelle {
public:
    explicit Transpositionstabelle(std::size_t megabytes);

    void Leeren();
    // The entry for the key, or nullptr.
    const Eintrag* Finde(std::uint64_t schluessel) const {
        const Eintrag& e = eintraege[schluessel & maske];
        return e.schluessel == schluessel && e.art != Grenze::Keine ? &e : nullptr;
    }
    // Asks the processor to fetch the slot of a key that is about to be looked up.
    void Vorladen(std::uint64_t schluessel) const {
        __builtin_prefetch(&eintraege[schluessel & maske]);
    }
    void Speichere(std::uint64_t schluessel, std::uint32_t zug, int wert, int tiefe, Grenze art);

private:
    std::vector<Eintrag> eintraege;
    std::uint64_t maske = 0;
};

}  // namespace lindenhof::meister
