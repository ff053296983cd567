// End of a game with a winner, the start of the next game, and the texts and colours
// of the score panel that go with them.
#include <string>

#include "spiel.h"
#include "texte.h"

namespace lindenhof {

void Spiel::SpielEnde(std::uint8_t sieger) {
    spielVorbei = true;
    if (verlauf) verlauf->SpielVorbei(d);
    ++d.Partie;
    f.SetzeUhrAktiv(false);
    ++d.Punkte[sieger];
    f.SetzeText(Beschriftung::PSpielstand, SpielstandText());
    // The board is not repainted: behind the winner dialog stays the final position.
    if (f.ZeigeSieger(SiegerName(sieger)))
        NextGame();
    else
        f.Beenden();
}

std::string Spiel::SiegerName(int sieger) const {
    if (sieger == 1) return d.Name1.Utf8();
    return d.Gegner == 0 ? std::string(ComputerSiegerName) : d.Name2.Utf8();
}

void BereiteNaechstesSpielVor(TTurnier& t) {
    t.Vorrat[1] = t.Vorrat[2] = 12;
    t.Steine[1] = t.Steine[2] = 12;
    t.Phase = 1;
    t.AnzahlEntfernen = 0;
    // Odd games are begun by player 1, even ones by player 2; a draw counts too.
    ++t.SpielNr;
    t.Spieler = t.SpielNr % 2 == 1 ? 1 : 2;
    t.Restzeit[1] = t.Restzeit[2] = t.Sekunden;
    t.Muehle.fill(0);
    t.Feld.fill(0);
    t.Feld[0] = -1;
}

void Spiel::NextGame() {
    spielVorbei = false;
    ++d.Partie;
    BereiteNaechstesSpielVor(d.Turnier());
    d.CursorFeld = 1;
    d.VonFeld = d.ZielFeld = 0;
    d.MausZiehen = 0;
    d.ZuegeOhneMuehle = 0;
    d.Blinken = 0;
    d.BlinkSchritt = 0;
    SpielerFarben();
    f.SetzeUhrAktiv(d.ZeitModus > 0);
    if (d.ZeitModus > 0) {
        SetzeUhrText(d.Spieler, d.Sekunden);
        ZeigeUhrVon(d.Spieler);
    } else {
        f.SetzeSichtbar(Beschriftung::Sek1, false);
        f.SetzeSichtbar(Beschriftung::sek2, false);
    }
    if (verlauf) verlauf->Beginne(d);
    f.SpielfeldPaint();
    // Resigning, loading and saving stay off for the computer's whole first turn.
    const bool computerBeginnt = d.Gegner == 0 && d.Spieler == 2;
    SetzeSpielMenue(!computerBeginnt);
    if (computerBeginnt) Computerzug();
}

std::string Spiel::SpielstandText() const {
    return std::to_string(d.Punkte[1]) + std::string(SpielstandTrenner) +
           std::to_string(d.Punkte[2]);
}

std::string Spiel::NameSpieler2Text() const {
    if (d.Gegner != 0) return d.Name2.Utf8();
    return d.Staerke <= MaxStaerke ? std::string(ComputerName[d.Staerke]) : d.Name2.Utf8();
}

void Spiel::SpielerFarben() {
    if (d.Spieler == 1) {
        f.SetzeFarbe(Beschriftung::LSpieler1, Farbe::Rot);
        f.SetzeFarbe(Beschriftung::LSpieler2, Farbe::Schwarz);
    } else {
        f.SetzeFarbe(Beschriftung::LSpieler2, Farbe::Rot);
        f.SetzeFarbe(Beschriftung::LSpieler1, Farbe::Schwarz);
    }
}

}  // namespace lindenhof
