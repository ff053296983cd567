// The one way the program writes a file of the player's, for Qt's strings and bytes: the
// checked write of datei/schreiben.h (a temporary file beside the target, every write
// checked, synced, renamed over the target, the folder synced). The file is afterwards
// either the new content whole or the old one untouched.
#pragma once

#include <QByteArray>
#include <QString>

namespace lindenhof {

// False when any step failed; the target is then as it was and no temporary file stays.
bool SchreibeDateiSicher(const QString& pfad, const QByteArray& inhalt);

// Syncs a file that someone else has just written and renames it over the target, as
// the last steps above; false (and the temporary file removed) on any failure.
bool UebernimmDatei(const QString& temporaer, const QString& pfad);

}  // namespace lindenhof
