// What a screen reader says about the course of the game: sentences in the player's
// language made from the recorded turns ("Computer zieht von 9 nach 12, schließt eine Mühle und
// nimmt deinen Stein auf 4."), the request to remove a stone, the change of phase, whose turn it is
// and the end. The window only speaks what TAnsager hands it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daten.h"
#include "uebersetzer.h"
#include "verlauf.h"

namespace lindenhof {

inline constexpr const char* MuehleAufforderung =
    LH_TEXT("Ansage", "Mühle! Wähle einen Stein des Gegners zum Entfernen");

// Against the computer the person is "Du" and the computer "Computer"; two people are
// called by their names.
std::string Subjekt(const TDaten& d, int spieler, const Uebersetzer& u);

// A whole turn: "Du setzt auf Punkt 12." or "Computer springt von 3 nach 17, schließt
// eine Mühle und nimmt deinen Stein auf 4."
std::string ZugSatz(const TDaten& d, const TZugInfo& zug, const Uebersetzer& u);
// "Du bist am Zug." / "Computer ist am Zug." / "Anna ist am Zug."
std::string AmZugSatz(const TDaten& d, const Uebersetzer& u);
// "Spielende. Sieger ist Anna."
std::string SiegerSatz(std::string_view name, const Uebersetzer& u);
// The last turn and whose turn it is, on request.
std::string LageSatz(const TDaten& d, const TVerlauf& verlauf, const Uebersetzer& u);

// Follows the game and tells what is new since it last looked: the completed turns (a
// person's turn as soon as a stone is set or moved, so that a mill's removal request
// follows it), the removal request, a change of phase and whose turn it is next.
class TAnsager {
public:
    std::vector<std::string> Neu(const TDaten& d, const TVerlauf& verlauf, const Uebersetzer& u);

private:
    void Beginne(const TDaten& d, const TVerlauf& verlauf);
    void Teilzug(const TDaten& d, const TVerlauf& verlauf, const Uebersetzer& u,
                 std::vector<std::string>& saetze);
    void Phase(const TDaten& d, const TVerlauf& verlauf, const Uebersetzer& u,
               std::vector<std::string>& saetze);

    bool begonnen = false;
    TStellung anfang;  // the start of the course told
    std::size_t zuege = 0;
    TZugInfo teil;              // what the person to move has done of the turn so far
    bool aufgefordert = false;  // the removal request of this turn was said
    bool ziehen = false;        // the moving phase was said
    std::array<bool, 3> springen{};
};

}  // namespace lindenhof
