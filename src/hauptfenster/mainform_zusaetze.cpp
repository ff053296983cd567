// The main window's additions to the game: take-back, the hint, the marked last turn,
// the move list, player 1 at the keys, the tournament kept across a crash, remembered
// settings, and the menu items and texts for assistive tools kept in line with the game.
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <array>
#include <span>

#include "ablage/einstellungen.h"
#include "ablage/einstellungen_lesen.h"
#include "ablage/sicherung.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "hauptfenster/zugliste.h"
#include "rules/turnierdatei.h"
#include "rules/verlaufdatei.h"
#include "view/meldung.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

constexpr const char* FortsetzungText =
    "Das letzte Turnier wurde nicht beendet.\rSoll es fortgesetzt werden?";
constexpr const char* NichtGesichertText =
    "Das laufende Turnier kann nicht gesichert werden.\r\r"
    "Nach einem Absturz kann es nicht fortgesetzt werden.";

QByteArray AlsBytes(const std::vector<std::uint8_t>& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

template <std::size_t N>
QByteArray AlsBytes(const std::array<std::uint8_t, N>& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(N));
}

std::span<const std::uint8_t> AlsSpanne(const QByteArray& b) {
    return {reinterpret_cast<const std::uint8_t*>(b.constData()),
            static_cast<std::size_t>(b.size())};
}

bool PersonAmZug(const TDaten& d) {
    const bool laeuft = d.Spieler == 1 || d.Spieler == 2;
    return laeuft && d.Blinken == 0 && !(d.Gegner == 0 && d.Spieler == 2);
}

}  // namespace

void TMainform::ErzeugeZusaetze() {
    OptionenMenue->addSeparator();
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
        schalter("ZuglisteAnzeigen", "Zugliste &anzeigen", false, &TMainform::ZuglisteClick);
    ErzeugeGroessenMenue();
    Tastatur1 = schalter("Tastatur1", "&Spieler 1 mit Tastatur", false, &TMainform::Tastatur1Click);
}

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
    denker->Tipp(d, [this](const meister::Zug& zug) {
        TTipp tipp{zug.von, zug.nach, {}, {}};
        for (int i = 0; i < zug.anzahlWeg; ++i)
            tipp.weg.push_back(zug.weg[static_cast<std::size_t>(i)]);
        tipp.ausgang = denker->Ausgang(d).value_or(std::string());
        Spielfeld->ZeigeTippZug(tipp);
    });
}

void TMainform::MarkierenClick() {
    SpielfeldPaint();
    SpeichereEinstellungen();
}

