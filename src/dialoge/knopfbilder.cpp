/*
 * Draws the button pictures with painter strokes and packs them into icons of two sizes.
 * KnopfSymbol calls Male once per size; Male clears a pixmap, scales its painter so that the
 * drawing functions can work on a fixed grid of 16 by 16 units, and picks the function for the
 * wanted picture. Those functions set their own pen and brush and rely on that scale being in
 * place. No picture is kept, so each call paints both sizes anew.
 */
#include "dialoge/knopfbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lindenhof {
namespace {

// A tick: a dark edge under a bright stroke, on a 16 x 16 grid.
void Haken(QPainter& p, const QColor& hell, const QColor& dunkel) {
    QPainterPath haken;
    haken.moveTo(2.5, 8.5);
    haken.lineTo(6.5, 12.5);
    haken.lineTo(13.5, 3.5);
    p.setBrush(Qt::NoBrush);
    // The wide dark stroke goes first: the bright one, 2.0 against 3.6 wide, then leaves 0.8 units
    // of edge on either side.
    p.setPen(QPen(dunkel, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(haken);
    p.setPen(QPen(hell, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(haken);
}

void Mappe(QPainter& p) {
    const QColor rand(150, 105, 20);
    p.setPen(QPen(rand, 1.0));
    p.setBrush(QColor(232, 190, 80));
    QPainterPath hinten;
    hinten.moveTo(1.5, 3.5);
    hinten.lineTo(6.0, 3.5);
    hinten.lineTo(7.5, 5.0);
    hinten.lineTo(13.5, 5.0);
    hinten.lineTo(13.5, 13.5);
    hinten.lineTo(1.5, 13.5);
    hinten.closeSubpath();
    p.drawPath(hinten);
    // The lighter front is drawn second so that it covers the lower part of the back.
    p.setBrush(QColor(250, 215, 110));
    QPainterPath vorn;
    vorn.moveTo(1.5, 13.5);
    vorn.lineTo(3.5, 7.5);
    vorn.lineTo(15.0, 7.5);
    vorn.lineTo(13.5, 13.5);
    vorn.closeSubpath();
    p.drawPath(vorn);
}

// A door standing open with an arrow leaving through it.
void Tuer(QPainter& p) {
    p.setPen(QPen(QColor(90, 60, 30), 1.0));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(2.5, 1.5, 8, 13));
    p.setBrush(QColor(170, 110, 50));
    QPainterPath fluegel;
    fluegel.moveTo(2.5, 1.5);
    fluegel.lineTo(7.5, 3.5);
    fluegel.lineTo(7.5, 15.0);
    fluegel.lineTo(2.5, 14.5);
    fluegel.closeSubpath();
    p.drawPath(fluegel);
    p.setPen(QPen(QColor(20, 110, 20), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9.5, 8.0), QPointF(14.5, 8.0));
    p.drawPolyline(QPolygonF({QPointF(12.5, 5.5), QPointF(15.0, 8.0), QPointF(12.5, 10.5)}));
}

// A red ring with a bar across.
void Verbot(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    // Both dark strokes come before the bright ones, or the bar's dark edge would cut through the
    // bright ring. The bar ends 3.7 units from the centre in x and y, about 5.2 along the
    // diagonal, and so meets the ring of radius 5.3.
    p.setPen(QPen(QColor(120, 0, 0), 3.4));
    p.drawEllipse(QPointF(8, 8), 5.3, 5.3);
    p.drawLine(QPointF(4.3, 11.7), QPointF(11.7, 4.3));
    p.setPen(QPen(QColor(220, 30, 30), 1.8));
    p.drawEllipse(QPointF(8, 8), 5.3, 5.3);
    p.drawLine(QPointF(4.3, 11.7), QPointF(11.7, 4.3));
}

void Pfeil(QPainter& p) {
    QPainterPath pfeil;
    pfeil.moveTo(1.5, 8.0);
    pfeil.lineTo(7.5, 2.5);
    pfeil.lineTo(7.5, 5.5);
    pfeil.lineTo(14.5, 5.5);
    pfeil.lineTo(14.5, 10.5);
    pfeil.lineTo(7.5, 10.5);
    pfeil.lineTo(7.5, 13.5);
    pfeil.closeSubpath();
    p.setPen(QPen(QColor(20, 60, 130), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(70, 130, 210));
    p.drawPath(pfeil);
}

QPixmap Male(Knopfbild art, int groesse) {
    QPixmap bild(groesse, groesse);
    // A new pixmap starts with undefined contents, so it must be cleared before painting.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // At 32 pixels the factor is 2, so grid position 2.5 lands on pixel position 5.
    p.scale(groesse / 16.0, groesse / 16.0);
    switch (art) {
        case Knopfbild::Ok:
        case Knopfbild::Ja:
            Haken(p, QColor(60, 190, 60), QColor(0, 90, 0));
            break;
        case Knopfbild::Oeffnen:
            Mappe(p);
            break;
        case Knopfbild::Schliessen:
            Tuer(p);
            break;
        case Knopfbild::Nein:
            Verbot(p);
            break;
        case Knopfbild::Zurueck:
            Pfeil(p);
            break;
    }
    return bild;
}

}  // namespace

QIcon KnopfSymbol(Knopfbild art) {
    QIcon symbol;
    symbol.addPixmap(Male(art, 16));
    symbol.addPixmap(Male(art, 32));
    return symbol;
}

}  // namespace lindenhof
