// The small pictures drawn over the board (stones, hint dots, removal markers), the
// mill symbol and the program's icon, and the store that keeps the pictures painted
// for each device pixel ratio.
#include "view/bilder.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "rules/tabellen.h"
#include "view/bildvorrat.h"

namespace lindenhof {

namespace {

constexpr QPointF SteinMitte(23, 23);
constexpr qreal SteinRadius = 21;

// Rim highlight or shade: a crescent inside the stone's edge, widest towards richtung
// and thinning to nothing on both sides, so the rim has no ends of its own.
void Randsichel(QPainter& p, const QColor& farbe, qreal breite, QPointF richtung) {
    const qreal r = SteinRadius - 0.9;
    QPainterPath scheibe, rest;
    scheibe.addEllipse(SteinMitte, r, r);
    rest.addEllipse(SteinMitte - richtung * breite, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPath(scheibe.subtracted(rest));
}

void Schatten(QPainter& p) {
    QRadialGradient g(SteinMitte + QPointF(1.2, 1.6), SteinRadius + 1.6);
    g.setColorAt(0.85, QColor(0, 0, 0, 90));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(SteinMitte + QPointF(1.2, 1.6), SteinRadius + 1.6, SteinRadius + 1.6);
}

// A playing stone: a turned disc with a shallow groove; hell are the three shades of
// the body from the lit upper left to the lower right.
void Scheibe(QPainter& p, const QColor (&ton)[3], const QColor& umriss) {
    QRadialGradient g(SteinMitte - QPointF(7, 8), SteinRadius * 1.5, SteinMitte - QPointF(9, 10));
    g.setColorAt(0.0, ton[0]);
    g.setColorAt(0.5, ton[1]);
    g.setColorAt(1.0, ton[2]);
    p.setPen(QPen(umriss, 1.0));
    p.setBrush(g);
    p.drawEllipse(SteinMitte, SteinRadius, SteinRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(umriss.red(), umriss.green(), umriss.blue(), 110), 1.0));
    p.drawEllipse(SteinMitte + QPointF(0.5, 0.5), 12.5, 12.5);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.drawEllipse(SteinMitte - QPointF(0.5, 0.5), 12.5, 12.5);
}

QImage MaleStein(qreal v, int spieler) {
    QImage bild = LeeresBild(FeldGroesse, FeldGroesse, v, QImage::Format_ARGB32_Premultiplied);
    TMaler p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    Schatten(p);
    if (spieler == 1) {
        Scheibe(p, {{118, 122, 130}, {74, 77, 84}, {46, 48, 53}}, QColor(24, 24, 28));
        Randsichel(p, QColor(205, 210, 218, 200), 2.6, {-0.6, -0.8});
    } else {
        Scheibe(p, {{255, 255, 255}, {242, 241, 236}, {206, 205, 198}}, QColor(96, 96, 96));
        Randsichel(p, QColor(92, 92, 96, 210), 2.6, {0.6, 0.8});
    }
    return bild;
}

// The hint dots sit on the light centre of a point. Player 1's is dark grey; player 2's
// keeps a light-grey core inside a broad dark ring, so that it stands out from the
// light centre as clearly as the dark one does.
QImage MalePunkt(qreal v, int spieler) {
    QImage bild = LeeresBild(10, 10, v, QImage::Format_ARGB32_Premultiplied);
    TMaler p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF m(5, 5);
    if (spieler == 1) {
        QRadialGradient g(m - QPointF(1.5, 1.5), 6);
        g.setColorAt(0, QColor(106, 110, 118));
        g.setColorAt(1, QColor(48, 50, 56));
        p.setPen(QPen(QColor(30, 30, 34), 1.0));
        p.setBrush(g);
        p.drawEllipse(m, 4.4, 4.4);
        return bild;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 38, 44));
    p.drawEllipse(m, 4.8, 4.8);
    QRadialGradient g(m - QPointF(0.6, 0.6), 2.6);
    g.setColorAt(0, QColor(252, 252, 252));
    g.setColorAt(1, QColor(212, 212, 214));
    p.setBrush(g);
    p.drawEllipse(m, 2.3, 2.3);
    return bild;
}

// The removal marker: the mill symbol in its colour inside a soft halo of the other
// colour, so it stands out on the dark sky as on a light cloud. The halo is cut away
// under the symbol and stays translucent: only the symbol itself is opaque.
QImage MaleMarke(qreal v, const QColor& farbe, const QColor& hof) {
    const QRectF& flaeche = MarkenSymbol;
    QImage symbol = LeeresBild(30, 30, v, QImage::Format_ARGB32_Premultiplied);
    {
        TMaler p(&symbol);
        p.setRenderHint(QPainter::Antialiasing);
        MaleMuehlenSymbol(p, flaeche, farbe);
    }
    QImage rand = LeeresBild(30, 30, v, QImage::Format_ARGB32_Premultiplied);
    {
        TMaler p(&rand);
        p.setRenderHint(QPainter::Antialiasing);
        MaleMuehlenSymbol(p, flaeche, hof, 2.0);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        ZeichneBild(p, {0, 0}, symbol);
    }
    QImage bild = LeeresBild(30, 30, v, QImage::Format_ARGB32_Premultiplied);
    TMaler p(&bild);
    p.setOpacity(0.85);
    ZeichneBild(p, {0, 0}, rand);
    p.setOpacity(1);
    ZeichneBild(p, {0, 0}, symbol);
    return bild;
}

// The last turn's ring: amber between two dark edges, just inside the point's square,
// so it shows around a stone and around an empty point alike.
QImage MaleMarkierung(qreal v) {
    QImage bild = LeeresBild(FeldGroesse, FeldGroesse, v, QImage::Format_ARGB32_Premultiplied);
    TMaler p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 36, 0), 4.6));
    p.drawEllipse(SteinMitte, 20.6, 20.6);
    p.setPen(QPen(QColor(255, 176, 0), 2.6));
    p.drawEllipse(SteinMitte, 20.6, 20.6);
    return bild;
}

