// What SpielfeldPaint puts on the board for the current game data: the pictures in
// drawing order with their places, and the keyboard frames on top. Plain data, so the
// decisions can be checked without painting anything.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/daten.h"

namespace lindenhof {

// Markierung is the ring around a point that shows the last turn.
enum class Bild : std::uint8_t { Stein1, Stein2, Punkt1, Punkt2, M1, M2, Zahlen, Markierung };

// One picture at its top-left corner on the board. For Zahlen, the cut from the digit
// strip: Quelle* and Breite/Hoehe in strip pixels.
struct TZeichnung {
    Bild Motiv;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t QuelleX = 0;
    std::int32_t QuelleY = 0;
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
    friend bool operator==(const TZeichnung&, const TZeichnung&) = default;
};

using TZeichenplan = std::vector<TZeichnung>;

// The digit strip Zahlen: the numbers 1 to 9 in cells 10 pixels wide from x = 0; 10, 11
// and 12 are cut from the glyphs 1 0 1 1 2 that follow. The cells of 11 and 12 share
// the glyph 1 in columns 117 to 120.
struct TZahlenBereich {
    std::uint8_t X;
    std::uint8_t Breite;
};
inline constexpr std::array<TZahlenBereich, 3> ZahlenBereich{{{91, 16}, {107, 15}, {114, 17}}};
inline constexpr int ZahlenBreite = 134;
inline constexpr int ZahlenHoehe = 25;
inline constexpr int ZahlenZeile = 12;        // height of one row of digits
inline constexpr int ZahlenUntereZeile = 13;  // top of the black digits

// A rectangle in board pixels; Rechts and Unten are exclusive.
struct TRechteck {
    std::int32_t Links, Oben, Rechts, Unten;
    friend bool operator==(const TRechteck&, const TRechteck&) = default;
};

TRechteck FeldRechteck(int feld);    // the point's 46 x 46 square
TRechteck RahmenRechteck(int feld);  // the keyboard frame around the point

// Steps 2 to 7 of SpielfeldPaint: stones, hints, stock stones with their numbers, the
// dragged stone, the removal markers.
TZeichenplan Zeichenplan(const TDaten& d);
// The same with a ring around each marked point (the last turn), drawn over the stones
// and under everything else; points outside 1 to 32 are passed over.
TZeichenplan Zeichenplan(const TDaten& d, const std::vector<std::uint8_t>& markierung);

// The move hints, appended to the plan.
void ZeigePunkte(const TDaten& d, TZeichenplan& plan);

// The keyboard frames on the visible board: point numbers, 0 for no frame. Red is
// drawn after white.
struct TRahmenplan {
    std::uint8_t Weiss = 0;
    std::uint8_t Rot = 0;
    friend bool operator==(const TRahmenplan&, const TRahmenplan&) = default;
};
TRahmenplan Rahmenplan(const TDaten& d);

}  // namespace lindenhof
