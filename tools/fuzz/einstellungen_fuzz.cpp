// Fuzzing the settings file as the program reads it back: whatever the file holds, hand-
// edited or damaged, every value the program takes from it (switches, the size, the
// window's place, the declined files' fingerprints, the last confirmed choices of the
// settings dialog) comes out in its range. The input is written as the settings file
// and read through QSettings and the program's own readers.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ablage/einstellungen_lesen.h"
#include "rules/texte.h"

namespace {

struct TUmgebung {
    QCoreApplication* app = nullptr;
    QTemporaryDir ordner;
    unsigned nummer = 0;
};
TUmgebung* umgebung = nullptr;

[[noreturn]] void Fehler(const char* was) {
    std::fprintf(stderr, "Einstellungen gelesen, aber %s\n", was);
    std::abort();
}

bool Hex64(const QString& t) {
    if (t.size() != 64) return false;
    for (QChar c : t)
        if (!QStringLiteral("0123456789abcdef").contains(c)) return false;
    return true;
}

void PruefeTurnier(const lindenhof::TDaten& d) {
    using namespace lindenhof;
    if (d.Gegner > 1 || d.Staerke > MaxStaerke || d.ZeitModus > 2)
        Fehler("Gegner, Staerke oder Modus");
    if (d.Name1.Laenge > 10 || d.Name2.Laenge > 10) Fehler("ein Name ueber zehn Zeichen");
    if (d.Gegner == 0 && (d.ZeitModus != 0 || d.Name2 != TName::AusUtf8("Computer")))
        Fehler("der Computer mit Zeitgrenze oder fremdem Namen");
    const bool zeit = d.ZeitModus == 0 ? d.Sekunden == 0
                      : d.ZeitModus == 1
                          ? d.Sekunden >= ZeitProZug.Unten && d.Sekunden <= ZeitProZug.Oben
                          : d.Sekunden >= ZeitProSpiel.Unten && d.Sekunden <= ZeitProSpiel.Oben;
    if (!zeit) Fehler("Sekunden ausserhalb der Grenzen");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    umgebung = new TUmgebung;
    umgebung->app = new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace lindenhof;
    // A fresh name each run: QSettings keeps files it has read in a cache of its own.
    const QString pfad =
        umgebung->ordner.filePath(QStringLiteral("e%1.conf").arg(umgebung->nummer++));
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly)) std::abort();
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    }
    {
        const QSettings s(pfad, QSettings::IniFormat);
        for (const char* key :
             {"Optionen/Zughilfe", "Optionen/Fehlermeldungen", "Optionen/TonAn",
              "Optionen/LetztenZugMarkieren", "Optionen/Spieler1MitTastatur", "Optionen/Zugliste"})
            (void)LiesSchalter(s, QLatin1String(key), true);
        const qreal groesse = LiesGroesse(s, QStringLiteral("Optionen/Groesse"));
        if (groesse != 0 && !(std::isfinite(groesse) && groesse >= KleinsteGemerkteGroesse &&
                              groesse <= GroessteGemerkteGroesse))
            Fehler("eine Groesse ausserhalb der Grenzen");
        (void)LiesOrt(s, QStringLiteral("Fenster/Position"));
        const QStringList abgelehnt = LiesFingerabdruecke(s, QStringLiteral("Sicherung/Abgelehnt"));
        if (abgelehnt.size() > HoechstensFingerabdruecke) Fehler("zu viele Fingerabdruecke");
        for (const QString& f : abgelehnt)
            if (!Hex64(f)) Fehler("ein Fingerabdruck, der keiner ist");
        for (int staerke : {0, 3, MaxStaerke}) {
            TDaten d;  // the settings dialog's defaults at the first start
            d.Name1 = TName::AusUtf8("Spieler");
            d.Name2 = TName::AusUtf8("Computer");
            d.Staerke = static_cast<std::uint8_t>(staerke);
            LiesTurnierEinstellungen(s, d);
            PruefeTurnier(d);
        }
    }
    QFile::remove(pfad);
    return 0;
}
