// How the Meister plays: which of its knowledge and search techniques are on, how deep
// it may look and how much noise it puts on close choices. "Referenz" is the Meister as
// it stood before running mills, the quiescence search, the repetition penalty, the
// two-entry table, the fuller time use and the learned evaluation, kept bit for bit so
// that every change can be measured against it; "Voll" is the full Meister, the one the
// game plays; the ladder levels play weaker by a shallower search, noise among turns
// whose values lie close together, and the older evaluation.
#pragma once

#include <optional>
#include <string_view>

#include "meister/gewichte.h"

namespace lindenhof::meister {

inline constexpr int MaxTiefeProfil = 100;  // no limit but the search's own

struct Profil {
    const char* name = "Voll";
    bool laufendeMuehlen = true;     // running and double mills, reach of open points
    bool ruhesuche = false;          // mill closures searched on past the horizon (at equal node
                                     // budgets it cost more than it gained)
    bool wiederholungMeiden = true;  // repeating is a mild loss for the one who repeats
    bool zweiEintraege = true;       // two table entries per slot: deepest and newest
    bool zeitVoll = true;            // iterations begun until 60 % of the time, not 50 %
    int tiefe = MaxTiefeProfil;      // the deepest iteration
    int rauschen = 0;                // turns within this many hundredths of a stone of the best
                                     // are chosen among at random
    bool gelernt = true;             // the learned evaluation (merkmale.h, gewichte.h)
    bool menschlich = false;         // a level: it never overlooks a mill it can close
                                     // nor one the opponent threatens
    bool greiftZu = false;           // ... and, like a beginner, closes every mill at once
                                     // and lets none be closed that it can block
    bool oeffnenVoll = true;         // a stone stepping out of a closed mill is a threat,
                                     // searched to full depth
    const GewichtsTabelle* gewichte = nullptr;  // its weights, when not the fitted ones
                                                // (tools compare weights with it)
    bool endspiele = true;  // a position of a solved ending takes its exact value, when the
                            // search has the tables (Suche::SetzeEndspiele)

    static Profil Voll() { return {}; }
    static Profil Referenz() {
        return {.name = "Referenz",
                .laufendeMuehlen = false,
                .ruhesuche = false,
                .wiederholungMeiden = false,
                .zweiEintraege = false,
                .zeitVoll = false,
                .tiefe = MaxTiefeProfil,
                .rauschen = 0,
                .gelernt = false,
                .menschlich = false,
                .greiftZu = false,
                .oeffnenVoll = false,
                .gewichte = nullptr,
                .endspiele = false};
    }
    // The levels between the table strengths and the full Meister, 1 (weakest) to
    // AnzahlStufen.
    static Profil Stufe(int stufe);
    // The profile of a searching Staerke of the game data: 3 (and the hint) the full
    // Meister, 4 and up the levels from the weakest.
    static Profil FuerStaerke(int staerke) { return staerke <= 3 ? Voll() : Stufe(staerke - 3); }
    // A profile by its name ("Voll", "Referenz", "Stufe1" ...), for the tools.
    static std::optional<Profil> Nach(std::string_view name);
};

inline constexpr int AnzahlStufen = 10;

}  // namespace lindenhof::meister
