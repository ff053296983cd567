// Where the tables live and how they come. They are made on the player's machine by the
// program's own rules, never downloaded: in the user's cache folder, by a worker at the
// first need (the game searches as before until they are there and never waits for
// them). Every table is written beside its target with its checksum, synced and renamed;
// a table that is missing, cut short or damaged is made anew, never used. A table is
// only made when it fits with room to spare: the tables never take the last space the
// player's own files need.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "endspiel/erzeuger.h"

namespace lindenhof::endspiel {

// The folder the game reads the tables from: $XDG_CACHE_HOME/Lindenhof/Lindenhof/endspiele,
// else ~/.cache/Lindenhof/Lindenhof/endspiele.
std::string CacheOrdner();

// Removes the tables half written by a process that no longer runs (a build that was
// killed leaves "endspiel-4-4.tafel.neu-PID" behind); those of a live process, maybe a
// second copy of the game at work, stay.
void RaeumeAuf(const std::string& ordner);

// Takes every whole table of `ordner` into `tafeln` and makes the others there, the
// smaller endings first (the ones with removals into them need them): the endings of
// Paarungen with up to `hoechstens` stones a side (4: up to 4 v 4, 5: all six). False
// when `abbruch` stopped it, the disk lacks the room for the next two tables and the
// reserve every cache leaves (datei::PlatzReserve; then before any work on them), or a
// table could not be written (the later ones are still made); the tables made so far
// stay, in the folder and in `tafeln`. Each run reports "beginnt" first, then its
// progress.
bool Bereite(const std::string& ordner, Endspiele& tafeln, int hoechstens = MaxSteine,
             const std::atomic<bool>* abbruch = nullptr, const Meldung& meldung = {});

}  // namespace lindenhof::endspiel
