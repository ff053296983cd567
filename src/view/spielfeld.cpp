// The board widget: shows the visible picture at its size with the hint on top, and
// turns mouse events into board pixels.
#include "view/spielfeld.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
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

QFont AusgangSchrift(QFont schrift) {
    schrift.setPixelSize(13);
    schrift.setBold(true);
    return schrift;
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

// A stroke twice, bright on a dark edge, so it stands out on any ground.
template <typename Male>
void Zweifach(QPainter& p, const QColor& hell, const QColor& dunkel, qreal breite, Male male,
              Qt::PenStyle art = Qt::SolidLine) {
    p.setPen(QPen(dunkel, breite + 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    male();
    p.setPen(
        QPen(hell, breite, art, art == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
    male();
}

// How a turn is drawn: the hint, and in an analysed position the played turn and the
// better one, told apart by more than their colour.
enum class Strich { Tipp, Gespielt, Besser };

// The outcome in words on a dark label with a light border beside the arrow's target:
// above the ring, or below it near the top edge, and whole on the board. The label is
// opaque and does not pulse, so its words read the same over sky, clouds and stones.
void MaleAusgang(QPainter& p, const TTipp& zug) {
    const QFont schrift = AusgangSchrift(p.font());
    p.setFont(schrift);
    const QRectF feld = TippAusgangFeld(zug, schrift);
    p.setPen(QPen(QColor(236, 244, 228), 1.5));
    p.setBrush(QColor(0, 40, 0));
    p.drawRoundedRect(feld, 5, 5);
    p.setPen(Qt::white);
    p.drawText(feld, Qt::AlignCenter, TippAusgangText(zug));
}

// The hint in board pixels: the target ringed in green, outside the stone and inside
// the keyboard frame; from the stone that moves, an arrow to it; a stone to take
// crossed out in red. On the weak beat all of it fades, so the hint pulses.
// The played turn of an analysed position goes in amber, solid, with an open arrowhead;
// the better one in the hint's green, its ring and shaft dashed over a dark line, with a
// filled arrowhead, so that the two read apart without their colours.
void MaleTipp(QPainter& p, const TTipp& zug, bool stark, Strich strich = Strich::Tipp) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const int deckung = stark ? 255 : 120;
    const bool bernstein = strich == Strich::Gespielt;
    const Qt::PenStyle art = strich == Strich::Besser ? Qt::DashLine : Qt::SolidLine;
    const QColor gruen = bernstein ? QColor(255, 184, 30, deckung) : QColor(70, 245, 80, deckung);
    const QColor dunkelgruen = bernstein ? QColor(70, 36, 0, deckung) : QColor(0, 48, 0, deckung);
    if (IstFeld(zug.nach))
        Zweifach(
            p, gruen, dunkelgruen, 3.0, [&] { p.drawEllipse(FeldMitte(zug.nach), 25, 25); }, art);
    if (IstFeld(zug.von) && IstFeld(zug.nach)) {
        const QPointF a = FeldMitte(zug.von), b = FeldMitte(zug.nach);
        const QPointF richtung = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF anfang = a + richtung * 12, spitze = b - richtung * 27;
        const QPointF quer(-richtung.y(), richtung.x());
        const QPolygonF kopf{spitze - richtung * 10 + quer * 7, spitze,
                             spitze - richtung * 10 - quer * 7};
        if (strich == Strich::Besser) {
            // A filled triangle at the end of a dashed shaft.
            const QPointF fuss = spitze - richtung * 13;
            Zweifach(
                p, gruen, dunkelgruen, 3.0, [&] { p.drawLine(anfang, fuss); }, art);
            const QPolygonF dreieck{spitze + richtung * 2, fuss + quer * 9, fuss - quer * 9};
            p.setPen(QPen(dunkelgruen, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(gruen);
            p.drawPolygon(dreieck);
            p.setBrush(Qt::NoBrush);
        } else {
            Zweifach(p, gruen, dunkelgruen, 3.0, [&] {
                p.drawLine(anfang, spitze);
                p.drawPolyline(kopf);
            });
        }
    }
    const QColor rot(255, 60, 40, deckung), dunkelrot(60, 0, 0, deckung);
    for (std::uint8_t feld : zug.weg) {
        if (!IstFeld(feld)) continue;
        const QPointF m = FeldMitte(feld);
        Zweifach(p, rot, dunkelrot, 3.0, [&] {
            p.drawLine(m + QPointF(-15, -15), m + QPointF(15, 15));
            p.drawLine(m + QPointF(-15, 15), m + QPointF(15, -15));
        });
    }
    if (!zug.ausgang.empty() && IstFeld(zug.nach)) MaleAusgang(p, zug);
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

QString TippAusgangText(const TTipp& zug) {
    const QString ausgang = QString::fromStdString(zug.ausgang);
    if (zug.fuer.empty()) return ausgang;
    //: The hint's outcome for the player to move: the player's name, then the outcome.
    return QCoreApplication::translate("Spielfeld", "%1: %2")
        .arg(QString::fromStdString(zug.fuer), ausgang);
}

QRectF TippAusgangFeld(const TTipp& zug, const QFont& schrift) {
    const QFont fett = AusgangSchrift(schrift);
    const QFontMetricsF mass(fett);
    const QSizeF groesse(mass.horizontalAdvance(TippAusgangText(zug)) + 12, mass.height() + 6);
    const QPointF ziel = FeldMitte(zug.nach);
    qreal y = ziel.y() - 25 - 6 - groesse.height();
    if (y < 2) y = ziel.y() + 25 + 6;
    const qreal x =
        std::clamp(ziel.x() - groesse.width() / 2, 2.0, std::max(2.0, 421 - 2 - groesse.width()));
    return {QPointF(x, y), groesse};
}

TSpielfeld::TSpielfeld(const TDaten& daten, QWidget* parent) : QWidget(parent), d(daten) {
    InstalliereSpielfeldZugang();
    setFixedSize(BrettBreite, BrettHoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
    tippUhr.setInterval(TippTakt);
    connect(&tippUhr, &QTimer::timeout, this, &TSpielfeld::TippSchritt);
}

QSize TSpielfeld::sizeHint() const {
    return {Aufgerundet(BrettBreite, groesse), Aufgerundet(BrettHoehe, groesse)};
}

// The pictures are made when first needed: a start that sets the size before the
// window shows paints (or loads) them once, at that size, and only as the board is
// first drawn, so that they can be made on a thread of their own until then.
TBrettBild& TSpielfeld::Bild() const {
    const qreal v = devicePixelRatioF() * groesse;
    if (!bild || bild->Verhaeltnis() != v) {
        bild.emplace(v);
        bild->SpielfeldPaint(d, markierung);
    }
    return *bild;
}

void TSpielfeld::SetzeGroesse(qreal faktor) {
    if (!(faktor > 0) || faktor == groesse) return;
    groesse = faktor;
    setFixedSize(sizeHint());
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
    return Bild().Kopie();
}

QImage TSpielfeld::Sichtbar() const {
    return Bild().Sichtbar();
}

void TSpielfeld::SetzeMarkierung(std::vector<std::uint8_t> felder) {
    markierung = std::move(felder);
}

void TSpielfeld::ZeigeTipp(std::vector<std::uint8_t> felder) {
    std::erase_if(felder, [](std::uint8_t f) { return !IstFeld(f); });
    // Each point of a bare list is ringed as a target.
    ZeigeTippZug(TTipp{});
    tipp = std::move(felder);
    tippZug = {};
    if (!tipp.empty()) tippUhr.start();
}

void TSpielfeld::ZeigeTippZug(const TTipp& zug) {
    tippZug = zug;
    tipp.clear();
    for (std::uint8_t f : {zug.von, zug.nach})
        if (IstFeld(f)) tipp.push_back(f);
    for (std::uint8_t f : zug.weg)
        if (IstFeld(f)) tipp.push_back(f);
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

// The hint as a turn, or, for a bare list of points, a ring on each.
void TSpielfeld::MaleTipps(QPainter& p) const {
    const bool stark = tippSchritt % 2 == 0;
    if (tippZug.von != 0 || tippZug.nach != 0 || !tippZug.weg.empty()) {
        MaleTipp(p, tippZug, stark);
        return;
    }
    for (std::uint8_t feld : tipp) MaleTipp(p, TTipp{0, feld, {}, {}, {}}, stark);
}

QImage TSpielfeld::Gezeigt() const {
    QImage gezeigt = Bild().Sichtbar();
    if (!tipp.empty()) {
        TMaler p(&gezeigt);
        MaleTipps(p);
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

// Only the points that changed are announced, and the keyboard point when it moved;
// nothing is sent while no assistive tool listens.
//
// Qt 6.4 sends a name change with the object in place of the new name; Orca cannot
// speak that and, for the object it holds as focused, logs it as bad content. So the
// point last given the focus gets no name change: when its stone changes, or the stone
// is taken up or put back, it becomes a new object, which Orca reads out whole when it
// gets the focus (at once while the keyboard frame stays on it, else when the frame
// comes back). Orca would not speak a selected state that goes on a button.
void TSpielfeld::ZugangAuffrischen() {
    const std::uint8_t fokus = tastaturRahmen && IstFeld(d.CursorFeld) ? d.CursorFeld : 0;
    std::array<bool, 33> wahl{};
    for (int feld = 1; feld <= AnzahlFelder; ++feld) wahl[feld] = PunktAusgewaehlt(d, feld);
    if (ZugangGefragt()) {
        const auto melde = [this](QAccessible::Event art, int feld) {
            QAccessibleEvent e(this, art);
            e.setChild(feld - 1);
            lindenhof::MeldeZugang(&e);
        };
        bool fokusMelden = fokus != gemeldeterFokus;
        for (int feld = 1; feld <= AnzahlFelder; ++feld) {
            const bool steinNeu = gemeldet[feld] != d.Feld[feld];
            const bool wahlNeu = gemeldeteWahl[feld] != wahl[feld];
            if (feld == vorleserFokus) {
                if (!steinNeu && !wahlNeu) continue;
                ErneuerePunkt(this, feld);
                fokusMelden = fokusMelden || feld == fokus;
            } else if (steinNeu || wahlNeu) {
                melde(QAccessible::NameChanged, feld);
            }
        }
        if (fokusMelden && fokus != 0) {
            melde(QAccessible::Focus, fokus);
            vorleserFokus = fokus;
        }
    }
    gemeldet = d.Feld;
    gemeldeteWahl = wahl;
    gemeldeterFokus = fokus;
}

// The visible picture holds the screen's pixels one for one; the hint goes on top in
// board pixels.
//
// At a fractional ratio the widget reaches a part of a screen pixel beyond the picture:
// the picture is drawn one image pixel on one screen pixel, never stretched, and its
// last column and row continue to the widget's edge (no black seam).
void TSpielfeld::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const TBrettBild& gezeigt = ansicht ? AnsichtBild() : Bild();
    const QImage& sichtbar = gezeigt.Sichtbar();
    const qreal bildpixel = gezeigt.Verhaeltnis() / groesse;
    const int spalten = sichtbar.width(), zeilen = sichtbar.height();
    const QRectF ganz(0, 0, spalten / bildpixel, zeilen / bildpixel);
    const QRectF ziel = QRectF(e->rect()) & ganz;
    p.drawImage(ziel, sichtbar, QRectF(ziel.topLeft() * bildpixel, ziel.size() * bildpixel));
    const qreal breite = width() + 1 - ganz.width(), hoehe = height() + 1 - ganz.height();
    if (breite > 0)
        p.drawImage(QRectF(ganz.right(), 0, breite, ganz.height()), sichtbar,
                    QRectF(spalten - 1, 0, 1, zeilen));
    if (hoehe > 0)
        p.drawImage(QRectF(0, ganz.bottom(), width() + 1, hoehe), sichtbar,
                    QRectF(0, zeilen - 1, spalten, 1));
    if (ansicht) {
        p.scale(groesse, groesse);
        MaleAnsicht(p);
        return;
    }
    if (tipp.empty()) return;
    p.scale(groesse, groesse);
    MaleTipps(p);
}

void TSpielfeld::ZeigeAnsicht(const TDaten& stellung, const TTipp& gespielt, const TTipp& besser,
                              const std::string& unterschrift) {
    BeendeTipp();
    ansicht = Ansicht{stellung, gespielt, besser, unterschrift};
    // No keyboard frames, no stone in the hand: only the position.
    ansicht->daten.CursorFeld = 0;
    ansicht->daten.VonFeld = 0;
    ansicht->daten.ZielFeld = 0;
    ansicht->daten.MausZiehen = 0;
    ansicht->daten.Blinken = 0;
    ansichtBild.reset();
    update();
}

void TSpielfeld::BeendeAnsicht() {
    if (!ansicht) return;
    ansicht.reset();
    ansichtBild.reset();
    update();
}

TBrettBild& TSpielfeld::AnsichtBild() const {
    const qreal v = devicePixelRatioF() * groesse;
    if (!ansichtBild || ansichtBild->Verhaeltnis() != v) {
        ansichtBild.emplace(v);
        ansichtBild->SpielfeldPaint(ansicht->daten);
    }
    return *ansichtBild;
}

void TSpielfeld::MaleAnsicht(QPainter& p) const {
    MaleTipp(p, ansicht->gespielt, true, Strich::Gespielt);
    MaleTipp(p, ansicht->besser, true, Strich::Besser);
    if (ansicht->unterschrift.empty()) return;
    // The words on a dark label at the foot of the board, whole on it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont schrift = p.font();
    schrift.setPixelSize(13);
    schrift.setBold(true);
    p.setFont(schrift);
    const QFontMetricsF mass(schrift);
    QStringList zeilen = QString::fromStdString(ansicht->unterschrift).split(QLatin1Char('\n'));
    qreal breite = 0;
    for (const QString& z : zeilen) breite = std::max(breite, mass.horizontalAdvance(z) + 16);
    breite = std::min<qreal>(breite, BrettBreite - 8);
    for (QString& z : zeilen) z = mass.elidedText(z, Qt::ElideRight, breite - 12);
    const qreal hoehe = mass.lineSpacing() * zeilen.size() + 8;
    const QRectF feld((BrettBreite - breite) / 2, BrettHoehe - 8 - hoehe, breite, hoehe);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20, 210));
    p.drawRoundedRect(feld, 5, 5);
    p.setPen(Qt::white);
    p.drawText(feld, Qt::AlignCenter, zeilen.join(QLatin1Char('\n')));
    p.restore();
}

QImage TSpielfeld::AnsichtGezeigt() const {
    if (!ansicht) return Gezeigt();
    QImage gezeigt = AnsichtBild().Sichtbar();
    TMaler p(&gezeigt);
    MaleAnsicht(p);
    return gezeigt;
}

// The board pixel under the pointer; rounding down keeps the square edges exact when
// a board pixel covers several screen pixels.
QPoint TSpielfeld::Brettpixel(const QMouseEvent* e) const {
    const QPointF p = e->position() / groesse;
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

void TSpielfeld::mousePressEvent(QMouseEvent* e) {
    const QPoint p = Brettpixel(e);
    if (ansicht) {
        if (e->button() == Qt::LeftButton) emit AnsichtGedrueckt(p.x(), p.y());
        return;
    }
    if (const auto taste = Knopf(e->button())) emit MausGedrueckt(*taste, p.x(), p.y());
}

void TSpielfeld::mouseMoveEvent(QMouseEvent* e) {
    if (ansicht) return;
    const QPoint p = Brettpixel(e);
    emit MausBewegt(p.x(), p.y());
}

void TSpielfeld::mouseReleaseEvent(QMouseEvent* e) {
    if (ansicht) return;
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
