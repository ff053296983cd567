// The transposition table: what an earlier search found for a position, found again by
// its Zobrist key. It takes its memory when the first search asks for it, not when it
// is made. With one entry per slot an entry is replaced when the new result searched
// deeper or belongs to another position; with two entries per slot the first keeps the
// deepest result of the current search and the second the newest, so a deep result is
// not lost to the many shallow ones. Win and loss values are stored relative to the
// node so that their distance to the end stays right wherever the position comes up
// again.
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
    explicit Transpositionstabelle(std::size_t megabytes, bool zweiEintraege = false);

    // Takes the memory if it has not yet; a search calls it before its first look-up.
    void Bereit();
    bool Belegt() const { return !eintraege.empty(); }
    void SetzeZweiEintraege(bool ja) { zwei = ja; }
    void Leeren();
    // Marks the start of a search: entries of earlier searches give way first.
    void NeueSuche() { ++generation; }

    // The entry for the key, or nullptr.
    const Eintrag* Finde(std::uint64_t schluessel) const {
        const std::size_t i = Index(schluessel);
        const Eintrag& e = eintraege[i];
        if (e.schluessel == schluessel && e.art != Grenze::Keine) return &e;
        if (!zwei) return nullptr;
        const Eintrag& f = eintraege[i + 1];
        return f.schluessel == schluessel && f.art != Grenze::Keine ? &f : nullptr;
    }
    // Asks the processor to fetch the slot of a key that is about to be looked up.
    void Vorladen(std::uint64_t schluessel) const {
        __builtin_prefetch(&eintraege[Index(schluessel)]);
    }
    void Speichere(std::uint64_t schluessel, std::uint32_t zug, int wert, int tiefe, Grenze art);

private:
    std::size_t Index(std::uint64_t schluessel) const {
        return static_cast<std::size_t>(schluessel & maske) &
               (zwei ? ~std::size_t{1} : ~std::size_t{0});
    }

    std::size_t megabytes;
    bool zwei;
    std::vector<Eintrag> eintraege;
    std::vector<std::uint8_t> alter;  // the search each first entry of a slot came from
    std::uint64_t maske = 0;
    std::uint8_t generation = 0;
};

}  // namespace lindenhof::meister
