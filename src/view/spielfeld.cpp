// The board widget: shows the visible picture and turns mouse events into board pixels.
#include "view/spielfeld.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

namespace lindenhof {

namespace {

std::optional<Maustaste> Knopf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return Maustaste::Links;
        case Qt::RightButton:
            return Maustaste::Rechts;
        case Qt::MiddleButton:
            return Maustaste::Mitte;
        default:
            return std::nullopt;
    }
}

// The board pixel under the pointer; rounding down keeps the square edges exact when
// a board pixel covers several screen pixels.
QPoint Brettpixel(const QMouseEvent* e) {
    const QPointF p = e->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QColor Farbwert(Farbe f) {
    switch (f) {
        case Farbe::Weiss:
            return Qt::white;
        case Farbe::Rot:
            return QColor(255, 0, 0);
        case Farbe::Schwarz:
            break;
    }
    return Qt::black;
}

}  // namespace

TSpielfeld::TSpielfeld(const TDaten& daten, QWidget* parent)
    : QWidget(parent), d(daten), bild(devicePixelRatioF()) {
    setFixedSize(BrettBreite, BrettHoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TBrettBild& TSpielfeld::Bild() {
    const qreal v = devicePixelRatioF();
    if (bild.Verhaeltnis() != v) {
        bild = TBrettBild(v);
        bild.SpielfeldPaint(d);
    }
    return bild;
}

void TSpielfeld::SpielfeldPaint() {
    Bild().SpielfeldPaint(d);
    update();
}

void TSpielfeld::ZeichneStein(int feld, int spieler) {
    Bild().ZeichneStein(feld, spieler);
    update();
}

void TSpielfeld::LoescheFeld(int feld) {
    Bild().LoescheFeld(feld);
    update();
}

void TSpielfeld::RahmenWiederherstellen(int feld) {
    Bild().RahmenWiederherstellen(feld);
    update();
}

void TSpielfeld::ZeichneRahmen(int feld, Farbe farbe) {
    Bild().ZeichneRahmen(feld, Farbwert(farbe));
    update();
}

const QImage& TSpielfeld::Kopie() const {
    return bild.Kopie();
}

QImage TSpielfeld::Sichtbar() const {
    return bild.Sichtbar();
}

void TSpielfeld::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(
        e->rect(), Bild().Sichtbar(),
        QRectF(e->rect().topLeft() * bild.Verhaeltnis(), e->rect().size() * bild.Verhaeltnis()));
}

void TSpielfeld::mousePressEvent(QMouseEvent* e) {
    const QPoint p = Brettpixel(e);
    if (const auto taste = Knopf(e->button())) emit MausGedrueckt(*taste, p.x(), p.y());
}

void TSpielfeld::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = Brettpixel(e);
    emit MausBewegt(p.x(), p.y());
}

void TSpielfeld::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = Brettpixel(e);
    if (Knopf(e->button())) emit MausLosgelassen(p.x(), p.y());
}

TSpielfeldRahmen::TSpielfeldRahmen(const TDaten& daten, QWidget* parent)
    : QFrame(parent), spielfeld(new TSpielfeld(daten, this)) {
    setFixedSize(BrettBreite + 10, BrettHoehe + 10);
    spielfeld->move(5, 5);
}

// A raised outer and a lowered inner bevel, one pixel each, on silver.
void TSpielfeldRahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor hell(255, 255, 255), dunkel(128, 128, 128);
    p.fillRect(rect(), QColor(192, 192, 192));
    auto kante = [&](QRect r, const QColor& obenLinks, const QColor& untenRechts) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), obenLinks);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), obenLinks);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), untenRechts);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), untenRechts);
    };
    kante(rect(), hell, dunkel);
    kante(rect().adjusted(1, 1, -1, -1), dunkel, hell);
}

}  // namespace lindenhof
