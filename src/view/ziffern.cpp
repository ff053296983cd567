// The digit strip Zahlen: the numbers 1 to 12 in white above and in black below, drawn
// with a small pen-stroke type of our own so that every glyph keeps to its cell of
// the strip whatever fonts the system has.
#include <QPainter>
#include <QPainterPath>

#include "view/bilder.h"

namespace lindenhof {

namespace {

constexpr qreal Oben = 2.0, Unten = 10.4, Halbbreite = 2.8;
constexpr qreal Mittellinie = (Oben + Unten) / 2;

// The one, given by its stem: the flag leans 2.4 pixels to the left.
void Eins(QPainterPath& p, qreal stamm) {
    p.moveTo(stamm - 2.4, Oben + 1.9);
    p.lineTo(stamm, Oben);
    p.lineTo(stamm, Unten);
}

// The digits 0 and 2 to 9, centred on mx.
void Ziffer(QPainterPath& p, int ziffer, qreal mx) {
    const qreal x0 = mx - Halbbreite, x1 = mx + Halbbreite, y0 = Oben, y1 = Unten;
    const qreal ym = Mittellinie, w = 2 * Halbbreite;
    switch (ziffer) {
        case 0:
            p.addEllipse(QRectF(x0, y0, w, y1 - y0));
            break;
        case 2:
            p.moveTo(x0, y0 + 2.2);
            p.cubicTo(x0, y0 - 0.6, x1, y0 - 0.6, x1, y0 + 2.4);
            p.cubicTo(x1, y0 + 4.6, x0 + 1, y0 + 5.6, x0, y1);
            p.lineTo(x1, y1);
            break;
        case 3:
            p.moveTo(x0, y0 + 1.2);
            p.cubicTo(x0 + 1, y0 - 0.5, x1, y0 - 0.3, x1, y0 + 2.0);
            p.cubicTo(x1, y0 + 3.6, mx + 0.4, ym - 0.2, mx - 0.8, ym);
            p.cubicTo(x1 + 0.3, ym, x1 + 0.3, y1 + 0.2, mx, y1);
            p.cubicTo(x0 + 1, y1 + 0.1, x0, y1 - 0.6, x0, y1 - 1.2);
            break;
        case 4:
            p.moveTo(x1 - 1.0, y1);
            p.lineTo(x1 - 1.0, y0);
            p.lineTo(x0, ym + 1.6);
            p.lineTo(x1 + 0.3, ym + 1.6);
            break;
        case 5:
            p.moveTo(x1, y0);
            p.lineTo(x0 + 0.4, y0);
            p.lineTo(x0 + 0.1, ym - 0.6);
            p.cubicTo(x0 + 1.5, ym - 1.6, x1 + 0.2, ym - 1.2, x1 + 0.2, ym + 1.6);
            p.cubicTo(x1 + 0.2, y1 + 0.4, x0 + 0.8, y1 + 0.6, x0, y1 - 1.0);
            break;
        case 6:
            p.moveTo(x1 - 0.3, y0 + 0.3);
            p.cubicTo(mx - 1, y0 - 0.2, x0, y0 + 1.5, x0, ym + 2.0);
            p.addEllipse(QRectF(x0, ym - 0.6, w, y1 - ym + 0.6));
            break;
        case 7:
            p.moveTo(x0, y0);
            p.lineTo(x1, y0);
            p.lineTo(mx - 0.8, y1);
            break;
        case 8:
            p.addEllipse(QRectF(x0 + 0.5, y0, w - 1, ym - y0 - 0.2));
            p.addEllipse(QRectF(x0, ym - 0.2, w, y1 - ym + 0.2));
            break;
        case 9:
            p.addEllipse(QRectF(x0, y0, w, ym + 0.6 - y0));
            p.moveTo(x1, y0 + 2.2);
            p.cubicTo(x1, ym + 2.5, mx + 0.5, y1 + 0.2, x0 + 0.3, y1 - 0.3);
            break;
    }
}

// One row of the strip. Single numbers sit 6 pixels into their cells, where the
// number lands on the middle of the stock stone; the glyphs of 10, 11 and 12 keep
// clear of the neighbouring cuts (see ZahlenBereich).
QPainterPath Zeile() {
    QPainterPath p;
    Eins(p, 6.8);
    for (int n = 2; n <= 9; ++n) Ziffer(p, n, (n - 1) * 10 + 6.0);
    Eins(p, 96.8);
    Ziffer(p, 0, 102.8);
    Eins(p, 112.0);
    Eins(p, 119.6);
    Ziffer(p, 2, 125.8);
    return p;
}

}  // namespace

QImage MaleZahlen(qreal verhaeltnis) {
    QImage bild =
        LeeresBild(ZahlenBreite, ZahlenHoehe, verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    TMaler p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QPainterPath zeile = Zeile();
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(zeile);
    p.translate(0, ZahlenUntereZeile);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(zeile);
    return bild;
}

}  // namespace lindenhof
