/*
 * Looks a name up in a fixed list of folders and returns the first readable regular file, so a
 * file in an earlier folder hides its namesakes further down.
 */
#include "ablage/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lindenhof {

QString FindeDatei(const QString& name) {
    const QString orte[] = {
        QDir::currentPath(),
        QCoreApplication::applicationDirPath(),
        QCoreApplication::applicationDirPath() + QStringLiteral("/" LINDENHOF_DATADIR_RELATIV),
    };
    for (const QString& ort : orte) {
        const QFileInfo info(QDir(ort), name);
        if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
    }
    return {};
}

}  // namespace lindenhof
