#include "nebenlinie.h"

#include <utility>

#include "tabellen.h"
#include "texte.h"

namespace lindenhof {
namespace {

bool IstFeld(int p) {
    return p >= 1 && p <= AnzahlFelder;
}

bool HatFreienNachbarn(const TBrett& feld, int p) {
    for (std::uint8_t n : NachbarTabelle[p])
        if (feld[n] == 0) return true;
    return false;
}

// The placement, move or jump of the turn, carried out by the rules' own operations.
TAblehnung Setze(TDaten& d, Spiel& s, const TZugInfo& zug) {
    if (zug.Von != 0) return TAblehnung::FalscheArt;
    if (!IstFeld(zug.Nach)) return TAblehnung::KeinFeld;
    if (d.Feld[zug.Nach] != 0) return TAblehnung::FeldBelegt;
    s.ShowStein(zug.Nach);
    return TAblehnung::Keine;
}

TAblehnung ZieheStein(TDaten& d, Spiel& s, const TZugInfo& zug) {
    if (zug.Von == 0) return TAblehnung::FalscheArt;
    if (!IstFeld(zug.Von) || !IstFeld(zug.Nach)) return TAblehnung::KeinFeld;
    if (d.Feld[zug.Von] != d.Spieler) return TAblehnung::KeinEigenerStein;
    if (d.Phase == 2 && !HatFreienNachbarn(d.Feld, zug.Von)) return TAblehnung::Blockiert;
    if (d.Feld[zug.Nach] != 0) return TAblehnung::ZielBelegt;
    if (d.Phase == 2 && !SindNachbarn(zug.Von, zug.Nach)) return TAblehnung::NichtNachbar;
    d.VonFeld = zug.Von;
    d.ZielFeld = zug.Nach;
    s.ZugAbschliessen();
    return TAblehnung::Keine;
}

// The removals the turn's mills earned, one by one; the game may end on any of them.
TAblehnung Entferne(TDaten& d, Spiel& s, const std::vector<std::uint8_t>& weg, bool& vorbei) {
    for (std::uint8_t q : weg) {
        if (vorbei || d.Phase != 4) return TAblehnung::ZuVielEntfernt;
        if (!IstFeld(q)) return TAblehnung::KeinFeld;
        if (d.Feld[q] != 3 - d.Spieler) return TAblehnung::KeinGegnerStein;
        if (d.Entfernbar[q] <= 0) return TAblehnung::InMuehle;
        d.ZielFeld = q;
        const std::uint16_t punkte = d.Punkte[1] + d.Punkte[2];
        s.EntferneStein();
        vorbei = d.Punkte[1] + d.Punkte[2] != punkte;
    }
    return !vorbei && d.Phase == 4 ? TAblehnung::ZuWenigEntfernt : TAblehnung::Keine;
}

// The whole turn on d through s; stops at the first part the rules do not allow.
TAblehnung Ausfuehren(TDaten& d, Spiel& s, const TZugInfo& zug) {
    if (zug.Spieler != 0 && zug.Spieler != d.Spieler) return TAblehnung::NichtAmZug;
    TAblehnung a = TAblehnung::Keine;
    const std::uint16_t punkte = d.Punkte[1] + d.Punkte[2];
    switch (d.Phase) {
        case 1:
            a = Setze(d, s, zug);
            break;
        case 2:
        case 3:
            a = ZieheStein(d, s, zug);
            break;
        case 4:  // a position owed removals: the turn is its removals alone
            if (zug.Von != 0 || zug.Nach != 0) a = TAblehnung::FalscheArt;
            break;
        default:
            a = TAblehnung::FalscheArt;
            break;
    }
    if (a != TAblehnung::Keine) return a;
    bool vorbei = d.Punkte[1] + d.Punkte[2] != punkte;  // the opponent is blocked
    return Entferne(d, s, zug.Weg, vorbei);
}

}  // namespace

std::string AblehnungsText(TAblehnung a, const Uebersetzer& u) {
    const auto nr = static_cast<int>(a);
    if (nr >= 1 && nr <= 7) return u.Uebersetzt("Regeln", FehlerText[nr].data());
    switch (a) {
        case TAblehnung::SpielVorbei:
            return u.Uebersetzt("Regeln", "Das Spiel ist beendet.");
        case TAblehnung::NichtAmZug:
            return u.Uebersetzt("Regeln", "Der andere Spieler ist am Zug.");
        case TAblehnung::KeinFeld:
            return u.Uebersetzt("Regeln", "Das Feld gibt es nicht.");
        case TAblehnung::FalscheArt:
            return u.Uebersetzt("Regeln", "Dieser Zug passt nicht zur Phase des Spiels.");
        case TAblehnung::ZuWenigEntfernt:
            return u.Uebersetzt("Regeln", "Die Mühle erlaubt es, mehr Steine zu entfernen.");
        case TAblehnung::ZuVielEntfernt:
            return u.Uebersetzt("Regeln", "So viele Steine darf der Zug nicht entfernen.");
        default:
            return "";
    }
}

TNebenlinie::TNebenlinie(const TStellung& beginn, const TKopf& kopf, std::vector<TStellung> vorher)
    : vorher(std::move(vorher)) {
    beginn.SchreibeIn(daten);
    daten.Name1 = kopf.Name1;
    daten.Name2 = kopf.Name2;
    daten.Gegner = kopf.Gegner;
    daten.Staerke = kopf.Staerke;
    // No clock, no sound, no message boxes: the defaults of TDaten already say so.
    daten.ZeitModus = 0;
    daten.MitFehlermeldung = 0;
    spiel.emplace(daten, fenster, &ohneRemis);
    spiel->SetzeVerlauf(&verlauf);
    verlauf.Beginne(daten);
    PruefeBeginn();
}

// The course's last position of a game that has ended, or a record's blocked player.
void TNebenlinie::PruefeBeginn() {
    for (int k = 1; k <= 2; ++k) {
        if (daten.Steine[k] < 3) ende = TEnde{3 - k, TEnde::Grund::ZweiSteine};
    }
    const int k = daten.Spieler;
    if (!ende && (k == 1 || k == 2) && daten.Phase == 2 && !KannZiehen(daten.Feld, k))
        ende = TEnde{3 - k, TEnde::Grund::KeinZug};
    if (ende) verlauf.SpielVorbei(daten);
}

TAblehnung TNebenlinie::Ziehe(const TZugInfo& zug) {
    if (ende) return TAblehnung::SpielVorbei;
    // Tried first on a copy, so that a turn refused halfway changes nothing here.
    {
        TDaten probe = daten;
        TStillesFenster still;
        Spiel versuch(probe, still, &ohneRemis);
        if (const TAblehnung a = Ausfuehren(probe, versuch, zug); a != TAblehnung::Keine) return a;
    }
    Ausfuehren(daten, *spiel, zug);
    NachDemZug();
    return TAblehnung::Keine;
}

void TNebenlinie::NachDemZug() {
    ++stand;
    int sieger = 0;
    if (daten.Punkte[1] > 0) sieger = 1;
    if (daten.Punkte[2] > 0) sieger = 2;
    if (sieger == 0) return;
    const bool zweiSteine = daten.Steine[3 - sieger] < 3;
    ende = TEnde{sieger, zweiSteine ? TEnde::Grund::ZweiSteine : TEnde::Grund::KeinZug};
}

bool TNebenlinie::Zuruecknehmen() {
    if (verlauf.Zuege().empty()) return false;
    verlauf.KuerzeAuf(verlauf.Stellungen().size() - 2);
    verlauf.Stellungen().back().SchreibeIn(daten);
    daten.Punkte[1] = daten.Punkte[2] = 0;
    daten.VonFeld = daten.ZielFeld = 0;
    ende.reset();
    // A fresh set of operations: the one that saw the end would stay ended.
    spiel.emplace(daten, fenster, &ohneRemis);
    spiel->SetzeVerlauf(&verlauf);
    ++stand;
    return true;
}

bool TNebenlinie::MeisterAmZug() const {
    return !ende && (daten.Spieler == 1 || daten.Spieler == 2) &&
           Spieler(daten.Spieler) == TSpielerArt::Meister;
}

}  // namespace lindenhof
