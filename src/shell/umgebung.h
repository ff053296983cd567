// What the program asks of the machine it runs on: the screen's size and colour
// depth (the game needs at least 600 pixel rows and 16 bits), and whether it was
// started from an optical disc (its file dialogs then start in the home directory).
#pragma once

#include <QString>

namespace lindenhof {

struct Bildschirm {
    int breite = 0;
    int hoehe = 0;
    int farbtiefe = 0;  // bits per pixel
};

// The primary screen as the window system reports it.
Bildschirm PrimaererBildschirm();

// True when the screen is at least 600 pixels high with at least 16 bits of colour;
// the width is not looked at.
bool ErfuelltAnforderungen(const Bildschirm& b);

// The message shown when ErfuelltAnforderungen fails ("\r" is a line break).
inline constexpr const char* AnforderungsText =
    "Eine der folgenden Systemanforderungen ist nicht erfüllt.\r\r"
    "- Bildschirmauflösung mindestens 800x600 Pixel\r"
    "- Farbtiefe mindestens 16bit (Hi-Color)\r\r"
    "Bitte Einstellungen berichtigen und Programm neu starten.";

// True when the directory lies on an ISO 9660 or UDF file system.
bool AufOptischemDatentraeger(const QString& verzeichnis);

}  // namespace lindenhof
