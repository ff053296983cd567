// Fuzzing the picture cache: any file gives the pictures as the painting makes them
// for the ratio, or nothing. The file must carry this program file's key and end with
// the sum over its bytes, which random bytes never do; so the target puts the key in
// the place the input's header gives it and writes the right sum, and the reader
// itself then decides. The input is written to a file as the cache would be.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "view/bildvorrat.h"

namespace {

// The ratio of the seed file: small pictures, so a run takes microseconds.
constexpr qreal Verhaeltnis = 0.05;

struct TUmgebung {
    QCoreApplication* app = nullptr;
    QTemporaryDir ordner;
    QByteArray schluessel;  // length and UTF-16 of this program file's key
    QString pfad;
};
TUmgebung* umgebung = nullptr;

[[noreturn]] void Fehler(const char* was) {
    std::fprintf(stderr, "Bildvorrat geladen, aber %s\n", was);
    std::abort();
}

// The input with this program file's key in place of its own, and the right sum.
QByteArray Vorbereitet(const std::uint8_t* daten, std::size_t groesse) {
    QByteArray b(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    if (b.size() >= 16) {
        const quint32 laenge = qFromBigEndian<quint32>(b.constData() + 4);
        if (laenge != 0xFFFFFFFF && qint64(laenge) + 8 <= b.size() - 8)
            b.replace(4, 4 + static_cast<qsizetype>(laenge), umgebung->schluessel);
    }
    if (b.size() >= 8) {
        const quint64 summe = lindenhof::BildvorratSumme(b.constData(), b.size() - 8);
        std::memcpy(b.data() + b.size() - 8, &summe, 8);
    }
    return b;
}

void Pruefe(const lindenhof::TBilder& b) {
    struct Form {
        const QImage* bild;
        int breite, hoehe;
        QImage::Format format;
    };
    constexpr auto D = QImage::Format_ARGB32_Premultiplied;
    const Form formen[] = {{&b.Original, 421, 500, QImage::Format_RGB32},
                           {&b.Stein1, 46, 46, D},
                           {&b.Stein2, 46, 46, D},
                           {&b.Punkt1, 10, 10, D},
                           {&b.Punkt2, 10, 10, D},
                           {&b.M1, 30, 30, D},
                           {&b.M2, 30, 30, D},
                           {&b.Zahlen, 134, 25, D},
                           {&b.Markierung, 46, 46, D}};
    if (b.Verhaeltnis != Verhaeltnis) Fehler("mit einem anderen Verhaeltnis");
    for (const Form& f : formen) {
        if (f.bild->format() != f.format) Fehler("ein Bild im falschen Format");
        if (f.bild->width() != int(std::ceil(f.breite * Verhaeltnis)) ||
            f.bild->height() != int(std::ceil(f.hoehe * Verhaeltnis)))
            Fehler("ein Bild in falscher Groesse");
        if (f.bild->devicePixelRatio() != Verhaeltnis) Fehler("ein Bild mit falschem Verhaeltnis");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    umgebung = new TUmgebung;
    umgebung->app = new QCoreApplication(*argc, *argv);
    const QByteArray kopf = lindenhof::KodiereBildvorrat(lindenhof::TBilder{});
    umgebung->schluessel = kopf.mid(4, 4 + qFromBigEndian<quint32>(kopf.constData() + 4));
    umgebung->pfad = umgebung->ordner.filePath(QStringLiteral("bilder.bin"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    {
        QFile datei(umgebung->pfad);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        datei.write(Vorbereitet(daten, groesse));
    }
    if (const auto b = lindenhof::LadeBildvorrat(umgebung->pfad, Verhaeltnis)) Pruefe(*b);
    return 0;
}
