// A course played anew through the rules: from a start position, each turn is given to
// Spiel as the players give it (player 1 clicks and drags with the mouse, player 2 uses
// the space bar on the keyboard frame) in a game of two people, and the course the
// rules record is the result. A turn the rules refuse, or one they record otherwise
// than it was given, is refused here.
#pragma once

#include <memory>

#include "daten.h"
#include "verlauf.h"

namespace lindenhof {

class TStillesFenster;

class TNachspiel {
public:
    explicit TNachspiel(const TStellung& start);
    ~TNachspiel();
    TNachspiel(const TNachspiel&) = delete;
    TNachspiel& operator=(const TNachspiel&) = delete;

    // Plays the turn (Spieler is ignored: the player to move makes it). False when the
    // rules refuse any part of it, when it leaves removals owed, or when the game is
    // already over; the course is then no longer to be used.
    bool Zug(const TZugInfo& zug);

    const TVerlauf& Verlauf() const { return verlauf; }
    int AmZug() const { return daten.Spieler; }

private:
    void Tippe(int feld);            // a placement or removal on the point
    void Ziehe(int von, int nach);   // a move or jump
    bool Geklappt(int phase) const;  // no refusal so far, the turn still the same player's

    TDaten daten;
    std::unique_ptr<TStillesFenster> fenster;
    TVerlauf verlauf;
};

// The start of a game as the rules hold it: closed mills marked as standing, the
// removable stones marked when removals are owed, the phase from stones and stock.
// Feld, Vorrat, Spieler and AnzahlEntfernen are taken from the given position.
TStellung RegelStart(const TBrett& feld, int spieler, int vorrat1, int vorrat2, int entfernen);

// The empty board, twelve stones to place each, the given player to begin.
TStellung LeererStart(int spieler);

// The same position for the course's purposes: points, stones, stock, player, phase,
// removals owed, standing mills, and the removable stones while removals are owed.
// What the rules keep besides (marks left from an earlier mill, the run of moves
// without a mill that only the computer's draw offer counts) is not compared.
bool GleicheStellung(const TStellung& a, const TStellung& b);

}  // namespace lindenhof
