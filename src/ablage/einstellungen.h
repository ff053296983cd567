// The user's remembered settings (switches, size, window place, the last confirmed
// choices of the settings dialog). Read through QSettings; written only when a value
// really changed, and then so that a failed write (a full disk, a folder that cannot
// be written) leaves the old file whole and the caller learns it (and tells the player:
// dialoge/einstellungsfehler.h).
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "ablage/einstellungen_lesen.h"

class QSettings;

namespace lindenhof {

using TEinstellungsWerte = std::vector<std::pair<QString, QVariant>>;

// Sets the keys ("Gruppe/Name") to the values; true when the file holds them
// afterwards (also when nothing had to be written), false when the write failed.
bool SchreibeEinstellungen(const TEinstellungsWerte& werte);

}  // namespace lindenhof
