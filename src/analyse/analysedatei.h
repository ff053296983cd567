// The analysis of the running game, kept beside the kept tournament so that it survives
// a restart: what was learned of each position of the course, in a small file of its
// own ("LHAN", a version, the records, an FNV-1a sum). The reader takes only a whole,
// consistent file; anything else is nothing known, and the analysis simply searches.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analyse/analyse.h"

namespace lindenhof::analyse {

// More positions than any game of this board reaches.
inline constexpr std::size_t HoechstensBekannte = 4096;

std::vector<std::uint8_t> KodiereAnalyse(const std::vector<Bekannt>& bekannt);
std::optional<std::vector<Bekannt>> DekodiereAnalyse(std::span<const std::uint8_t> bytes);

}  // namespace lindenhof::analyse
