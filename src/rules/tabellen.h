// Board tables of Lindenhof: where the 32 points lie on the 421 x 500 board picture,
// which three points form each of the 24 mills, which points are neighbours, and where
// the keyboard cursor goes from each point. Everything here is a compile-time constant;
// row 0 of the point-indexed tables is a filler so that point numbers index directly.
#pragma once

#include <array>
#include <cstdint>

namespace lindenhof {

inline constexpr int AnzahlFelder = 32;
inline constexpr int AnzahlMuehlen = 24;

struct TKoordinate {
    std::int32_t X;
    std::int32_t Y;
};

// Top-left corner of each point's 46 x 46 square; the lines of the board cross at
// (X + 23, Y + 23).
inline constexpr std::array<TKoordinate, 33> FeldKoordinaten{{
    {0, 0},                                                                  // no point
    {70, 15},   {128, 15},  {187, 15},                                       //  1.. 3
    {128, 74},  {187, 74},  {246, 74},  {365, 74},                           //  4.. 7
    {70, 133},  {128, 133}, {187, 133}, {246, 133}, {306, 133}, {365, 133},  //  8..13
    {12, 192},  {70, 192},  {128, 192}, {246, 192}, {306, 192}, {365, 192},  // 14..19
    {12, 251},  {70, 251},  {128, 251}, {187, 251}, {246, 251}, {306, 251},  // 20..25
    {12, 310},  {128, 310}, {187, 310}, {246, 310},                          // 26..29
    {187, 369}, {246, 369}, {306, 369},                                      // 30..32
}};

inline constexpr int FeldGroesse = 46;

// The three points of each mill in the order they lie on the line. The computer scans
// the mills in this order, so the order of the rows matters.
inline constexpr std::array<std::array<std::uint8_t, 3>, 25> MuehlenTabelle{{
    {0, 0, 0},                                                                           // no mill
    {1, 2, 3},    {4, 5, 6},    {9, 10, 11},  {7, 13, 19},  {12, 18, 25}, {11, 17, 24},  //  1.. 6
    {14, 20, 26}, {8, 15, 21},  {9, 16, 22},  {22, 23, 24}, {27, 28, 29}, {30, 31, 32},  //  7..12
    {1, 4, 10},   {2, 5, 11},   {3, 6, 12},   {7, 12, 17},  {13, 18, 24}, {4, 8, 14},    // 13..18
    {9, 15, 20},  {16, 21, 26}, {22, 28, 31}, {21, 27, 30}, {23, 29, 32}, {19, 25, 29},  // 19..24
}};

// Neighbours of each point in ascending order; 0 fills the unused slots. A slot of 0
// indexes Feld[0], which always holds -1, so an unused slot never reads as a free point.
inline constexpr std::array<std::array<std::uint8_t, 4>, 33> NachbarTabelle{{
    {0, 0, 0, 0},                                                           // no point
    {2, 4, 0, 0},     {1, 3, 5, 0},     {2, 6, 0, 0},    {1, 5, 8, 10},     //  1.. 4
    {2, 4, 6, 11},    {3, 5, 12, 0},    {12, 13, 0, 0},  {4, 14, 15, 0},    //  5.. 8
    {10, 15, 16, 0},  {4, 9, 11, 0},    {5, 10, 17, 0},  {6, 7, 17, 18},    //  9..12
    {7, 18, 19, 0},   {8, 20, 0, 0},    {8, 9, 20, 21},  {9, 21, 22, 0},    // 13..16
    {11, 12, 24, 0},  {12, 13, 24, 25}, {13, 25, 0, 0},  {14, 15, 26, 0},   // 17..20
    {15, 16, 26, 27}, {16, 23, 28, 0},  {22, 24, 29, 0}, {17, 18, 23, 0},   // 21..24
    {18, 19, 29, 0},  {20, 21, 0, 0},   {21, 28, 30, 0}, {22, 27, 29, 31},  // 25..28
    {23, 25, 28, 32}, {27, 31, 0, 0},   {28, 30, 32, 0}, {29, 31, 0, 0},    // 29..32
}};

// Where the keyboard cursor goes from each point: along its row (by X) or its column
// (by Y), wrapping round at the ends and skipping empty places of the grid.
struct TCursorZiel {
    std::uint8_t Links;
    std::uint8_t Rechts;
    std::uint8_t Hoch;
    std::uint8_t Runter;
};

inline constexpr std::array<TCursorZiel, 33> CursorTabelle{{
    {0, 0, 0, 0},                                                            // no point
    {3, 2, 21, 8},    {1, 3, 27, 4},    {2, 1, 30, 5},    {7, 5, 2, 9},      //  1.. 4
    {4, 6, 3, 10},    {5, 7, 31, 11},   {6, 4, 19, 13},   {13, 9, 1, 15},    //  5.. 8
    {8, 10, 4, 16},   {9, 11, 5, 23},   {10, 12, 6, 17},  {11, 13, 32, 18},  //  9..12
    {12, 8, 7, 19},   {19, 15, 26, 20}, {14, 16, 8, 21},  {15, 17, 9, 22},   // 13..16
    {16, 18, 11, 24}, {17, 19, 12, 25}, {18, 14, 13, 7},  {25, 21, 14, 26},  // 17..20
    {20, 22, 15, 1},  {21, 23, 16, 27}, {22, 24, 10, 28}, {23, 25, 17, 29},  // 21..24
    {24, 20, 18, 32}, {29, 27, 20, 14}, {26, 28, 22, 2},  {27, 29, 23, 30},  // 25..28
    {28, 26, 24, 31}, {32, 31, 28, 3},  {30, 32, 29, 6},  {31, 30, 25, 12},  // 29..32
}};

// True when q is one of the neighbours of p (p in 1..32).
constexpr bool SindNachbarn(int p, int q) {
    for (std::uint8_t n : NachbarTabelle[static_cast<std::size_t>(p)])
        if (n != 0 && n == q) return true;
    return false;
}

}  // namespace lindenhof
