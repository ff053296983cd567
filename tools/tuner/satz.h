// One position of a self-play game as the tuner reads it: both boards, stock and stones
// per player, who is to move, and how the game ended for that player.
#pragma once

#include <cstdint>

namespace lindenhof::meister {

struct Satz {
    std::uint32_t brett[2];
    std::uint8_t vorrat[2], steine[2], amZug, entfernen;
    std::uint8_t ergebnis;  // for the player to move: 0 lost, 1 draw, 2 won
    std::uint8_t zug;       // the number of the turn in its game
};
static_assert(sizeof(Satz) == 16);

}  // namespace lindenhof::meister
