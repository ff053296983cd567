// The main window as the rules see it (the Fenster interface): the texts and colours of
// the score panel, the menu items' state, the clock, the board's drawing, the rules'
// messages and questions, the winner dialog, the sounds, the end and the texts in the
// player's language.
#include <QAction>
#include <QLabel>
#include <QTimer>
#include <cmath>

#include "dialoge/dialogparts.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "hauptfenster/mainform_schrift.h"
#include "klang/klang.h"
#include "view/meldung.h"
#include "view/qtuebersetzer.h"
#include "view/spielfeld.h"

namespace lindenhof {

QLabel* TMainform::Anzeige(Beschriftung b) const {
    switch (b) {
        case Beschriftung::LSpieler1:
            return LSpieler1;
        case Beschriftung::LSpieler2:
            return LSpieler2;
        case Beschriftung::Sek1:
            return Sek1;
        case Beschriftung::sek2:
            return sek2;
        case Beschriftung::PSpielstand:
            break;
    }
    return PSpielstand;
}

void TMainform::SetzeText(Beschriftung b, const std::string& text) {
    QLabel* label = Anzeige(b);
    // The names' labels may show the computer's German name from the game data.
    const bool name = label == LSpieler1 || label == LSpieler2;
    label->setText(name ? GezeigterName(text) : QString::fromStdString(text));
    if (label == Sek1 || label == sek2 || label == LSpieler2) PasseBreiteAn(label);
    if (label == LSpieler1 || label == LSpieler2)
        ZeigeAmZug(label, label->palette().color(QPalette::WindowText) == AlsFarbe(Farbe::Rot));
}

void TMainform::SetzeFarbe(Beschriftung b, Farbe f) {
    QLabel* label = Anzeige(b);
    SetzeSchriftfarbe(label, AlsFarbe(f));
    if (label == LSpieler1 || label == LSpieler2) ZeigeAmZug(label, f == Farbe::Rot);
}

// The player to move is told apart by more than the red colour: the name is bold, or
// underlined where a long name would not fit in bold.
void TMainform::ZeigeAmZug(QLabel* label, bool amZug) {
    QFont schrift = label->font();
    schrift.setUnderline(false);
    schrift.setBold(amZug);
    if (amZug && QFontMetrics(schrift).horizontalAdvance(label->text()) > label->width()) {
        schrift.setBold(false);
        schrift.setUnderline(true);
    }
    label->setFont(schrift);
}

void TMainform::SetzeSichtbar(Beschriftung b, bool sichtbar) {
    Anzeige(b)->setVisible(sichtbar);
}

// Without an audio output "&Ton an" stays greyed out for the whole run.
void TMainform::SetzeAktiv(Menuepunkt m, bool aktiv) {
    if (m == Menuepunkt::TonAn && !d.SoundKarte) aktiv = false;
    Menue(m)->setEnabled(aktiv);
}

void TMainform::SetzeHaken(Menuepunkt m, bool haken) {
    Menue(m)->setChecked(haken);
}
bool TMainform::HatHaken(Menuepunkt m) const {
    return Menue(m)->isChecked();
}

void TMainform::SetzeUhrAktiv(bool aktiv) {
    if (!aktiv) {
        Uhr->stop();
    } else if (!Uhr->isActive()) {
        Uhr->start();
    }
    Nachfuehren();
}

bool TMainform::IstUhrAktiv() const {
    return Uhr->isActive();
}

// A running timer starts its period afresh only when the interval really changes.
void TMainform::SetzeUhrIntervall(int millisekunden) {
    if (Uhr->interval() != millisekunden) Uhr->setInterval(millisekunden);
}

void TMainform::SpielfeldPaint() {
    Spielfeld->SetzeMarkierung(Markieren->isChecked() ? verlauf.LetzterZugFelder(d)
                                                      : std::vector<std::uint8_t>{});
    Spielfeld->SpielfeldPaint();
    Nachfuehren();
}
void TMainform::ZeichneStein(int feld, int spieler) {
    Spielfeld->ZeichneStein(feld, spieler);
}
void TMainform::LoescheFeld(int feld) {
    Spielfeld->LoescheFeld(feld);
}
void TMainform::RahmenWiederherstellen(int feld) {
    Spielfeld->RahmenWiederherstellen(feld);
}
void TMainform::ZeichneRahmen(int feld, Farbe f) {
    Spielfeld->ZeichneRahmen(feld, f);
}

// The boxes keep their place on the board whatever its size.
void TMainform::Meldung(const std::string& text, int dx, int dy) {
    ZeigeRegelMeldung(this, QString::fromStdString(text),
                      static_cast<int>(std::lround(dx * groesse)),
                      static_cast<int>(std::lround(dy * groesse)), groesse);
}

bool TMainform::Frage(const std::string& text, int dx, int dy) {
    return ZeigeFrage(this, QString::fromStdString(text),
                      static_cast<int>(std::lround(dx * groesse)),
                      static_cast<int>(std::lround(dy * groesse)), groesse);
}

// The winner dialog centred over the main window's outer frame.
// The finished game's result is kept before the dialog shows: a crash while it is open
// goes on with the next game and the new score.
bool TMainform::ZeigeSieger(const std::string& name) {
    // A question about the game that has just ended (a draw offer or giving up, left
    // open while the clock ran out) goes first: its answer would act on nothing.
    SchliesseRegelBoxen(this);
    TTurnier naechstes = d.Turnier();
    BereiteNaechstesSpielVor(naechstes);
    HalteFest(naechstes, false);
    if (!Siegerdialog()) return false;
    const QString sieger = GezeigterName(name);
    SiegAnsagen(sieger.toStdString());
    SiegForm->SetzeSiegerName(sieger);
    const QRect g = frameGeometry();
    const qreal f = DialogFaktor(groesse);
    SiegForm->move(g.x() + (g.width() - static_cast<int>(std::lround(290 * f))) / 2,
                   g.y() + (g.height() - static_cast<int>(std::lround(190 * f))) / 2);
    return SiegForm->exec() == mrYes;
}

void TMainform::Spiele(const std::string& datei) {
    if (!d.SoundKarte) return;
    if (!klang) klang = new TKlang(this);
    klang->Spiele(QString::fromStdString(datei));
}

void TMainform::Piep() {
    lindenhof::Piep();
}

void TMainform::Beenden() {
    ProgrammBeenden();
}

std::string TMainform::Uebersetzt(const char* kontext, const char* quelle) const {
    return TQtUebersetzer().Uebersetzt(kontext, quelle);
}

}  // namespace lindenhof
