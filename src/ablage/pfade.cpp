/*
 * Looks a file name up in a fixed list of folders and returns the first match.
 */
#include "ablage/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lindenhof {

QStringList DatenOrte() {
    return {
        QDir::currentPath(),
        QCoreApplication::applicationDirPath(),
        QCoreApplication::applicationDirPath() + QStringLiteral("/" LINDENHOF_DATADIR_RELATIV),
    };
}

QString FindeDatei(const QString& name) {
    for (const QString& ort : DatenOrte()) {
        const QFileInfo info(QDir(ort), name);
        // A folder of that name or an unreadable file does not end the search.
        if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
    }
    return {};
}

}  // namespace lindenhof
