// The computer opponent: always player 2. It rates every possible action of the
// current phase with integer scores and one-move simulations, picks the best with a
// random tie-break and applies it to the game data at once; the rules then show it.
#pragma once

#include "computer/zufall.h"
#include "rules/daten.h"
#include "rules/spiel.h"

namespace lindenhof {

class TComputer : public ComputerGegner {
public:
    explicit TComputer(Zufall& zufall) : zufall(zufall) {}
    // Dispatches by Staerke and Phase to the level routine; true when it applied an
    // action (Blinken = 1). False, with nothing changed, for a Staerke or Phase outside
    // the table and when the data leave the computer no legal action.
    bool Zug(TDaten& d) override;

private:
    Zufall& zufall;
};

}  // namespace lindenhof
