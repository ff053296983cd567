// The picture cache on a nearly full disk: it is written through the checked way only
// while the disk keeps its reserve, and so never takes the room the running tournament
// and the settings need. Run on a real tiny file system (tests/volle_platte.sh).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "ablage/sicherung.h"
#include "ablage/vorratsdatei.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "rules/tabellen.h"
#include "rules/turnierdatei.h"
#include "support/volle_platte.h"
#include "view/bilder.h"
#include "view/bildvorrat.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

// Every file under the folder, for what a failed write may have left.
QStringList Dateien(const QString& ordner) {
    QStringList dateien;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) dateien.append(it.next());
    return dateien;
}

// A home of 64 KiB at the program's first start: the pictures are painted and offered
// to the cache, which must not take the room; the first turn's tournament is kept.
TEST(Vorratsdatei, VollePlatteErsterStartHaeltDasTurnierFest) {
    BRAUCHT_VOLLE_PLATTE();
    const QString heim = test::VollePlatte() + QStringLiteral("/heim");
    ASSERT_TRUE(QDir().mkpath(heim));
    const QByteArray altesHeim = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(heim));
    SetzeBildvorratSchreiber(&SchreibeVorratsdatei);
    const QString cache = BildvorratPfad(1);
    ASSERT_TRUE(cache.startsWith(heim)) << cache.toStdString();
    GeladeneOderGemalteBilder(1);
    const QString kept = TSicherung::StandardOrdner() + QStringLiteral("/laufendes-turnier.sav");
    {
        TMainform w(TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
        TOptionenform optionen(w.Daten(), &w);
        TSiegForm sieg(
            w.Daten(), [](const QString&) {}, &w);
        w.SetzeDialoge(&optionen, &sieg);
        w.SetzeSicherung(TSicherung::StandardOrdner());
        w.show();
        w.Daten().Gegner = 1;
        w.Daten().ZeitModus = 0;
        w.Regeln().NeuesTurnier();
        const QPoint mitte((FeldKoordinaten[9].X + 23) * w.Groesse(),
                           (FeldKoordinaten[9].Y + 23) * w.Groesse());
        QTest::mouseClick(w.Spielfeld, Qt::LeftButton, {}, mitte);
        QFile datei(kept);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_GT(datei.size(), static_cast<qint64>(TurnierGroesse));
        w.SetzeSicherung(QString());
    }
    EXPECT_FALSE(QFile::exists(cache));
    for (const QString& datei : Dateien(heim))
        EXPECT_FALSE(datei.endsWith(QStringLiteral(".neu"))) << datei.toStdString();

    // A cache that fits the disk but not with the reserve is not written either; on a
    // disk with room it is, whole.
    const QByteArray inhalt(1024, 'b');
    EXPECT_FALSE(SchreibeVorratsdatei(heim + QStringLiteral("/klein.bin"), inhalt));
    EXPECT_FALSE(QFile::exists(heim + QStringLiteral("/klein.bin")));
    qputenv("HOME", altesHeim);
    QTemporaryDir geraeumig;
    const QString pfad = geraeumig.filePath(QStringLiteral("neu/bilder.bin"));
    ASSERT_TRUE(SchreibeVorratsdatei(pfad, inhalt));
    QFile geschrieben(pfad);
    ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
    EXPECT_EQ(geschrieben.readAll(), inhalt);
    QDir(heim).removeRecursively();
}

}  // namespace
}  // namespace lindenhof
