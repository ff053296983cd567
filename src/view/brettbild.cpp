// Composing and showing the board: the drawing order of SpielfeldPaint and the direct
// drawing on the visible picture.
#include "view/brettbild.h"

#include <QPainter>

namespace lindenhof {

namespace {

QRectF Flaeche(const TRechteck& r) {
    return QRectF(r.Links, r.Oben, r.Rechts - r.Links, r.Unten - r.Oben);
}

// The cut from the digit strip, in the strip's own image pixels.
QRectF Ausschnitt(const TZeichnung& z, qreal v) {
    return QRectF(z.QuelleX * v, z.QuelleY * v, z.Breite * v, z.Hoehe * v);
}

void Zeichne(QPainter& p, const TBilder& b, const TZeichnung& z) {
    if (z.Motiv == Bild::Zahlen)
        p.drawImage(QRectF(z.X, z.Y, z.Breite, z.Hoehe), b.Zahlen, Ausschnitt(z, b.Verhaeltnis));
    else
        p.drawImage(QPointF(z.X, z.Y), b[z.Motiv]);
}

}  // namespace

TBrettBild::TBrettBild(qreal verhaeltnis)
    : bilder(&Bilder(verhaeltnis)), kopie(bilder->Original), sichtbar(kopie) {}

void TBrettBild::SpielfeldPaint(const TDaten& d) {
    // Sharing Original and then painting detaches it: one copy of the background.
    kopie = bilder->Original;
    {
        QPainter p(&kopie);
        for (const TZeichnung& z : Zeichenplan(d)) Zeichne(p, *bilder, z);
    }
    sichtbar = kopie;
    const TRahmenplan rahmen = Rahmenplan(d);
    if (rahmen.Weiss != 0) ZeichneRahmen(rahmen.Weiss, Qt::white);
    if (rahmen.Rot != 0) ZeichneRahmen(rahmen.Rot, QColor(255, 0, 0));
}

void TBrettBild::ZeichneStein(int feld, int spieler) {
    const TRechteck r = FeldRechteck(feld);
    QPainter p(&sichtbar);
    p.drawImage(QPointF(r.Links, r.Oben), spieler == 1 ? bilder->Stein1 : bilder->Stein2);
}

void TBrettBild::LoescheFeld(int feld) {
    Kopiere(bilder->Original, FeldRechteck(feld));
}

void TBrettBild::RahmenWiederherstellen(int feld) {
    Kopiere(kopie, RahmenRechteck(feld));
}

// A one-pixel outline just inside the frame rectangle.
void TBrettBild::ZeichneRahmen(int feld, const QColor& farbe) {
    const QRectF r = Flaeche(RahmenRechteck(feld));
    QPainter p(&sichtbar);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), farbe);
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), farbe);
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), farbe);
    p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), farbe);
}

void TBrettBild::Kopiere(const QImage& quelle, const TRechteck& r) {
    const qreal v = bilder->Verhaeltnis;
    const QRectF ziel = Flaeche(r);
    QPainter p(&sichtbar);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(ziel, quelle, QRectF(ziel.topLeft() * v, ziel.size() * v));
}

}  // namespace lindenhof
