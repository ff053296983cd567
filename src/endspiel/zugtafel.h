// Every turn of a solved position with its outcome for the player who makes it, best
// first, as analysis boards list a table's moves: the player can see how much each
// turn gives away and follow any of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "endspiel/endspiele.h"
#include "stellung/zuege.h"

namespace lindenhof::endspiel {

struct ZugtafelZeile {
    meister::Zug zug;         // its removals in ascending order
    std::string text;         // as the move list writes it: "9-12", "3:17 x4"
    Ausgang ausgang;          // for the player making the turn
    std::string ausgangText;  // as the hint says it: "Gewinn in 5 Zügen", "Remis"
};

// Each legal whole turn of s once, with the exact outcome after it: wins by the fewest
// turns first, then draws, then losses held out longest; turns of equal outcome in the
// order of their points. A turn that leaves the opponent with two stones or without a
// move is a win in 1 turn. Nothing when the tables do not cover s or a position after
// one of its turns. The outcomes' texts in the player's language.
std::optional<std::vector<ZugtafelZeile>> Zugtafel(const Endspiele& e, const meister::Stellung& s,
                                                   const Uebersetzer& u);

// The outcome of a turn for its player from the value of the position after it (for
// the opponent, who is to move there).
Ausgang NachZug(Wert danach);

}  // namespace lindenhof::endspiel
