/*
 * A slot is found by masking the key, which needs a table size that is a power of two; with two
 * entries per slot the low bit is cleared too, giving an even index and its neighbour. Bereit has
 * to run before Speichere or Finde, since both index the vectors directly. Speichere judges age by
 * comparing the slot's mark with the generation that NeueSuche advances.
 */
#include "meister/tt.h"

#include <algorithm>
#include <bit>

namespace lindenhof::meister {

Transpositionstabelle::Transpositionstabelle(std::size_t megabytes, bool zweiEintraege)
    : megabytes(megabytes), zwei(zweiEintraege) {}

void Transpositionstabelle::Bereit() {
    if (!eintraege.empty()) return;
    std::size_t anzahl = megabytes * 1024 * 1024 / sizeof(Eintrag);
    // Makes maske a run of one bits: 3 MB at 16 bytes an entry gives 196608, cut to 131072.
    anzahl = anzahl < 1024 ? 1024 : std::bit_floor(anzahl);
    eintraege.resize(anzahl);
    alter.resize(anzahl / 2);
    maske = anzahl - 1;
}

void Transpositionstabelle::Leeren() {
    std::fill(eintraege.begin(), eintraege.end(), Eintrag{});
    std::fill(alter.begin(), alter.end(), std::uint8_t{0});
    generation = 0;
}

void Transpositionstabelle::Speichere(std::uint64_t schluessel, std::uint32_t zug, int wert,
                                      int tiefe, Grenze art) {
    const Eintrag neu{schluessel, zug, static_cast<std::int16_t>(wert),
                      static_cast<std::int8_t>(tiefe), art};
    const std::size_t i = Index(schluessel);
    Eintrag& e = eintraege[i];
    if (!zwei) {
        // A shallower result of the same position keeps the better turn it knew.
        if (e.schluessel == schluessel && tiefe < e.tiefe && art != Grenze::Genau) return;
        if (zug == 0 && e.schluessel == schluessel) zug = e.zug;
        e = neu;
        e.zug = zug;
        return;
    }
    Eintrag& f = eintraege[i + 1];
    std::uint8_t& a = alter[i / 2];
    if (e.schluessel == schluessel) {
        if (tiefe < e.tiefe && art != Grenze::Genau) return;
        if (zug == 0) zug = e.zug;
        e = neu;
        e.zug = zug;
        a = generation;
        return;
    }
    // Saves the known turn before f is overwritten or cleared below.
    if (f.schluessel == schluessel && zug == 0) zug = f.zug;
    if (e.art == Grenze::Keine || tiefe >= e.tiefe || a != generation) {
        // The deep entry moves to the second place rather than being lost.
        if (e.art != Grenze::Keine)
            f = e;
        else if (f.schluessel == schluessel)
            f = Eintrag{};
        e = neu;
        e.zug = zug;
        a = generation;
    } else {
        f = neu;
        f.zug = zug;
    }
}

}  // namespace lindenhof::meister
