#include "ablage/sicherung.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>

#include "ablage/einstellungen.h"
#include "ablage/lesen.h"
#include "ablage/schreiben.h"

namespace lindenhof {
namespace {

// The first copy keeps "laufendes-turnier.sav", every further one running at the same
// time "laufendes-turnier-2.sav" and so on.
constexpr int HoechstensPlaetze = 64;
const QString AbgelehntKey = QStringLiteral("Sicherung/Abgelehnt");

std::unique_ptr<QLockFile> Sperre(const QString& pfad) {
    auto sperre = std::make_unique<QLockFile>(pfad + QStringLiteral(".lock"));
    // A lock is stale only when the copy that holds it no longer runs, however old.
    sperre->setStaleLockTime(0);
    return sperre;
}

// Qt's lock reads the lock file it finds (and the one it makes while clearing a stale
// lock) without care: a named pipe there would make it wait for ever. Such a place is
// not used at all.
bool SperreLesbar(const QString& pfad) {
    const QString sperre = pfad + QStringLiteral(".lock");
    return FehltOderRegulaer(sperre) && FehltOderRegulaer(sperre + QStringLiteral(".rmlock"));
}

// Whether the lock that could not be taken belongs to a copy that still runs. Qt clears
// the lock of a copy that is gone, but not where the folder is full or read-only; such
// a lock guards nothing.
bool LaeuftNoch(const QLockFile& sperre) {
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (!sperre.getLockInfo(&pid, &rechner, &programm) || pid <= 0) return true;
    // Of another machine sharing the home: whether it still runs cannot be known here.
    if (!rechner.isEmpty() && rechner != QSysInfo::machineHostName()) return true;
    return !(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// Far more than the record and the longest course.
constexpr qint64 HoechstensSicherung = 16 * 1024 * 1024;
// Far more than the analysis of any game.
constexpr qint64 HoechstensAnalyse = 1024 * 1024;

QString AnalysePfad(const QString& pfad) {
    return pfad + QStringLiteral(".analyse");
}

// What the analysis leaves free: the tournament's own file must always find room.
constexpr qint64 AnalyseReserve = 8 * 1024 * 1024;

QString Fingerabdruck(const QByteArray& inhalt) {
    return QString::fromLatin1(
        QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex());
}

QStringList Abgelehnte() {
    return LiesFingerabdruecke(QSettings(), AbgelehntKey);
}

}  // namespace

TSicherung::TSicherung(QString ordnerPfad) : ordner(std::move(ordnerPfad)) {}

TSicherung::~TSicherung() = default;

QString TSicherung::StandardOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TSicherung::PlatzPfad(int nr) const {
    const QString name = nr == 1 ? QStringLiteral("laufendes-turnier.sav")
                                 : QStringLiteral("laufendes-turnier-%1.sav").arg(nr);
    return QDir(ordner).filePath(name);
}

std::optional<QByteArray> TSicherung::Verwaist() {
    const QStringList abgelehnt = Abgelehnte();
    for (int nr = 1; nr <= HoechstensPlaetze; ++nr) {
        const QString platz = PlatzPfad(nr);
        if (!QFileInfo::exists(platz) || !SperreLesbar(platz)) continue;
        auto platzSperre = Sperre(platz);
        // Held by a running copy: its tournament is not ours to offer. A folder where no
        // lock can be made (read-only, full) cannot hold a running copy's file either,
        // and a lock whose copy is gone holds nothing; the lock is then taken at the
        // first write that finds room.
        if (!platzSperre->tryLock(0)) {
            if (platzSperre->error() == QLockFile::LockFailedError && LaeuftNoch(*platzSperre))
                continue;
            platzSperre.reset();
        }
        const std::optional<QByteArray> gelesen = LiesRegulaereDatei(platz, HoechstensSicherung);
        if (!gelesen) continue;
        const QByteArray& inhalt = *gelesen;
        if (abgelehnt.contains(Fingerabdruck(inhalt))) continue;
        angeboten = platz;
        angebotSperre = std::move(platzSperre);
        angebotFingerabdruck = Fingerabdruck(inhalt);
        return inhalt;
    }
    return std::nullopt;
}

void TSicherung::Annehmen() {
    if (!angeboten) return;
    pfad = *angeboten;
    sperre = std::move(angebotSperre);
    angeboten.reset();
}

void TSicherung::Zurueckstellen() {
    angeboten.reset();
    angebotSperre.reset();
}

void TSicherung::Ablehnen() {
    if (!angeboten) return;
    QFile::remove(AnalysePfad(*angeboten));
    if (!QFile::remove(*angeboten)) {
        QStringList abgelehnt = Abgelehnte();
        abgelehnt.append(angebotFingerabdruck);
        SchreibeEinstellungen({{AbgelehntKey, abgelehnt}});
    }
    angeboten.reset();
    angebotSperre.reset();
}

bool TSicherung::NimmFreienPlatz() {
    QDir().mkpath(ordner);
    for (int nr = 1; nr <= HoechstensPlaetze; ++nr) {
        const QString platz = PlatzPfad(nr);
        if (!SperreLesbar(platz)) continue;
        auto platzSperre = Sperre(platz);
        if (!platzSperre->tryLock(0)) {
            if (platzSperre->error() == QLockFile::LockFailedError) continue;
            return false;
        }
        // The file of a copy that ended without the player's choice waits for a start.
        if (QFileInfo::exists(platz)) continue;
        // An analysis left over from a tournament that was not kept belongs to nothing.
        QFile::remove(AnalysePfad(platz));
        pfad = platz;
        sperre = std::move(platzSperre);
        return true;
    }
    return false;
}

// The file taken up without its lock (the lock of a copy that is gone could not be
// cleared): the lock is taken now. Should a running copy have taken it meanwhile, the
// file is that copy's, and this one keeps a place of its own.
void TSicherung::HoleSperreNach() {
    if (pfad.isEmpty() || sperre || !SperreLesbar(pfad)) return;
    auto neueSperre = Sperre(pfad);
    if (neueSperre->tryLock(0))
        sperre = std::move(neueSperre);
    else if (neueSperre->error() == QLockFile::LockFailedError && LaeuftNoch(*neueSperre))
        pfad.clear();
}

bool TSicherung::Schreibe(const QByteArray& inhalt) {
    HoleSperreNach();
    if (pfad.isEmpty() && !NimmFreienPlatz()) return false;
    return SchreibeDateiSicher(pfad, inhalt);
}

void TSicherung::Entferne() {
    if (!pfad.isEmpty()) {
        QFile::remove(AnalysePfad(pfad));
        QFile::remove(pfad);
    }
    Freigeben();
}

bool TSicherung::SchreibeAnalyse(const QByteArray& inhalt) {
    if (pfad.isEmpty()) return false;
    const QStorageInfo platte(ordner);
    if (!platte.isValid() || platte.bytesAvailable() < AnalyseReserve + inhalt.size()) return false;
    return SchreibeDateiSicher(AnalysePfad(pfad), inhalt);
}

std::optional<QByteArray> TSicherung::LiesAnalyse() const {
    if (pfad.isEmpty()) return std::nullopt;
    return LiesRegulaereDatei(AnalysePfad(pfad), HoechstensAnalyse);
}

void TSicherung::Freigeben() {
    sperre.reset();
    angebotSperre.reset();
    angeboten.reset();
    pfad.clear();
}

}  // namespace lindenhof
