// Telling the player that the remembered settings could not be written: the settings
// writer (ablage/einstellungen.h) only answers false, the window side shows the box.
#pragma once

class QWidget;

namespace lindenhof {

// Tells the player, once per run, that the settings could not be written.
void MeldeEinstellungsFehler(QWidget* parent);

}  // namespace lindenhof
