#include "ablage/vorratsdatei.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ablage/schreiben.h"
#include "view/bildvorrat.h"

namespace lindenhof {
namespace {

// The bytes an unprivileged writer may still use in the folder's file system; the
// blocks kept back for root do not count, as the player's own files may not use them.
qint64 FreierPlatz(const QString& ordner) {
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(ordner).constData(), &info) != 0) return -1;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

// The folder itself or the nearest one above it that exists: a folder not yet made
// would take room of its own, so the room is asked for before it is made.
QString BestehenderOrdner(QString ordner) {
    while (!QFileInfo(ordner).isDir() && !QDir(ordner).isRoot())
        ordner = QFileInfo(ordner).absolutePath();
    return ordner;
}

}  // namespace

bool SchreibeVorratsdatei(const QString& pfad, const QByteArray& inhalt) {
    const QString ordner = QFileInfo(pfad).absolutePath();
    // The old file goes only when the new one is whole, so both may need the room.
    if (FreierPlatz(BestehenderOrdner(ordner)) < inhalt.size() + VorratsReserve) return false;
    return QDir().mkpath(ordner) && SchreibeDateiSicher(pfad, inhalt);
}

void MeldeVorratsdateiAn() {
    SetzeBildvorratSchreiber(&SchreibeVorratsdatei);
}

}  // namespace lindenhof
