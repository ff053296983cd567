// A position as the search engine sees it: the stones of both players as two masks,
// stones still to place and stones owned per player, the player to move and the
// removals still owed within the current turn. It copies in a few bytes and carries its
// Zobrist key, kept up to date by every change, for the transposition table and the
// repetition test.
#pragma once

#include <array>
#include <cstdint>

#include "rules/daten.h"
#include "stellung/brett.h"

namespace lindenhof {
struct TStellung;
}

namespace lindenhof::meister {

struct Stellung {
    std::array<Maske, 2> Brett{};          // index 0: player 1, index 1: player 2
    std::array<std::uint8_t, 2> Vorrat{};  // stones still to place
    std::array<std::uint8_t, 2> Steine{};  // stones owned: to place plus on the board
    std::uint8_t AmZug = 0;                // index of the player to move
    std::uint8_t Entfernen = 0;            // removals owed in a turn taken in phase 4
    std::uint64_t Schluessel = 0;

    int Spieler() const { return AmZug + 1; }
    Maske Leer() const { return ~(Brett[0] | Brett[1]); }
    // What the player to move does, as the game numbers it: 1 place, 2 move, 3 jump,
    // 4 remove.
    int Phase() const { return Entfernen > 0 ? 4 : PhaseVon(AmZug); }
    int PhaseVon(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return Vorrat[i] > 0 ? 1 : Steine[i] < 4 ? 3 : 2;
    }
    // Everything that only ever shrinks in a game: a position with a different value
    // can never come back.
    int Stand() const { return Vorrat[0] + Vorrat[1] + Steine[0] + Steine[1]; }

    friend bool operator==(const Stellung&, const Stellung&) = default;
};

// The Zobrist numbers: one per stone on a point, per count of stock and of stones,
// for the player to move and for owed removals.
struct ZobristTabelle {
    std::array<std::array<std::uint64_t, 32>, 2> Stein{};
    std::array<std::array<std::uint64_t, 13>, 2> Vorrat{};
    std::array<std::array<std::uint64_t, 13>, 2> Steine{};
    std::uint64_t AmZug = 0;
    std::array<std::uint64_t, 4> Entfernen{};
};

extern const ZobristTabelle Zobrist;

// The key of a position computed from scratch.
std::uint64_t BerechneSchluessel(const Stellung& s);

// Builds a position from its parts and computes its key.
Stellung BaueStellung(Maske brett1, Maske brett2, int vorrat1, int vorrat2, int steine1,
                      int steine2, int spieler, int entfernen = 0);

// The position of the game data: Spieler 1 or 2 to move in Phase 1..4; in phase 4 the
// removals still owed are AnzahlEntfernen.
Stellung AusDaten(const TTurnier& t);

// The position at the start of a turn of the game's course.
Stellung AusTStellung(const TStellung& st);

// The game's form of a position of the search (no mills marked, nothing to remove
// marked): enough for a course to weigh.
TStellung AlsTStellung(const Stellung& s);

// The player to move has lost: fewer than three stones, or in the moving phase no
// stone can move (a placing or jumping player is never blocked).
bool Verloren(const Stellung& s);

}  // namespace lindenhof::meister
