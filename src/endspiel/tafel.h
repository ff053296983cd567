// The table of one ending: a value byte per slot of its Index, in memory while it is
// made, or mapped read-only from its file for probing. The file is a header (what
// ending, how many slots, a checksum of the values) followed by the values; a file whose
// size, header or checksum does not fit is refused whole.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "endspiel/index.h"
#include "endspiel/wert.h"

namespace lindenhof::endspiel {

class Tafel {
public:
    // A table in memory, every value a draw, for the generator.
    Tafel(int eigen, int fremd);
    Tafel(Tafel&&) noexcept;
    Tafel& operator=(Tafel&&) noexcept;
    ~Tafel();

    const Index& Slots() const { return *index; }
    Wert Lies(std::uint64_t slot) const { return daten[slot]; }
    Wert Lies(Maske am, Maske gegen) const { return daten[index->Slot(am, gegen)]; }
    // Only for a table in memory.
    Wert* Schreibbar() { return speicher.data(); }
    const Wert* Daten() const { return daten; }

    // The file name of an ending in the tables' folder.
    static std::string DateiName(int eigen, int fremd);
    // Writes the table beside the target, synced, then renamed over it; false on any
    // failure, and the target is then as it was.
    bool Speichere(const std::string& pfad) const;
    // The table of the file, mapped; nothing when it is missing or damaged.
    static std::optional<Tafel> Lade(const std::string& pfad, int eigen, int fremd);

    // The checksum over the values (64 bits, word by word).
    static std::uint64_t Pruefsumme(const Wert* w, std::uint64_t n);

private:
    Tafel() = default;
    std::unique_ptr<Index> index;
    std::vector<Wert> speicher;
    void* abbild = nullptr;  // the mapped file
    std::uint64_t abbildGroesse = 0;
    const Wert* daten = nullptr;
};

}  // namespace lindenhof::endspiel
