// Where the computer jumps when it owns three stones (phase 3): for each stone the
// level rates every empty point as if the stone had left, then the best of the three
// (stone, destination) candidates is taken.
#pragma once

#include "computer/primitive.h"

namespace lindenhof {

// The destination ratings for the stone on s, left in d.Wertung; the result is the
// best destination, or 0 when none rates above 0.
std::uint8_t LeichtSprungZiel(TDaten& d, Zufall& zufall, TBrett brett, int s);
std::uint8_t MittelSprungZiel(TDaten& d, Zufall& zufall, TBrett brett, int s);
std::uint8_t SchwerSprungZiel(TDaten& d, Zufall& zufall, TBrett brett, int s);

// The best of the first `anzahl` candidates in d.Sprung; a first candidate rated 0
// already goes to the draw. Leaves von and nach untouched when none is taken.
void WaehleSprung(const TDaten& d, Zufall& zufall, int anzahl, std::uint8_t& von,
                  std::uint8_t& nach);

// Each fills d.Sprung, jumps the chosen stone from d.VonFeld to d.ZielFeld and starts
// the blink. False, with nothing changed on the board, when no jump is possible.
bool LeichtSpringen(TDaten& d, Zufall& zufall);
bool MittelSpringen(TDaten& d, Zufall& zufall);
bool SchwerSpringen(TDaten& d, Zufall& zufall);

}  // namespace lindenhof
