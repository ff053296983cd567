// The tournament file: one 244-byte record, no header, little-endian integers and
// Windows-1252 names, laid out field by field. Decoding checks every value's range so
// that no file can put the game into a state the rules never make.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "daten.h"

namespace lindenhof {

inline constexpr std::size_t TurnierGroesse = 244;
using TTurnierBytes = std::array<std::uint8_t, TurnierGroesse>;

TTurnierBytes KodiereTurnier(const TTurnier& t);

// The first 244 bytes as a record, or nothing when the data are shorter or a value
// lies outside its range. Bytes after the first 244 are ignored; Feld[0] is always -1.
std::optional<TTurnier> DekodiereTurnier(std::span<const std::uint8_t> daten);

}  // namespace lindenhof
