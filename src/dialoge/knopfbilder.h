// The small pictures on the dialogs' buttons, drawn by the program itself: asking the
// style for its standard pictures first loads an icon theme, which cost the start
// more than a tenth of its time.
#pragma once

#include <QIcon>

namespace lindenhof {

enum class Knopfbild { Ok, Oeffnen, Schliessen, Ja, Nein, Zurueck };

// The picture at 16 and 32 pixels (the larger one for screens of ratio 2).
QIcon KnopfSymbol(Knopfbild art);

}  // namespace lindenhof
