#include "ablage/sicherung.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QStandardPaths>
#include <csignal>

#include "ablage/einstellungen.h"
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

TSicherung::TSicherung(QString ordner) : ordner_(std::move(ordner)) {}

TSicherung::~TSicherung() = default;

QString TSicherung::StandardOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TSicherung::PlatzPfad(int nr) const {
    const QString name = nr == 1 ? QStringLiteral("laufendes-turnier.sav")
                                 : QStringLiteral("laufendes-turnier-%1.sav").arg(nr);
    return QDir(ordner_).filePath(name);
}

std::optional<QByteArray> TSicherung::Verwaist() {
    const QStringList abgelehnt = Abgelehnte();
    for (int nr = 1; nr <= HoechstensPlaetze; ++nr) {
        const QString pfad = PlatzPfad(nr);
        if (!QFileInfo::exists(pfad)) continue;
        auto sperre = Sperre(pfad);
        // Held by a running copy: its tournament is not ours to offer. A folder where no
        // lock can be made (read-only) cannot hold a running copy's file either.
        if (!sperre->tryLock(0)) {
            if (sperre->error() == QLockFile::LockFailedError) continue;
            sperre.reset();
        }
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) continue;
        const QByteArray inhalt = datei.readAll();
        if (abgelehnt.contains(Fingerabdruck(inhalt))) continue;
        angeboten_ = pfad;
        angebotSperre_ = std::move(sperre);
        angebotFingerabdruck_ = Fingerabdruck(inhalt);
        return inhalt;
    }
    return std::nullopt;
}

void TSicherung::Annehmen() {
    if (!angeboten_) return;
    pfad_ = *angeboten_;
    sperre_ = std::move(angebotSperre_);
    angeboten_.reset();
}

void TSicherung::Ablehnen() {
    if (!angeboten_) return;
    QFile::remove(AnalysePfad(*angeboten_));
    if (!QFile::remove(*angeboten_)) {
        QStringList abgelehnt = Abgelehnte();
        abgelehnt.append(angebotFingerabdruck_);
        SchreibeEinstellungen({{AbgelehntKey, abgelehnt}});
    }
    angeboten_.reset();
    angebotSperre_.reset();
}

bool TSicherung::NimmFreienPlatz() {
    QDir().mkpath(ordner_);
    for (int nr = 1; nr <= HoechstensPlaetze; ++nr) {
        const QString pfad = PlatzPfad(nr);
        auto sperre = Sperre(pfad);
        if (!sperre->tryLock(0)) {
            if (sperre->error() == QLockFile::LockFailedError) continue;
            return false;
        }
        // The file of a copy that ended without the player's choice waits for a start.
        if (QFileInfo::exists(pfad)) continue;
        // An analysis left over from a tournament that was not kept belongs to nothing.
        QFile::remove(AnalysePfad(pfad));
        pfad_ = pfad;
        sperre_ = std::move(sperre);
        return true;
    }
    return false;
}

bool TSicherung::Schreibe(const QByteArray& inhalt) {
    if (pfad_.isEmpty() && !NimmFreienPlatz()) return false;
    return SchreibeDateiSicher(pfad_, inhalt);
}

void TSicherung::Entferne() {
    if (!pfad_.isEmpty()) {
        QFile::remove(AnalysePfad(pfad_));
        QFile::remove(pfad_);
    }
    Freigeben();
}

bool TSicherung::SchreibeAnalyse(const QByteArray& inhalt) {
    if (pfad_.isEmpty()) return false;
    const QStorageInfo platte(ordner_);
    if (!platte.isValid() || platte.bytesAvailable() < AnalyseReserve + inhalt.size()) return false;
    return SchreibeDateiSicher(AnalysePfad(pfad_), inhalt);
}

std::optional<QByteArray> TSicherung::LiesAnalyse() const {
    if (pfad_.isEmpty()) return std::nullopt;
    QFile datei(AnalysePfad(pfad_));
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    // Far more than the analysis of any game.
    if (datei.size() > 1024 * 1024) return std::nullopt;
    return datei.readAll();
}

void TSicherung::Freigeben() {
    sperre_.reset();
    angebotSperre_.reset();
    angeboten_.reset();
    pfad_.clear();
}

namespace {

int signalPaar[2] = {-1, -1};

extern "C" void SignalAngekommen(int) {
    const char zeichen = 1;
    [[maybe_unused]] const auto n = ::write(signalPaar[0], &zeichen, 1);
}

}  // namespace

void BeendeBeiSignal(std::function<void()> ende) {
    if (signalPaar[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPaar) != 0) return;
    auto* melder =
        new QSocketNotifier(signalPaar[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder, [melder, ende = std::move(ende)] {
        char zeichen = 0;
        [[maybe_unused]] const auto n = ::read(signalPaar[1], &zeichen, 1);
        melder->setEnabled(false);
        ende();
    });
    struct sigaction aktion {};
    aktion.sa_handler = SignalAngekommen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &aktion, nullptr);
    sigaction(SIGINT, &aktion, nullptr);
}

}  // namespace lindenhof
