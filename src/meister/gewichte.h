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
    // Klasse0..7  AmZugSchl ErDopp AmZug
    {{100, 22, 4, 15, -15, -25, 37, 23, 50, 5, -7, -12, -8, 0, -13, -35, -26, -26, -5, -15, 7, 3, 0, -62, 15}},
    {{100, 12, 68, 3, -4, -41, 52, 116, 172, 102, 0, 0, -4, 0, -28, -25, -27, -22, -14, -20, -18, -16, 0, 44, 13}},
    {{100, -27, 134, -4, -45, 21, -14, 48, -16, -51, -26, 0, -13, -56, -24, -17, -22, 29, 8, -13, 13, -29, 0, 58, 52}},
}};
// clang-format on

}  // namespace lindenhof::meister
