// A chosen turn written into the game data one part at a time, the way the computer's
// level routines hand their action to the rules' blinking: first the placement, move or
// jump, then one removal per call while the rules stand in phase 4. Works for whichever
// player is to move (d.Spieler).
#pragma once

#include "rules/daten.h"
#include "stellung/zuege.h"

namespace lindenhof::meister {

// The parts of a turn: the placement or move (when it has one), then each removal.
int AnzahlTeile(const Zug& z);

// Writes part `teil` of z into d: for the placement or move Feld, Vorrat of the player
// when placing, ZielFeld, VonFeld when moving, Phase left as it describes the action;
// for a removal Feld, Entfernbar, Steine of the opponent, AnzahlEntfernen and ZielFeld.
// Either way Blinken = 1. False, with d unchanged, when the part does not fit the data
// (another phase, an occupied target, a stone that may not be removed).
bool SchreibeTeil(TDaten& d, const Zug& z, int teil);

}  // namespace lindenhof::meister
