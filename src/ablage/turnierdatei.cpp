/*
 * Passes tournament records between memory and disk as one block of bytes, encoded before writing
 * and decoded after reading.
 */
#include "ablage/turnierdatei.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <span>

#include "ablage/schreiben.h"
#include "rules/turnierdatei.h"

namespace lindenhof {

bool SpeichereTurnier(const QString& pfad, const TTurnier& t) {
    const TTurnierBytes bytes = KodiereTurnier(t);
    return SchreibeDateiSicher(pfad, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<qsizetype>(bytes.size())));
}

bool LadeTurnier(const QString& pfad, TDaten& d) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    // Reads at most TurnierGroesse bytes; a shorter file hands the decoder just what it has.
    const QByteArray bytes = datei.read(static_cast<qint64>(TurnierGroesse));
    // A failed read returns merely fewer bytes or none, so the error is asked for separately.
    if (datei.error() != QFileDevice::NoError) return false;
    const auto record =
        DekodiereTurnier(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size())));
    if (!record) return false;
    d.Turnier() = *record;
    return true;
}

}  // namespace lindenhof