void TMainform::ZuglisteClick() {
    if (!zugliste) {
        zugliste = new TZugliste(this);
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

void TMainform::SetzeSicherung(const QString& ordner) {
    sicherung.reset();
    if (!ordner.isEmpty()) sicherung = std::make_unique<TSicherung>(ordner);
}

// A tournament kept by a run that did not end by the player's choice: Ja goes on with
// it as a load would (with its course, where that was kept whole), Nein forgets it. A
// file that does not load is forgotten without a question.
bool TMainform::BieteFortsetzungAn() {
    if (!sicherung) return false;
    const std::optional<QByteArray> inhalt = sicherung->Verwaist();
    if (!inhalt) return false;
    const auto bytes = AlsSpanne(*inhalt);
    const std::optional<TTurnier> record = DekodiereTurnier(bytes);
    if (!record) {
        sicherung->Ablehnen();
        return false;
    }
    const bool ja = ZeigeFrageMittig(this, QString::fromUtf8(FortsetzungText));
    // The program is ending without the player's answer: the file stays for next time.
    if (beendet) return true;
    if (!ja) {
        sicherung->Ablehnen();
        return false;
    }
    sicherung->Annehmen();
    d.Turnier() = *record;
    if (const auto kurs = DekodiereVerlauf(bytes.subspan(TurnierGroesse), *record)) {
        d.ZuegeOhneMuehle = kurs->Stellungen.back().ZuegeOhneMuehle;
        verlauf.Vormerken(kurs->Stellungen, kurs->Zuege);
    }
    spiel.NachDemLaden();
    // The board was drawn before the course came back: once more with the last turn's
    // rings, unless the computer's action is already blinking.
    if (d.Blinken == 0) SpielfeldPaint();
    return true;
}

void TMainform::HalteFest(const TTurnier& t, bool mitVerlauf) {
    if (!sicherung || beendet) return;
    QByteArray inhalt = AlsBytes(KodiereTurnier(t));
    if (mitVerlauf) inhalt += AlsBytes(KodiereVerlauf(verlauf));
    if (sicherung->Schreibe(inhalt) || sicherungGemeldet) return;
    // Told once per run, after the rule operation that kept the game has finished.
    sicherungGemeldet = true;
    QTimer::singleShot(0, this, [this] {
        if (!beendet) ZeigeFehlerBox(this, QString::fromUtf8(NichtGesichertText));
    });
}

void TMainform::VerlaufGeaendert() {
    if (zugliste) zugliste->SetzeText(QString::fromStdString(verlauf.Text()));
    if (!verlauf.Beendet() && (d.Spieler == 1 || d.Spieler == 2)) HalteFest(d.Turnier(), true);
    Nachfuehren();
}

void TMainform::Nachfuehren() {
    ZugZurueck->setEnabled(spiel.KannZuruecknehmen());
    TippAktion->setEnabled(PersonAmZug(d) && !(denker && denker->Denkt()));
    Spielfeld->SetzeTastaturRahmen(TastaturAmZug(d));
    const auto name = [this](int k) {
        return k == 1 ? QString::fromStdString(d.Name1.Utf8())
                      : QString::fromStdString(spiel.NameSpieler2Text());
    };
    QString beschreibung = QStringLiteral("Spielstand %1").arg(PSpielstand->text());
    if (d.Spieler == 1 || d.Spieler == 2)
        beschreibung += QStringLiteral(". Am Zug: %1. Vorrat: %2 %3, %4 %5")
                            .arg(name(d.Spieler), name(1))
                            .arg(d.Vorrat[1])
                            .arg(name(2))
                            .arg(d.Vorrat[2]);
    PSpielstand->setAccessibleDescription(beschreibung);
    AnsageVormerken();
}

void TMainform::LadeEinstellungen() {
    merken = true;
    QSettings s;
    const auto schalter = [&s](const char* key, bool vorgabe) {
        return LiesSchalter(s, QLatin1String(key), vorgabe);
    };
    d.MitZughilfe = schalter("Optionen/Zughilfe", d.MitZughilfe != 0);
    d.MitFehlermeldung = schalter("Optionen/Fehlermeldungen", d.MitFehlermeldung != 0);
    d.MitTon = schalter("Optionen/TonAn", d.MitTon != 0);
    SetzeHaken(Menuepunkt::Zughilfe, d.MitZughilfe != 0);
    SetzeHaken(Menuepunkt::Fehlermeldung, d.MitFehlermeldung != 0);
    SetzeHaken(Menuepunkt::TonAn, d.MitTon != 0);
    Markieren->setChecked(schalter("Optionen/LetztenZugMarkieren", true));
    Tastatur1->setChecked(schalter("Optionen/Spieler1MitTastatur", false));
    d.TastaturSpieler1 = Tastatur1->isChecked() ? 1 : 0;
    SetzeGemerkteGroesse(LiesGroesse(s, QStringLiteral("Optionen/Groesse")));
    if (const auto ort = LiesOrt(s, QStringLiteral("Fenster/Position"))) {
        HalteAufDemBildschirm(*ort);
    } else if (const QScreen* bildschirm = screen()) {
        HalteAufDemBildschirm(bildschirm->availableGeometry().center() - rect().center());
    }
    if (schalter("Optionen/Zugliste", false)) {
        ZuglisteAnzeigen->setChecked(true);
        QTimer::singleShot(0, this, [this] { ZuglisteClick(); });
    }
}

// Written only when something changed; a failed write keeps the old file, and the
// player hears of it once, unless the program is ending without being asked to.
void TMainform::SpeichereEinstellungen() const {
    if (!merken) return;
    const bool ok = SchreibeEinstellungen({
        {QStringLiteral("Optionen/Zughilfe"), d.MitZughilfe != 0},
        {QStringLiteral("Optionen/Fehlermeldungen"), d.MitFehlermeldung != 0},
        {QStringLiteral("Optionen/TonAn"), d.MitTon != 0},
        {QStringLiteral("Optionen/LetztenZugMarkieren"), Markieren->isChecked()},
        {QStringLiteral("Optionen/Spieler1MitTastatur"), Tastatur1->isChecked()},
        {QStringLiteral("Optionen/Groesse"), anpassen ? 0.0 : groesse},
        {QStringLiteral("Optionen/Zugliste"), ZuglisteAnzeigen->isChecked()},
        {QStringLiteral("Fenster/Position"), pos()},
    });
    if (!ok && gewaehltesEnde) MeldeEinstellungsFehler(nullptr);
}

// The end, once: no search goes on; the kept tournament goes only when the player chose
// to end; the settings stay.
void TMainform::RaeumeAuf(bool gewaehlt) {
    if (beendet) return;
    beendet = true;
    gewaehltesEnde = gewaehlt && !sitzungEndet;
    denker->Abbrechen();
    if (sicherung) {
        if (gewaehltesEnde)
            sicherung->Entferne();
        else
            sicherung->Freigeben();
    }
    SpeichereEinstellungen();
}

void TMainform::ProgrammBeenden(bool gewaehlt) {
    RaeumeAuf(gewaehlt);
    if (programmEnde) programmEnde();
}

void TMainform::SitzungEndet() {
    sitzungEndet = true;
}

void TMainform::closeEvent(QCloseEvent* event) {
    RaeumeAuf(true);
    QMainWindow::closeEvent(event);
}

}  // namespace lindenhof
