// The course of the running game as bytes, kept on disk behind the running tournament's
// record so that after a crash take-back and the move list reach back as before. Every
// position read back must be one the record could hold; a damaged course is refused.
// The kept file as a whole (record, course, one sum over both) is read and written here
// too: a changed record is refused as well as a changed course.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "daten.h"
#include "verlauf.h"

namespace lindenhof {

struct TVerlaufDaten {
    std::vector<TStellung> Stellungen;
    std::vector<TZugInfo> Zuege;
};

std::vector<std::uint8_t> KodiereVerlauf(const TVerlauf& v);

// The course in the bytes, or nothing when they are damaged, or when a position
// would not be a valid record together with the other fields of rahmen.
std::optional<TVerlaufDaten> DekodiereVerlauf(std::span<const std::uint8_t> bytes,
                                              const TTurnier& rahmen);

// The kept file: the 244-byte record, then the course of the running game (none
// between two games), then a sum over both.
std::vector<std::uint8_t> KodiereSicherung(const TTurnier& t, const TVerlauf* v);

struct TSicherungDaten {
    TTurnier Turnier;
    std::optional<TVerlaufDaten> Verlauf;  // nothing: the game starts from the record
};

// The kept file read back, or nothing when it is damaged: its sum does not match, or
// the record is not one a tournament file could hold. A file of the earlier form (the
// record alone, or followed by a course summed on its own) is read as it was then.
std::optional<TSicherungDaten> DekodiereSicherung(std::span<const std::uint8_t> bytes);

}  // namespace lindenhof
