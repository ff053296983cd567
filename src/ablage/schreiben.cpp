#include "ablage/schreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>

namespace lindenhof {
namespace {

// A name in the target's folder that no other write of this or another running copy
// uses. It is short whatever the target's name, so a target whose name takes all the
// room a file name has still gets its temporary file.
QString TemporaererName(const QString& pfad) {
    static std::atomic<unsigned> zaehler{0};
    return QFileInfo(pfad).absolutePath() + QStringLiteral("/.lindenhof-%1-%2.neu")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(zaehler.fetch_add(1));
}

// Links are followed, a chain of them to its end, so the file they name gets the new
// content and every link stays. A loop of links names no file: empty then.
QString Ziel(const QString& pfad) {
    constexpr int MaxGlieder = 40;  // as the system's own limit for a path
    QString ziel = pfad;
    for (int i = 0; i < MaxGlieder; ++i) {
        const QFileInfo info(ziel);
        if (!info.isSymLink()) return ziel;
        ziel = info.symLinkTarget();
    }
    return {};
}

bool SchreibeAlles(int fd, const char* daten, qsizetype laenge) {
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, static_cast<size_t>(laenge));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        daten += n;
        laenge -= n;
    }
    return true;
}

bool SyncePfad(const QByteArray& pfad, int art) {
    const int fd = ::open(pfad.constData(), art | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The folder's entry of the renamed file reaches the disk too. Some file systems
// cannot sync a folder; the file itself is synced already.
void SynceOrdner(const QString& pfad) {
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    SyncePfad(ordner, O_RDONLY | O_DIRECTORY);
}

}  // namespace

bool SchreibeDateiSicher(const QString& pfad, const QByteArray& inhalt) {
    const QString ziel = Ziel(pfad);
    if (ziel.isEmpty()) return false;
    const QString temporaer = TemporaererName(ziel);
    const QByteArray tmp = QFile::encodeName(temporaer);
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // A file replaced keeps who may read it.
    struct stat alt {};
    bool ok = ::stat(QFile::encodeName(ziel).constData(), &alt) != 0 ||
              ::fchmod(fd, alt.st_mode & 07777) == 0;
    ok = ok && SchreibeAlles(fd, inhalt.constData(), inhalt.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(tmp.constData());
        return false;
    }
    if (::rename(tmp.constData(), QFile::encodeName(ziel).constData()) != 0) {
        ::unlink(tmp.constData());
        return false;
    }
    SynceOrdner(ziel);
    return true;
}

bool UebernimmDatei(const QString& temporaer, const QString& pfad) {
    const QByteArray tmp = QFile::encodeName(temporaer);
    const QString ziel = Ziel(pfad);
    if (ziel.isEmpty() || !SyncePfad(tmp, O_RDONLY) ||
        ::rename(tmp.constData(), QFile::encodeName(ziel).constData()) != 0) {
        ::unlink(tmp.constData());
        return false;
    }
    SynceOrdner(ziel);
    return true;
}

}  // namespace lindenhof
