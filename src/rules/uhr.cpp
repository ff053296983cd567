// The timer tick: one blink step of the computer's action, or one second off the clock
// of the player to move in a game of two people with a time limit.
#include <string>

#include "spiel.h"
#include "texte.h"

namespace lindenhof {
namespace {

Beschriftung UhrLabel(int spieler) {
    return spieler == 1 ? Beschriftung::Sek1 : Beschriftung::sek2;
}

}  // namespace

void Spiel::UhrTimer() {
    if (d.Blinken != 0) {
        SetzenEntfernenStein();  // the clock does not count during a blink
        return;
    }
    // Without a time limit only blinks use the timer; a stray tick must not end the game.
    const int k = d.Spieler;
    if (d.ZeitModus == 0 || (k != 1 && k != 2)) return;
    // The label has counted down to 0; the tick after it ends the game.
    if (d.Restzeit[k] <= 0) {
        SpielEnde(k == 1 ? 2 : 1);
        return;
    }
    --d.Restzeit[k];
    SetzeUhrText(k, d.Restzeit[k]);
}

void Spiel::SetzeUhrText(int spieler, std::int32_t sekunden) {
    f.SetzeText(UhrLabel(spieler),
                Einsetzen(f.Uebersetzt("Regeln", SekundenText), {std::to_string(sekunden)}));
}

void Spiel::ZeigeUhrVon(int spieler) {
    f.SetzeSichtbar(UhrLabel(spieler), true);
    f.SetzeSichtbar(UhrLabel(3 - spieler), false);
}

void Spiel::StarteUhrNeu(int spieler) {
    d.Restzeit[spieler] = d.Sekunden;
    SetzeUhrText(spieler, d.Sekunden);
}

}  // namespace lindenhof
