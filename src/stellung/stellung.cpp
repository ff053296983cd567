/*
 * Turns the game's records into positions for the search and back, and gives each position its
 * Zobrist key. Both ways into a position end in BaueStellung, which fills the fields first and
 * then has BerechneSchluessel derive the key from them. The keys rest on one table fixed at
 * compile time. Ausfuehren updates keys from the same table, so the two must combine its numbers
 * in the same way.
 */
#include "stellung/stellung.h"

#include "rules/verlauf.h"

namespace lindenhof::meister {
namespace {

// SplitMix64: a fixed sequence, so keys and the bench signature are the same everywhere.
constexpr std::uint64_t Mische(std::uint64_t& z) {
    z += 0x9E3779B97F4A7C15ull;
    std::uint64_t x = z;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr ZobristTabelle ErzeugeZobrist() {
    ZobristTabelle t{};
    std::uint64_t z = 0x4C696E64656E686Full;  // "Lindenho"
    // The order of these draws fixes the numbers: moving a loop or resizing an array changes
    // everything drawn after it.
    for (auto& reihe : t.Stein)
        for (auto& w : reihe) w = Mische(z);
    for (auto& reihe : t.Vorrat)
        for (auto& w : reihe) w = Mische(z);
    for (auto& reihe : t.Steine)
        for (auto& w : reihe) w = Mische(z);
    t.AmZug = Mische(z);
    for (auto& w : t.Entfernen) w = Mische(z);
    // Ausfuehren takes out the number of the removals owed and puts none in for 0, so this entry
    // must be 0 or its keys would differ from those of BerechneSchluessel.
    t.Entfernen[0] = 0;
    return t;
}

}  // namespace

constinit const ZobristTabelle Zobrist = ErzeugeZobrist();

std::uint64_t BerechneSchluessel(const Stellung& s) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        for (Maske m = s.Brett[i]; m != 0; m &= m - 1)
            k ^= Zobrist.Stein[i][static_cast<std::size_t>(ErstesFeld(m) - 1)];
        k ^= Zobrist.Vorrat[i][s.Vorrat[i]];
        k ^= Zobrist.Steine[i][s.Steine[i]];
    }
    if (s.AmZug != 0) k ^= Zobrist.AmZug;
    k ^= Zobrist.Entfernen[s.Entfernen];
    return k;
}

Stellung BaueStellung(Maske brett1, Maske brett2, int vorrat1, int vorrat2, int steine1,
                      int steine2, int spieler, int entfernen) {
    Stellung s;
    s.Brett = {brett1, brett2};
    s.Vorrat = {static_cast<std::uint8_t>(vorrat1), static_cast<std::uint8_t>(vorrat2)};
    s.Steine = {static_cast<std::uint8_t>(steine1), static_cast<std::uint8_t>(steine2)};
    s.AmZug = static_cast<std::uint8_t>(spieler - 1);
    s.Entfernen = static_cast<std::uint8_t>(entfernen);
    s.Schluessel = BerechneSchluessel(s);
    return s;
}

Stellung AusDaten(const TTurnier& t) {
    Maske brett[2] = {0, 0};
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const std::int32_t w = t.Feld[static_cast<std::size_t>(p)];
        if (w == 1 || w == 2) brett[w - 1] |= Bit(p);
    }
    // The counts index Zobrist rows of 13 entries, so they are held to 0..12: 14 becomes 12, -1
    // becomes 0.
    auto klein = [](int n) { return n < 0 ? 0 : n > 12 ? 12 : n; };
    const int entfernen = t.Phase == 4 ? (t.AnzahlEntfernen > 3 ? 3 : t.AnzahlEntfernen) : 0;
    return BaueStellung(brett[0], brett[1], klein(t.Vorrat[1]), klein(t.Vorrat[2]),
                        klein(t.Steine[1]), klein(t.Steine[2]), t.Spieler == 2 ? 2 : 1, entfernen);
}

Stellung AusTStellung(const TStellung& st) {
    TTurnier t;
    st.SchreibeIn(t);
    return AusDaten(t);
}

TStellung AlsTStellung(const Stellung& s) {
    TStellung st;
    st.Feld[0] = -1;
    for (int p = 1; p <= AnzahlFelder; ++p)
        st.Feld[p] = (s.Brett[0] & Bit(p)) ? 1 : (s.Brett[1] & Bit(p)) ? 2 : 0;
    for (int k = 1; k <= 2; ++k) {
        st.Vorrat[k] = s.Vorrat[k - 1];
        st.Steine[k] = s.Steine[k - 1];
    }
    st.Spieler = static_cast<std::int8_t>(s.Spieler());
    st.Phase = static_cast<std::uint8_t>(s.Phase());
    st.AnzahlEntfernen = s.Entfernen;
    return st;
}

bool Verloren(const Stellung& s) {
    const std::size_t k = s.AmZug;
    // Steine includes the stock, so a player with 1 stone on the board and 5 to place counts as 6
    // and plays on.
    if (s.Steine[k] < 3) return true;
    if (s.Phase() != 2) return false;
    const Maske leer = s.Leer();
    // A single stone with an empty neighbour settles it, so the loop ends at the first one found.
    for (Maske m = s.Brett[k]; m != 0; m &= m - 1)
        if (NachbarMasken[static_cast<std::size_t>(ErstesFeld(m))] & leer) return false;
    return true;
}

}  // namespace lindenhof::meister
