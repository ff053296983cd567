// Playing on from a record that a fuzz target has loaded: a few hundred random actions of
// both players (mouse, keyboard, the computer at the record's strength, take-backs, the
// clock, answers to every question), with the game data checked after each of them; a
// broken invariant aborts with its description.
#pragma once

#include <cstdint>
#include <span>

#include "rules/daten.h"
#include "rules/verlaufdatei.h"

namespace lindenhof::werkzeug {

// The actions are drawn from the bytes, then from a generator seeded by them, so every
// run of one input is the same. A course, when given, is kept for the game to take over
// (take-backs then reach into it). LINDENHOF_FUZZ_SPUR=1 prints the state before each step.
void Spiele(TDaten& d, std::span<const std::uint8_t> zufall, const TVerlaufDaten* kurs = nullptr);

}  // namespace lindenhof::werkzeug
