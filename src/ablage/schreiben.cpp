/*
 * Converts Qt paths and bytes for the checked write functions in datei and passes their result
 * back.
 */
#include "ablage/schreiben.h"

#include <QFile>

#include "datei/schreiben.h"

namespace lindenhof {

bool SchreibeDateiSicher(const QString& pfad, const QByteArray& inhalt) {
    const datei::Stueck stueck{inhalt.constData(), static_cast<std::size_t>(inhalt.size())};
    // encodeName gives the path in the bytes the file system uses.
    return datei::SchreibeSicher(QFile::encodeName(pfad).toStdString(), {&stueck, 1});
}

bool UebernimmDatei(const QString& temporaer, const QString& pfad) {
    return datei::Uebernimm(QFile::encodeName(temporaer).toStdString(),
                            QFile::encodeName(pfad).toStdString());
}

}  // namespace lindenhof
