// The fixed texts of the rules: the seven rule messages with the place of their box,
// the computer's draw offer, the clock and score formats, the computer's names and
// the sound files. Texts are UTF-8; "\r" is a line break inside a message box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "indexarray.h"
#include "uebersetzer.h"

namespace lindenhof {

// Offset of a box's top-left corner from the main window's top-left corner.
struct TPosition {
    std::int32_t DX;
    std::int32_t DY;
};

// Rule messages 1..7: what a refused action tells the player.
inline constexpr IndexArray<std::string_view, 1, 7> FehlerText{{
    LH_TEXT("Regeln", "Bitte wähle zum Setzen eines neuen\r\rSteines ein leeres Feld aus."),
    LH_TEXT("Regeln",
            "Der Stein ist blockiert und kann nicht bewegt werden.\r\rBitte wähle einen anderen "
            "Stein aus."),
    LH_TEXT("Regeln",
            "Bitte einen eigene Stein auswählen und\r\rdamit auf ein freies Feld ziehen."),
    LH_TEXT("Regeln", "Bitte einen gegnerischen Stein entfernen."),
    LH_TEXT(
        "Regeln",
        "Der ausgewählte Stein befindet sich in\r\reiner Mühle und kann nicht entfernt werden."),
    LH_TEXT(
        "Regeln",
        "Es kann nur auf ein leeres Feld direkt\r\rneben dem ausgewählten Stein gezogen werden."),
    LH_TEXT("Regeln", "Das ausgewählte Feld ist bereits belegt.\r\rBitte wähle ein leeres aus."),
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

// The computer's draw offer to Name1 (%1).
inline constexpr const char* RemisAngebotText = LH_TEXT(
    "Regeln", "Der Computer bietet Dir ein Unendschieden an.\r\r%1 willst Du es annehmen ?");
inline constexpr TPosition RemisPosition{90, 220};

//: The thinking time left to the player to move, %1 seconds, beside the name.
inline constexpr const char* SekundenText = LH_TEXT("Regeln", "%1 Sek.");
inline constexpr std::string_view SpielstandTrenner = " : ";  // between the two scores
// The computer as the winner; kept in German, shown through the context "Computer".
inline constexpr const char* ComputerSiegerName = LH_TEXT("Computer", "der Computer");

// The searching strengths: 3 is the full Meister, 4 .. MaxStaerke its levels from the
// weakest ("Stufe 1") up.
inline constexpr int MeisterStaerke = 3;
inline constexpr int MeisterStufen = 10;
inline constexpr int MaxStaerke = MeisterStaerke + MeisterStufen;

// Player 2's name in a game against the computer, by Staerke: kept in German in the
// files, shown in the player's language through the context "Computer".
inline constexpr IndexArray<std::string_view, 0, MaxStaerke> ComputerName{{
    LH_TEXT("Computer", "Computer Leicht"),
    LH_TEXT("Computer", "Computer Mittel"),
    LH_TEXT("Computer", "Computer Schwer"),
    LH_TEXT("Computer", "Computer Meister"),
    LH_TEXT("Computer", "Computer Meister Stufe 1"),
    LH_TEXT("Computer", "Computer Meister Stufe 2"),
    LH_TEXT("Computer", "Computer Meister Stufe 3"),
    LH_TEXT("Computer", "Computer Meister Stufe 4"),
    LH_TEXT("Computer", "Computer Meister Stufe 5"),
    LH_TEXT("Computer", "Computer Meister Stufe 6"),
    LH_TEXT("Computer", "Computer Meister Stufe 7"),
    LH_TEXT("Computer", "Computer Meister Stufe 8"),
    LH_TEXT("Computer", "Computer Meister Stufe 9"),
    LH_TEXT("Computer", "Computer Meister Stufe 10"),
}};

// A player's name as a window shows it: the computer's names (and "der Computer") in
// the player's language, a person's own name as typed.
inline std::string AngezeigterName(const Uebersetzer& u, const std::string& name) {
    return u.Uebersetzt("Computer", name.c_str());
}

inline constexpr const char* TonSetzen = "ton1.wav";     // a stone placed or moved
inline constexpr const char* TonEntfernen = "ton2.wav";  // a stone removed

}  // namespace lindenhof
