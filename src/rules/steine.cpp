// Stone actions: a person places, moves or removes a stone; the computer's action is
// shown by six blink steps, after which the game goes on as after a person's action.
#include "spiel.h"
#include "tabellen.h"
#include "texte.h"

namespace lindenhof {

void Spiel::ShowStein(std::uint8_t feld) {
    if (feld < 1 || feld > AnzahlFelder) return;  // never the sentinel Feld[0]
    Ton(TonSetzen);
    d.Feld[feld] = d.Spieler;
    if (d.Vorrat[d.Spieler] > 0) --d.Vorrat[d.Spieler];
    PruefeMuehle();
}

void Spiel::ZugAbschliessen() {
    if (d.VonFeld < 1 || d.VonFeld > AnzahlFelder || d.ZielFeld < 1 || d.ZielFeld > AnzahlFelder)
        return;
    d.Feld[d.VonFeld] = 0;  // with the mouse the stone left its point when it was picked up
    d.Feld[d.ZielFeld] = d.Spieler;
    Ton(TonSetzen);
    PruefeMuehle();
}

void Spiel::EntferneStein() {
    const int q = d.ZielFeld;
    if (q > AnzahlFelder || d.Entfernbar[q] <= 0) {
        ShowFehler(5);
        return;
    }
    Ton(TonEntfernen);
    if (verlauf) verlauf->Entfernt(static_cast<std::uint8_t>(q));
    d.Feld[q] = 0;
    d.Entfernbar[q] = 0;  // the same stone cannot be chosen twice
    // The counters never wrap below 0, whatever a loaded record held.
    if (d.AnzahlEntfernen > 0) --d.AnzahlEntfernen;
    std::uint8_t& steine = d.Steine[3 - d.Spieler];
    if (steine > 0) --steine;
    // Two stones left end the game even when more removals are pending.
    if (d.Steine[1] < 3 || d.Steine[2] < 3) {
        f.SpielfeldPaint();
        SpielEnde(static_cast<std::uint8_t>(d.Spieler));
        return;
    }
    if (d.AnzahlEntfernen == 0) {
        WechselSpieler();
        f.SpielfeldPaint();
        return;
    }
    if (d.ZeitModus == 1) StarteUhrNeu(d.Spieler);
    d.ZielFeld = 0;
    f.SpielfeldPaint();
}

void Spiel::SetzenEntfernenStein() {
    const int schritt = ++d.BlinkSchritt;
    if (schritt % 2 == 1)
        ZeigeVorDerAktion();
    else
        ZeigeNachDerAktion(schritt == 2);
    if (schritt >= 6) BlinkEnde();
}

// Odd blink steps: the board as it was before the computer's action.
void Spiel::ZeigeVorDerAktion() {
    switch (d.Phase) {
        case 1:
            f.LoescheFeld(d.ZielFeld);
            break;
        case 2:
        case 3:
            f.LoescheFeld(d.ZielFeld);
            f.ZeichneStein(d.VonFeld, 2);
            break;
        case 4:
            f.ZeichneStein(d.ZielFeld, 1);
            break;
        default:
            break;
    }
}

// Even blink steps: the board after the action; the first of them sounds.
void Spiel::ZeigeNachDerAktion(bool ersterSchritt) {
    switch (d.Phase) {
        case 1:
            if (ersterSchritt) Ton(TonSetzen);
            f.ZeichneStein(d.ZielFeld, 2);
            break;
        case 2:
        case 3:
            if (ersterSchritt) Ton(TonSetzen);
            f.LoescheFeld(d.VonFeld);
            f.ZeichneStein(d.ZielFeld, 2);
            break;
        case 4:
            if (ersterSchritt) Ton(TonEntfernen);
            f.LoescheFeld(d.ZielFeld);
            break;
        default:
            break;
    }
}

void Spiel::BlinkEnde() {
    f.SetzeUhrAktiv(false);
    d.BlinkSchritt = 0;
    d.Blinken = 0;
    if (d.Phase == 4) {
        NachComputerEntfernen();
    } else if (d.Phase >= 1 && d.Phase <= 3) {
        PruefeMuehle();
        // A mill of the computer: its removal is chosen now and shown as a second blink.
        if (d.Phase == 4) Computerzug();
    }
}

void Spiel::NachComputerEntfernen() {
    if (verlauf) verlauf->Entfernt(d.ZielFeld);
    if (d.Steine[1] < 3) {
        f.SpielfeldPaint();
        SpielEnde(2);
        return;
    }
    d.ZielFeld = 0;
    if (d.AnzahlEntfernen == 0) {
        WechselSpieler();
        f.SpielfeldPaint();
    } else {
        f.SpielfeldPaint();
        Computerzug();
    }
}

void Spiel::Computerzug() {
    if (spielVorbei) return;
    if (computer != nullptr && computer->Zug(d)) f.SetzeUhrAktiv(true);
}

}  // namespace lindenhof
