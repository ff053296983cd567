// The pictures' file: a header (mark, key of the program file, ratio), then each
// picture as format, size and raw pixel rows, then a checksum over all of it.
#include "view/bildvorrat.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>
#include <cstring>

namespace lindenhof {
namespace {

constexpr quint32 Marke = 0x4C484231;  // "LHB1"

// The program file's size and time: a new build paints anew.
QString Schluessel() {
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    return QStringLiteral("%1-%2")
        .arg(programm.size())
        .arg(programm.lastModified().toMSecsSinceEpoch());
}

std::array<QImage*, 9> Teile(TBilder& b) {
    return {&b.Original, &b.Stein1, &b.Stein2, &b.Punkt1,    &b.Punkt2,
            &b.M1,       &b.M2,     &b.Zahlen, &b.Markierung};
}

// A fast sum over the bytes, enough to see a file cut short or overwritten.
quint64 Pruefsumme(const char* p, qsizetype n) {
    quint64 s = 1469598103934665603ULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        s = (s ^ w) * 1099511628211ULL;
    }
    for (; i < n; ++i) s = (s ^ static_cast<unsigned char>(p[i])) * 1099511628211ULL;
    return s;
}

}  // namespace

QString BildvorratPfad(qreal verhaeltnis) {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (ordner.isEmpty()) return {};
    return ordner + QStringLiteral("/bilder-%1.bin").arg(verhaeltnis, 0, 'g', 10);
}

// The file is mapped, not read: its pixels are copied once, straight into the pictures.
std::optional<TBilder> LadeBildvorrat(const QString& pfad, qreal verhaeltnis) {
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly) || datei.size() < 8) return std::nullopt;
    const qsizetype laenge = datei.size() - 8;
    const auto* daten = reinterpret_cast<const char*>(datei.map(0, datei.size()));
    if (!daten) return std::nullopt;
    quint64 summe = 0;
    std::memcpy(&summe, daten + laenge, 8);
    if (summe != Pruefsumme(daten, laenge)) return std::nullopt;

    const QByteArray inhalt = QByteArray::fromRawData(daten, laenge);
    QDataStream s(inhalt);
    quint32 marke = 0;
    QString schluessel;
    double v = 0;
    s >> marke >> schluessel >> v;
    if (marke != Marke || schluessel != Schluessel() || v != verhaeltnis) return std::nullopt;
    TBilder b;
    b.Verhaeltnis = verhaeltnis;
    for (QImage* bild : Teile(b)) {
        qint32 format = 0, breite = 0, hoehe = 0;
        double dpr = 0;
        qint64 bytes = 0;
        s >> format >> breite >> hoehe >> dpr >> bytes;
        if (s.status() != QDataStream::Ok || breite <= 0 || hoehe <= 0 || format <= 0 ||
            format >= QImage::NImageFormats)
            return std::nullopt;
        QImage geladen(breite, hoehe, static_cast<QImage::Format>(format));
        if (geladen.isNull() || bytes != geladen.sizeInBytes() ||
            s.readRawData(reinterpret_cast<char*>(geladen.bits()), static_cast<int>(bytes)) !=
                bytes)
            return std::nullopt;
        geladen.setDevicePixelRatio(dpr);
        *bild = std::move(geladen);
    }
    if (!s.atEnd()) return std::nullopt;
    return b;
}

bool SchreibeBildvorrat(const QString& pfad, const TBilder& bilder) {
    if (pfad.isEmpty() || !QDir().mkpath(QFileInfo(pfad).absolutePath())) return false;
    QByteArray inhalt;
    {
        QDataStream s(&inhalt, QIODevice::WriteOnly);
        s << Marke << Schluessel() << static_cast<double>(bilder.Verhaeltnis);
        TBilder kopie = bilder;
        for (const QImage* bild : Teile(kopie)) {
            s << static_cast<qint32>(bild->format()) << static_cast<qint32>(bild->width())
              << static_cast<qint32>(bild->height())
              << static_cast<double>(bild->devicePixelRatio())
              << static_cast<qint64>(bild->sizeInBytes());
            s.writeRawData(reinterpret_cast<const char*>(bild->constBits()),
                           static_cast<int>(bild->sizeInBytes()));
        }
    }
    const quint64 summe = Pruefsumme(inhalt.constData(), inhalt.size());
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    datei.write(inhalt);
    datei.write(reinterpret_cast<const char*>(&summe), 8);
    return datei.commit();
}

}  // namespace lindenhof
