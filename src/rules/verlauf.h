// The course of the running game: the position at the start of every turn. From it the
// game takes turns back, lists them ("1. 4  5", "2. 9-12 x4") and marks the last one on
// the board. It lives only in memory; a new game or a load starts it afresh.
// The list has a column per player, player 1's on the left, headed by the names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "daten.h"
#include "uebersetzer.h"

namespace lindenhof {

// What a take-back restores: the position fields of the record and the run of moves
// without a mill. Score, game number, switches and clocks are never part of it.
struct TStellung {
    TBrett Feld{};
    IndexArray<std::uint8_t, 1, 24> Muehle{};
    std::uint8_t AnzahlEntfernen = 0;
    std::array<std::int8_t, 33> Entfernbar{};
    IndexArray<std::uint8_t, 1, 2> Vorrat{};
    IndexArray<std::uint8_t, 1, 2> Steine{};
    std::int8_t Spieler = 0;
    std::uint8_t Phase = 0;
    std::uint8_t ZuegeOhneMuehle = 0;

    // The position of the data; a stone the mouse is dragging counts on its point.
    static TStellung Aus(const TDaten& d);
    void SchreibeIn(TTurnier& t) const;  // the position fields of the record
    void SchreibeIn(TDaten& d) const;    // and the run of moves without a mill
    friend bool operator==(const TStellung&, const TStellung&) = default;
};

// One turn: a placement (Von 0), a move or a jump, and the stones it removed. A turn
// of a record loaded while stones were being removed has only removals.
struct TZugInfo {
    int Spieler = 0;
    std::uint8_t Von = 0;
    std::uint8_t Nach = 0;
    bool Sprung = false;
    std::vector<std::uint8_t> Weg;

    std::string Text() const;  // "4", "9-12", "3:17", each removal " x4"

    // What the player to move at a did to reach b (so far, when b is within the turn).
    static TZugInfo Zwischen(const TStellung& a, const TStellung& b);
};

class TVerlauf {
public:
    // A new game or a loaded record: its position is the start of the first turn.
    void Beginne(const TDaten& d);
    // The turn has passed: the data hold the start of the next turn.
    void ZugWechsel(const TDaten& d);
    // The game has ended after the turn that led to the data.
    void SpielVorbei(const TDaten& d);
    // A stone was taken off the point: the turn lists its removals in this order.
    void Entfernt(std::uint8_t feld);

    bool Beendet() const { return beendet; }
    std::size_t AnzahlZuege() const { return zuege.size(); }
    const TZugInfo& Zug(std::size_t i) const { return zuege.at(i); }
    const std::vector<TStellung>& Stellungen() const { return stellungen; }
    const std::vector<TZugInfo>& Zuege() const { return zuege; }
    // The names heading the two columns.
    const std::string& Name1() const { return name1; }
    const std::string& Name2() const { return name2; }

    // The list as the move list shows it: a line per turn of player 1 with player 2's
    // answer beside it, "..." where player 2 began the line; the columns aligned.
    std::vector<std::string> Zeilen() const;
    // The names of the two columns (the computer's in the player's language), then the
    // lines, joined by line breaks.
    std::string Text(const Uebersetzer& u) const;

    // The points of the last turn while the next one has not begun, else nothing.
    std::vector<std::uint8_t> LetzterZugFelder(const TDaten& d) const;

    // The position a take-back goes to: the start of the turn in progress, or, before
    // anything of it was done, the start of the last turn of the player to move
    // (against the computer, of the person, with the computer's answer) or of the
    // other player (two people).
    std::optional<std::size_t> Ruecknahmeziel(const TDaten& d) const;
    // Forgets every turn after the position i.
    void KuerzeAuf(std::size_t i);

    // A course kept from an earlier run: the next Beginne takes it over when its last
    // position is the one the game begins with, and forgets it otherwise.
    void Vormerken(std::vector<TStellung> s, std::vector<TZugInfo> z);

    // A whole course read back (a kept or imported game): its positions, turns, the
    // names of its columns and whether the rules ended it.
    void Lade(std::vector<TStellung> s, std::vector<TZugInfo> z, std::string n1, std::string n2,
              bool ende);

    // Called after every change of the list.
    std::function<void()> Geaendert;
    // Called by Beginne before a course of at least one turn is replaced: the game it
    // belongs to is over (won, drawn, or left for a new tournament or a load).
    std::function<void()> Endet;

private:
    void Melde() const {
        if (Geaendert) Geaendert();
    }

    std::vector<TStellung> stellungen;
    std::vector<TZugInfo> zuege;         // zuege[i] leads from stellungen[i] to stellungen[i + 1]
    std::vector<std::uint8_t> entfernt;  // the removals of the turn in progress, in order
    std::string name1, name2;
    bool beendet = false;
    std::vector<TStellung> vorgemerkteStellungen;
    std::vector<TZugInfo> vorgemerkteZuege;
    void Neuer(const TStellung& ende);
};

}  // namespace lindenhof
