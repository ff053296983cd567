// The languages the program can speak: German, in which its texts are written, and
// each translation lindenhof_<code>.qm found where the data files are. The choice is
// remembered and taken at the next start; German is the default whatever the system's
// language is.
#pragma once

#include <QSettings>
#include <QString>
#include <vector>

namespace lindenhof {

inline constexpr const char* DeutschCode = "de";
inline const QString SprachSchluessel = QStringLiteral("Optionen/Sprache");

struct TSprache {
    QString Code;   // "de", "en", "pt_BR"
    QString Datei;  // the translation's .qm; empty for German
};

// The remembered language's code: a well-formed code ("en", "pt_BR"), else German.
QString LiesSprache(const QSettings& s);

// The translation of a language code, if one is found; German needs none.
QString FindeUebersetzung(const QString& code);

// German first, then every translation found, each code once, in the order of codes.
std::vector<TSprache> VerfuegbareSprachen();

}  // namespace lindenhof
