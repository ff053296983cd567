// Reading without waiting: what lies where a file of the program's own should lie, and
// what of it is read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "ablage/lesen.h"

namespace lindenhof {
namespace {

TEST(LiesRegulaereDatei, NurEineGewoehnlicheDateiWirdGelesen) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("datei");
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Lindenhof");
    }
    // Runs wie on the encoded path, since mkfifo and mkdir take bytes rather than a QString.
    // EXPECT has to do here: ASSERT returns without a value, which a lambda that returns the path
    // can't.
    const auto erzeuge = [&](const char* name, const std::function<bool(const QByteArray&)>& wie) {
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(wie(QFile::encodeName(pfad))) << name;
        return pfad;
    };
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that doesn't
    // check first would hang the test here.
    const QString rohr =
        erzeuge("rohr", [](const QByteArray& p) { return ::mkfifo(p, 0600) == 0; });
    const QString unterordner =
        erzeuge("ordner", [](const QByteArray& p) { return ::mkdir(p, 0700) == 0; });
    const QString zurDatei = erzeuge(
        "zur-datei", [&](const QByteArray& p) { return QFile::link(datei, QFile::decodeName(p)); });
    const QString zumRohr = erzeuge(
        "zum-rohr", [&](const QByteArray& p) { return QFile::link(rohr, QFile::decodeName(p)); });
    // The limit is inclusive: "Lindenhof" has 9 bytes, so 9 reads it whole and 8 gives nothing
    // rather than a cut text. The last column ignores size and follows links: the file stays true
    // at limit 8, and a link counts as what it leads to.
    const struct {
        QString pfad;
        qint64 hoechstens;
        std::optional<QByteArray> inhalt;
        bool fehltOderRegulaer;
    } faelle[] = {
        {datei, 100, QByteArray("Lindenhof"), true},
        {datei, 9, QByteArray("Lindenhof"), true},
        {datei, 8, std::nullopt, true},  // larger than allowed
        {ordner.filePath("fehlt"), 100, std::nullopt, true},
        {rohr, 100, std::nullopt, false},  // a named pipe nobody writes: not waited for
        {unterordner, 100, std::nullopt, false},
        {zurDatei, 100, QByteArray("Lindenhof"), true},
        {zumRohr, 100, std::nullopt, false},
        {QStringLiteral("/dev/zero"), 100, std::nullopt, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad.toStdString());
        EXPECT_EQ(LiesRegulaereDatei(fall.pfad, fall.hoechstens), fall.inhalt);
        // Tells a missing file from a wrong kind, since both read as nullopt.
        EXPECT_EQ(FehltOderRegulaer(fall.pfad), fall.fehltOderRegulaer);
    }
}

}  // namespace
}  // namespace lindenhof
