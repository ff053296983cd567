#include "ablage/einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "ablage/schreiben.h"

namespace lindenhof {
namespace {

// Whether what the file holds for a key is the value (as the value's type reads it).
bool Gleich(QVariant gespeichert, const QVariant& wert) {
    if (!gespeichert.isValid()) return false;
    if (gespeichert.metaType() != wert.metaType() && !gespeichert.convert(wert.metaType()))
        return false;
    return gespeichert == wert;
}

bool HaeltAlles(const QSettings& s, const TEinstellungsWerte& werte) {
    for (const auto& [key, wert] : werte)
        if (!Gleich(s.value(key), wert)) return false;
    return true;
}

}  // namespace

// QSettings cannot tell a write that failed for want of space: it reports success and
// leaves an empty file. So the whole new content is written by QSettings to a
// temporary file beside the settings file, read back from the disk and compared, and
// only a complete copy replaces the settings file.
bool SchreibeEinstellungen(const TEinstellungsWerte& werte) {
    const QSettings aktuell;
    if (HaeltAlles(aktuell, werte)) return true;
    const QString pfad = aktuell.fileName();
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    const QString temporaer =
        pfad + QStringLiteral(".%1.neu").arg(QCoreApplication::applicationPid());
    TEinstellungsWerte alles;
    for (const QString& key : aktuell.allKeys()) {
        const bool neuerWert = std::any_of(werte.begin(), werte.end(),
                                           [&key](const auto& w) { return w.first == key; });
        if (!neuerWert) alles.emplace_back(key, aktuell.value(key));
    }
    alles.insert(alles.end(), werte.begin(), werte.end());
    bool ok = false;
    {
        QSettings neu(temporaer, QSettings::IniFormat);
        neu.clear();
        for (const auto& [key, wert] : alles) neu.setValue(key, wert);
        neu.sync();
        ok = neu.status() == QSettings::NoError;
    }
    if (ok) {
        // A QSettings without changes of its own reads the file from the disk.
        const QSettings zurueck(temporaer, QSettings::IniFormat);
        ok = zurueck.status() == QSettings::NoError && HaeltAlles(zurueck, alles);
    }
    if (!ok) {
        QFile::remove(temporaer);
        return false;
    }
    return UebernimmDatei(temporaer, pfad);
}

}  // namespace lindenhof
