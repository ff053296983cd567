// A game as text, to keep and to share: a header of tags, then the turns numbered as
// the move list numbers them, in the move list's own forms, UTF-8:
//
//   [Spieler1 "Anna"]
//   [Spieler2 "Computer Mittel"]
//   [Gegner "Computer"]
//   [Staerke "Mittel"]
//   [Datum "2027.01.04"]
//   [Ergebnis "*"]
//
//   1. 1 4 2. 2 5 3. 3x4 6 4. 9 12 5. 10 4x9 *
//
// A placement is its point, a move "von-nach", a jump "von:nach", each removal "x"
// and the point, written onto the turn ("9-12x4x17"; "9-12 x4" is read too). A line
// of the move list is a number, player 1's turn and player 2's answer; "..." stands
// for player 1's turn where player 2 began. The result ends the turns. A game that
// does not begin on the empty board with twelve stones to place each names its start:
// [Stellung "<32 points 1, 2 or .> <player to move> <stock 1>/<stock 2>[ x<removals owed>]"].
// Games follow one another, a blank line between them; comments in braces are skipped.
// Every turn read is played through the rules (TNachspiel): a text is read whole, as
// legal games, or refused with the first fault named.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "uebersetzer.h"
#include "verlauf.h"

namespace lindenhof {

// The tags of a game. Ergebnis is "1-0", "0-1", "½-½" or "*" (not finished).
struct TPartieKopf {
    std::string Spieler1, Spieler2;
    std::string Gegner;   // "Mensch" or "Computer"; empty when not known
    std::string Staerke;  // the computer's strength or level, e.g. "Mittel", "Stufe 5"
    std::string Datum;    // "2027.01.04"
    std::string Ergebnis = "*";
    std::vector<std::pair<std::string, std::string>> Weitere;  // other tags, in order
    friend bool operator==(const TPartieKopf&, const TPartieKopf&) = default;
};

// A game: its tags and its course, positions[i] at the start of turns[i].
struct TPartie {
    TPartieKopf Kopf;
    std::vector<TStellung> Stellungen;
    std::vector<TZugInfo> Zuege;
    bool Beendet = false;  // the rules ended it after the last turn
};

// The tags given and the course of the game; a game the rules ended takes its result
// from the course.
std::string SchreibePartie(const TPartieKopf& kopf, const std::vector<TStellung>& stellungen,
                           const std::vector<TZugInfo>& zuege, bool beendet);
std::string SchreibePartie(const TPartieKopf& kopf, const TVerlauf& verlauf);
std::string SchreibePartie(const TPartie& partie);

// What a text held: every game, or none and the first fault in the reader's language
// ("Zug 14: 20-21 ist hier nicht möglich", "Zeile 3: „9–12“ unverständlich"; "Partie 2,
// …" from the second game on).
struct TPartienLesung {
    std::vector<TPartie> Partien;
    std::string Fehler;  // empty when the text was read whole
    std::size_t Zeile = 0;
    bool Gelesen() const { return Fehler.empty(); }
};

TPartienLesung LiesPartien(std::string_view text, const Uebersetzer& u);

// The value of the Stellung tag for the start of a course, and back; the reading is
// nothing-or-a-position checked as the rules need it (see RegelStart).
std::string StellungsText(const TStellung& s);
bool LiesStellungsText(std::string_view text, TStellung& s, std::string& fehler,
                       const Uebersetzer& u);
// Whether a course beginning there needs the Stellung tag.
bool BrauchtStellung(const TStellung& start, bool mitZuegen);

}  // namespace lindenhof
