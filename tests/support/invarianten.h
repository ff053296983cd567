// The invariants of the game data between two actions: value ranges, stones on the
// board against the counters, mill flags against the board, the phase against the
// counters of the player to move, and the states of a drag and of a blink. Plain C++
// without a test framework, so tests, self-play and fuzzing can all use it: each check
// returns "" when everything holds, else a description of the first violation.
#pragma once

#include <cstdint>
#include <string>

#include "rules/daten.h"
#include "rules/tabellen.h"

namespace lindenhof::test {

// The groups of invariants; a loaded record may break some of them from the start.
enum InvariantenArt : unsigned {
    Werte = 1u << 0,      // every value in its range, the sentinel Feld[0] = -1
    Steinzahl = 1u << 1,  // stones of each player on the board = Steine - Vorrat
    Muehlen = 1u << 2,    // Muehle[m] = 1 exactly when mill m is closed
    Phasen = 1u << 3,     // Phase follows from Vorrat, Steine and AnzahlEntfernen
    Ablauf = 1u << 4,     // drag, blink and time limit fit the kind of game
    AlleArten = (1u << 5) - 1,
};

namespace detail {

inline bool MuehleZu(const TDaten& d, int m) {
    const auto& p = MuehlenTabelle[m];
    const std::int32_t a = d.Feld[p[0]];
    return (a == 1 || a == 2) && d.Feld[p[1]] == a && d.Feld[p[2]] == a;
}

inline bool Blinkt(const TDaten& d) {
    return d.Blinken != 0;
}
inline bool Zieht(const TDaten& d) {
    return d.MausZiehen != 0;
}
// A player below three stones: the game has ended on this action.
inline bool Vorbei(const TDaten& d) {
    return d.Steine[1] < 3 || d.Steine[2] < 3;
}

inline std::string PruefeWerte(const TDaten& d) {
    if (d.Feld[0] != -1) return "Feld[0] ist nicht -1";
    for (int p = 1; p <= AnzahlFelder; ++p)
        if (d.Feld[p] < 0 || d.Feld[p] > 2)
            return "Feld[" + std::to_string(p) + "] ausserhalb 0..2";
    for (int m = 1; m <= AnzahlMuehlen; ++m)
        if (d.Muehle[m] > 1) return "Muehle[" + std::to_string(m) + "] ausserhalb 0..1";
    if (d.Spieler != 1 && d.Spieler != 2) return "Spieler ausserhalb 1..2";
    if (d.Phase < 1 || d.Phase > 4) return "Phase ausserhalb 1..4";
    if (d.AnzahlEntfernen > 3) return "AnzahlEntfernen ueber 3";
    for (int k = 1; k <= 2; ++k)
        if (d.Vorrat[k] > 12 || d.Steine[k] > 12)
            return "Vorrat/Steine von Spieler " + std::to_string(k) + " ueber 12";
    if (d.VonFeld > AnzahlFelder || d.ZielFeld > AnzahlFelder) return "VonFeld/ZielFeld > 32";
    if (d.CursorFeld < 1 || d.CursorFeld > AnzahlFelder) return "CursorFeld ausserhalb 1..32";
    if (d.BlinkSchritt > 6) return "BlinkSchritt ueber 6";
    return "";
}

inline std::string PruefeSteinzahl(const TDaten& d) {
    for (int k = 1; k <= 2; ++k) {
        int anzahl = 0;
        for (int p = 1; p <= AnzahlFelder; ++p) anzahl += d.Feld[p] == k ? 1 : 0;
        // The dragged stone is missing from the board until it is dropped.
        if (Zieht(d) && k == 1) ++anzahl;
        if (d.Vorrat[k] > d.Steine[k] || anzahl != d.Steine[k] - d.Vorrat[k])
            return "Spieler " + std::to_string(k) + " hat " + std::to_string(anzahl) +
                   " Steine auf dem Brett, erwartet " + std::to_string(d.Steine[k] - d.Vorrat[k]);
    }
    return "";
}

inline std::string PruefeMuehlen(const TDaten& d) {
    // A blink shows a board change not yet checked; a drag lifts a stone out of a mill.
    if (Blinkt(d) || Zieht(d)) return "";
    for (int m = 1; m <= AnzahlMuehlen; ++m)
        if ((d.Muehle[m] == 1) != MuehleZu(d, m))
            return "Muehle[" + std::to_string(m) + "] passt nicht zum Brett";
    return "";
}

inline std::string PruefePhase(const TDaten& d) {
    // During a blink Phase names the computer's action; a finished game keeps its last phase.
    if (Blinkt(d) || Vorbei(d)) return "";
    if (d.Phase == 4) return d.AnzahlEntfernen >= 1 ? "" : "Phase 4 ohne AnzahlEntfernen";
    const int k = d.Spieler;
    const int erwartet = d.Vorrat[k] > 0 ? 1 : d.Steine[k] < 4 ? 3 : 2;
    if (d.Phase != erwartet)
        return "Phase " + std::to_string(d.Phase) + " statt " + std::to_string(erwartet);
    return "";
}

inline std::string PruefeAblauf(const TDaten& d) {
    if (d.Gegner == 0 && d.ZeitModus != 0) return "Zeitlimit gegen den Computer";
    if (Blinkt(d) && (d.Gegner != 0 || d.Spieler != 2))
        return "Blinken ausserhalb des Computerzugs";
    if (d.BlinkSchritt > 0 && !Blinkt(d)) return "BlinkSchritt ohne Blinken";
    if (Zieht(d) && (d.Spieler != 1 || d.VonFeld == 0 || d.Feld[d.VonFeld] != 0))
        return "Ziehen ohne aufgenommenen Stein";
    return "";
}

}  // namespace detail

// Checks the groups named in arten; "" when all of them hold.
inline std::string PruefeInvarianten(const TDaten& d, unsigned arten = AlleArten) {
    std::string fehler;
    // Out-of-range values would make the other checks index outside their arrays.
    if ((fehler = detail::PruefeWerte(d)) != "") return fehler;
    if ((arten & Steinzahl) && (fehler = detail::PruefeSteinzahl(d)) != "") return fehler;
    if ((arten & Muehlen) && (fehler = detail::PruefeMuehlen(d)) != "") return fehler;
    if ((arten & Phasen) && (fehler = detail::PruefePhase(d)) != "") return fehler;
    if ((arten & Ablauf) && (fehler = detail::PruefeAblauf(d)) != "") return fehler;
    return "";
}

// Checks the data after every action of a game. Built from a loaded record, it leaves
// out the groups that record already broke (counts that do not match its board, say)
// until the game changes: the next game starts with consistent data.
class InvariantenPruefer {
public:
    InvariantenPruefer() = default;
    explicit InvariantenPruefer(const TDaten& start) : partie(start.Partie) {
        for (unsigned art : {Steinzahl, Muehlen, Phasen, Ablauf})
            if (PruefeInvarianten(start, art) != "") ausgesetzt |= art;
    }

    std::string Pruefe(const TDaten& d) {
        if (d.Partie != partie) ausgesetzt = 0;
        return PruefeInvarianten(d, AlleArten & ~ausgesetzt);
    }

private:
    std::uint32_t partie = 0;
    unsigned ausgesetzt = 0;
};

}  // namespace lindenhof::test
