// The pictures kept in the cache folder: a start loads exactly what it would paint, and
// a file that is cut short, overwritten, of another ratio or empty is never used but
// painted and written anew.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "view/bilder.h"
#include "view/bildvorrat.h"

namespace lindenhof {
namespace {

void ErwarteGleich(const TBilder& a, const TBilder& b) {
    EXPECT_EQ(a.Verhaeltnis, b.Verhaeltnis);
    for (auto teil :
         {&TBilder::Original, &TBilder::Stein1, &TBilder::Stein2, &TBilder::Punkt1,
          &TBilder::Punkt2, &TBilder::M1, &TBilder::M2, &TBilder::Zahlen, &TBilder::Markierung}) {
        EXPECT_EQ(a.*teil, b.*teil);
        EXPECT_EQ((a.*teil).devicePixelRatio(), (b.*teil).devicePixelRatio());
    }
}

TEST(Bildvorrat, LaedtWasGemaltWurdeUndVerwirftJedeKaputteDatei) {
    const qreal v = 1.25;
    const QString pfad = BildvorratPfad(v);
    ASSERT_FALSE(pfad.isEmpty());
    QFile::remove(pfad);
    const TBilder gemalt = MaleBilder(v);

    ErwarteGleich(GeladeneOderGemalteBilder(v), gemalt);  // painted, file written
    ASSERT_TRUE(QFile::exists(pfad));
    const auto geladen = LadeBildvorrat(pfad, v);
    ASSERT_TRUE(geladen.has_value());
    ErwarteGleich(*geladen, gemalt);
    EXPECT_FALSE(LadeBildvorrat(pfad, 1.5).has_value()) << "another ratio";

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray ganz = datei.readAll();
    datei.close();
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    QByteArray gekippt = ganz;
    gekippt[ganz.size() / 2] = static_cast<char>(gekippt[ganz.size() / 2] ^ 0x40);
    const Fall faelle[] = {
        {"leer", {}},
        {"abgeschnitten", ganz.left(ganz.size() - 100)},
        {"ein Bit gekippt", gekippt},
        {"fremd", QByteArray(ganz.size(), 'x')},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(fall.inhalt);
        datei.close();
        EXPECT_FALSE(LadeBildvorrat(pfad, v).has_value());
        ErwarteGleich(GeladeneOderGemalteBilder(v), gemalt);
        EXPECT_TRUE(LadeBildvorrat(pfad, v).has_value()) << "written anew";
    }
}

}  // namespace
}  // namespace lindenhof
