// The one checked way the program writes a file: a temporary file beside the target,
// every write checked (and carried on after a signal or a short write), synced, then
// renamed over the target and the folder synced. Afterwards the target holds either the
// new content whole or the old one untouched, and no temporary file stays. Plain POSIX,
// for the player's files and the solved endings alike; not QSaveFile, whose commit()
// (Qt 6.4) reports success after a write that failed for want of room.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <span>
#include <string>

namespace lindenhof::datei {

// A part of the content, written in turn with the others.
struct Stueck {
    const void* daten;
    std::size_t laenge;
};

// The temporary name the solved endings use: "<target>.neu-<pid>"; a build that was
// killed leaves only such names behind, so they can be found and removed.
std::string NeuNebenZiel(const std::string& ziel);
// A short name in the target's folder, unique within this and any other running copy
// ("<folder>/.lindenhof-<pid>-<n>.neu"): a target whose name takes all the room a file
// name has still gets its temporary file.
std::string NeuImOrdner(const std::string& ziel);

// The file a path finally names, links followed to their end (so the file behind them
// gets the new content and every link stays); empty for a loop of links.
std::string Ziel(const std::string& pfad);

// Which of the two names above the temporary file gets.
enum class Neu { NebenZiel, ImOrdner };

// Writes the parts in turn to a temporary file beside the file `pfad` finally names
// (made anew; a leftover of that name is removed first) and renames it over that file.
// A new file gets `modus` (less the umask), a replaced one keeps its own. False when any
// step failed: the target is then as it was and the temporary file is gone.
bool SchreibeSicher(const std::string& pfad, std::span<const Stueck> stuecke,
                    Neu name = Neu::ImOrdner, mode_t modus = 0666);

// The last steps above for a file someone else has just written: synced and renamed over
// the target; false (and the temporary file removed) on any failure.
bool Uebernimm(const std::string& temporaer, const std::string& pfad);

}  // namespace lindenhof::datei
