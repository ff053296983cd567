// The weights of the learned evaluation, in hundredths of a stone per unit of each
// feature (merkmale.h), one row per stage of the game. Fitted by tools/tuner to the
// results of self-play games; a stone owned is fixed at SteinWert so that the values
// keep the scale the search's margins are set in.
#pragma once

#include <array>
#include <cstdint>

#include "meister/merkmale.h"

namespace lindenhof::meister {

using GewichtsTabelle = std::array<std::array<std::int16_t, AnzahlMerkmale>, AnzahlAbschnitte>;

// clang-format off
inline constexpr GewichtsTabelle Gewichte{{
    // Steine OffZw Schl Bewg Blok Geschl Oeffb Lauf Doppel Sicher Einer Eng Reich Drei
    // Klasse0..7  AmZugSchl ErDopp AmZug Vorrat
    {{100, 59, 43, 13, -1, -99, 91, 37, 40, 9, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -45, 43, 89}},
    {{100, 41, 61, 5, -10, -68, 78, 91, 173, 83, 14, 0, -10, 0, -3, 2, -8, 24, 24, 16, 21, 31, 0, 49, 27, 0}},
    {{100, -30, 167, -3, -11, -12, -18, 65, 12, -64, -30, 0, -15, -27, -32, -27, -37, 16, -24, -44, 10, -44, 0, 83, 79, 0}},
    {{100, 78, 64, 10, -2, -68, 87, 48, 122, 4, 29, -3, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -37, 63, 96}},
}};
// clang-format on

}  // namespace lindenhof::meister
