// A tournament file (.SAV) on disk: written through the checked way, so that a failed
// save leaves an earlier file of that name as it was, and read into a separate record
// that replaces the game's only when the file is whole. The bytes themselves are the
// codec's (rules/turnierdatei.h); picking the file is the dialogs' business.
#pragma once

#include <QString>

#include "rules/daten.h"

namespace lindenhof {

// False when the file could not be written whole.
bool SpeichereTurnier(const QString& pfad, const TTurnier& t);
// Copies the file's record into d (its TTurnier part; the run-time state stays as it
// was); false, and d untouched, when it cannot be read or is no tournament file.
bool LadeTurnier(const QString& pfad, TDaten& d);

}  // namespace lindenhof
