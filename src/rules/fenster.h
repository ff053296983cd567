// What the rules need from the main window: labels, menu items, the one timer, the
// board view, modal boxes, sound and the end of the program. The Qt main window
// implements it; tests use a recording fake. Texts are UTF-8; a "\r" in them is a
// line break, as in the game's own message texts.
#pragma once

#include <string>

#include "uebersetzer.h"

namespace lindenhof {

enum class Beschriftung { LSpieler1, LSpieler2, Sek1, sek2, PSpielstand };

enum class Menuepunkt {
    NewGame,
    Unendschieden,
    Aufgeben,
    LoadGame,
    SaveGame,
    Beenden,
    Zughilfe,
    Fehlermeldung,
    TonAn,
};

enum class Farbe { Schwarz, Rot, Weiss };

// The window also gives the texts the rules show in the player's language.
class Fenster : public Uebersetzer {
public:
    virtual ~Fenster() = default;

    virtual void SetzeText(Beschriftung b, const std::string& text) = 0;
    virtual void SetzeFarbe(Beschriftung b, Farbe f) = 0;
    virtual void SetzeSichtbar(Beschriftung b, bool sichtbar) = 0;

    virtual void SetzeAktiv(Menuepunkt m, bool aktiv) = 0;
    virtual void SetzeHaken(Menuepunkt m, bool haken) = 0;
    virtual bool HatHaken(Menuepunkt m) const = 0;

    virtual void SetzeUhrAktiv(bool aktiv) = 0;
    virtual bool IstUhrAktiv() const = 0;
    virtual void SetzeUhrIntervall(int millisekunden) = 0;

    // The whole board recomposed from the game data (SpielfeldPaint).
    virtual void SpielfeldPaint() = 0;
    // Direct drawing on the visible board, for the blinking of the computer's action:
    // a stone picture of player 1 or 2 on a point, or the point's square of the empty
    // board picture.
    virtual void ZeichneStein(int feld, int spieler) = 0;
    virtual void LoescheFeld(int feld) = 0;
    // Keyboard frames on the visible board only: restore the frame's area from the last
    // composed picture, or draw the frame of a point in white or red.
    virtual void RahmenWiederherstellen(int feld) = 0;
    virtual void ZeichneRahmen(int feld, Farbe f) = 0;

    // Modal boxes placed at the main window's top-left corner plus (dx, dy).
    virtual void Meldung(const std::string& text, int dx, int dy) = 0;  // information, "OK"
    virtual bool Frage(const std::string& text, int dx, int dy) = 0;    // "&Ja" gives true
    // The winner dialog "Siegerehrung"; true for "&Ja" (another game).
    virtual bool ZeigeSieger(const std::string& name) = 0;

    virtual void Spiele(const std::string& datei) = 0;  // asynchronous, by bare file name
    virtual void Piep() = 0;
    virtual void Beenden() = 0;  // ask the program to end
};

}  // namespace lindenhof
