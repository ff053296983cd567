// Saving and loading a tournament: the three file dialogs and the error boxes; the file
// itself is written and read by ablage/turnierdatei.
#include "dialoge/turnierdialoge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ablage/turnierdatei.h"
#include "rules/verlauf.h"
#include "view/meldung.h"

namespace lindenhof {
namespace {

// The texts of the file dialogs and their boxes, in the language shown.
QString Text(const char* quelle) {
    return QCoreApplication::translate("Turnierdialoge", quelle);
}

constexpr const char* SpeicherFehler = QT_TRANSLATE_NOOP(
    "Turnierdialoge", "Es ist ein Fehler beim Speichern der\r\rDatei aufgetreten !");
constexpr const char* LadeFehler =
    QT_TRANSLATE_NOOP("Turnierdialoge", "Es ist ein Fehler beim Laden der\r\rDatei aufgetreten !");

// What tells the program's three file dialogs apart.
struct DialogArt {
    QString titel;
    bool speichern;
    bool groesseAenderbar;
};

// A file dialog with the checks of the program's own dialogs: the folder must exist,
// a file to load must exist, and saving asks before replacing an existing file and
// before creating a new one. Drawn by Qt itself, in the program's language, the same on
// every desktop.
class TTurnierDateiDialog : public QFileDialog {
public:
    TTurnierDateiDialog(QWidget* parent, const DialogArt& art, const QString& start);

    void accept() override;
    QString Pfad() const { return pfad; }

private:
    bool DarfAnnehmen(const QFileInfo& info);
    void Hinweis(const QString& text);
    bool Frage(const QString& text, bool jaVorgabe);