// Maps the board's point centres into a square of side 1 around the grid's middle.
QPointF Einheit(int feld) {
    const QPointF mitte = (FeldMitte(9) + FeldMitte(24)) / 2;
    const qreal spanne = FeldMitte(19).x() - FeldMitte(14).x();
    return (FeldMitte(feld) - mitte) / spanne + QPointF(0.5, 0.5);
}

}  // namespace

QPointF FeldMitte(int feld) {
    const TKoordinate k = FeldKoordinaten[static_cast<std::size_t>(feld)];
    return {k.X + 23.0, k.Y + 23.0};
}

TMaler::TMaler(QImage* bild) : QPainter(bild) {
    const qreal v = bild->devicePixelRatio();
    if (v < 1) scale(v, v);
}

void ZeichneBild(QPainter& p, QPointF ort, const QImage& bild) {
    p.drawImage(QRectF(ort, bild.deviceIndependentSize()), bild, QRectF(bild.rect()));
}

QImage LeeresBild(int breite, int hoehe, qreal verhaeltnis, QImage::Format format) {
    QImage bild(static_cast<int>(std::ceil(breite * verhaeltnis)),
                static_cast<int>(std::ceil(hoehe * verhaeltnis)), format);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(format == QImage::Format_RGB32 ? Qt::white : Qt::transparent);
    return bild;
}

namespace {

// The mill symbol's shapes for a square area: the sails filled, the lines stroked.
struct TSymbol {
    std::vector<QPolygonF> Segel;
    std::vector<QLineF> Linien;
    QPointF Nabe;
    qreal Strich, NabenRadius;
};

TSymbol Symbol(const QRectF& r) {
    const qreal s = std::min(r.width(), r.height());
    const QPointF ecke = r.center() - QPointF(s / 2, s / 2) + QPointF(s, s) * 0.05;
    auto ort = [&](int feld) { return ecke + Einheit(feld) * (s * 0.9); };
    TSymbol symbol{{}, {}, (ort(9) + ort(24)) / 2, s * 0.045, s * 0.065};
    for (const auto& segel : SegelFelder)
        symbol.Segel.push_back(
            QPolygonF({ort(segel[0]), ort(segel[1]), ort(segel[2]), ort(segel[3])}));
    for (int feld = 1; feld <= AnzahlFelder; ++feld)
        for (std::uint8_t n : NachbarTabelle[static_cast<std::size_t>(feld)])
            if (n > feld) symbol.Linien.emplace_back(ort(feld), ort(n));
    return symbol;
}

QString Zahl(qreal z) {
    return QString::number(z, 'f', 2);
}

}  // namespace

