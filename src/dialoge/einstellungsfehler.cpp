/*
 * Shows a translated error box on the first call; a flag kept inside the function makes later
 * calls return silently.
 */
#include "dialoge/einstellungsfehler.h"

#include <QCoreApplication>
#include <QString>

#include "view/meldung.h"

namespace lindenhof {

void MeldeEinstellungsFehler(QWidget* parent) {
    static bool gemeldet = false;
    if (gemeldet) return;
    // Set before the box opens, so a call arriving while it is still up shows no second one.
    gemeldet = true;
    ZeigeFehlerBox(parent, QCoreApplication::translate("Einstellungsfehler",
                                                       "Es ist ein Fehler beim Speichern der\r\r"
                                                       "Einstellungen aufgetreten !"));
}

}  // namespace lindenhof
