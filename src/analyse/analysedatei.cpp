/*
 * Turns the list of known positions into a flat byte string and back. KodiereAnalyse writes a
 * header, fixed-size records in list order and a closing sum; DekodiereAnalyse checks frame and
 * sum first, then walks the records with one running index and gives up the whole result at the
 * first value out of range. Both must handle the fields in the same order and widths, and the size
 * constants must match them, since no field carries a tag or length.
 */
#include "analyse/analysedatei.h"

#include <algorithm>

#include "meister/bewertung.h"

namespace lindenhof::analyse {
namespace {

constexpr std::uint8_t Kennung[4] = {'L', 'H', 'A', 'N'};
// Version 2 adds to each record the search's depth and the played turn's worth;
// a file of version 1 is still read, its played turns then weighed anew.
constexpr std::uint8_t Version = 2;
constexpr std::size_t Kopf = 4 + 1 + 2;
// 27 bytes, and 33 with the version 2 fields, so two new records make a file of 7 + 66 + 4 = 77
// bytes.
constexpr std::size_t SatzV1 = 4 + 4 + 6 + 4 + 1 + 2 + 6;
constexpr std::size_t Satz = SatzV1 + 1 + 1 + 4;
constexpr int GroessterZug = 32;  // points are 1..32, 0 for none

std::uint32_t Summe(std::span<const std::uint8_t> b) {
    std::uint32_t h = 2166136261u;
    for (std::uint8_t c : b) h = (h ^ c) * 16777619u;
    return h;
}

// Lowest byte first, whatever the machine's byte order: 0x1234 in two bytes becomes 0x34, 0x12.
// Higher bits beyond the width are dropped.
void Schreibe(std::vector<std::uint8_t>& aus, std::uint32_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i) aus.push_back(static_cast<std::uint8_t>(wert >> (8 * i)));
}

// Moves `an` past the bytes read and checks no bounds; the caller must have proved the length.
std::uint32_t Lies(std::span<const std::uint8_t> b, std::size_t& an, int bytes) {
    std::uint32_t wert = 0;
    for (int i = 0; i < bytes; ++i) wert |= std::uint32_t{b[an++]} << (8 * i);
    return wert;
}

}  // namespace

std::vector<std::uint8_t> KodiereAnalyse(const std::vector<Bekannt>& bekannt) {
    std::vector<std::uint8_t> aus(Kennung, Kennung + 4);
    aus.push_back(Version);
    // Entries past the limit are left out, because the reader refuses a larger count.
    const std::size_t n = std::min(bekannt.size(), HoechstensBekannte);
    Schreibe(aus, static_cast<std::uint32_t>(n), 2);
    for (std::size_t i = 0; i < n; ++i) {
        const Bekannt& b = bekannt[i];
        Schreibe(aus, b.stellung.Brett[0], 4);
        Schreibe(aus, b.stellung.Brett[1], 4);
        for (std::uint8_t v : {b.stellung.Vorrat[0], b.stellung.Vorrat[1], b.stellung.Steine[0],
                               b.stellung.Steine[1], b.stellung.AmZug, b.stellung.Entfernen})
            aus.push_back(v);
        Schreibe(aus, static_cast<std::uint32_t>(b.wertung.wert), 4);
        std::uint8_t art = 0;
        int zuege = 0;
        if (b.wertung.exakt) {
            // Shifted by one so that 0 can mean "no exact outcome"; the reader subtracts it again.
            art = 1 + static_cast<std::uint8_t>(b.wertung.exakt->art);
            zuege = b.wertung.exakt->zuege;
        }
        aus.push_back(art);
        Schreibe(aus, static_cast<std::uint32_t>(zuege), 2);
        for (std::uint8_t v : {b.bester.von, b.bester.nach, b.bester.weg[0], b.bester.weg[1],
                               b.bester.weg[2], b.bester.anzahlWeg})
            aus.push_back(v);
        aus.push_back(static_cast<std::uint8_t>(std::clamp(b.tiefe, 0, 255)));
        // The flag keeps a played turn worth 0 apart from no played turn, as both store the value
        // 0.
        aus.push_back(b.gespielt ? 1 : 0);
        Schreibe(aus, static_cast<std::uint32_t>(b.gespielt.value_or(0)), 4);
    }
    // The sum is computed before its own four bytes are appended, so it covers everything ahead of
    // them.
    Schreibe(aus, Summe(aus), 4);
    return aus;
}

