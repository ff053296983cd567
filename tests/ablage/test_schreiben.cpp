// The checked write path: names as long as a file name may be, and links followed to
// the file they finally name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ablage/schreiben.h"

namespace lindenhof {
namespace {

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

bool Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// Only the target stays in the folder: no temporary file is left behind.
QStringList Dateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(SchreibeDateiSicher, NamenBisZurGrenzeDesDateisystems) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (int laenge : {1, 200, 244, 250, 255}) {
        const QString name = QString(laenge - 4, QLatin1Char('t')) + QStringLiteral(".SAV");
        const QString pfad = tmp.filePath(name);
        EXPECT_TRUE(SchreibeDateiSicher(pfad, "erst")) << laenge;
        EXPECT_TRUE(SchreibeDateiSicher(pfad, "dann")) << laenge;  // over an existing file
        EXPECT_EQ(Inhalt(pfad), "dann") << laenge;
        EXPECT_EQ(Dateien(tmp.path()), QStringList{name}) << laenge;
        QFile::remove(pfad);
    }
}

TEST(SchreibeDateiSicher, LinksBisZumLetztenZiel) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir(tmp.path()).mkdir(QStringLiteral("real"));
    const QString ende = tmp.filePath(QStringLiteral("real/real2.sav"));
    ASSERT_TRUE(Schreibe(ende, "alt"));
    // chain.sav -> mid.sav -> real/real2.sav, each link relative to its own folder, and
    // one absolute link beside them.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/real2.sav"), tmp.filePath("mid.sav")));
    ASSERT_TRUE(QFile::link(QStringLiteral("mid.sav"), tmp.filePath("chain.sav")));
    ASSERT_TRUE(QFile::link(tmp.filePath("chain.sav"), tmp.filePath("absolut.sav")));

    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    const Fall faelle[] = {{"mid.sav", "eins"}, {"chain.sav", "zwei"}, {"absolut.sav", "drei"}};
    for (const Fall& fall : faelle) {
        EXPECT_TRUE(SchreibeDateiSicher(tmp.filePath(fall.name), fall.inhalt)) << fall.name;
        EXPECT_EQ(Inhalt(ende), fall.inhalt) << fall.name;
        for (const char* link : {"mid.sav", "chain.sav", "absolut.sav"})
            EXPECT_TRUE(QFileInfo(tmp.filePath(link)).isSymLink())
                << link << " after " << fall.name;
    }
    EXPECT_EQ(Dateien(tmp.filePath("real")), QStringList{"real2.sav"});

    // A loop of links names no file: refused, and the links stay as they were.
    ASSERT_TRUE(QFile::link(QStringLiteral("schleife2.sav"), tmp.filePath("schleife1.sav")));
    ASSERT_TRUE(QFile::link(QStringLiteral("schleife1.sav"), tmp.filePath("schleife2.sav")));
    EXPECT_FALSE(SchreibeDateiSicher(tmp.filePath("schleife1.sav"), "nie"));
    EXPECT_TRUE(QFileInfo(tmp.filePath("schleife1.sav")).isSymLink());
    EXPECT_TRUE(QFileInfo(tmp.filePath("schleife2.sav")).isSymLink());
}

}  // namespace
}  // namespace lindenhof
