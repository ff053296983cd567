// The kept games: added, listed newest first, read and deleted; a damaged file costs
// only itself, the index is rebuilt from the games, the bound holds, and a write that
// fails (a file size limit, a really full disk) leaves every earlier game as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "ablage/partienarchiv.h"
#include "rules/nachspiel.h"
#include "support/volle_platte.h"

namespace lindenhof {
namespace {

// A short legal game; the names tell the games apart.
TPartie Partie(int i, const char* zuege = "1. 1 4 2. 2 5 3. 3x4 6") {
    // Only the number after "Anna" differs between games with the same turns, so a mix-up of two
    // entries shows in Spieler1. The empty line parts the header from the turns.
    const std::string text = "[Spieler1 \"Anna " + std::to_string(i) +
                             "\"]\n[Spieler2 \"Computer Mittel\"]\n[Gegner \"Computer\"]\n"
                             "[Staerke \"Mittel\"]\n[Datum \"2027.01.04\"]\n\n" +
                             zuege + "\n";
    // A text that doesn't parse is reported but yields an empty game, as front() on an empty list
    // would be undefined.
    TPartienLesung l = LiesPartien(text, Deutsch());
    EXPECT_TRUE(l.Gelesen()) << l.Fehler;
    return l.Partien.empty() ? TPartie{} : l.Partien.front();
}

// Keeps the order of Liste, so comparing the result also checks that the newest come first.
std::vector<std::uint32_t> Nummern(TPartienArchiv& a) {
    std::vector<std::uint32_t> n;
    for (const TPartieEintrag& e : a.Liste()) n.push_back(e.Nummer);
    return n;
}

// Looks for names ending in ".neu" in the folder itself, not in subfolders; Hidden lets names with
// a leading dot count too.
QStringList Temporaere(const QString& ordner) {
    QStringList neu;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString d = it.next();
        if (d.endsWith(QStringLiteral(".neu"))) neu.append(d);
    }
    return neu;
}

TEST(PartienArchiv, BehaeltListetLiestUndLoescht) {
    QTemporaryDir tmp;
    // The folder doesn't exist yet: the store has to make it by the time the first game is in.
    const QString ordner = tmp.path() + QStringLiteral("/partien");
    {
        TPartienArchiv a(ordner);
        EXPECT_TRUE(a.Liste().empty());
        EXPECT_EQ(a.Fuege(Partie(1)), 1u);
        EXPECT_EQ(a.Fuege(Partie(2), QByteArray("LHAN-bytes")), 2u);
        EXPECT_EQ(a.Fuege(Partie(3, "1. 4 5 ½-½")), 3u);
    }
    TPartienArchiv a(ordner);  // a fresh store reads the index
    ASSERT_EQ(Nummern(a), (std::vector<std::uint32_t>{3, 2, 1}));
    const TPartieEintrag& neueste = a.Liste().front();
    // The 2 counts single turns, not numbered pairs: "1. 4 5" is one pair but two turns. By the
    // same count the default game, three pairs, has 6.
    EXPECT_EQ(neueste, (TPartieEintrag{3, "2027.01.04", "Anna 3", "Computer Mittel", "Computer",
                                       "Mittel", "½-½", 2, false}));
    EXPECT_TRUE(a.Liste()[1].MitAnalyse);
    EXPECT_EQ(a.Liste()[2].Zuege, 6u);

    const auto zwei = a.Lies(2);
    ASSERT_TRUE(zwei);
    const TPartie erwartet = Partie(2);
    EXPECT_EQ(zwei->Partie.Kopf, erwartet.Kopf);
    ASSERT_EQ(zwei->Partie.Zuege.size(), erwartet.Zuege.size());
    for (std::size_t i = 0; i < erwartet.Stellungen.size(); ++i)
        EXPECT_TRUE(GleicheStellung(zwei->Partie.Stellungen[i], erwartet.Stellungen[i]));
    EXPECT_EQ(zwei->Analyse, QByteArray("LHAN-bytes"));
    EXPECT_TRUE(a.Lies(1)->Analyse.isEmpty());

    // Deleting takes the analysis along with the game; both files bear the number padded to eight
    // digits.
    EXPECT_TRUE(a.Loesche(2));
    EXPECT_FALSE(a.Lies(2));
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/00000002.analyse")));
    EXPECT_EQ(Nummern(a), (std::vector<std::uint32_t>{3, 1}));
    TPartienArchiv danach(ordner);
    EXPECT_EQ(Nummern(danach), (std::vector<std::uint32_t>{3, 1}));
    // The gap left by 2 isn't filled again: with 3 and 1 kept, the next game gets 4.
    EXPECT_EQ(danach.Fuege(Partie(4)), 4u);
}

// Whatever is damaged, a fresh store lists every game that is whole, and the index it
// writes then serves the next one.
TEST(PartienArchiv, EinSchadenKostetNurSichSelbst) {
    struct Fall {
        const char* name;
        const char* datei;  // in the folder
        QByteArray inhalt;  // empty: removed
        std::vector<std::uint32_t> liste;
    };
    const std::vector<std::uint32_t> alle{4, 3, 2, 1};
    // Damage to the index alone costs no game. With "00000003.partie" gone the index still names
    // 3, so the store has to notice that the two disagree. The last two cases fail on one half
    // each: 9 has a fitting name but no game in it, "abc" has turns but no number for a name.
    const Fall faelle[] = {
        {"index zerstoert", "index", "LHPI 1\n4\tkaputt\n", alle},
        {"index fehlt", "index", "", alle},
        {"index ohne summe", "index", "LHPI 1\n", alle},
        {"partie fehlt", "00000003.partie", "", {4, 2, 1}},
        {"fremde datei", "00000009.partie", "kein Spiel", alle},
        {"unbekannter name", "abc.partie", "1. 4 5", alle},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir tmp;
        {
            TPartienArchiv a(tmp.path());
            for (int i = 1; i <= 4; ++i) ASSERT_TRUE(a.Fuege(Partie(i)));
        }
        const QString pfad = tmp.path() + QLatin1Char('/') + QLatin1String(fall.datei);
        if (fall.inhalt.isEmpty()) {
            QFile::remove(pfad);
        } else {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(fall.inhalt);
        }
        TPartienArchiv a(tmp.path());
        EXPECT_EQ(Nummern(a), fall.liste);
        TPartienArchiv wieder(tmp.path());
        EXPECT_EQ(wieder.Liste(), a.Liste());
        // Being listed isn't enough: each number must also lead to a game that can be read.
        for (std::uint32_t n : fall.liste) EXPECT_TRUE(wieder.Lies(n)) << n;
    }
    // A damaged game whose entry stands: listed, not read, the others read.
    QTemporaryDir tmp;
    TPartienArchiv a(tmp.path());
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(a.Fuege(Partie(i)));
    QFile f(tmp.path() + QStringLiteral("/00000002.partie"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("1. 4 4\n");
    // QFile buffers what is written, so the file is closed before the fresh store looks at the
    // folder.
    f.close();
    TPartienArchiv frisch(tmp.path());
    EXPECT_EQ(Nummern(frisch), (std::vector<std::uint32_t>{3, 2, 1}));
    EXPECT_FALSE(frisch.Lies(2));
    EXPECT_TRUE(frisch.Lies(1));
    EXPECT_TRUE(frisch.Lies(3));
}

TEST(PartienArchiv, DieAeltestenJenseitsDerGrenzeGehen) {
    QTemporaryDir tmp;
    TPartienArchiv a(tmp.path(), 5);
    // Every game gets an analysis, so that the check below can tell whether it goes with its game.
    // With a bound of 5, adding 6, 7 and 8 pushes out 1, 2 and 3.
    for (int i = 1; i <= 8; ++i) ASSERT_TRUE(a.Fuege(Partie(i), "analyse"));
    EXPECT_EQ(Nummern(a), (std::vector<std::uint32_t>{8, 7, 6, 5, 4}));
    for (const char* alt : {"00000001.partie", "00000003.partie", "00000003.analyse"})
        EXPECT_FALSE(QFile::exists(tmp.path() + QLatin1Char('/') + QLatin1String(alt))) << alt;
    // Nummern takes a non-const reference, which a plain temporary can't bind to; the dereferenced
    // pointer can, and lives until the comparison is done.
    EXPECT_EQ(Nummern(*std::make_unique<TPartienArchiv>(tmp.path(), 5)),
              (std::vector<std::uint32_t>{8, 7, 6, 5, 4}));
}

// The game's file is written, the index is not: the game goes again, the caller learns
// of it, and a fresh store lists what was there before.
TEST(PartienArchiv, EinIndexDerNichtGeschriebenWirdLaesstAllesWieEsWar) {
    QTemporaryDir tmp;
    TPartienArchiv a(tmp.path());
    // The index grows with each game while a game's file doesn't; 40 games make it clearly the
    // longer of the two.
    for (int i = 1; i <= 40; ++i) ASSERT_TRUE(a.Fuege(Partie(i)));
    const qint64 index = QFileInfo(tmp.path() + QStringLiteral("/index")).size();
    const qint64 partie = QFileInfo(tmp.path() + QStringLiteral("/00000001.partie")).size();
    // The limit below lies 100 bytes above a game's file and more than 100 below the index. If a
    // game took 150 bytes, the limit would be 250 and the index over 350: the game can be written,
    // the index can't.
    ASSERT_GT(index, partie + 200);
    const auto vorher = a.Liste();
    {
        test::DateiGrenze grenze(static_cast<rlim_t>(partie + 100));
        EXPECT_FALSE(a.Fuege(Partie(41)));
        // Deleting has to rewrite the index too, so it fails under the same limit, and game 3 must
        // still be readable afterwards.
        EXPECT_FALSE(a.Loesche(3));
    }
    // The open store's own list must be unchanged as well, not just what lies on the disk.
    EXPECT_EQ(a.Liste(), vorher);
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/00000041.partie")));
    EXPECT_TRUE(Temporaere(tmp.path()).isEmpty());
    TPartienArchiv frisch(tmp.path());
    EXPECT_EQ(frisch.Liste(), vorher);
    EXPECT_TRUE(frisch.Lies(3));
}

TEST(PartienArchiv, VollePlatteBehaeltDieFruherenPartien) {
    BRAUCHT_VOLLE_PLATTE();
    const QString ordner = test::VollePlatte() + QStringLiteral("/partien");
    TPartienArchiv a(ordner);
    ASSERT_TRUE(a.Fuege(Partie(1)));
    ASSERT_TRUE(a.Fuege(Partie(2), QByteArray(512, 'a')));
    const auto vorher = a.Liste();
    test::Fuelle(test::VollePlatte());
    // Tried with and without an analysis, as the second needs less room and must fail all the
    // same.
    EXPECT_FALSE(a.Fuege(Partie(3), QByteArray(512, 'a')));
    EXPECT_FALSE(a.Fuege(Partie(4)));
    EXPECT_EQ(a.Liste(), vorher);
    TPartienArchiv frisch(ordner);
    EXPECT_EQ(frisch.Liste(), vorher);
    EXPECT_TRUE(frisch.Lies(1));
    ASSERT_TRUE(frisch.Lies(2));
    EXPECT_EQ(frisch.Lies(2)->Analyse, QByteArray(512, 'a'));
    EXPECT_TRUE(Temporaere(ordner).isEmpty());
    // With room again, the store that was opened on the full disk must take a game without being
    // opened anew.
    test::Leere(test::VollePlatte());
    EXPECT_TRUE(frisch.Fuege(Partie(3)));
}

}  // namespace
}  // namespace lindenhof
