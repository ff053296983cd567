// Player 1's mouse on the board and player 2's keyboard: each gesture is checked
// against the rules of the phase and either carried out or answered by a rule message.
#include "spiel.h"
#include "tabellen.h"

namespace lindenhof {
namespace {

// An unused neighbour slot reads the sentinel Feld[0] = -1 and never counts as free.
bool HatFreienNachbarn(const TBrett& feld, int p) {
    for (std::uint8_t n : NachbarTabelle[p])
        if (feld[n] == 0) return true;
    return false;
}

}  // namespace

void Spiel::SpielfeldMouseDown(Maustaste taste, int x, int y) {
    if (taste != Maustaste::Links || d.Spieler != 1) return;
    if (d.MausZiehen == 1) {
        // The release of an earlier drag never arrived (a box opened meanwhile): the
        // stone goes back to its point instead of being lost.
        d.MausZiehen = 0;
        if (d.VonFeld > 0 && d.Feld[d.VonFeld] == 0) d.Feld[d.VonFeld] = 1;
        d.VonFeld = 0;
    }
    switch (d.Phase) {
        case 1:
            MausSetzen(x, y);
            break;
        case 2:
        case 3:
            MausAufnehmen(x, y);
            break;
        case 4:
            MausEntfernen(x, y);
            break;
        default:
            break;
    }
    // The action above has handed the turn to the computer.
    if (d.Gegner == 0 && d.Spieler == 2 && d.Vorrat[1] < 12) Computerzug();
}

void Spiel::MausSetzen(int x, int y) {
    d.ZielFeld = ErmittleFeld(x, y);
    if (d.ZielFeld == 0) return;  // beside the points: nothing, not even a message
    if (d.Feld[d.ZielFeld] == 0)
        ShowStein(d.ZielFeld);
    else
        ShowFehler(1);
}

void Spiel::MausAufnehmen(int x, int y) {
    d.VonFeld = ErmittleFeld(x, y);
    if (d.Feld[d.VonFeld] != 1) {  // no point at all reads the sentinel: message 3 too
        ShowFehler(3);
        return;
    }
    if (d.Phase == 2 && !HatFreienNachbarn(d.Feld, d.VonFeld)) {
        ShowFehler(2);
        return;
    }
    // While dragged, the stone is missing from its point.
    d.Feld[d.VonFeld] = 0;
    d.MausZiehen = 1;
    d.MausX = x - 26;
    d.MausY = y - 26;
    f.SpielfeldPaint();
}

void Spiel::MausEntfernen(int x, int y) {
    d.ZielFeld = ErmittleFeld(x, y);
    if (d.Feld[d.ZielFeld] == 2)
        EntferneStein();
    else
        ShowFehler(4);
}

void Spiel::SpielfeldMouseMove(int x, int y) {
    if (d.MausZiehen != 1) return;
    d.MausX = x - 26;
    d.MausY = y - 26;
    f.SpielfeldPaint();
}

void Spiel::SpielfeldMouseUp(int x, int y) {
    if (d.MausZiehen == 1) MausAblegen(x, y);
    // The test of Blinken keeps a second start away while the last action still shows.
    if (d.Gegner == 0 && d.Spieler == 2 && d.Blinken == 0) Computerzug();
}

void Spiel::MausAblegen(int x, int y) {
    d.MausZiehen = 0;
    if (d.VonFeld == 0) return;  // the selection was dropped meanwhile; nothing is held
    d.ZielFeld = ErmittleFeld(x, y);
    if (d.ZielFeld == d.VonFeld) {
        d.Feld[d.VonFeld] = 1;
        d.VonFeld = d.ZielFeld = 0;
        f.SpielfeldPaint();
        return;
    }
    if (d.ZielFeld > 0 && d.Feld[d.ZielFeld] == 0) {
        if (d.Phase == 3 || (d.Phase == 2 && SindNachbarn(d.VonFeld, d.ZielFeld))) {
            ZugAbschliessen();
            return;
        }
        // Repainted before the message, so the stone is back when the box opens.
        d.Feld[d.VonFeld] = 1;
        f.SpielfeldPaint();
        ShowFehler(6);
        return;
    }
    d.Feld[d.VonFeld] = 1;
    d.VonFeld = 0;
    f.SpielfeldPaint();
    if (d.ZielFeld > 0 && d.Feld[d.ZielFeld] != 0) ShowFehler(7);  // beside the board: silent
    d.ZielFeld = 0;
}

bool TastaturAmZug(const TDaten& d) {
    if (d.Gegner == 1) return d.Spieler == 2;
    return d.Gegner == 0 && d.TastaturSpieler1 != 0 && d.Spieler == 1 && d.Blinken == 0;
}

void Spiel::FormKeyDown(std::uint16_t key) {
    d.AlterCursor = d.CursorFeld;
    if (!TastaturAmZug(d)) return;
    const TCursorZiel ziel = CursorTabelle[d.CursorFeld];
    const std::uint32_t partie = d.Partie;
    switch (key) {
        case Taste::Links:
        case Taste::Num4:
            d.CursorFeld = ziel.Links;
            break;
        case Taste::Hoch:
        case Taste::Num5:
            d.CursorFeld = ziel.Hoch;
            break;
        case Taste::Rechts:
        case Taste::Num6:
            d.CursorFeld = ziel.Rechts;
            break;
        case Taste::Runter:
        case Taste::Num2:
            d.CursorFeld = ziel.Runter;
            break;
        case Taste::Leer:
            TasteLeer();
            break;
        default:
            break;
    }
    // A game that ended under a rule message (time up) keeps the new game's cursor.
    if (d.Partie == partie) RahmenNachfuehren();
    // Player 1's keys have handed the turn to the computer.
    if (d.Gegner == 0 && d.Spieler == 2 && d.Blinken == 0) Computerzug();
}

void Spiel::TasteLeer() {
    switch (d.Phase) {
        case 1:
            d.ZielFeld = d.CursorFeld;
            if (d.Feld[d.ZielFeld] == 0)
                ShowStein(d.ZielFeld);
            else
                ShowFehler(1);
            break;
        case 2:
        case 3:
            if (d.VonFeld == 0)
                TasteWaehlen();
            else
                TasteZiehen();
            break;
        case 4:
            d.ZielFeld = d.CursorFeld;
            if (d.Feld[d.ZielFeld] == 3 - d.Spieler)
                EntferneStein();
            else
                ShowFehler(4);
            break;
        default:
            break;
    }
}

void Spiel::TasteWaehlen() {
    if (d.Feld[d.CursorFeld] != d.Spieler) {
        ShowFehler(3);
        return;
    }
    // A stone that jumps needs no free neighbour.
    if (d.Phase != 3 && !HatFreienNachbarn(d.Feld, d.CursorFeld)) {
        ShowFehler(2);
        return;
    }
    d.VonFeld = d.CursorFeld;
    f.SpielfeldPaint();
}

void Spiel::TasteZiehen() {
    d.ZielFeld = d.CursorFeld;
    if (d.ZielFeld == d.VonFeld) {
        d.VonFeld = d.ZielFeld = 0;  // Space on the selected stone deselects it
        f.SpielfeldPaint();
        return;
    }
    const bool frei = d.Feld[d.ZielFeld] == 0;
    if (frei && (d.Phase == 3 || SindNachbarn(d.VonFeld, d.ZielFeld)))
        ZugAbschliessen();
    else
        ShowFehler(d.Phase == 2 ? 6 : 7);  // moving: any wrong target is message 6
    f.SpielfeldPaint();
}

void Spiel::RahmenNachfuehren() {
    if (d.CursorFeld == d.AlterCursor) return;
    f.RahmenWiederherstellen(d.AlterCursor);
    f.ZeichneRahmen(d.CursorFeld, Farbe::Weiss);
    if (d.VonFeld > 0) f.ZeichneRahmen(d.VonFeld, Farbe::Rot);
}

}  // namespace lindenhof
