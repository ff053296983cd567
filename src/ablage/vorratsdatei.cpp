#include "ablage/vorratsdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ablage/schreiben.h"
#include "datei/platz.h"

namespace lindenhof {

bool SchreibeVorratsdatei(const QString& pfad, const QByteArray& inhalt) {
    const QString ordner = QFileInfo(pfad).absolutePath();
    // The old file goes only when the new one is whole, so both may need the room.
    if (!datei::HatPlatzFuer(QFile::encodeName(ordner).toStdString(),
                             static_cast<std::uint64_t>(inhalt.size())))
        return false;
    return QDir().mkpath(ordner) && SchreibeDateiSicher(pfad, inhalt);
}

}  // namespace lindenhof
