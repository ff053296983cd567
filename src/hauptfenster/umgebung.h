// What the program asks of the machine it runs on: the screen's size and colour
// depth (the window must fit at its smallest size, and 16 bits of colour), and whether
// it was started from an optical disc (its file dialogs then start in the home
// directory), and the account's home when the environment names none.
#pragma once

#include <QString>

namespace lindenhof {

struct Bildschirm {
    int breite = 0;
    int hoehe = 0;
    int farbtiefe = 0;  // bits per pixel
};

// The primary screen as the window system reports it, in the logical pixels windows
// are placed in (a platform scale factor of 2 halves them).
Bildschirm PrimaererBildschirm();

// The smallest screen the window fits on at its smallest size (75 %): the client area
// of 330 x 405 with the window's frame and menu bar.
inline constexpr int MindestBreite = 340;
inline constexpr int MindestHoehe = 465;

// True when the window fits at its smallest size and the screen has at least 16 bits
// of colour.
bool ErfuelltAnforderungen(const Bildschirm& b);

// The message shown when ErfuelltAnforderungen fails ("\r" is a line break).
inline constexpr const char* AnforderungsText =
    QT_TRANSLATE_NOOP("lindenhof::TMainform",
                      "Eine der folgenden Systemanforderungen ist nicht erfüllt.\r\r"
                      "- Bildschirmauflösung mindestens 800x600 Pixel\r"
                      "- Farbtiefe mindestens 16bit (Hi-Color)\r\r"
                      "Bitte Einstellungen berichtigen und Programm neu starten.");

// True when the directory lies on an ISO 9660 or UDF file system.
bool AufOptischemDatentraeger(const QString& verzeichnis);

// Started without HOME (or with it empty), the program would keep its settings, its
// tournament and its cache at the root of the file system. Sets HOME to the account's
// home from the user database then; call it before the application object exists.
// True when HOME names a folder afterwards.
bool SichereHeimordner();

}  // namespace lindenhof
