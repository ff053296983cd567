// Whole turns: a placement, move or jump together with every removal it earns, each
// combination of removable opponent stones a turn of its own. A turn taken in phase 4
// (removals still owed) consists of its removals alone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stellung/stellung.h"

namespace lindenhof::meister {

struct Zug {
    std::uint8_t von = 0;   // 0 when placing
    std::uint8_t nach = 0;  // 0 for a turn of removals alone
    std::array<std::uint8_t, 3> weg{};
    std::uint8_t anzahlWeg = 0;

    friend bool operator==(const Zug&, const Zug&) = default;
};

// A turn in 30 bits (six per point), 0 for no turn; for the transposition table,
// killers and comparisons.
constexpr std::uint32_t Packe(const Zug& z) {
    return std::uint32_t{z.von} | std::uint32_t{z.nach} << 6 | std::uint32_t{z.weg[0]} << 12 |
           std::uint32_t{z.weg[1]} << 18 | std::uint32_t{z.weg[2]} << 24;
}

constexpr Zug Entpacke(std::uint32_t w) {
    Zug z;
    z.von = static_cast<std::uint8_t>(w & 63);
    z.nach = static_cast<std::uint8_t>(w >> 6 & 63);
    for (std::size_t i = 0; i < 3; ++i) {
        z.weg[i] = static_cast<std::uint8_t>(w >> (12 + 6 * i) & 63);
        if (z.weg[i] != 0) ++z.anzahlWeg;
    }
    return z;
}

// More turns than any position has: 32 points to place on times the triples of twelve
// removable stones stays below it, and moves or jumps earn fewer combinations.
inline constexpr int MaxZuege = 4096;

// Writes every legal turn into `ziel` (room for MaxZuege) and returns how many; none
// when the player to move has lost.
int ErzeugeZuege(const Stellung& s, Zug* ziel);

// Every legal whole turn.
std::vector<Zug> Zuege(const Stellung& s);

// The position after the turn; the other player is to move (the game is over when that
// player has lost, see Verloren).
Stellung Ausfuehren(const Stellung& s, const Zug& z);

// How many removals a placement or move closing `neueMuehlen` mills earns here.
int VerdienteEntfernungen(const Stellung& s, int neueMuehlen);

// The opponent stones the player to move may remove: those outside closed mills.
Maske Entfernbar(const Stellung& s);

}  // namespace lindenhof::meister