std::optional<std::vector<Bekannt>> DekodiereAnalyse(std::span<const std::uint8_t> b) {
    // The length test must come first: it makes the reads of the first five bytes valid.
    if (b.size() < Kopf + 4 || !std::equal(Kennung, Kennung + 4, b.begin()) ||
        (b[4] != Version && b[4] != 1))
        return std::nullopt;
    const bool alt = b[4] == 1;
    std::size_t an = 5;
    const std::size_t n = Lies(b, an, 2);
    // The exact size keeps every later read within bounds, and trailing bytes are refused too.
    if (n > HoechstensBekannte || b.size() != Kopf + n * (alt ? SatzV1 : Satz) + 4)
        return std::nullopt;
    // A separate index, so that `an` stays at the first record.
    std::size_t ende = b.size() - 4;
    if (Lies(b, ende, 4) != Summe(b.first(b.size() - 4))) return std::nullopt;
    std::vector<Bekannt> bekannt;
    for (std::size_t i = 0; i < n; ++i) {
        const meister::Maske m1 = Lies(b, an, 4), m2 = Lies(b, an, 4);
        const int v1 = b[an], v2 = b[an + 1], s1 = b[an + 2], s2 = b[an + 3];
        const int amZug = b[an + 4], entfernen = b[an + 5];
        an += 6;
        // No point may hold stones of both players, and a player's reserve counts within his
        // stones, so it cannot exceed them.
        if ((m1 & m2) != 0 || v1 > s1 || v2 > s2 || s1 > 12 || s2 > 12 || amZug > 1 ||
            entfernen > 3)
            return std::nullopt;
        Bekannt k;
        k.stellung = meister::BaueStellung(m1, m2, v1, v2, s1, s2, amZug + 1, entfernen);
        k.wertung.wert = static_cast<std::int32_t>(Lies(b, an, 4));
        if (k.wertung.wert < -meister::Sieg || k.wertung.wert > meister::Sieg) return std::nullopt;
        const int art = b[an++];
        const int zuege = static_cast<int>(Lies(b, an, 2));
        if (art > 3 || (art == 0 && zuege != 0)) return std::nullopt;
        if (art > 0)
            k.wertung.exakt =
                endspiel::Ausgang{static_cast<endspiel::Ausgang::Art>(art - 1), zuege};
        k.bester.von = b[an];
        k.bester.nach = b[an + 1];
        k.bester.weg = {b[an + 2], b[an + 3], b[an + 4]};
        k.bester.anzahlWeg = b[an + 5];
        an += 6;
        if (k.bester.von > GroessterZug || k.bester.nach > GroessterZug || k.bester.anzahlWeg > 3)
            return std::nullopt;
        for (std::uint8_t w : k.bester.weg)
            if (w > GroessterZug) return std::nullopt;
        // Records of version 1 end here; depth and played worth keep the defaults of Bekannt.
        if (!alt) {
            k.tiefe = b[an];
            const int hat = b[an + 1];
            an += 2;
            const auto gespielt = static_cast<std::int32_t>(Lies(b, an, 4));
            if (hat > 1 || (hat == 0 && gespielt != 0) || gespielt < -meister::Sieg ||
                gespielt > meister::Sieg)
                return std::nullopt;
            if (hat) k.gespielt = gespielt;
        }
        bekannt.push_back(k);
    }
    return bekannt;
}

}  // namespace lindenhof::analyse
