// The commands of the main window's menus: a new tournament through the settings
// dialog, loading and saving a tournament, giving up, offering a draw, the end, the
// switches of the Optionen menu, the help and the About box. The additions' commands
// are in mainform_zusaetze.cpp.
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "dialoge/hilfe.h"
#include "dialoge/optionenform.h"
#include "dialoge/turnierdialoge.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "view/spielfeld.h"

namespace lindenhof {

// The settings dialog; "Übernehmen" starts a new tournament, every other way out goes
// back to the game held in the data (also a tournament loaded from the dialog).
void TMainform::NewGameClick(const QObject* sender) {
    BeendeNebenlinie();  // the commands of the game act on the game, shown as it is
    denker->Abbrechen();
    Spielfeld->BeendeTipp();
    d.FensterLinks = x();
    d.FensterOben = y();
    const int ergebnis = Optionenform ? Optionenform->exec() : mrCancel;
    if (ergebnis == mrOk) {
        spiel.NeuesTurnier();
    } else {
        // "Tunier laden" in the dialog ends it with mrYes: the game is a loaded one.
        spiel.ZumSpielZurueck(ergebnis == mrYes);
    }
    if (sender == this && Optionenform) Optionenform->ErsteOeffnungVorbei();
}

// No clock tick while a file dialog is open.
void TMainform::LoadGameClick() {
    BeendeNebenlinie();
    denker->Abbrechen();
    Spielfeld->BeendeTipp();
    const bool lief = Uhr->isActive();
    Uhr->stop();
    const LadeErgebnis ergebnis = TurnierLadenDialog(this, d, tr("Turnier laden"));
    if (ergebnis == LadeErgebnis::Geladen) {
        spiel.NachDemLaden();
    } else {
        SetzeUhrAktiv(lief);
    }
}

void TMainform::SaveGameClick() {
    const bool lief = Uhr->isActive();
    Uhr->stop();
    TurnierSpeichernDialog(this, d);
    SetzeUhrAktiv(lief);
}

void TMainform::AufgebenClick() {
    BeendeNebenlinie();
    spiel.AufgebenClick();
}
void TMainform::UnendschiedenClick() {
    BeendeNebenlinie();
    spiel.UnendschiedenClick();
}
void TMainform::BeendenClick() {
    close();
}
void TMainform::ZughilfeClick() {
    spiel.ZughilfeClick();
    SpeichereEinstellungen();
}
void TMainform::FehlermeldungClick() {
    spiel.FehlermeldungClick();
    SpeichereEinstellungen();
}
void TMainform::TonAnClick() {
    spiel.TonAnClick();
    SpeichereEinstellungen();
}

void TMainform::HilfeClick() {
    if (!hilfe) hilfe = new THilfe(this);
    hilfe->ZeigeInhalt();
}

// The About box centred over the main window, kept inside the screen's top-left.
void TMainform::InfoClick() {
    const QRect g = frameGeometry();
    const auto s = [f = InfoBoxDlg.Faktor](int wert) {
        return static_cast<int>(std::lround(wert * f));
    };
    InfoBoxDlg.Left =
        static_cast<std::uint16_t>(std::clamp(g.x() + (g.width() - s(285)) / 2, 0, 65535));
    InfoBoxDlg.Top =
        static_cast<std::uint16_t>(std::clamp(g.y() + (g.height() - s(290)) / 2, 0, 65535));
    InfoBoxDlg.Execute(this);
}

}  // namespace lindenhof
