// Files the program keeps only to start faster (the painted pictures). They go through
// the checked way of writing, and only while the disk keeps room to spare for the
// player's own files (datei::PlatzReserve): the running tournament and the settings come
// first.
#pragma once

#include <QByteArray>
#include <QString>

namespace lindenhof {

// Writes the cache file when the disk has room for it and the reserve, through the
// checked way (a failed write leaves nothing behind); false when it was not written.
bool SchreibeVorratsdatei(const QString& pfad, const QByteArray& inhalt);

}  // namespace lindenhof
