// The course of the running game as bytes, kept on disk behind the running tournament's
// record so that after a crash take-back and the move list reach back as before. Every
// position read back must be one the record could hold; a damaged course is refused.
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

}  // namespace lindenhof
