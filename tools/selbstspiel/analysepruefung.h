// Self-play's check of the game analysis: every finished game's course weighed as the
// program weighs it, the time that takes, and in the positions the solved endings cover
// each mark compared with the tables: a turn that threw away a win or a draw must be a
// "Grober Fehler", a turn that kept the outcome must carry no mark. Outside the tables a
// deeper look may weigh the marked turns and a sample of the unmarked ones again, with
// the game's earlier positions, and a mark holds where the deeper figures give away at
// least the lower edge of its band.
#pragma once

#include <array>
#include <cstdint>

#include "endspiel/endspiele.h"
#include "rules/verlauf.h"

namespace lindenhof::werkzeug {

struct AnalyseStatistik {
    long partien = 0;
    long zuege = 0;
    double sekunden = 0;
    double langsamste = 0;  // seconds for 60 turns, the slowest game's pace
    std::array<long, 4> marken{};
    long gedeckt = 0;             // turns from a position the tables cover
    long verschenkt = 0;          // of these, the outcome thrown away
    long verschenktMarkiert = 0;  // ... and marked "Grober Fehler"
    long gehaltenMarkiert = 0;    // outcome kept, yet marked
    // The deeper look outside the tables (--tiefer): turns weighed again at that many
    // times the nodes.
    long tiefer = 0;
    long markiert = 0, markiertBestaetigt = 0;  // marked "Fehler" or worse, and still
    long markiertInBand = 0;  // ... and deeper at least the lower edge of its own mark
    long ungenau = 0, ungenauBestaetigt = 0;        // marked "Ungenau", and still marked
    long besserGeprueft = 0, besserBestaetigt = 0;  // the better turn better deeper down
    long ohne = 0, ohneDochFehler = 0;  // unmarked turns, and "Fehler" or worse deeper down
};

void PruefeAnalyse(const TVerlauf& verlauf, const endspiel::Endspiele* tafeln, std::uint64_t knoten,
                   AnalyseStatistik& s, long tiefer = 0);
void BerichteAnalyse(const AnalyseStatistik& s);

}  // namespace lindenhof::werkzeug
