// Composing and showing the board: the drawing order of SpielfeldPaint and the direct
// drawing on the visible picture.
#include "view/brettbild.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace lindenhof {

namespace {

// The image pixels that cover a board rectangle, cut to the picture. At a fractional
// ratio this takes in every pixel the rectangle touches, so what is drawn there and
// what is copied there later cover the same pixels.
QRect Bildpixel(const TRechteck& r, qreal v, const QImage& bild) {
    const QPoint oben(static_cast<int>(std::floor(r.Links * v)),
                      static_cast<int>(std::floor(r.Oben * v)));
    const QPoint unten(static_cast<int>(std::ceil(r.Rechts * v)) - 1,
                       static_cast<int>(std::ceil(r.Unten * v)) - 1);
    return QRect(oben, unten) & bild.rect();
}

void Fuelle(QImage& bild, const QRect& r, QRgb farbe) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(zeile + r.left(), zeile + r.right() + 1, farbe);
    }
}

// The cut from the digit strip, in the strip's own image pixels.
QRectF Ausschnitt(const TZeichnung& z, qreal v) {
    return QRectF(z.QuelleX * v, z.QuelleY * v, z.Breite * v, z.Hoehe * v);
}

void Zeichne(QPainter& p, const TBilder& b, const TZeichnung& z) {
    if (z.Motiv == Bild::Zahlen)
        p.drawImage(QRectF(z.X, z.Y, z.Breite, z.Hoehe), b.Zahlen, Ausschnitt(z, b.Verhaeltnis));
    else
        ZeichneBild(p, QPointF(z.X, z.Y), b[z.Motiv]);
}

// The board rectangle a drawing of the plan covers.
TRechteck Flaeche(const TZeichnung& z, const TBilder& b) {
    if (z.Motiv == Bild::Zahlen) return {z.X, z.Y, z.X + z.Breite, z.Y + z.Hoehe};
    const QSizeF g = b[z.Motiv].deviceIndependentSize();
    return {z.X, z.Y, z.X + static_cast<std::int32_t>(std::ceil(g.width())),
            z.Y + static_cast<std::int32_t>(std::ceil(g.height()))};
}

}  // namespace

TUntergrund::TUntergrund(QSize bild)
    : groesse(bild),
      spalten((bild.width() + Kante - 1) / Kante),
      kacheln(static_cast<std::size_t>(spalten * ((bild.height() + Kante - 1) / Kante))) {}

QRect TUntergrund::Kachel(int i) const {
    return QRect(i % spalten * Kante, i / spalten * Kante, Kante, Kante) & QRect({}, groesse);
}

// Calls f with the index of every tile r touches.
template <typename F>
void TUntergrund::JedeKachel(const QRect& r, F f) const {
    const QRect b = r & QRect({}, groesse);
    if (b.isEmpty()) return;
    for (int z = b.top() / Kante; z <= b.bottom() / Kante; ++z)
        for (int s = b.left() / Kante; s <= b.right() / Kante; ++s) f(z * spalten + s);
}

void TUntergrund::Sichere(const QImage& sichtbar, const QRect& r) {
    JedeKachel(r, [&](int i) {
        QImage& k = kacheln[static_cast<std::size_t>(i)];
        if (k.isNull()) k = sichtbar.copy(Kachel(i));
    });
}

void TUntergrund::Zurueck(QImage& sichtbar, const QRect& r) const {
    const int tiefe = sichtbar.depth() / 8;
    JedeKachel(r, [&](int i) {
        const QImage& k = kacheln[static_cast<std::size_t>(i)];
        if (k.isNull()) return;
        const QRect kachel = Kachel(i);
        const QRect teil = kachel & r;
        for (int y = teil.top(); y <= teil.bottom(); ++y)
            std::memcpy(sichtbar.scanLine(y) + teil.left() * tiefe,
                        k.constScanLine(y - kachel.top()) + (teil.left() - kachel.left()) * tiefe,
                        static_cast<std::size_t>(teil.width() * tiefe));
    });
}

void TUntergrund::Zurueck(QImage& sichtbar) const {
    Zurueck(sichtbar, QRect({}, groesse));
}

int TUntergrund::Gesichert() const {
    return static_cast<int>(
        std::count_if(kacheln.begin(), kacheln.end(), [](const QImage& k) { return !k.isNull(); }));
}

