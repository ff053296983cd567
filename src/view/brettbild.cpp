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

}  // namespace

TBrettBild::TBrettBild(qreal verhaeltnis)
    : bilder(&Bilder(verhaeltnis)), sichtbar(bilder->Original) {}

void TBrettBild::SpielfeldPaint(const TDaten& d) {
    SpielfeldPaint(d, {});
}

// Only the visible picture is kept at the board's size besides Original: what Kopie
// holds under a frame is painted again from Original and the plan when the frame goes.
void TBrettBild::SpielfeldPaint(const TDaten& d, const std::vector<std::uint8_t>& markierung) {
    plan = Zeichenplan(d, markierung);
    kopie.reset();
    // Sharing Original and then painting detaches it: one copy of the background.
    sichtbar = bilder->Original;
    {
        TMaler p(&sichtbar);
        for (const TZeichnung& z : plan) Zeichne(p, *bilder, z);
    }
    const TRahmenplan rahmen = Rahmenplan(d);
    if (rahmen.Weiss != 0) ZeichneRahmen(rahmen.Weiss, Qt::white);
    if (rahmen.Rot != 0) ZeichneRahmen(rahmen.Rot, QColor(255, 0, 0));
}

const QImage& TBrettBild::Kopie() const {
    if (!kopie) {
        QImage bild = bilder->Original;
        {
            TMaler p(&bild);
            for (const TZeichnung& z : plan) Zeichne(p, *bilder, z);
        }
        kopie = std::move(bild);
    }
    return *kopie;
}

void TBrettBild::ZeichneStein(int feld, int spieler) {
    const TRechteck r = FeldRechteck(feld);
    TMaler p(&sichtbar);
    ZeichneBild(p, QPointF(r.Links, r.Oben), spieler == 1 ? bilder->Stein1 : bilder->Stein2);
}

void TBrettBild::LoescheFeld(int feld) {
    Kopiere(bilder->Original, FeldRechteck(feld));
}

// Original's pixels of the frame's area, and the plan painted again inside it alone:
// the same pixels as composing the whole board. The painter works in image pixels
// with the ratio as its own scale, so the cut is exact at any ratio.
void TBrettBild::RahmenWiederherstellen(int feld) {
    const qreal v = bilder->Verhaeltnis;
    const QRect pixel = Bildpixel(RahmenRechteck(feld), v, sichtbar);
    if (pixel.isEmpty()) return;
    Kopiere(bilder->Original, RahmenRechteck(feld));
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
    const int t = std::max(1, static_cast<int>(std::lround(bilder->Verhaeltnis)));
    const QRgb f = farbe.rgb();
    Fuelle(sichtbar, QRect(r.left(), r.top(), r.width(), t), f);
    Fuelle(sichtbar, QRect(r.left(), r.bottom() - t + 1, r.width(), t), f);
    Fuelle(sichtbar, QRect(r.left(), r.top(), t, r.height()), f);
    Fuelle(sichtbar, QRect(r.right() - t + 1, r.top(), t, r.height()), f);
}

// Copies the rectangle's pixels unchanged; both pictures have the same size and format.
void TBrettBild::Kopiere(const QImage& quelle, const TRechteck& r) {
    const QRect pixel = Bildpixel(r, bilder->Verhaeltnis, sichtbar);
    if (pixel.isEmpty()) return;
    const QImage q =
        quelle.format() == sichtbar.format() ? quelle : quelle.convertToFormat(sichtbar.format());
    const int tiefe = sichtbar.depth() / 8;
    for (int y = pixel.top(); y <= pixel.bottom(); ++y)
        std::memcpy(sichtbar.scanLine(y) + pixel.left() * tiefe,
                    q.constScanLine(y) + pixel.left() * tiefe,
                    static_cast<std::size_t>(pixel.width() * tiefe));
}

}  // namespace lindenhof
