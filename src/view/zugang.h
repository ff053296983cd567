// The board for assistive tools (screen readers and the like): the board widget shows
// its 32 points as accessible children, each named after what stands on it, and the
// point under the keyboard cursor is the focused one while the keyboard player plays.
#pragma once

#include <QString>

class QAccessibleEvent;

#include "rules/daten.h"

namespace lindenhof {

// "Punkt 12: weiß" (a stone of player 2), "Punkt 4: schwarz" (player 1), "Punkt 7: leer".
QString PunktName(const TDaten& d, int feld);

// Makes Qt ask us for the board widget's accessible interface; the board widget calls
// it when it is made. Installing twice does nothing more.
void InstalliereSpielfeldZugang();

// Where the board's accessibility events go: to Qt, which passes them on only while an
// assistive tool listens, or to a function of one's own (a test's recorder; nullptr
// goes back to Qt). Returns the function set before.
using TZugangsMelder = void (*)(QAccessibleEvent*);
TZugangsMelder SetzeZugangsMelder(TZugangsMelder melder);
bool ZugangGefragt();  // whether anyone would hear an event
void MeldeZugang(QAccessibleEvent* e);

}  // namespace lindenhof
