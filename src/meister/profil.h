// How the Meister plays: which of its knowledge and search techniques are on, how deep
// it may look and how much noise it puts on close choices. "Referenz" is the Meister as
// it stood before running mills, the quiescence search, the repetition penalty, the
// two-entry table and the fuller time use, kept bit for bit so that every change can be
// measured against it; "Voll" is the full Meister; the ladder levels play weaker by a
// shallower search and noise among turns whose values lie close together.
#pragma once

#include <optional>
#include <string_view>

#include "meister/gewichte.h"

namespace lindenhof::meister {

struct Profil {
    const char* name = "Voll";
    bool laufendeMuehlen = true;     // running and double mills, reach of open points
    bool ruhesuche = false;          // mill closures searched on past the horizon (at equal node
                                     // budgets it cost more than it gained)
    bool wiederholungMeiden = true;  // repeating is a mild loss for the one who repeats
    bool zweiEintraege = true;       // two table entries per slot: deepest and newest
    bool zeitVoll = true;            // iterations begun until 60 % of the time, not 50 %
    int tiefe = 100;                 // the deepest iteration
    int rauschen = 0;                // turns within this many hundredths of a stone of the best
                                     // are chosen among at random
    bool gelernt = false;            // the learned evaluation (merkmale.h, gewichte.h)
    const GewichtsTabelle* gewichte = nullptr;  // its weights, when not the fitted ones
                                                // (tools compare weights with it)

    static Profil Voll() { return {}; }
    static Profil Referenz() { return {"Referenz", false, false, false, false, false, 100, 0}; }
    // The levels between the table strengths and the full Meister, 1 (weakest) to
    // AnzahlStufen.
    static Profil Stufe(int stufe);
    // The profile of a searching Staerke of the game data: 3 (and the hint) the Meister
    // the game has always played, 4 and up the levels from the weakest. "Voll" stays an
    // experiment until a match shows it stronger than the reference (so far 48.2 % over
    // 200 games at 60,000 nodes, -12 Elo [-60, +36]).
    static Profil FuerStaerke(int staerke) {
        return staerke <= 3 ? Referenz() : Stufe(staerke - 3);
    }
    // A profile by its name ("Voll", "Referenz", "Stufe1" ...), for the tools.
    static std::optional<Profil> Nach(std::string_view name);
};

inline constexpr int AnzahlStufen = 5;

}  // namespace lindenhof::meister