    QString pfad;
};

// On a file system that tells cases apart, "partie" or "partie.sav" also finds an
// existing "partie.SAV", and the other way round.
QFileInfo VorhandeneSchreibweise(const QFileInfo& info) {
    if (info.exists() || info.suffix().compare(QStringLiteral("sav"), Qt::CaseInsensitive) != 0)
        return info;
    for (const char* suffix : {".SAV", ".sav"}) {
        const QFileInfo andere(
            info.dir().filePath(info.completeBaseName() + QLatin1String(suffix)));
        if (andere.exists()) return andere;
    }
    return info;
}

TTurnierDateiDialog::TTurnierDateiDialog(QWidget* parent, const DialogArt& art,
                                         const QString& start)
    : QFileDialog(parent, art.titel, start,
                  QCoreApplication::translate("Turnierdialoge", "Turnierdateien (*.SAV *.sav)")) {
    setObjectName(QStringLiteral("TurnierDateiDialog"));
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setAcceptMode(art.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(art.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setDefaultSuffix(QStringLiteral("sav"));
    BeschrifteDateiDialog(*this, art.speichern);
    if (!art.groesseAenderbar) {
        setSizeGripEnabled(false);
        setFixedSize(sizeHint());
    }
}

void TTurnierDateiDialog::accept() {
    const QStringList dateien = selectedFiles();
    if (dateien.isEmpty()) return;
    QFileInfo info(dateien.first());
    // A folder typed or chosen is opened by the dialog itself.
    if (info.isDir()) return QFileDialog::accept();
    if (acceptMode() == QFileDialog::AcceptOpen) info = VorhandeneSchreibweise(info);
    if (!DarfAnnehmen(info)) return;
    pfad = info.absoluteFilePath();
    QDialog::accept();
}

bool TTurnierDateiDialog::DarfAnnehmen(const QFileInfo& info) {
    const QString name = info.fileName();
    if (!info.absoluteDir().exists()) {
        Hinweis(QCoreApplication::translate("Turnierdialoge",
                                            "%1\nDer Pfad ist nicht vorhanden.\n"
                                            "Überprüfen Sie, ob der Pfad richtig angegeben wurde.")
                    .arg(name));
        return false;
    }
    if (acceptMode() == QFileDialog::AcceptOpen) {
        if (info.exists()) return true;
        Hinweis(
            QCoreApplication::translate("Turnierdialoge",
                                        "%1\nDatei nicht gefunden.\n"
                                        "Überprüfen Sie, ob der Dateiname richtig angegeben wurde.")
                .arg(name));
        return false;
    }
    // Enter keeps an existing file, but creates a new one: the user has just typed
    // the new name and means to save under it.
    if (info.exists())
        return Frage(QCoreApplication::translate(
                         "Turnierdialoge", "%1 ist bereits vorhanden.\nMöchten Sie sie ersetzen?")
                         .arg(name),
                     false);
    return Frage(QCoreApplication::translate(
                     "Turnierdialoge",
                     "%1\nDiese Datei ist nicht vorhanden.\nSoll die Datei erstellt werden?")
                     .arg(name),
                 true);
}

void TTurnierDateiDialog::Hinweis(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    box.addButton(QCoreApplication::translate("Turnierdialoge", "OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool TTurnierDateiDialog::Frage(const QString& text, bool jaVorgabe) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    QPushButton* ja =
        box.addButton(QCoreApplication::translate("Turnierdialoge", "&Ja"), QMessageBox::YesRole);
    QPushButton* nein =
        box.addButton(QCoreApplication::translate("Turnierdialoge", "&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(jaVorgabe ? ja : nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

// The chosen path, or an empty string when the user cancelled.
QString WaehleDatei(QWidget* parent, const DialogArt& art, const QString& start) {
    TTurnierDateiDialog dialog(parent, art, start);
    return dialog.exec() == QDialog::Accepted ? dialog.Pfad() : QString();
}

}  // namespace

void BeschrifteDateiDialog(QFileDialog& dialog, bool speichern) {
    dialog.setLabelText(QFileDialog::LookIn,
                        QCoreApplication::translate("Turnierdialoge", "Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("Turnierdialoge", "Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType,
                        QCoreApplication::translate("Turnierdialoge", "Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept,
                        speichern ? QCoreApplication::translate("Turnierdialoge", "&Speichern")
                                  : QCoreApplication::translate("Turnierdialoge", "Ö&ffnen"));
    dialog.setLabelText(QFileDialog::Reject,
                        QCoreApplication::translate("Turnierdialoge", "Abbrechen"));
}

QString StartVerzeichnis(const TDaten& d) {
    return d.VonCD != 0 ? QDir::homePath() : QDir::currentPath();
}

void TurnierSpeichernDialog(QWidget* parent, const TDaten& d) {
    const QString pfad = WaehleDatei(
        parent, {QCoreApplication::translate("Turnierdialoge", "Turnier speichern"), true, true},
        StartVerzeichnis(d));
    if (pfad.isEmpty()) return;
    // A stone being dragged is saved on the point it was lifted from.
    TTurnier t = d.Turnier();
    TStellung::Aus(d).SchreibeIn(t);
    if (!SpeichereTurnier(pfad, t)) ZeigeFehlerBox(parent, Text(SpeicherFehler));
}

LadeErgebnis TurnierLadenDialog(QWidget* parent, TDaten& d, const QString& titel) {
    // The settings dialog's "Tunier laden" can be resized, the menu's "Turnier laden" not.
    // The title comes in German and is shown translated; one already translated stays.
    const char* menue = QT_TRANSLATE_NOOP("Turnierdialoge", "Turnier laden");
    const char* einstellungen = QT_TRANSLATE_NOOP("Turnierdialoge", "Tunier laden");
    const bool ausDemMenue = titel == QLatin1String(menue) || titel == Text(menue);
    const QString gezeigt = titel == QLatin1String(menue)               ? Text(menue)
                            : titel == QString::fromUtf8(einstellungen) ? Text(einstellungen)
                                                                        : titel;
    const QString pfad = WaehleDatei(parent, {gezeigt, false, !ausDemMenue}, StartVerzeichnis(d));
    if (pfad.isEmpty()) return LadeErgebnis::Abgebrochen;
    if (!LadeTurnier(pfad, d)) {
        ZeigeFehlerBox(parent, Text(LadeFehler));
        return LadeErgebnis::Fehler;
    }
    return LadeErgebnis::Geladen;
}

}  // namespace lindenhof