void MaleMuehlenSymbol(QPainter& p, const QRectF& r, const QColor& farbe, qreal breiter) {
    const TSymbol symbol = Symbol(r);
    p.save();
    if (breiter > 0)
        p.setPen(QPen(farbe, 2 * breiter, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    for (const QPolygonF& segel : symbol.Segel) p.drawPolygon(segel);
    p.drawEllipse(symbol.Nabe, symbol.NabenRadius, symbol.NabenRadius);
    p.setPen(QPen(farbe, symbol.Strich + 2 * breiter, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLines(symbol.Linien.data(), static_cast<int>(symbol.Linien.size()));
    p.restore();
}

namespace {

// All but Original.
TBilder MaleKleineBilder(qreal v) {
    TBilder b;
    b.Verhaeltnis = v;
    b.Stein1 = MaleStein(v, 1);
    b.Stein2 = MaleStein(v, 2);
    b.Punkt1 = MalePunkt(v, 1);
    b.Punkt2 = MalePunkt(v, 2);
    b.M1 = MaleMarke(v, Qt::black, Qt::white);
    b.M2 = MaleMarke(v, Qt::white, Qt::black);
    b.Zahlen = MaleZahlen(v);
    b.Markierung = MaleMarkierung(v);
    return b;
}

}  // namespace

TBilder MaleBilder(qreal v) {
    TBilder b = MaleKleineBilder(v);
    b.Original = MaleOriginal(v);
    return b;
}

// Painting the landscape is the slowest part of a start: the pictures come from the
// cache folder when a start of this program file has painted them before.
TBilder GeladeneOderGemalteBilder(qreal v) {
    if (!QCoreApplication::instance()) return MaleBilder(v);
    const QString pfad = BildvorratPfad(v);
    if (std::optional<TBilder> geladen = LadeBildvorrat(pfad, v)) return std::move(*geladen);
    TBilder b = MaleBilder(v);
    SchreibeBildvorrat(pfad, b);
    return b;
}

namespace {

// A set as the start gets it: from the cache file, or painted.
struct TGeholt {
    TBilder bilder;
    bool gemalt = false;
};

// Touches nothing but the file and the pictures, so it can run on a thread of its own.
// The small pictures are painted on a second one meanwhile: the landscape alone takes
// longer than the rest of the start has left to do.
TGeholt LadeOderMaleAllein(const QString& pfad, qreal v) {
    if (std::optional<TBilder> geladen = LadeBildvorrat(pfad, v)) return {std::move(*geladen)};
    std::future<TBilder> kleine =
        std::async(std::launch::async, [v] { return MaleKleineBilder(v); });
    QImage original = MaleOriginal(v);
    TGeholt geholt{kleine.get(), true};
    geholt.bilder.Original = std::move(original);
    return geholt;
}

// The pictures kept for the run, the sets being loaded or painted ahead on threads of
// their own, and those painted at start that wait to be written to the cache folder.
// These share their pixels with the kept ones, except Original: the board draws on it
// at once, and a copy kept for the cache would add a whole picture to the start's
// memory, so it is painted again for the write, on a thread of its own as well.
struct TVorrat {
    struct TUnterwegs {
        qreal verhaeltnis;
        QString pfad;
        std::future<TGeholt> bilder;
    };
    std::vector<std::unique_ptr<TBilder>> bilder;
    std::vector<TUnterwegs> unterwegs;
    std::vector<std::pair<QString, TBilder>> ungeschrieben;
    std::future<void> schreiben;
    bool startVorbei = false;  // painted from now on: written at once
};

TVorrat& Vorrat() {
    static TVorrat vorrat;
    return vorrat;
}

// During the start a painted set is only noted for writing: the write would delay the
// first frame.
TBilder Verbuche(const QString& pfad, TGeholt geholt) {
    TVorrat& vorrat = Vorrat();
    if (!geholt.gemalt) return std::move(geholt.bilder);
    if (vorrat.startVorbei) {
        SchreibeBildvorrat(pfad, geholt.bilder);
        return std::move(geholt.bilder);
    }
    TBilder fuerDenVorrat = geholt.bilder;
    fuerDenVorrat.Original = QImage();
    vorrat.ungeschrieben.emplace_back(pfad, std::move(fuerDenVorrat));
    return std::move(geholt.bilder);
}

TBilder LadeOderMale(qreal v) {
    TVorrat& vorrat = Vorrat();
    if (!QCoreApplication::instance()) return MaleBilder(v);
    for (auto u = vorrat.unterwegs.begin(); u != vorrat.unterwegs.end(); ++u) {
        if (u->verhaeltnis != v) continue;
        TVorrat::TUnterwegs fertig = std::move(*u);
        vorrat.unterwegs.erase(u);
        return Verbuche(fertig.pfad, fertig.bilder.get());
    }
    const QString pfad = BildvorratPfad(v);
    return Verbuche(pfad, LadeOderMaleAllein(pfad, v));
}

TBilder& GemerkteBilder(qreal v) {
    for (const auto& b : Vorrat().bilder)
        if (b->Verhaeltnis == v) return *b;
    Vorrat().bilder.push_back(std::make_unique<TBilder>(LadeOderMale(v)));
    return *Vorrat().bilder.back();
}

}  // namespace

void BereiteBilderVor(qreal v) {
    TVorrat& vorrat = Vorrat();
    if (!QCoreApplication::instance()) return;
    for (const auto& b : vorrat.bilder)
        if (b->Verhaeltnis == v) return;
    for (const auto& u : vorrat.unterwegs)
        if (u.verhaeltnis == v) return;
    const QString pfad = BildvorratPfad(v);
    // The cache file's key names the program file; asked here first, so that the
    // thread finds Qt's answer kept and only reads it.
    QCoreApplication::applicationFilePath();
    vorrat.unterwegs.push_back({v, pfad, std::async(std::launch::async, [pfad, v] {
                                    return LadeOderMaleAllein(pfad, v);
                                })});
}

void SchreibeGemalteBilder() {
    TVorrat& vorrat = Vorrat();
    vorrat.startVorbei = true;
    // A set begun for a size the start did not take in the end is not kept.
    vorrat.unterwegs.clear();
    if (vorrat.ungeschrieben.empty()) return;
    WarteAufGemalteBilder();
    QCoreApplication::applicationFilePath();  // for the file's key, as above
    vorrat.schreiben = std::async(std::launch::async,
                                  [saetze = std::exchange(vorrat.ungeschrieben, {})]() mutable {
                                      for (auto& [pfad, bilder] : saetze) {
                                          bilder.Original = MaleOriginal(bilder.Verhaeltnis);
                                          SchreibeBildvorrat(pfad, bilder);
                                      }
                                  });
}

void WarteAufGemalteBilder() {
    if (Vorrat().schreiben.valid()) Vorrat().schreiben.get();
}

const TBilder& Bilder(qreal v) {
    return GemerkteBilder(v);
}

QImage NimmOriginal(qreal v) {
    QImage original = std::exchange(GemerkteBilder(v).Original, QImage());
    if (original.isNull()) original = GeladeneOderGemalteBilder(v).Original;
    return original;
}

const QImage& TBilder::operator[](Bild b) const {
    switch (b) {
        case Bild::Stein1:
            return Stein1;
        case Bild::Stein2:
            return Stein2;
        case Bild::Punkt1:
            return Punkt1;
        case Bild::Punkt2:
            return Punkt2;
        case Bild::M1:
            return M1;
        case Bild::M2:
            return M2;
        case Bild::Zahlen:
            return Zahlen;
        case Bild::Markierung:
            return Markierung;
    }
    return Original;
}

QImage ProgrammSymbolBild(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = groesse;
    QLinearGradient himmel(0, 0, 0, s);
    himmel.setColorAt(0, QColor(236, 243, 250));
    himmel.setColorAt(1, QColor(176, 204, 232));
    p.setPen(QPen(QColor(52, 84, 124), std::max(1.0, s * 0.03)));
    p.setBrush(himmel);
    const qreal rand = std::max(0.5, s * 0.015);
    p.drawRoundedRect(QRectF(rand, rand, s - 2 * rand, s - 2 * rand), s * 0.18, s * 0.18);
    MaleMuehlenSymbol(p, QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8), QColor(28, 28, 32));
    return bild;
}

// The same icon as the pictures of ProgrammSymbolBild, for 256 x 256.
QString ProgrammSymbolSvg() {
    const qreal s = 256, rand = s * 0.015 + s * 0.015;
    const TSymbol symbol = Symbol(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n<defs><linearGradient id=\"himmel\" "
        "gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"256\"><stop offset=\"0\" "
        "stop-color=\"#ecf3fa\"/><stop offset=\"1\" "
        "stop-color=\"#b0cce8\"/></linearGradient></defs>\n");
    svg += QStringLiteral(
               "<rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" "
               "fill=\"url(#himmel)\" stroke=\"#34547c\" stroke-width=\"%4\"/>\n")
               .arg(Zahl(rand / 2), Zahl(s - rand), Zahl(s * 0.18), Zahl(s * 0.03));
    svg += QStringLiteral("<g fill=\"#1c1c20\">\n");
    for (const QPolygonF& segel : symbol.Segel) {
        QStringList punkte;
        for (QPointF q : segel) punkte << Zahl(q.x()) + QLatin1Char(',') + Zahl(q.y());
        svg += QStringLiteral("<polygon points=\"%1\"/>\n").arg(punkte.join(QLatin1Char(' ')));
    }
    svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>\n</g>\n")
               .arg(Zahl(symbol.Nabe.x()), Zahl(symbol.Nabe.y()), Zahl(symbol.NabenRadius));
    QString pfad;
    for (const QLineF& l : symbol.Linien)
        pfad += QStringLiteral("M%1 %2L%3 %4")
                    .arg(Zahl(l.x1()), Zahl(l.y1()), Zahl(l.x2()), Zahl(l.y2()));
    svg += QStringLiteral(
               "<path d=\"%1\" fill=\"none\" stroke=\"#1c1c20\" stroke-width=\"%2\" "
               "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n</svg>\n")
               .arg(pfad, Zahl(symbol.Strich));
    return svg;
}

}  // namespace lindenhof
