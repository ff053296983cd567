#include "meister/tt.h"

#include <algorithm>
#include <bit>

namespace lindenhof::meister {

Transpositionstabelle::Transpositionstabelle(std::size_t megabytes) {
    std::size_t anzahl = megabytes * 1024 * 1024 / sizeof(Eintrag);
    anzahl = anzahl < 1024 ? 1024 : std::bit_floor(anzahl);
    eintraege.resize(anzahl);
    maske = anzahl - 1;
}

void Transpositionstabelle::Leeren() {
    std::fill(eintraege.begin(), eintraege.end(), Eintrag{});
}

void Transpositionstabelle::Speichere(std::uint64_t schluessel, std::uint32_t zug, int wert,
                                      int tiefe, Grenze art) {
    Eintrag& e = eintraege[schluessel & maske];
    // A shallower result of the same position keeps the better turn it knew.
    if (e.schluessel == schluessel && tiefe < e.tiefe && art != Grenze::Genau) return;
    if (zug == 0 && e.schluessel == schluessel) zug = e.zug;
    e = Eintrag{schluessel, zug, static_cast<std::int16_t>(wert), static_cast<std::int8_t>(tiefe),
                art};
}

}  // namespace lindenhof::meister
