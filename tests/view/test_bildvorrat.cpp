// The pictures kept in the cache folder: a start loads exactly what it would paint, and
// a file that is cut short, overwritten, of another ratio or empty is never used but
// painted and written anew.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "ablage/vorratsdatei.h"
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
    SetzeBildvorratSchreiber(&SchreibeVorratsdatei);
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

// A whole file of this program whose pictures are not what the painting makes: each is
// refused before its pixels are read, however much the header claims.
// The pictures painted at start reach the cache only once the first frame is on the
// screen, whole and as painted, although the board has drawn on its Original since;
// from then on a ratio painted anew is written at once.
TEST(Bildvorrat, GemalteBilderDesStartsErstNachDemErstenBild) {
    SetzeBildvorratSchreiber(&SchreibeVorratsdatei);
    const qreal v = 0.85, spaeter = 0.9;
    const QString pfad = BildvorratPfad(v), spaeterPfad = BildvorratPfad(spaeter);
    QFile::remove(pfad);
    QFile::remove(spaeterPfad);

    Bilder(v);
    QImage original = NimmOriginal(v);
    original.fill(Qt::red);  // what a board does to the picture it took
    EXPECT_FALSE(QFile::exists(pfad)) << "written before the first frame";

    SchreibeGemalteBilder();
    WarteAufGemalteBilder();
    const auto geladen = LadeBildvorrat(pfad, v);
    ASSERT_TRUE(geladen.has_value());
    ErwarteGleich(*geladen, MaleBilder(v));

    Bilder(spaeter);
    EXPECT_TRUE(LadeBildvorrat(spaeterPfad, spaeter).has_value());
}

// A set begun on a thread of its own before the board asks for it is the set the board
// would have loaded or painted itself, and is kept and written as such (when, the case
// above); one begun for a ratio that is never asked for is never written.
TEST(Bildvorrat, VorausBereiteteBilderWieSelbstGeholte) {
    SetzeBildvorratSchreiber(&SchreibeVorratsdatei);
    const qreal nieGefragt = 0.97;
    QFile::remove(BildvorratPfad(nieGefragt));
    struct Fall {
        const char* name;
        qreal v;
        bool dateiDa;
    };
    for (const Fall& fall :
         {Fall{"painted", 0.91, false}, Fall{"from the cache file", 0.93, true}}) {
        SCOPED_TRACE(fall.name);
        const QString pfad = BildvorratPfad(fall.v);
        QFile::remove(pfad);
        if (fall.dateiDa) GeladeneOderGemalteBilder(fall.v);
        ASSERT_EQ(QFile::exists(pfad), fall.dateiDa);
        const TBilder gemalt = MaleBilder(fall.v);

        BereiteBilderVor(nieGefragt);
        BereiteBilderVor(fall.v);
        ErwarteGleich(Bilder(fall.v), gemalt);
        EXPECT_EQ(NimmOriginal(fall.v), gemalt.Original);
    }
    SchreibeGemalteBilder();
    WarteAufGemalteBilder();
    for (qreal v : {0.91, 0.93}) {
        const auto geladen = LadeBildvorrat(BildvorratPfad(v), v);
        ASSERT_TRUE(geladen.has_value()) << v;
        ErwarteGleich(*geladen, MaleBilder(v));
    }
    EXPECT_FALSE(QFile::exists(BildvorratPfad(nieGefragt)));
}

TEST(Bildvorrat, VerwirftBilderAndererForm) {
    const qreal v = 0.05;
    const TBilder gemalt = MaleBilder(v);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bilder.bin"));
    const auto lade = [&](const TBilder& b) {
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(KodiereBildvorrat(b));
        datei.close();
        return LadeBildvorrat(pfad, v);
    };
    ASSERT_TRUE(lade(gemalt).has_value());
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    struct Fall {
        const char* name;
        std::function<void(TBilder&)> aendere;
    };
    const Fall faelle[] = {
        {"ratio no number", [&](TBilder& b) { b.Stein1.setDevicePixelRatio(nan); }},
        {"ratio of another screen", [](TBilder& b) { b.M1.setDevicePixelRatio(2); }},
        {"one pixel wider",
         [](TBilder& b) {
             b.Punkt1 = b.Punkt1.copy(0, 0, b.Punkt1.width() + 1, b.Punkt1.height());
         }},
        {"another format",
         [](TBilder& b) { b.Zahlen = b.Zahlen.convertToFormat(QImage::Format_RGBA64); }},
        {"an indexed picture",
         [](TBilder& b) { b.Original = b.Original.convertToFormat(QImage::Format_Indexed8); }},
        {"a one-bit picture", [](TBilder& b) { b.Markierung = QImage(1, 1, QImage::Format_Mono); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TBilder b = gemalt;
        fall.aendere(b);
        EXPECT_FALSE(lade(b).has_value());
    }
    // A header claiming a picture of 16 GiB, with the right sum: refused, never allocated.
    QByteArray riesig = KodiereBildvorrat(gemalt);
    const qsizetype bild = 4 + 4 + qFromBigEndian<quint32>(riesig.constData() + 4) + 8;
    qToBigEndian<qint32>(65535, riesig.data() + bild + 4);
    qToBigEndian<qint32>(65535, riesig.data() + bild + 8);
    qToBigEndian<qint64>(qint64{65535} * 65535 * 4, riesig.data() + bild + 20);
    const quint64 summe = BildvorratSumme(riesig.constData(), riesig.size() - 8);
    std::memcpy(riesig.data() + riesig.size() - 8, &summe, 8);
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(riesig);
    }
    EXPECT_FALSE(LadeBildvorrat(pfad, v).has_value());

    // The ratio is the screen's; one no picture can have is refused as well.
    EXPECT_FALSE(LadeBildvorrat(pfad, nan).has_value());
    EXPECT_FALSE(LadeBildvorrat(pfad, 1e12).has_value());
}

}  // namespace
}  // namespace lindenhof
