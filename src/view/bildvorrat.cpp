// The pictures' file: a header (mark, key of the program file, ratio), then each
// picture as format, size and raw pixel rows, then a checksum over all of it.
#include "view/bildvorrat.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "rules/tabellen.h"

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

// What the painting makes of each picture, in the order of Teile: its size in board
// pixels and its format. A file's picture of any other shape is not ours.
struct TForm {
    int Breite, Hoehe;
    QImage::Format Format;
};
constexpr QImage::Format Durchsichtig = QImage::Format_ARGB32_Premultiplied;
constexpr std::array<TForm, 9> Formen{{
    {BrettBreite, BrettHoehe, QImage::Format_RGB32},
    {FeldGroesse, FeldGroesse, Durchsichtig},
    {FeldGroesse, FeldGroesse, Durchsichtig},
    {10, 10, Durchsichtig},
    {10, 10, Durchsichtig},
    {30, 30, Durchsichtig},
    {30, 30, Durchsichtig},
    {ZahlenBreite, ZahlenHoehe, Durchsichtig},
    {FeldGroesse, FeldGroesse, Durchsichtig},
}};

// The picture of the form as LeeresBild makes it for the ratio, read from the stream;
// the header must say exactly that before anything is allocated, so a file that
// claims a picture of gigabytes never gets them.
std::optional<QImage> LiesBild(QDataStream& s, const TForm& form, qreal verhaeltnis) {
    qint32 format = 0, breite = 0, hoehe = 0;
    double dpr = 0;
    qint64 bytes = 0;
    s >> format >> breite >> hoehe >> dpr >> bytes;
    const int sollBreite = static_cast<int>(std::ceil(form.Breite * verhaeltnis));
    const int sollHoehe = static_cast<int>(std::ceil(form.Hoehe * verhaeltnis));
    if (s.status() != QDataStream::Ok || format != form.Format || breite != sollBreite ||
        hoehe != sollHoehe || dpr != verhaeltnis || bytes != qint64(breite) * hoehe * 4)
        return std::nullopt;
    QImage bild(breite, hoehe, form.Format);
    if (bild.isNull() || bild.sizeInBytes() != bytes ||
        s.readRawData(reinterpret_cast<char*>(bild.bits()), static_cast<int>(bytes)) != bytes)
        return std::nullopt;
    bild.setDevicePixelRatio(verhaeltnis);
    return bild;
}

TBildvorratSchreiber& Schreiber() {
    static TBildvorratSchreiber schreiber;
    return schreiber;
}

// A fast sum over the bytes, enough to see a file cut short or overwritten. It takes
// the bytes in pieces of any length, as they are read or written.
class TPruefsumme {
public:
    void Dazu(const char* p, qsizetype n) {
        qsizetype i = 0;
        for (; fuellung != 0 && i < n; ++i) Byte(p[i]);
        for (; i + 8 <= n; i += 8) {
            quint64 w;
            std::memcpy(&w, p + i, 8);
            summe = (summe ^ w) * 1099511628211ULL;
        }
        for (; i < n; ++i) Byte(p[i]);
    }
    quint64 Wert() const {
        quint64 s = summe;
        for (int i = 0; i < fuellung; ++i) s = (s ^ ((wort >> (8 * i)) & 0xFF)) * 1099511628211ULL;
        return s;
    }

private:
    void Byte(char c) {
        wort |= static_cast<quint64>(static_cast<unsigned char>(c)) << (8 * fuellung);
        if (++fuellung == 8) {
            summe = (summe ^ wort) * 1099511628211ULL;
            wort = 0;
            fuellung = 0;
        }
    }

    quint64 summe = 1469598103934665603ULL;
    quint64 wort = 0;
    int fuellung = 0;
};

// Reads the file up to its last eight bytes (the sum) and sums what passes. The
// pictures' rows are read straight into the pictures: the file is never held whole.
class TSummierterLeser : public QIODevice {
public:
    TSummierterLeser(QFile& quelle, qint64 laenge) : datei(quelle), rest(laenge) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    quint64 Summe() const { return summe.Wert(); }
    qint64 Rest() const { return rest; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* ziel, qint64 max) override {
        const qint64 n = datei.read(ziel, std::min(max, rest));
        if (n > 0) {
            summe.Dazu(ziel, n);
            rest -= n;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile& datei;
    qint64 rest;
    TPruefsumme summe;
};

}  // namespace

QString BildvorratPfad(qreal verhaeltnis) {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (ordner.isEmpty()) return {};
    return ordner + QStringLiteral("/bilder-%1.bin").arg(verhaeltnis, 0, 'g', 10);
}

std::optional<TBilder> LadeBildvorrat(const QString& pfad, qreal verhaeltnis) {
    QFile datei(pfad);
    // The ratio is the screen's; one beyond any screen could ask for pictures of any size.
    if (!(verhaeltnis > 0 && verhaeltnis <= 16) || pfad.isEmpty() ||
        !datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || datei.size() < 8)
        return std::nullopt;
    TSummierterLeser leser(datei, datei.size() - 8);
    QDataStream s(&leser);
    quint32 marke = 0;
    QString schluessel;
    double v = 0;
    s >> marke >> schluessel >> v;
    if (marke != Marke || schluessel != Schluessel() || v != verhaeltnis) return std::nullopt;
    TBilder b;
    b.Verhaeltnis = verhaeltnis;
    const std::array<QImage*, 9> teile = Teile(b);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        std::optional<QImage> bild = LiesBild(s, Formen[i], verhaeltnis);
        if (!bild) return std::nullopt;
        *teile[i] = std::move(*bild);
    }
    quint64 summe = 0;
    if (s.status() != QDataStream::Ok || leser.read(1).size() != 0 ||
        datei.read(reinterpret_cast<char*>(&summe), 8) != 8 || summe != leser.Summe())
        return std::nullopt;
    return b;
}

QByteArray KodiereBildvorrat(const TBilder& bilder) {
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
    const quint64 summe = BildvorratSumme(inhalt.constData(), inhalt.size());
    inhalt.append(reinterpret_cast<const char*>(&summe), 8);
    return inhalt;
}

quint64 BildvorratSumme(const char* daten, qsizetype laenge) {
    TPruefsumme summe;
    summe.Dazu(daten, laenge);
    return summe.Wert();
}

void SetzeBildvorratSchreiber(TBildvorratSchreiber schreiber) {
    Schreiber() = std::move(schreiber);
}

bool SchreibeBildvorrat(const QString& pfad, const TBilder& bilder) {
    if (pfad.isEmpty() || !Schreiber()) return false;
    return Schreiber()(pfad, KodiereBildvorrat(bilder));
}

}  // namespace lindenhof
