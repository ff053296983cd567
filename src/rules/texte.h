// The fixed texts of the rules: the seven rule messages with the place of their box,
// the computer's draw offer, the clock and score formats, the computer's names and
// the sound files. Texts are UTF-8; "\r" is a line break inside a message box.
#pragma once

#include <cstdint>
#include <string_view>

#include "indexarray.h"

namespace lindenhof {

// Offset of a box's top-left corner from the main window's top-left corner.
struct TPosition {
    std::int32_t DX;
    std::int32_t DY;
};

// Rule messages 1..7: what a refused action tells the player.
inline constexpr IndexArray<std::string_view, 1, 7> FehlerText{{
    "Bitte wähle zum Setzen eines neuen\r\rSteines ein leeres Feld aus.",
    "Der Stein ist blockiert und kann nicht bewegt werden.\r\rBitte wähle einen anderen Stein aus.",
    "Bitte einen eigene Stein auswählen und\r\rdamit auf ein freies Feld ziehen.",
    "Bitte einen gegnerischen Stein entfernen.",
    "Der ausgewählte Stein befindet sich in\r\reiner Mühle und kann nicht entfernt werden.",
    "Es kann nur auf ein leeres Feld direkt\r\rneben dem ausgewählten Stein gezogen werden.",
    "Das ausgewählte Feld ist bereits belegt.\r\rBitte wähle ein leeres aus.",
}};

// The two longer messages, 2 and 6, open further to the left.
inline constexpr IndexArray<TPosition, 1, 7> FehlerPosition{{{
    {90, 220},
    {65, 220},
    {90, 220},
    {90, 220},
    {90, 220},
    {65, 220},
    {90, 220},
}}};

// The computer's draw offer: the first part, then Name1, then the question.
inline constexpr std::string_view RemisAngebotText =
    "Der Computer bietet Dir ein Unendschieden an.\r\r";
inline constexpr std::string_view RemisFrageText = " willst Du es annehmen ?";
inline constexpr TPosition RemisPosition{90, 220};

inline constexpr std::string_view SekundenText = " Sek.";     // after the remaining time
inline constexpr std::string_view SpielstandTrenner = " : ";  // between the two scores
inline constexpr std::string_view ComputerSiegerName = "der Computer";

// The searching strengths: 3 is the full Meister, 4 .. MaxStaerke its levels from the
// weakest ("Stufe 1") up.
inline constexpr int MeisterStaerke = 3;
inline constexpr int MeisterStufen = 10;
inline constexpr int MaxStaerke = MeisterStaerke + MeisterStufen;

// What the player-2 label shows in a game against the computer, by Staerke.
inline constexpr IndexArray<std::string_view, 0, MaxStaerke> ComputerName{{
    "Computer Leicht",
    "Computer Mittel",
    "Computer Schwer",
    "Computer Meister",
    "Computer Meister Stufe 1",
    "Computer Meister Stufe 2",
    "Computer Meister Stufe 3",
    "Computer Meister Stufe 4",
    "Computer Meister Stufe 5",
    "Computer Meister Stufe 6",
    "Computer Meister Stufe 7",
    "Computer Meister Stufe 8",
    "Computer Meister Stufe 9",
    "Computer Meister Stufe 10",
}};

inline constexpr const char* TonSetzen = "ton1.wav";     // a stone placed or moved
inline constexpr const char* TonEntfernen = "ton2.wav";  // a stone removed

}  // namespace lindenhof
