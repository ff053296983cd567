// The game data of Lindenhof: the tournament record TTurnier (everything a tournament
// file holds) and the run-time state of one running program, in one struct TDaten.
// One instance is owned by the game and passed explicitly to everything that reads or
// changes it; there are no globals, so every test starts from a fresh TDaten.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "indexarray.h"

namespace lindenhof {

// A board: element 0 is the sentinel -1, elements 1..32 hold 0 (empty) or the owner.
using TBrett = std::array<std::int32_t, 33>;

// A player's name as the tournament file holds it: a length byte and up to ten
// characters in the Windows-1252 code page.
struct TName {
    std::uint8_t Laenge = 0;
    std::array<std::uint8_t, 10> Zeichen{};

    // Cuts to ten characters; a character Windows-1252 cannot hold becomes '?'.
    static TName AusUtf8(std::string_view utf8);
    std::string Utf8() const;
    friend bool operator==(const TName&, const TName&) = default;
};

// The tournament record, field for field in the order and widths of the file.
struct TTurnier {
    TBrett Feld{-1};
    IndexArray<std::uint8_t, 1, 24> Muehle{};
    std::uint8_t AnzahlEntfernen = 0;
    std::array<std::int8_t, 33> Entfernbar{};
    IndexArray<std::uint8_t, 1, 2> Vorrat{};
    IndexArray<std::uint8_t, 1, 2> Steine{};
    std::int8_t Spieler = 0;
    std::uint8_t Phase = 0;
    std::uint8_t Gegner = 0;
    TName Name1;
    TName Name2;
    std::uint8_t Staerke = 0;
    std::uint8_t MitZughilfe = 0;
    std::uint8_t MitFehlermeldung = 0;
    std::uint8_t MitTon = 0;
    std::uint8_t SpielNr = 0;
    IndexArray<std::uint16_t, 1, 2> Punkte{};
    std::uint8_t ZeitModus = 0;
    std::array<std::uint8_t, 3> Fuellbytes{};  // file padding, written back as loaded
    std::int32_t Sekunden = 0;
    IndexArray<std::int32_t, 1, 2> Restzeit{};

    friend bool operator==(const TTurnier&, const TTurnier&) = default;
};

// The computer's jump candidate: a stone's point, its destination and that rating.
struct TSprung {
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    std::int32_t Wert = 0;
};

// The record plus everything that lives only while the program runs.
struct TDaten : TTurnier {
    std::uint8_t VonCD = 0;
    std::uint8_t SoundKarte = 0;
    std::int32_t FensterLinks = 0;
    std::int32_t FensterOben = 0;
    std::uint8_t CursorFeld = 1;
    std::uint8_t AlterCursor = 1;
    std::uint8_t VonFeld = 0;
    std::uint8_t ZielFeld = 0;
    std::uint8_t MausZiehen = 0;
    std::int32_t MausX = 0;
    std::int32_t MausY = 0;
    std::uint8_t ZuegeOhneMuehle = 0;
    std::uint8_t Blinken = 0;
    std::uint8_t BlinkSchritt = 0;
    // "Spieler 1 mit Tastatur": against the computer the person may use player 2's keys.
    std::uint8_t TastaturSpieler1 = 0;

    // The computer's scratch tables, overwritten by every decision.
    std::array<std::int32_t, 33> Wertung{};
    IndexArray<IndexArray<std::int32_t, 1, 4>, 1, 32> ZugWertung{};
    IndexArray<TSprung, 1, 3> Sprung{};

    // Counts every start and end of a game; a question answered after the game it
    // asked about has ended compares this and acts on nothing.
    std::uint32_t Partie = 0;

    TTurnier& Turnier() { return *this; }
    const TTurnier& Turnier() const { return *this; }
};

}  // namespace lindenhof
