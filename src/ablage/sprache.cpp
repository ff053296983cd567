/*
 * Holds codes from the settings, from callers and from file names to one pattern; German is
 * handled apart throughout, having no translation file.
 */
#include "ablage/sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <map>

#include "ablage/pfade.h"

namespace lindenhof {
namespace {

const QRegularExpression& CodeMuster() {
    static const QRegularExpression muster(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    return muster;
}

QString Dateiname(const QString& code) {
    return QStringLiteral("lindenhof_%1.qm").arg(code);
}

}  // namespace

QString LiesSprache(const QSettings& s) {
    const QString code = s.value(SprachSchluessel).toString();
    // A missing setting reads as an empty string, which fails the pattern and so gives German too.
    return CodeMuster().match(code).hasMatch() ? code : QString::fromLatin1(DeutschCode);
}

QString FindeUebersetzung(const QString& code) {
    if (code == QLatin1String(DeutschCode) || !CodeMuster().match(code).hasMatch()) return {};
    return FindeDatei(Dateiname(code));
}

std::vector<TSprache> VerfuegbareSprachen() {
    std::map<QString, QString> gefunden;
    for (const QString& ort : DatenOrte()) {
        const QDir ordner(ort);
        for (const QString& name :
             ordner.entryList({QStringLiteral("lindenhof_*.qm")}, QDir::Files | QDir::Readable)) {
            // Cuts off the 10 characters of "lindenhof_" and the 3 of ".qm": "lindenhof_en.qm" has
            // 15, which leaves 2, "en".
            const QString code = name.mid(10, name.size() - 13);
            // emplace keeps the first path found for a code, so earlier places win over later
            // ones.
            if (CodeMuster().match(code).hasMatch() && code != QLatin1String(DeutschCode))
                gefunden.emplace(code, ordner.absoluteFilePath(name));
        }
    }
    std::vector<TSprache> sprachen{{QString::fromLatin1(DeutschCode), {}}};
    for (const auto& [code, datei] : gefunden) sprachen.push_back({code, datei});
    return sprachen;
}

}  // namespace lindenhof
