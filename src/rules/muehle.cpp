// The mill check after a placement or move, the computer's draw offer after a long run
// of moves without a mill, and the change of turn with the blocked-player test.
#include <string>

#include "spiel.h"
#include "tabellen.h"
#include "texte.h"

namespace lindenhof {
namespace {

bool IstGeschlossen(const TBrett& feld, int muehle) {
    const auto& p = MuehlenTabelle[muehle];
    const std::int32_t besitzer = feld[p[0]];
    return (besitzer == 1 || besitzer == 2) && feld[p[1]] == besitzer && feld[p[2]] == besitzer;
}

// Brings the mill flags up to date and counts the mills that have closed since the last
// check. A mill that stays closed counts once; one opened and closed again counts anew.
std::uint8_t ZaehleNeueMuehlen(TDaten& d) {
    std::uint8_t neu = 0;
    for (int m = 1; m <= AnzahlMuehlen; ++m) {
        if (!IstGeschlossen(d.Feld, m)) {
            d.Muehle[m] = 0;
        } else if (d.Muehle[m] == 0) {
            d.Muehle[m] = 1;
            ++neu;
        }
    }
    return neu;
}

// Fills Entfernbar: the opponent's stones outside every closed mill keep their value,
// everything else becomes 0. Returns how many stones may be removed.
int BaueEntfernbar(TDaten& d) {
    for (int p = 0; p <= AnzahlFelder; ++p) d.Entfernbar[p] = static_cast<std::int8_t>(d.Feld[p]);
    for (int m = 1; m <= AnzahlMuehlen; ++m)
        if (d.Muehle[m] == 1)
            for (std::uint8_t p : MuehlenTabelle[m]) d.Entfernbar[p] = 0;
    int anzahl = 0;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        if (d.Entfernbar[p] == d.Spieler) d.Entfernbar[p] = 0;
        if (d.Entfernbar[p] > 0) ++anzahl;
    }
    return anzahl;
}

}  // namespace

void Spiel::PruefeMuehle() {
    d.AnzahlEntfernen = ZaehleNeueMuehlen(d);
    if (d.AnzahlEntfernen > 0) {
        d.ZuegeOhneMuehle = 0;
        // Stones in closed mills are protected even when the opponent has no others.
        const int entfernbar = BaueEntfernbar(d);
        if (entfernbar < d.AnzahlEntfernen)
            d.AnzahlEntfernen = static_cast<std::uint8_t>(entfernbar);
        if (d.AnzahlEntfernen > 0) {
            d.Phase = 4;
            d.VonFeld = 0;
            d.ZielFeld = 0;
            if (d.ZeitModus == 1) StarteUhrNeu(d.Spieler);
        } else {
            WechselSpieler();
        }
    } else if (d.Gegner == 1 || d.Phase == 1) {
        WechselSpieler();
    } else if (!ZugOhneMuehle()) {
        return;  // a new game began under the draw offer and has already repainted
    }
    f.SpielfeldPaint();
}

// Counts a move without a mill in a game against the computer; once the run reaches ten
// after the person's move, the computer offers a draw. An opponent that declines to
// offer is asked again after the person's next turn: the run steps back by a turn of
// each, so that it stays within the ten a course file allows.
bool Spiel::ZugOhneMuehle() {
    ++d.ZuegeOhneMuehle;
    if (d.ZuegeOhneMuehle > 9 && d.Spieler == 1 && computer && !computer->BietetRemis(d)) {
        d.ZuegeOhneMuehle = 8;
    } else if (d.ZuegeOhneMuehle > 9 && d.Spieler == 1) {
        f.SpielfeldPaint();
        const std::string frage =
            Einsetzen(f.Uebersetzt("Regeln", RemisAngebotText), {d.Name1.Utf8()});
        const std::uint32_t partie = d.Partie;
        const bool angenommen = f.Frage(frage, RemisPosition.DX, RemisPosition.DY);
        if (d.Partie != partie) return false;  // the game ended while the question was open
        if (angenommen) {
            NextGame();
            return false;
        }
        d.ZuegeOhneMuehle = 0;
    }
    WechselSpieler();
    return true;
}

void Spiel::WechselSpieler() {
    d.VonFeld = 0;
    d.ZielFeld = 0;
    if (d.Spieler == 1) {
        d.Spieler = 2;
        SpielerFarben();
        if (!BestimmePhase()) return;
        if (d.Gegner == 1)
            f.ZeichneRahmen(d.CursorFeld, Farbe::Weiss);  // the keyboard player's cursor
        else
            SetzeSpielMenue(false);  // not while the computer is to move
    } else {
        d.Spieler = 1;
        SetzeSpielMenue(true);
        SpielerFarben();
        if (!BestimmePhase()) return;
    }
    if (verlauf) verlauf->ZugWechsel(d);
    if (d.ZeitModus == 0) return;
    // Per game the label keeps its text; the next tick writes the remaining time.
    if (d.ZeitModus == 1) StarteUhrNeu(d.Spieler);
    ZeigeUhrVon(d.Spieler);
}

// The phase of the player who has just got the turn; a player who has to move along the
// lines and cannot loses at once, before any clock label changes.
bool Spiel::BestimmePhase() {
    const int k = d.Spieler;
    if (d.Vorrat[k] > 0) {
        d.Phase = 1;
    } else if (d.Steine[k] > 3) {
        d.Phase = 2;
        if (!KannZiehen(d.Feld, k)) {
            // Behind the winner dialog the board shows the final position: the last
            // action was only drawn or blinked so far, and a marker of the removal just
            // made would stay.
            f.SpielfeldPaint();
            SpielEnde(static_cast<std::uint8_t>(3 - k));
            return false;
        }
    } else {
        d.Phase = 3;  // three stones jump, surrounded or not
    }
    return true;
}

void Spiel::SetzeSpielMenue(bool aktiv) {
    f.SetzeAktiv(Menuepunkt::Aufgeben, aktiv);
    f.SetzeAktiv(Menuepunkt::LoadGame, aktiv);
    f.SetzeAktiv(Menuepunkt::SaveGame, aktiv);
}

}  // namespace lindenhof
