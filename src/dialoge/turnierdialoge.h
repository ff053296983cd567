// Saving and loading a tournament through the file dialogs: start directory, titles,
// filter, and the error boxes; the file's write and read are ablage/turnierdatei.h's.
// The timer is the caller's business: these functions neither stop nor restart it.
#pragma once

#include <QString>
#include <QWidget>

class QFileDialog;

#include "rules/daten.h"

namespace lindenhof {

enum class LadeErgebnis { Abgebrochen, Geladen, Fehler };

// The directory every file dialog starts in: the home directory when the program was
// started from an optical disc, else the current directory.
QString StartVerzeichnis(const TDaten& d);

// The captions of the program's file dialogs (Qt's own dialog, not the desktop's), in
// the player's language: "Suchen in:", "Dateiname:", "Dateityp:", "&Speichern" or
// "Ö&ffnen", "Abbrechen".
void BeschrifteDateiDialog(QFileDialog& dialog, bool speichern);

// "Turnier speichern": asks for a file and writes the record; a failed write shows
// the saving error and leaves any earlier file intact. The caller handles the timer.
void TurnierSpeichernDialog(QWidget* parent, const TDaten& d);

// Asks for a file (dialog title given in German, "Turnier laden" or "Tunier laden",
// and shown in the program's language), reads and checks it, and only on success
// copies the record into d (its TTurnier part; the run-time state stays as it was). On
// failure shows the loading error and leaves d untouched, so the running game goes on
// as before.
LadeErgebnis TurnierLadenDialog(QWidget* parent, TDaten& d, const QString& titel);

}  // namespace lindenhof
