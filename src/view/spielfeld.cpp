// The board widget: shows the visible picture at its size with the hint on top, and
// turns mouse events into board pixels.
#include "view/spielfeld.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

#include "rules/tabellen.h"
#include "view/bilder.h"
#include "view/zugang.h"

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

constexpr int TippTakt = 250;     // ms between two beats of the hint
constexpr int TippSchritte = 12;  // three seconds

constexpr bool IstFeld(int feld) {
    return feld >= 1 && feld <= AnzahlFelder;
}

// The pixels of a board of the given size; a fraction of a pixel counts as a whole one.
int Aufgerundet(qreal brettpixel, qreal faktor) {
    return static_cast<int>(std::ceil(brettpixel * faktor - 1e-6));
}

// The hint's rings, in board pixels: bright green on a dark edge, outside the stone and
// inside the keyboard frame. On the weak beat they fade, so the points pulse.
void MaleTipp(QPainter& p, const std::vector<std::uint8_t>& felder, bool stark) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const int deckung = stark ? 255 : 120;
    for (std::uint8_t feld : felder) {
        if (!IstFeld(feld)) continue;
        p.setPen(QPen(QColor(0, 48, 0, deckung), 5.2));
        p.drawEllipse(FeldMitte(feld), 25, 25);
        p.setPen(QPen(QColor(70, 245, 80, deckung), 3.0));
        p.drawEllipse(FeldMitte(feld), 25, 25);
    }
    p.restore();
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
    InstalliereSpielfeldZugang();
    setFixedSize(BrettBreite, BrettHoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
    tippUhr.setInterval(TippTakt);
    connect(&tippUhr, &QTimer::timeout, this, &TSpielfeld::TippSchritt);
}

QSize TSpielfeld::sizeHint() const {
    return {Aufgerundet(BrettBreite, groesse), Aufgerundet(BrettHoehe, groesse)};
}

TBrettBild& TSpielfeld::Bild() {
    const qreal v = devicePixelRatioF() * groesse;
    if (bild.Verhaeltnis() != v) {
        bild = TBrettBild(v);
        bild.SpielfeldPaint(d, markierung);
    }
    return bild;
}

void TSpielfeld::SetzeGroesse(qreal faktor) {
    if (!(faktor > 0) || faktor == groesse) return;
    groesse = faktor;
    setFixedSize(sizeHint());
    Bild();
    update();
}

void TSpielfeld::SpielfeldPaint() {
    BeendeTipp();
    Bild().SpielfeldPaint(d, markierung);
    update();
    ZugangAuffrischen();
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
    if (farbe == Farbe::Weiss) ZugangAuffrischen();
}

const QImage& TSpielfeld::Kopie() const {
    return bild.Kopie();
}

QImage TSpielfeld::Sichtbar() const {
    return bild.Sichtbar();
}

void TSpielfeld::SetzeMarkierung(std::vector<std::uint8_t> felder) {
    markierung = std::move(felder);
}

void TSpielfeld::ZeigeTipp(std::vector<std::uint8_t> felder) {
    std::erase_if(felder, [](std::uint8_t f) { return !IstFeld(f); });
    tipp = std::move(felder);
    tippSchritt = 0;
    if (tipp.empty())
        tippUhr.stop();
    else
        tippUhr.start();
    update();
}

void TSpielfeld::BeendeTipp() {
    if (tipp.empty()) return;
    tipp.clear();
    tippUhr.stop();
    update();
}

void TSpielfeld::TippSchritt() {
    if (++tippSchritt >= TippSchritte)
        BeendeTipp();
    else
        update();
}

QImage TSpielfeld::Gezeigt() const {
    QImage gezeigt = bild.Sichtbar();
    if (!tipp.empty()) {
        TMaler p(&gezeigt);
        MaleTipp(p, tipp, tippSchritt % 2 == 0);
    }
    return gezeigt;
}

void TSpielfeld::SetzeTastaturRahmen(bool an) {
    tastaturRahmen = an;
    ZugangAuffrischen();
}

QRect TSpielfeld::FeldFlaeche(int feld) const {
    const TRechteck r = FeldRechteck(feld);
    const QPoint oben(static_cast<int>(std::floor(r.Links * groesse)),
                      static_cast<int>(std::floor(r.Oben * groesse)));
    return QRect(oben,
                 QPoint(Aufgerundet(r.Rechts, groesse) - 1, Aufgerundet(r.Unten, groesse) - 1));
}

// Only the points whose stone changed are announced, and the keyboard point when it
// moved; nothing is sent while no assistive tool listens.
void TSpielfeld::ZugangAuffrischen() {
    const std::uint8_t fokus = tastaturRahmen && IstFeld(d.CursorFeld) ? d.CursorFeld : 0;
    if (ZugangGefragt()) {
        for (int feld = 1; feld <= AnzahlFelder; ++feld) {
            if (gemeldet[feld] == d.Feld[feld]) continue;
            QAccessibleEvent e(this, QAccessible::NameChanged);
            e.setChild(feld - 1);
            lindenhof::MeldeZugang(&e);
        }
        if (fokus != gemeldeterFokus && fokus != 0) {
            QAccessibleEvent e(this, QAccessible::Focus);
            e.setChild(fokus - 1);
            lindenhof::MeldeZugang(&e);
        }
    }
    gemeldet = d.Feld;
    gemeldeterFokus = fokus;
}

// The visible picture holds the screen's pixels one for one; the hint goes on top in
// board pixels.
void TSpielfeld::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& sichtbar = Bild().Sichtbar();
    const qreal bildpixel = bild.Verhaeltnis() / groesse;
    p.drawImage(e->rect(), sichtbar,
                QRectF(e->rect().topLeft() * bildpixel, e->rect().size() * bildpixel));
    if (tipp.empty()) return;
    p.scale(groesse, groesse);
    MaleTipp(p, tipp, tippSchritt % 2 == 0);
}

// The board pixel under the pointer; rounding down keeps the square edges exact when
// a board pixel covers several screen pixels.
QPoint TSpielfeld::Brettpixel(const QMouseEvent* e) const {
    const QPointF p = e->position() / groesse;
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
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

void TSpielfeldRahmen::SetzeGroesse(qreal faktor) {
    if (!(faktor > 0)) return;
    groesse = faktor;
    spielfeld->SetzeGroesse(faktor);
    setFixedSize(Aufgerundet(BrettBreite + 10, faktor), Aufgerundet(BrettHoehe + 10, faktor));
    const int rand = static_cast<int>(std::lround(5 * faktor));
    spielfeld->move(rand, rand);
    update();
}

// A raised outer and a lowered inner bevel, one pixel each at size 1, on silver.
void TSpielfeldRahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor hell(255, 255, 255), dunkel(128, 128, 128);
    const int b = std::max(1, static_cast<int>(std::lround(groesse)));
    p.fillRect(rect(), QColor(192, 192, 192));
    auto kante = [&](QRect r, const QColor& obenLinks, const QColor& untenRechts) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), b), obenLinks);
        p.fillRect(QRect(r.left(), r.top(), b, r.height()), obenLinks);
        p.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), untenRechts);
        p.fillRect(QRect(r.right() - b + 1, r.top(), b, r.height()), untenRechts);
    };
    kante(rect(), hell, dunkel);
    kante(rect().adjusted(b, b, -b, -b), dunkel, hell);
}

}  // namespace lindenhof
