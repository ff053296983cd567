// The player's kept games ("Meine Partien") in the main window: every game that ends
// or is left joins the store with its tags and analysis, the panel's page "Partien"
// lists, opens and deletes them, and a game goes out as text (a file or the
// clipboard) and comes in again, every turn checked by the rules.
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeWidget>
#include <span>

#include "ablage/lesen.h"
#include "ablage/partienarchiv.h"
#include "ablage/schreiben.h"
#include "analyse/analysedatei.h"
#include "dialoge/stellungaufbauen.h"
#include "dialoge/turnierdialoge.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "rules/texte.h"
#include "studie/meinepartien.h"
#include "studie/studie.h"
#include "view/meldung.h"
#include "view/qtuebersetzer.h"

namespace lindenhof {
namespace {

constexpr qint64 HoechstensImportBytes = 4 << 20;
//: Then why: "Der Datenträger ist voll." or "Die Datei kann nicht geschrieben werden."
constexpr const char* NichtAufgenommenText = QT_TRANSLATE_NOOP(
    "lindenhof::TMainform", "Die Partie kann nicht in „Meine Partien“ aufgenommen werden: %1");
constexpr const char* VollText =
    QT_TRANSLATE_NOOP("lindenhof::TMainform", "Der Datenträger ist voll.");
constexpr const char* NichtGeschriebenText =
    QT_TRANSLATE_NOOP("lindenhof::TMainform", "Die Datei kann nicht geschrieben werden.");
constexpr const char* BeschaedigtText =
    QT_TRANSLATE_NOOP("lindenhof::TMainform",
                      "Die Partie ist beschädigt und kann nicht geöffnet werden.\r"
                      "Sie kann gelöscht werden.");
//: The file dialog's file types; the patterns in brackets stay as they are.
constexpr const char* DateiFilter =
    QT_TRANSLATE_NOOP("lindenhof::TMainform", "Partien (*.txt);;Alle Dateien (*)");

// Why a write failed, as far as the folder tells: a disk without room, or anything else.
QString Grund(const QString& ordner) {
    const QStorageInfo platz(ordner);
    const bool voll = platz.isValid() && platz.bytesAvailable() < (64 << 10);
    return TMainform::tr(voll ? VollText : NichtGeschriebenText);
}

QByteArray AlsBytes(const std::vector<std::uint8_t>& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

TMeinePartie AlsZeile(const TPartieEintrag& e) {
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    return {e.Nummer,     q(e.Datum),    q(e.Spieler1), q(e.Spieler2), q(e.Gegner),
            q(e.Staerke), q(e.Ergebnis), e.Zuege,       false};
}

std::string Titel(const TPartieKopf& k) {
    // The kept tags stay German; the computer's names are shown in the player's language.
    return k.Datum + ": " + GezeigterName(k.Spieler1).toStdString() + " \u2013 " +
           GezeigterName(k.Spieler2).toStdString() + " " + k.Ergebnis;
}

// The file dialog of the export and the import, drawn by Qt in the player's language.
QString WaehleDatei(QWidget* parent, bool speichern) {
    QFileDialog dialog(
        parent,
        speichern ? TMainform::tr("Partie exportieren") : TMainform::tr("Partie importieren"),
        QString(), TMainform::tr(DateiFilter));
    dialog.setObjectName(QStringLiteral("PartieDateiDialog"));
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    BeschrifteDateiDialog(dialog, speichern);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

void TMainform::SetzeArchiv(const QString& ordner) {
    archiv.reset();
    archivOrdner = ordner;
    if (!ordner.isEmpty()) archiv = std::make_unique<TPartienArchiv>(ordner);
    MeinePartienNachfuehren();
}

TMeinePartien* TMainform::MeinePartien() {
    return Studie()->MeinePartien();
}

// The tags of the game that begins, taken while its players and opponent are those of
// the settings; the score and game number at its start tell later how it ended.
void TMainform::KopfMerken() {
    const bool neu = kopfFaellig || verlauf.AnzahlZuege() == 0 ||
                     (!verlauf.Stellungen().empty() && verlauf.Stellungen().front() != kopfStart);
    if (!neu || verlauf.Stellungen().empty()) return;
    kopfFaellig = false;
    kopfStart = verlauf.Stellungen().front();
    punkteBeimBeginn = {d.Punkte[1], d.Punkte[2]};
    spielNrBeimBeginn = d.SpielNr;
    TPartieKopf& k = partien.LaufenderKopf();
    k = {};
    k.Spieler1 = verlauf.Name1();
    k.Spieler2 = verlauf.Name2();
    const bool computer = d.Gegner == 0 && d.Staerke <= MaxStaerke;
    k.Gegner = computer ? "Computer" : "Mensch";
    if (computer) {
        std::string staerke(ComputerName[d.Staerke]);
        if (staerke.starts_with("Computer ")) staerke.erase(0, 9);
        k.Staerke = staerke;
    }
    k.Datum = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString();
}

// How the running game ended, seen from player 1: a point won by either, a draw where
// the next game of the same tournament began without one, else not finished (left for
// a new tournament, a load or the end of the program).
std::string TMainform::LaufendesErgebnis() const {
    if (d.Punkte[1] > punkteBeimBeginn[0]) return "1-0";
    if (d.Punkte[2] > punkteBeimBeginn[1]) return "0-1";
    if (!verlauf.Beendet() && d.SpielNr == spielNrBeimBeginn + 1 &&
        d.Punkte[1] == punkteBeimBeginn[0] && d.Punkte[2] == punkteBeimBeginn[1])
        return "½-½";
    return "*";
}

// The running game as it stands joins "Meine Partien". A write that fails leaves the
// games kept before whole; the player learns of it once per run.
TPartieKopf TMainform::BehalteLaufende() {
    TPartieKopf kopf = partien.LaufenderKopf();
    kopf.Ergebnis = LaufendesErgebnis();
    kopfFaellig = true;
    if (!archiv || verlauf.AnzahlZuege() == 0) return kopf;
    TPartie partie{kopf, verlauf.Stellungen(), verlauf.Zuege(), verlauf.Beendet()};
    const auto& bekannt = partien.Bekannt(TPartien::Laufende);
    const QByteArray analyse =
        bekannt.empty() ? QByteArray() : AlsBytes(analyse::KodiereAnalyse(bekannt));
    if (archiv->Fuege(partie, analyse)) {
        MeinePartienNachfuehren();
    } else if (!archivGemeldet) {
        archivGemeldet = true;
        const QString text = tr(NichtAufgenommenText).arg(Grund(archivOrdner));
        QTimer::singleShot(0, this, [this, text] {
            if (!beendet) ZeigeFehlerBox(this, text);
        });
    }
    return kopf;
}

void TMainform::MeinePartienNachfuehren() {
    if (!studie) return;
    std::vector<TMeinePartie> zeilen;
    if (archiv)
        for (const TPartieEintrag& e : archiv->Liste()) zeilen.push_back(AlsZeile(e));
    studie->MeinePartien()->SetzePartien(std::move(zeilen));
}

// A kept game is shown as the games of the run are: in the move list and, where the
// analysis page is open, weighed there, from what its analysis knew.
void TMainform::OeffneMeinePartie(std::uint32_t nummer) {
    if (!archiv) return;
    const std::optional<TGespeichertePartie> g = archiv->Lies(nummer);
    if (!g) {
        studie->MeinePartien()->MarkiereBeschaedigt(nummer);
        ZeigeFehlerBox(this, tr(BeschaedigtText));
        return;
    }
    std::vector<analyse::Bekannt> bekannt;
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(g->Analyse.constData()),
        static_cast<std::size_t>(g->Analyse.size()));
    if (!bytes.empty())
        if (auto b = analyse::DekodiereAnalyse(bytes)) bekannt = std::move(*b);
    ZeigePartie(nummer, g->Partie, std::move(bekannt));
}

void TMainform::ZeigePartie(std::uint32_t nummer, const TPartie& p,
                            std::vector<analyse::Bekannt> bekannt) {
    ZurueckZumSpiel();
    if (analysiert >= 0) AnalyseAbbrechen();
    TVerlauf v;
    v.Lade(p.Stellungen, p.Zuege, p.Kopf.Spieler1, p.Kopf.Spieler2, p.Beendet);
    partien.Oeffne(nummer, v, std::move(bekannt), p.Kopf, Titel(p.Kopf));
    Studie()->ZeigeZuege();
    ZeigeStudie(true);
    PartienNachfuehren();
}

void TMainform::LoescheMeinePartie(std::uint32_t nummer) {
    if (!archiv) return;
    if (analysiert >= 0) AnalyseAbbrechen();
    if (!archiv->Loesche(nummer)) {
        ZeigeFehlerBox(this,
                       tr("Die Partie kann nicht gelöscht werden: %1").arg(Grund(archivOrdner)));
        return;
    }
    partien.Vergiss(nummer);
    PartienNachfuehren();
    MeinePartienNachfuehren();
}

// The game shown, as text.
QString TMainform::PartieAlsText() const {
    const int gezeigt = GezeigtePartie();
    return QString::fromStdString(SchreibePartie(partien.Kopf(gezeigt), partien.Verlauf(gezeigt)));
}

bool TMainform::ExportiereNach(const QString& pfad) {
    if (SchreibeDateiSicher(pfad, PartieAlsText().toUtf8())) return true;
    ZeigeFehlerBox(this, tr("Die Partie kann nicht exportiert werden: %1")
                             .arg(Grund(QFileInfo(pfad).absolutePath())));
    return false;
}

void TMainform::PartieExportierenClick() {
    const QString pfad = WaehleDatei(this, true);
    if (!pfad.isEmpty()) ExportiereNach(pfad);
}

// A text of games: every turn checked; the first fault is shown and nothing is taken.
// The games read join "Meine Partien", and the last of them is shown.
bool TMainform::ImportiereText(const QString& text) {
    const TPartienLesung lesung = LiesPartien(text.toStdString(), *this);
    if (!lesung.Gelesen()) {
        //: Then, after the line break, the first fault the reading found.
        ZeigeFehlerBox(this, tr("Die Partie kann nicht importiert werden.\r%1")
                                 .arg(QString::fromStdString(lesung.Fehler)));
        return false;
    }
    if (lesung.Partien.empty()) {
        ZeigeFehlerBox(this, tr("Der Text enthält keine Partie."));
        return false;
    }
    for (const TPartie& p : lesung.Partien) {
        std::uint32_t nummer = 0;
        if (archiv) {
            const auto n = archiv->Fuege(p);
            if (!n) {
                ZeigeFehlerBox(this, tr(NichtAufgenommenText).arg(Grund(archivOrdner)));
                MeinePartienNachfuehren();
                return false;
            }
            nummer = *n;
        }
        ZeigePartie(nummer, p, {});
    }
    MeinePartienNachfuehren();
    return true;
}

bool TMainform::ImportiereDatei(const QString& pfad) {
    const std::optional<QByteArray> inhalt = LiesRegulaereDatei(pfad, HoechstensImportBytes);
    if (!inhalt) {
        ZeigeFehlerBox(this, tr("Die Datei kann nicht gelesen werden."));
        return false;
    }
    return ImportiereText(QString::fromUtf8(*inhalt));
}

void TMainform::PartieImportierenClick() {
    const QString pfad = WaehleDatei(this, false);
    if (!pfad.isEmpty()) ImportiereDatei(pfad);
}

void TMainform::MeinePartienClick() {
    Studie()->ZeigeMeinePartien();
    ZeigeStudie(true);
    MeinePartienNachfuehren();
    TMeinePartien* seite = studie->MeinePartien();
    if (!seite->Liste->currentItem() && seite->Liste->topLevelItemCount() > 0)
        seite->Liste->setCurrentItem(seite->Liste->topLevelItem(0));
    seite->Liste->setFocus(Qt::ShortcutFocusReason);
}

void TMainform::StellungAufbauenClick() {
    const TStellung jetzt = TStellung::Aus(d);
    TStellungAufbauen dialog(this, &jetzt);
    if (dialog.exec() != QDialog::Accepted) return;
    if (const std::optional<TStellung> s = dialog.Stellung())
        BeginneAus(*s, dialog.Gegner() == TStellungAufbauen::TGegner::Meister);
}

void TMainform::BeginneAus(const TStellung& start, bool meister) {
    denker->Abbrechen();
    ZurueckZumSpiel();
    d.Gegner = meister ? 0 : 1;
    if (meister && d.Staerke < MeisterStaerke) d.Staerke = MeisterStaerke;
    spiel.NeuesTurnier();
    start.SchreibeIn(d);
    d.ZuegeOhneMuehle = 0;
    spiel.NachDemLaden();
}

void TMainform::ErzeugeMeinePartien() {
    TMeinePartien* seite = studie->MeinePartien();
    connect(seite, &TMeinePartien::OeffnenGewuenscht, this, &TMainform::OeffneMeinePartie);
    connect(seite, &TMeinePartien::LoeschenGewuenscht, this, &TMainform::LoescheMeinePartie);
    connect(seite->Kopieren, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(PartieAlsText()); });
    connect(seite->Einfuegen, &QPushButton::clicked, this,
            [this] { ImportiereText(QGuiApplication::clipboard()->text()); });
}

}  // namespace lindenhof
