// The main window's additions to the game: take-back, the hint, the marked last turn,
// the move list, player 1 at the keys, the tournament kept across a crash, remembered
// settings, and the menu items and texts for assistive tools kept in line with the game.
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include "shell/denker.h"
#include "shell/mainform.h"
#include "shell/sicherung.h"
#include "shell/zugliste.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

constexpr const char* FortsetzungText =
    "Das letzte Turnier wurde nicht beendet. Soll es fortgesetzt werden?";

// Tells whether a person has a turn to choose: player 1 or 2 is on move, nothing is blinking, and
// it is not player 2 with Gegner at 0. TippClick and Nachfuehren both ask it, so the menu item and
// its action follow one rule.
bool PersonAmZug(const TDaten& d) {
    const bool laeuft = d.Spieler == 1 || d.Spieler == 2;
    return laeuft && d.Blinken == 0 && !(d.Gegner == 0 && d.Spieler == 2);
}

}  // namespace

void TMainform::ErzeugeZusaetze() {
    OptionenMenue->addSeparator();
    // Connected to triggered, which Qt emits when the user picks the item but not on setChecked.
    // Code can therefore set a tick, as LadeEinstellungen does, without running the click method
    // and saving half-loaded settings.
    auto schalter = [this](const char* name, const char* text, bool an,
                           void (TMainform::*klick)()) {
        QAction* a = OptionenMenue->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(an);
        connect(a, &QAction::triggered, this, klick);
        return a;
    };
    Markieren = schalter("Markieren", "&Letzten Zug markieren", true, &TMainform::MarkierenClick);
    ZuglisteAnzeigen =
        schalter("ZuglisteAnzeigen", "Zug&liste anzeigen", false, &TMainform::ZuglisteClick);
    ErzeugeGroessenMenue();
    Tastatur1 = schalter("Tastatur1", "Spieler 1 mit &Tastatur", false, &TMainform::Tastatur1Click);
}

// The search and the shown hint belong to the position about to vanish, so both end before the
// turn is taken back; otherwise a late result could land on a board it was not computed for.
void TMainform::ZugZurueckClick() {
    if (!spiel.KannZuruecknehmen()) return;
    denker->Abbrechen();
    Spielfeld->BeendeTipp();
    spiel.ZugZuruecknehmen();
    Nachfuehren();
}

// The Meister's best turn for the person to move, shown on the board without playing it.
void TMainform::TippClick() {
    if (!PersonAmZug(d)) return;
    Spielfeld->BeendeTipp();
    // The fields are collected when the search delivers its turn. A 0 in von or nach means there
    // is no such field and is left out: von 4, nach 5 and one weg entry 20 mark {4, 5, 20}, while
    // von 0 with the same rest marks {5, 20}.
    denker->Tipp(d, [this](const meister::Zug& zug) {
        std::vector<std::uint8_t> felder;
        if (zug.von != 0) felder.push_back(zug.von);
        if (zug.nach != 0) felder.push_back(zug.nach);
        for (int i = 0; i < zug.anzahlWeg; ++i)
            felder.push_back(zug.weg[static_cast<std::size_t>(i)]);
        Spielfeld->ZeigeTipp(std::move(felder));
    });
}

void TMainform::MarkierenClick() {
    SpielfeldPaint();
    SpeichereEinstellungen();
}

// Makes the window on first use and from then on only shows or hides it, following the menu item's
// tick. A caller other than the menu must therefore set the tick first.
void TMainform::ZuglisteClick() {
    if (!zugliste) {
        zugliste = new TZugliste(this);
        // Closing the list by its own frame only has to clear the tick and store that; setChecked
        // does not come back into ZuglisteClick.
        connect(zugliste, &TZugliste::Geschlossen, this, [this] {
            ZuglisteAnzeigen->setChecked(false);
            SpeichereEinstellungen();
        });
        zugliste->SetzeText(QString::fromStdString(verlauf.Text()));
        zugliste->StelleNebenHauptfenster();
    }
    zugliste->setVisible(ZuglisteAnzeigen->isChecked());
    SpeichereEinstellungen();
}

void TMainform::Tastatur1Click() {
    d.TastaturSpieler1 = Tastatur1->isChecked() ? 1 : 0;
    SpielfeldPaint();
    SpeichereEinstellungen();
}

// Until this is called sicherung is null, and no tournament is written, offered or removed.
void TMainform::SetzeSicherung(const QString& pfad) {
    sicherung = std::make_unique<TSicherung>(pfad);
}

// A tournament kept from a run that did not end normally: Ja goes on with it as a load
// would, Nein forgets it. A file that does not load is forgotten without a question.
bool TMainform::BieteFortsetzungAn() {
    if (!sicherung || !sicherung->Vorhanden()) return false;
    // The file is first read into a copy, so the live data stay untouched if it does not load or
    // the answer is Nein. Only after Ja is it read into d, and NachDemLaden then brings the game
    // in line with it.
    TDaten probe = d;
    if (!sicherung->LadeIn(probe) || !Frage(FortsetzungText, 90, 220)) {
        sicherung->Entferne();
        return false;
    }
    sicherung->LadeIn(d);
    spiel.NachDemLaden();
    return true;
}

void TMainform::VerlaufGeaendert() {
    if (zugliste) zugliste->SetzeText(QString::fromStdString(verlauf.Text()));
    // Written only while a tournament is running. The check of beendet matters at the end: a
    // change arriving after RaeumeAuf would otherwise bring back the file just removed, and the
    // next start would offer a tournament that had ended normally.
    if (sicherung && !beendet && !verlauf.Beendet() && (d.Spieler == 1 || d.Spieler == 2))
        sicherung->Schreibe(d.Turnier());
    Nachfuehren();
}

