// The additions' commands of the main window: take-back, the hint, the marked last
// turn, the move list and player 1 at the keys; and, after every change of the game,
// their menu items, the move list, the kept tournament and the texts for assistive
// tools kept in line with it.
#include <QAction>
#include <QLabel>

#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "rules/verlauf.h"
#include "studie/studie.h"
#include "view/qtuebersetzer.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

bool PersonAmZug(const TDaten& d) {
    const bool laeuft = d.Spieler == 1 || d.Spieler == 2;
    return laeuft && d.Blinken == 0 && !(d.Gegner == 0 && d.Spieler == 2);
}

// No hint while a stone is dragged: its point reads empty in the record until it is let
// go, and the drag's next pointer move would wipe the hint off the board anyway.
bool TippMoeglich(const TDaten& d) {
    return PersonAmZug(d) && d.MausZiehen == 0;
}

// The position as the board shows it: a stone held by the mouse still stands on its point.
TDaten WieGezeigt(const TDaten& d) {
    TDaten gezeigt = d;
    TStellung::Aus(d).SchreibeIn(gezeigt.Turnier());
    return gezeigt;
}

}  // namespace

void TMainform::ZugZurueckClick() {
    // While a side line is shown, its own last turn goes back, never the game's.
    if (nebenlinie) {
        NebenlinieZuruecknehmen();
        return;
    }
    if (!spiel.KannZuruecknehmen()) return;
    denker->Abbrechen();
    Spielfeld->BeendeTipp();
    spiel.ZugZuruecknehmen();
    Nachfuehren();
}

// The Meister's best turn for the person to move, shown on the board without playing it.
void TMainform::TippClick() {
    if (nebenlinie || !TippMoeglich(d)) return;
    Spielfeld->BeendeTipp();
    denker->Tipp(d, [this](const meister::Zug& zug) {
        TTipp tipp{zug.von, zug.nach, {}, {}, {}};
        for (int i = 0; i < zug.anzahlWeg; ++i)
            tipp.weg.push_back(zug.weg[static_cast<std::size_t>(i)]);
        // The answer may come while a stone has been picked up since.
        tipp.ausgang = denker->Ausgang(WieGezeigt(d)).value_or(std::string());
        // The outcome counts the turns of the player to move, who is named on the label.
        tipp.fuer = GezeigterName(d.Spieler == 1 ? verlauf.Name1() : verlauf.Name2()).toStdString();
        Spielfeld->ZeigeTippZug(tipp);
    });
}

void TMainform::MarkierenClick() {
    SpielfeldPaint();
    SpeichereEinstellungen();
}

// The menu item opens the study panel at its move list, or closes it.
void TMainform::ZuglisteClick() {
    if (ZuglisteAnzeigen->isChecked()) studie->ZeigeZuege();
    ZeigeStudie(ZuglisteAnzeigen->isChecked());
}

void TMainform::Tastatur1Click() {
    d.TastaturSpieler1 = Tastatur1->isChecked() ? 1 : 0;
    SpielfeldPaint();
    SpeichereEinstellungen();
}

void TMainform::VerlaufGeaendert() {
    KopfMerken();
    PartienNachfuehren();
    AnalyseNachfuehren();
    if (!verlauf.Beendet() && (d.Spieler == 1 || d.Spieler == 2)) HalteFest(d.Turnier(), true);
    Nachfuehren();
}

void TMainform::Nachfuehren() {
    ZugZurueck->setEnabled(spiel.KannZuruecknehmen());
    TippAktion->setEnabled(TippMoeglich(d) && !(denker && denker->Denkt()));
    Spielfeld->SetzeTastaturRahmen(TastaturAmZug(d));
    const auto name = [this](int k) {
        return GezeigterName(k == 1 ? d.Name1.Utf8() : spiel.NameSpieler2Text());
    };
    QString beschreibung = tr("Spielstand %1").arg(PSpielstand->text());
    if (d.Spieler == 1 || d.Spieler == 2)
        //: Goes on the score's description: whose turn it is, then each player's stones
        //: still to place.
        beschreibung += tr(". Am Zug: %1. Vorrat: %2 %3, %4 %5")
                            .arg(name(d.Spieler), name(1))
                            .arg(d.Vorrat[1])
                            .arg(name(2))
                            .arg(d.Vorrat[2]);
    PSpielstand->setAccessibleDescription(beschreibung);
    AnsageVormerken();
    EndspieltafelNachfuehren();
}

}  // namespace lindenhof
