// What the program leaves free on a disk, and the folder its caches live in: the rules
// every writer of a file that is only kept to save time (the painted pictures, the solved
// endings) follows, so the player's own files always find room.
#pragma once

#include <cstdint>
#include <string>

namespace lindenhof::datei {

// What must stay free on a disk after a cache file is written.
inline constexpr std::uint64_t PlatzReserve = std::uint64_t{64} << 20;

// The bytes an unprivileged writer may still use on the file system of the folder, or of
// the nearest one above it that exists (a folder not yet made takes room of its own, so
// the room is asked for before it is made); -1 when that cannot be learnt. The blocks
// kept back for root do not count, as the player's own files may not use them.
std::int64_t FreierPlatz(const std::string& ordner);

// Whether `bytes` fit into the folder's file system with PlatzReserve to spare.
bool HatPlatzFuer(const std::string& ordner, std::uint64_t bytes);

// The game's cache folder, as Qt names it for the organisation and program "Lindenhof"
// (QStandardPaths::CacheLocation): $XDG_CACHE_HOME/Lindenhof/Lindenhof when that is an
// absolute path, else ~/.cache/Lindenhof/Lindenhof.
std::string CacheOrdner();

}  // namespace lindenhof::datei
