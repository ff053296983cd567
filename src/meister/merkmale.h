// The features of a position that the learned evaluation weighs: for most of them the
// count of the player to move minus that of the opponent, a few for the player to move
// alone. Each is built from mills and neighbours only, so every feature is the same
// under every symmetry of the board. The weights live in gewichte.h, one set per stage
// of the game, fitted to the results of self-play games (tools/tuner).
#pragma once

#include <array>
#include <cstdint>

#include "stellung/stellung.h"

namespace lindenhof::meister {

enum Merkmal : int {
    MSteine,       // stones owned, stock included
    MOffeneZwei,   // mills with two own stones and an empty point
    MSchliessbar,  // of those, the ones a turn of the player can close
    MBeweglich,    // moves along the lines
    MBlockiert,    // stones without an empty neighbour
    MGeschlossen,  // closed mills
    MOeffenbar,    // closed mills with a stone that can step out
    MLaufend,      // ... where no opponent stone can step into the point left
    MDoppel,       // ... where the stone stepping out closes another mill
    MSicher,       // open twos whose gap an own stone reaches and no opponent stone
    MEiner,        // mills with one own stone and two empty points
    MEng,          // hemmed in: no move and at most two stones to place
    MReichweite,   // empty points an own stone reaches and no opponent stone
    MDrei,         // the opponent is down to three stones and the player is not
    MKlasse0,      // stones on the points of each kind (by neighbours and mills), once
                   // everything is placed
    MKlasse1,
    MKlasse2,
    MKlasse3,
    MKlasse4,
    MKlasse5,
    MKlasse6,
    MKlasse7,
    MAmZugSchliesst,  // the player to move can close a mill with this turn
    MErDoppelt,       // the opponent threatens two mills at once
    MAmZug,           // always 1: the worth of having the turn
    MVorrat,          // stones to place: while placing, 1 when the player to move began
                      // second
    AnzahlMerkmale
};

// The stages of a game, each with its own weights.
enum Abschnitt : int { ASetzen, AZiehen, ASpringen, ASetzenSpaet, AnzahlAbschnitte };

using Merkmale = std::array<std::int16_t, AnzahlMerkmale>;

// The stage: placing while either player has stones to place (late placing when
// neither has more than three left: what will move then counts most), jumping once
// either player is down to three stones, moving otherwise.
int AbschnittVon(const Stellung& s);

// The features of the position for the player to move.
Merkmale BerechneMerkmale(const Stellung& s);

// The kind of a point, 0 .. 7: the board's turns map the points of a kind onto each
// other (four of each kind), told apart by how many neighbours a point has, how many
// mills pass through it and how many neighbours its neighbours have.
int KlasseVon(int feld);

}  // namespace lindenhof::meister
