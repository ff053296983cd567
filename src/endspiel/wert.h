// The value of a position in the tables, one byte: 0 a draw, otherwise the plies to the
// end of the game plus one. An odd number of plies ends in a win of the player to move
// (that player makes the last turn), an even number in its loss; 1 is a player who has
// lost on the spot. Plies are whole turns of either player.
#pragma once

#include <cstdint>
#include <string>

#include "rules/uebersetzer.h"

namespace lindenhof::endspiel {

using Wert = std::uint8_t;

inline constexpr Wert Remis = 0;
inline constexpr int MaxHalbzuege = 253;

constexpr Wert NachHalbzuegen(int halbzuege) {
    return static_cast<Wert>(halbzuege + 1);
}
constexpr int Halbzuege(Wert w) {
    return static_cast<int>(w) - 1;
}
constexpr bool IstGewinn(Wert w) {
    return w != Remis && Halbzuege(w) % 2 == 1;
}
constexpr bool IstVerlust(Wert w) {
    return w != Remis && Halbzuege(w) % 2 == 0;
}

// The outcome for the player to move, with its own turns until the end: a win in n
// turns is n turns of its own (the last one wins), a loss in n turns holds out n turns.
struct Ausgang {
    enum class Art { Remis, Gewinn, Verlust };
    Art art = Art::Remis;
    int zuege = 0;
};

constexpr Ausgang Deute(Wert w) {
    if (w == Remis) return {};
    const int h = Halbzuege(w);
    if (h % 2 == 1) return {Ausgang::Art::Gewinn, (h + 1) / 2};
    return {Ausgang::Art::Verlust, h / 2};
}

// "Gewinn in 5 Zügen", "Verlust in 1 Zug", "Remis": the outcome in the game's words, in
// the player's language.
std::string AusgangText(const Ausgang& a, const Uebersetzer& u);

// "gewinn 5", "verlust 9", "remis": the tool's answer.
std::string AusgangKurz(const Ausgang& a);

}  // namespace lindenhof::endspiel