// The visible picture starts as Original, which the board then owns: no second picture
// of the board's size is kept.
TBrettBild::TBrettBild(qreal verhaeltnis)
    : bilder(&Bilder(verhaeltnis)),
      sichtbar(NimmOriginal(verhaeltnis)),
      untergrund(sichtbar.size()) {}

void TBrettBild::SpielfeldPaint(const TDaten& d) {
    SpielfeldPaint(d, {});
}

// The image pixels a board rectangle touches, and one more all round, for what a
// painter may spill at a fractional ratio.
QRect TBrettBild::Pixel(const TRechteck& r) const {
    return Bildpixel(r, bilder->Verhaeltnis, sichtbar).adjusted(-1, -1, 1, 1) & sichtbar.rect();
}

// Draws the plan on a picture that shows Original.
void TBrettBild::ZeichnePlan(QImage& bild) const {
    TMaler p(&bild);
    for (const TZeichnung& z : plan) Zeichne(p, *bilder, z);
}

void TBrettBild::SpielfeldPaint(const TDaten& d, const std::vector<std::uint8_t>& markierung) {
    plan = Zeichenplan(d, markierung);
    kopie.reset();
    untergrund.Zurueck(sichtbar);
    for (const TZeichnung& z : plan) untergrund.Sichere(sichtbar, Pixel(Flaeche(z, *bilder)));
    ZeichnePlan(sichtbar);
    const TRahmenplan rahmen = Rahmenplan(d);
    if (rahmen.Weiss != 0) ZeichneRahmen(rahmen.Weiss, Qt::white);
    if (rahmen.Rot != 0) ZeichneRahmen(rahmen.Rot, QColor(255, 0, 0));
}

const QImage& TBrettBild::Kopie() const {
    if (!kopie) {
        QImage bild = sichtbar.copy();
        untergrund.Zurueck(bild);
        ZeichnePlan(bild);
        kopie = std::move(bild);
    }
    return *kopie;
}

void TBrettBild::ZeichneStein(int feld, int spieler) {
    const TRechteck r = FeldRechteck(feld);
    untergrund.Sichere(sichtbar, Pixel(r));
    TMaler p(&sichtbar);
    ZeichneBild(p, QPointF(r.Links, r.Oben), spieler == 1 ? bilder->Stein1 : bilder->Stein2);
}

void TBrettBild::LoescheFeld(int feld) {
    untergrund.Zurueck(sichtbar, Bildpixel(FeldRechteck(feld), bilder->Verhaeltnis, sichtbar));
}

// Original's pixels of the frame's area, and the plan painted again inside it alone:
// the same pixels as composing the whole board. The painter works in image pixels
// with the ratio as its own scale, so the cut is exact at any ratio.
void TBrettBild::RahmenWiederherstellen(int feld) {
    const qreal v = bilder->Verhaeltnis;
    const QRect pixel = Bildpixel(RahmenRechteck(feld), v, sichtbar);
    if (pixel.isEmpty()) return;
    untergrund.Zurueck(sichtbar, pixel);
    const qreal dpr = sichtbar.devicePixelRatio();
    sichtbar.setDevicePixelRatio(1);
    {
        QPainter p(&sichtbar);
        p.setClipRect(pixel);
        p.scale(v, v);
        for (const TZeichnung& z : plan) Zeichne(p, *bilder, z);
    }
    sichtbar.setDevicePixelRatio(dpr);
}

// An outline one board pixel wide (at least one image pixel) just inside the frame
// rectangle, set in image pixels so that it is sharp at any ratio.
void TBrettBild::ZeichneRahmen(int feld, const QColor& farbe) {
    const QRect r = Bildpixel(RahmenRechteck(feld), bilder->Verhaeltnis, sichtbar);
    untergrund.Sichere(sichtbar, r);
    const int t = std::max(1, static_cast<int>(std::lround(bilder->Verhaeltnis)));
    const QRgb f = farbe.rgb();
    Fuelle(sichtbar, QRect(r.left(), r.top(), r.width(), t), f);
    Fuelle(sichtbar, QRect(r.left(), r.bottom() - t + 1, r.width(), t), f);
    Fuelle(sichtbar, QRect(r.left(), r.top(), t, r.height()), f);
    Fuelle(sichtbar, QRect(r.right() - t + 1, r.top(), t, r.height()), f);
}

}  // namespace lindenhof