// Derives everything from the current state, so it can be called after any change and as often as
// needed. A null denker counts as not thinking.
void TMainform::Nachfuehren() {
    ZugZurueck->setEnabled(spiel.KannZuruecknehmen());
    TippAktion->setEnabled(PersonAmZug(d) && !(denker && denker->Denkt()));
    Spielfeld->SetzeTastaturRahmen(TastaturAmZug(d));
    const auto name = [this](int k) {
        return k == 1 ? QString::fromStdString(d.Name1.Utf8())
                      : QString::fromStdString(spiel.NameSpieler2Text());
    };
    QString beschreibung = QStringLiteral("Spielstand %1").arg(PSpielstand->text());
    // With Anna and Ben playing, Ben on move and 8 and 9 in Vorrat, this adds ". Am Zug: Ben.
    // Vorrat: Anna 8, Ben 9".
    if (d.Spieler == 1 || d.Spieler == 2)
        beschreibung += QStringLiteral(". Am Zug: %1. Vorrat: %2 %3, %4 %5")
                            .arg(name(d.Spieler), name(1))
                            .arg(d.Vorrat[1])
                            .arg(name(2))
                            .arg(d.Vorrat[2]);
    PSpielstand->setAccessibleDescription(beschreibung);
    AnsageVormerken();
}

// Setting merken here is what allows SpeichereEinstellungen to write at all. For the first three
// options the value already in d serves as default, so a missing key changes nothing.
void TMainform::LadeEinstellungen() {
    merken = true;
    QSettings s;
    d.MitZughilfe = s.value(QStringLiteral("Optionen/Zughilfe"), d.MitZughilfe != 0).toBool();
    d.MitFehlermeldung =
        s.value(QStringLiteral("Optionen/Fehlermeldungen"), d.MitFehlermeldung != 0).toBool();
    d.MitTon = s.value(QStringLiteral("Optionen/TonAn"), d.MitTon != 0).toBool();
    SetzeHaken(Menuepunkt::Zughilfe, d.MitZughilfe != 0);
    SetzeHaken(Menuepunkt::Fehlermeldung, d.MitFehlermeldung != 0);
    SetzeHaken(Menuepunkt::TonAn, d.MitTon != 0);
    Markieren->setChecked(s.value(QStringLiteral("Optionen/LetztenZugMarkieren"), true).toBool());
    Tastatur1->setChecked(s.value(QStringLiteral("Optionen/Spieler1MitTastatur"), false).toBool());
    d.TastaturSpieler1 = Tastatur1->isChecked() ? 1 : 0;
    // 0.0 stands for the size that adapts itself; SpeichereEinstellungen writes it whenever
    // anpassen is set.
    SetzeGroesse(s.value(QStringLiteral("Optionen/Groesse"), 0.0).toReal());
    if (s.contains(QStringLiteral("Fenster/Position"))) {
        HalteAufDemBildschirm(s.value(QStringLiteral("Fenster/Position")).toPoint());
    } else if (const QScreen* bildschirm = screen()) {
        // With no stored position the window is centred: on a free area of 1920 x 1080 at the
        // origin, an 800 x 600 window goes to (959, 539) - (399, 299) = (560, 240).
        HalteAufDemBildschirm(bildschirm->availableGeometry().center() - rect().center());
    }
    if (s.value(QStringLiteral("Optionen/Zugliste"), false).toBool()) {
        ZuglisteAnzeigen->setChecked(true);
        // Put off until the event loop runs, because ZuglisteClick places the list by the main
        // window's frame, which is still being set up here.
        QTimer::singleShot(0, this, [this] { ZuglisteClick(); });
    }
}

void TMainform::SpeichereEinstellungen() const {
    if (!merken) return;
    QSettings s;
    s.setValue(QStringLiteral("Optionen/Zughilfe"), d.MitZughilfe != 0);
    s.setValue(QStringLiteral("Optionen/Fehlermeldungen"), d.MitFehlermeldung != 0);
    s.setValue(QStringLiteral("Optionen/TonAn"), d.MitTon != 0);
    s.setValue(QStringLiteral("Optionen/LetztenZugMarkieren"), Markieren->isChecked());
    s.setValue(QStringLiteral("Optionen/Spieler1MitTastatur"), Tastatur1->isChecked());
    s.setValue(QStringLiteral("Optionen/Groesse"), anpassen ? 0.0 : groesse);
    s.setValue(QStringLiteral("Optionen/Zugliste"), ZuglisteAnzeigen->isChecked());
    s.setValue(QStringLiteral("Fenster/Position"), pos());
}

// A normal end, once: no search goes on, the kept tournament goes, the settings stay.
void TMainform::RaeumeAuf() {
    if (beendet) return;
    // Set before the file is removed, so VerlaufGeaendert writes no more. It also makes the second
    // call harmless when closeEvent follows ProgrammBeenden.
    beendet = true;
    denker->Abbrechen();
    if (sicherung) sicherung->Entferne();
    SpeichereEinstellungen();
}

void TMainform::ProgrammBeenden() {
    RaeumeAuf();
    if (programmEnde) programmEnde();
}

void TMainform::closeEvent(QCloseEvent* event) {
    RaeumeAuf();
    QMainWindow::closeEvent(event);
}

}  // namespace lindenhof
