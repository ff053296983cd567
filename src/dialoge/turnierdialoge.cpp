// Saving and loading a tournament: the three file dialogs and the error boxes; the file
// itself is written and read by ablage/turnierdatei.
#include "dialoge/turnierdialoge.h"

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

const QString SpeicherFehler =
    QStringLiteral("Es ist ein Fehler beim Speichern der\r\rDatei aufgetreten !");
const QString LadeFehler =
    QStringLiteral("Es ist ein Fehler beim Laden der\r\rDatei aufgetreten !");

// What tells the program's three file dialogs apart.
struct DialogArt {
    QString titel;
    bool speichern;
    bool groesseAenderbar;
};

// A file dialog with the checks of the program's own dialogs: the folder must exist,
// a file to load must exist, and saving asks before replacing an existing file and
// before creating a new one. Drawn by Qt itself, in German, the same on every desktop.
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
    : QFileDialog(parent, art.titel, start, QStringLiteral("Turnierdateien (*.SAV *.sav)")) {
    setObjectName(QStringLiteral("TurnierDateiDialog"));
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setAcceptMode(art.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(art.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setDefaultSuffix(QStringLiteral("sav"));
    setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    setLabelText(QFileDialog::Accept,
                 art.speichern ? QStringLiteral("&Speichern") : QStringLiteral("Ö&ffnen"));
    setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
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
        Hinweis(name + QStringLiteral("\nDer Pfad ist nicht vorhanden.\n"
                                      "Überprüfen Sie, ob der Pfad richtig angegeben wurde."));
        return false;
    }
    if (acceptMode() == QFileDialog::AcceptOpen) {
        if (info.exists()) return true;
        Hinweis(name + QStringLiteral("\nDatei nicht gefunden.\n"
                                      "Überprüfen Sie, ob der Dateiname richtig angegeben wurde."));
        return false;
    }
    // Enter keeps an existing file, but creates a new one: the user has just typed
    // the new name and means to save under it.
    if (info.exists())
        return Frage(name + QStringLiteral(" ist bereits vorhanden.\nMöchten Sie sie ersetzen?"),
                     false);
    return Frage(name + QStringLiteral(
                            "\nDiese Datei ist nicht vorhanden.\nSoll die Datei erstellt werden?"),
                 true);
}

void TTurnierDateiDialog::Hinweis(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool TTurnierDateiDialog::Frage(const QString& text, bool jaVorgabe) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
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

QString StartVerzeichnis(const TDaten& d) {
    return d.VonCD != 0 ? QDir::homePath() : QDir::currentPath();
}

void TurnierSpeichernDialog(QWidget* parent, const TDaten& d) {
    const QString pfad =
        WaehleDatei(parent, {QStringLiteral("Turnier speichern"), true, true}, StartVerzeichnis(d));
    if (pfad.isEmpty()) return;
    // A stone being dragged is saved on the point it was lifted from.
    TTurnier t = d.Turnier();
    TStellung::Aus(d).SchreibeIn(t);
    if (!SpeichereTurnier(pfad, t)) ZeigeFehlerBox(parent, SpeicherFehler);
}

LadeErgebnis TurnierLadenDialog(QWidget* parent, TDaten& d, const QString& titel) {
    // The settings dialog's "Tunier laden" can be resized, the menu's "Turnier laden" not.
    const bool groesseAenderbar = titel != QStringLiteral("Turnier laden");
    const QString pfad = WaehleDatei(parent, {titel, false, groesseAenderbar}, StartVerzeichnis(d));
    if (pfad.isEmpty()) return LadeErgebnis::Abgebrochen;
    if (!LadeTurnier(pfad, d)) {
        ZeigeFehlerBox(parent, LadeFehler);
        return LadeErgebnis::Fehler;
    }
    return LadeErgebnis::Geladen;
}

}  // namespace lindenhof
