// The settings read back from a hand-edited or damaged file: each value in its range or
// its default, whatever form the file holds it in.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "ablage/einstellungen_lesen.h"
#include "rules/texte.h"

namespace lindenhof {
namespace {

// Writes small INI texts to files in a temporary folder, opens them through QSettings and hands
// them to the readers of size, position, fingerprints and tournament settings, so each value
// passes through Qt's own parsing first. The fixture owns the folder and the current QSettings;
// the next call of Datei replaces that object, so a returned reference holds only until then.
class EinstellungenLesen : public ::testing::Test {
protected:
    // A settings file of the given text.
    QSettings& Datei(const char* text) {
        // QSettings can share what it has read from a path within the process, so a new name for
        // each text keeps one case from seeing another's values.
        const QString pfad = ordner.filePath(QStringLiteral("e%1.conf").arg(nummer++));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        s = std::make_unique<QSettings>(pfad, QSettings::IniFormat);
        return *s;
    }
    QTemporaryDir ordner;
    int nummer = 0;
    // Declared after the folder and so destroyed before it: the settings object is gone when the
    // folder is removed.
    std::unique_ptr<QSettings> s;
};

TEST_F(EinstellungenLesen, GroesseUndOrt) {
    // 1e308 is a finite number and still gives 0, as does 0.1: the range counts, not just the
    // parsing. QSettings turns the @Point text into a QPoint, which is no number.
    const std::pair<const char*, qreal> groessen[] = {
        {"1.5", 1.5}, {"2", 2},     {"0", 0},   {"-1", 0},  {"nan", 0},
        {"inf", 0},   {"1e308", 0}, {"0.1", 0}, {"abc", 0}, {"@Point(1 2)", 0},
    };
    for (const auto& [text, erwartet] : groessen) {
        SCOPED_TRACE(text);
        const QByteArray datei = QByteArray("[Optionen]\nGroesse=") + text + "\n";
        EXPECT_EQ(LiesGroesse(Datei(datei.constData()), QStringLiteral("Optionen/Groesse")),
                  erwartet);
    }
    const QString ort = QStringLiteral("Fenster/Position");
    // Negative coordinates are kept. Plain text and a @Size arrive as other variant types and give
    // no position at all.
    EXPECT_EQ(LiesOrt(Datei("[Fenster]\nPosition=@Point(120 -80)\n"), ort), QPoint(120, -80));
    EXPECT_FALSE(LiesOrt(Datei("[Fenster]\nPosition=120 80\n"), ort));
    EXPECT_FALSE(LiesOrt(Datei("[Fenster]\nPosition=@Size(1 2)\n"), ort));
}

TEST_F(EinstellungenLesen, NurFingerabdrueckeOhneDoppelte) {
    const QString a(64, QLatin1Char('a')), b = QStringLiteral("0123456789abcdef").repeated(4);
    // Expected are a and b alone: "kurz" is too short, the last entry is one digit too long, and
    // the upper-case b is folded to lower case, so the b after it counts as a duplicate. The order
    // of first appearance stays.
    const QByteArray text = "[Sicherung]\nAbgelehnt=" + a.toLatin1() + ", kurz, " +
                            b.toUpper().toLatin1() + ", " + b.toLatin1() + ", " + a.toLatin1() +
                            ", " + QByteArray(65, 'f') + "\n";
    EXPECT_EQ(LiesFingerabdruecke(Datei(text.constData()), QStringLiteral("Sicherung/Abgelehnt")),
              (QStringList{a, b}));
    QByteArray viele = "[Sicherung]\nAbgelehnt=";
    // The 100 entries are different numbers padded to 64 digits, so neither length nor duplicates
    // shorten the list, only the upper limit.
    for (int i = 0; i < 100; ++i)
        viele += QByteArray::number(i).rightJustified(64, '0') + (i < 99 ? ", " : "\n");
    EXPECT_EQ(
        LiesFingerabdruecke(Datei(viele.constData()), QStringLiteral("Sicherung/Abgelehnt")).size(),
        HoechstensFingerabdruecke);
}

TEST_F(EinstellungenLesen, TurnierEinstellungenImBereich) {
    struct Fall {
        const char* text;
        int gegner, staerke, zeitModus, sekunden;
        const char* name2;
    };
    // Gegner 0, or 5 which falls back to it, brings the name "Computer" and no clock, whatever
    // else the file says. 31 seconds become the starting value, ZeitModus 3 becomes 0 and takes
    // the seconds with it, and the long name is cut to ten characters.
    const Fall faelle[] = {
        {"Gegner=1\nStaerke=7\nZeitModus=2\nSekunden=300\nName2=Anna", 1, 7, 2, 300, "Anna"},
        {"Gegner=0\nZeitModus=2\nSekunden=300\nName2=Anna", 0, 1, 0, 0, "Computer"},
        {"Gegner=5\nStaerke=99", 0, 1, 0, 0, "Computer"},
        {"Gegner=1\nZeitModus=1\nSekunden=31", 1, 1, 1, ZeitProZug.Start, "Spieler 2"},
        {"Gegner=1\nZeitModus=3\nSekunden=300", 1, 1, 0, 0, "Spieler 2"},
        {"Gegner=1\nStaerke=-1\nName2=\"Ein sehr langer Name\"", 1, 1, 0, 0, "Ein sehr l"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TDaten d;
        // Cases with a missing or refused Staerke, such as 99 or -1, expect this 1 back; those
        // against Gegner 1 without a Name2 expect the name set here.
        d.Staerke = 1;
        d.Name2 = TName::AusUtf8("Spieler 2");
        LiesTurnierEinstellungen(
            Datei((QByteArray("[Einstellungen]\n") + f.text + "\n").constData()), d);
        EXPECT_EQ(d.Gegner, f.gegner);
        EXPECT_EQ(d.Staerke, f.staerke);
        EXPECT_EQ(d.ZeitModus, f.zeitModus);
        EXPECT_EQ(d.Sekunden, f.sekunden);
        EXPECT_EQ(d.Name2.Utf8(), f.name2);
    }
}

}  // namespace
}  // namespace lindenhof
