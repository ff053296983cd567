// The tournament commands: a new tournament, the way back into the game from the
// settings dialog, the window brought in line with a loaded record, resigning and the
// draw offer between two people.
#include <string>
#include <string_view>

#include "spiel.h"
#include "texte.h"

namespace lindenhof {
namespace {

constexpr const char* AufgebenText =
    LH_TEXT("Regeln", "%1 willst Du das Spiel wirklich aufgeben ?");
constexpr TPosition AufgebenPosition{80, 220};
// The offer of player %1 to player %2.
constexpr const char* AngebotText =
    LH_TEXT("Regeln", "%1 bietet ein Unendschieden an.\r\r%2 willst Du es annehmen ?");
constexpr TPosition AngebotPosition{90, 220};

bool SpielLaeuft(const TDaten& d) {
    return d.Spieler == 1 || d.Spieler == 2;
}

// In a game against the computer, its whole turn keeps resigning, loading and saving off.
bool ComputerAmZug(const TDaten& d) {
    return d.Gegner == 0 && d.Spieler == 2;
}

std::string SpielerName(const TDaten& d, int spieler) {
    return spieler == 1 ? d.Name1.Utf8() : d.Name2.Utf8();
}

// Seconds of the clock for two people, steps of the computer's blinking otherwise.
int UhrIntervall(const TDaten& d) {
    return d.Gegner != 0 ? 1000 : 300;
}

void SetzeMenueHaken(Fenster& f, const TDaten& d) {
    f.SetzeHaken(Menuepunkt::Zughilfe, d.MitZughilfe != 0);
    f.SetzeHaken(Menuepunkt::Fehlermeldung, d.MitFehlermeldung != 0);
    f.SetzeHaken(Menuepunkt::TonAn, d.MitTon != 0);
}

// With a limit the clock of the player to move shows that player's remaining time and
// runs; without one the timer stops and both clocks are hidden.
void SetzeUhr(Fenster& f, const TDaten& d) {
    if (d.ZeitModus == 0 || !SpielLaeuft(d)) {
        f.SetzeUhrAktiv(false);
        f.SetzeSichtbar(Beschriftung::Sek1, false);
        f.SetzeSichtbar(Beschriftung::sek2, false);
        return;
    }
    const Beschriftung eigene = d.Spieler == 1 ? Beschriftung::Sek1 : Beschriftung::sek2;
    const Beschriftung andere = d.Spieler == 1 ? Beschriftung::sek2 : Beschriftung::Sek1;
    f.SetzeText(eigene, Einsetzen(f.Uebersetzt("Regeln", SekundenText),
                                  {std::to_string(d.Restzeit[d.Spieler])}));
    f.SetzeSichtbar(eigene, true);
    f.SetzeSichtbar(andere, false);
    f.SetzeUhrAktiv(true);
}

}  // namespace

void Spiel::NeuesTurnier() {
    d.SpielNr = 0;
    d.Punkte[1] = d.Punkte[2] = 0;
    f.SetzeText(Beschriftung::PSpielstand, SpielstandText());
    f.SetzeUhrIntervall(UhrIntervall(d));
    NextGame();
    f.SetzeAktiv(Menuepunkt::Unendschieden, d.Gegner != 0);
    f.SetzeText(Beschriftung::LSpieler1, d.Name1.Utf8());
    f.SetzeText(Beschriftung::LSpieler2, NameSpieler2Text());
}

void Spiel::ZumSpielZurueck(bool geladen) {
    if (geladen) VergissAltesSpiel();
    f.SetzeText(Beschriftung::PSpielstand, SpielstandText());
    d.CursorFeld = 1;
    d.ZuegeOhneMuehle = 0;
    SpielerFarben();
    f.SpielfeldPaint();
    f.SetzeUhrIntervall(UhrIntervall(d));
    if (d.ZeitModus == 1) d.Restzeit[1] = d.Restzeit[2] = d.Sekunden;
    SetzeMenueHaken(f, d);
    SetzeUhr(f, d);
    f.SetzeAktiv(Menuepunkt::Unendschieden, d.Gegner != 0);
    f.SetzeText(Beschriftung::LSpieler1, d.Name1.Utf8());
    f.SetzeText(Beschriftung::LSpieler2, NameSpieler2Text());

    // A tournament loaded from the dialog starts like one loaded from the menu.
    if (geladen && !NeuBegonnen()) return;

    // The way back may bring a loaded game in which the computer is to move, or end the
    // dialog while the computer's action is still being shown (its data already
    // changed): the blink then finishes, else the computer starts its move.
    SetzeSpielMenue(!ComputerAmZug(d));
    if (!ComputerAmZug(d)) return;
    if (d.Blinken != 0)
        f.SetzeUhrAktiv(true);
    else
        Computerzug();
}

void Spiel::NachDemLaden() {
    VergissAltesSpiel();
    f.SpielfeldPaint();
    f.SetzeText(Beschriftung::PSpielstand, SpielstandText());
    f.SetzeText(Beschriftung::LSpieler1, d.Name1.Utf8());
    f.SetzeText(Beschriftung::LSpieler2, NameSpieler2Text());
    SetzeMenueHaken(f, d);
    SpielerFarben();
    f.SpielfeldPaint();
    f.SetzeUhrIntervall(UhrIntervall(d));
    f.SetzeAktiv(Menuepunkt::Unendschieden, d.Gegner != 0);
    // A limit per move starts afresh; a limit per game keeps the saved times.
    if (d.ZeitModus == 1) d.Restzeit[1] = d.Restzeit[2] = d.Sekunden;
    SetzeUhr(f, d);

    // A loaded game in which the computer is to move goes on with the computer's move.
    if (!NeuBegonnen()) return;
    SetzeSpielMenue(!ComputerAmZug(d));
    if (ComputerAmZug(d)) Computerzug();
}

// Nothing of the replaced game stays selected, dragged or shown: a selection, drag or
// blink of the old game must not act on the loaded board.
void Spiel::VergissAltesSpiel() {
    d.VonFeld = d.ZielFeld = 0;
    d.Blinken = d.BlinkSchritt = d.MausZiehen = 0;
    d.CursorFeld = d.AlterCursor = 1;
}

bool Spiel::NeuBegonnen() {
    spielVorbei = false;
    if (verlauf) verlauf->Beginne(d);
    // As at every change of turn: who has to move along the lines and cannot, loses.
    if (SpielLaeuft(d) && d.Phase == 2 && !KannZiehen(d.Feld, d.Spieler)) {
        SpielEnde(static_cast<std::uint8_t>(3 - d.Spieler));
        return false;
    }
    return true;
}

void Spiel::AufgebenClick() {
    if (!SpielLaeuft(d)) return;
    const int p = d.Spieler;
    const std::uint32_t partie = d.Partie;
    const bool ja = f.Frage(Einsetzen(f.Uebersetzt("Regeln", AufgebenText), {SpielerName(d, p)}),
                            AufgebenPosition.DX, AufgebenPosition.DY);
    // An answer after the clock has ended the game it asked about acts on nothing.
    if (ja && d.Partie == partie) SpielEnde(static_cast<std::uint8_t>(3 - p));
}

void Spiel::UnendschiedenClick() {
    if (!SpielLaeuft(d) || d.Gegner == 0) return;
    const int p = d.Spieler;
    const std::uint32_t partie = d.Partie;
    const std::string text =
        Einsetzen(f.Uebersetzt("Regeln", AngebotText), {SpielerName(d, p), SpielerName(d, 3 - p)});
    const bool ja = f.Frage(text, AngebotPosition.DX, AngebotPosition.DY);
    // A draw counts for nobody: the score stays and the other player begins the next game.
    if (ja && d.Partie == partie) NextGame();
}

bool Spiel::KannZuruecknehmen() const {
    if (!verlauf || !SpielLaeuft(d) || d.Blinken != 0 || ComputerAmZug(d)) return false;
    return verlauf->Ruecknahmeziel(d).has_value();
}

// The position of the target goes back into the data; score, game number, switches and
// the time mode stay. With a limit per move the player to move has the full time again;
// with a limit per game both keep what is left.
void Spiel::ZugZuruecknehmen() {
    if (!KannZuruecknehmen()) return;
    const std::size_t ziel = *verlauf->Ruecknahmeziel(d);
    verlauf->Stellungen()[ziel].SchreibeIn(d);
    d.VonFeld = d.ZielFeld = 0;
    d.MausZiehen = 0;
    d.BlinkSchritt = 0;
    SpielerFarben();
    SetzeSpielMenue(true);
    if (d.ZeitModus > 0) {
        if (d.ZeitModus == 1) d.Restzeit[d.Spieler] = d.Sekunden;
        SetzeUhrText(d.Spieler, d.Restzeit[d.Spieler]);
        ZeigeUhrVon(d.Spieler);
    }
    verlauf->KuerzeAuf(ziel);
    f.SpielfeldPaint();
}

}  // namespace lindenhof
