/*
 * Draws the worth of a game as a curve over its turns, with marks on the weak ones, and lets the
 * player choose a turn by mouse or key. SetzeErgebnisse reduces each result to a number from
 * player 1's side, kept in werte beside its mark in marken under the same index. X and Y map turn
 * and worth into Flaeche, and painting and clicking both go through them, so a click meets what is
 * drawn. Waehle changes the choice silently; only mouse and keys send ZugGewaehlt.
 */
#include "studie/kurve.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace lindenhof {
namespace {

using analyse::Marke;

// Player 1's expected score less a half, in thousandths: 0 is an even game.
int FuerSpieler1(const analyse::Wertung& w, int spieler) {
    // The worth is given from the mover's side, so player 2's is turned round: an expectation of
    // 0.7 for player 2 is 0.3 for player 1 and gives -200. The ends of the scale are -500 and 500.
    const double e = spieler == 1 ? w.Erwartung() : 1.0 - w.Erwartung();
    return static_cast<int>(std::lround((e - 0.5) * 1000));
}

}  // namespace

TKurve::TKurve(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Kurve"));
    // The arrow keys in keyPressEvent need the focus, which both Tab and a click give.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Bewertungskurve"));
    setAccessibleDescription(
        tr("Die Gewinnerwartung von Spieler 1 nach jedem Zug, oben für Spieler 1. "
           "Dieselben Werte stehen in der Liste der Züge."));
    setMinimumSize(minimumSizeHint());
}

QColor TKurve::Farbe(Marke m) {
    switch (m) {
        case Marke::Ungenau:
            return QColor(226, 178, 0);
        case Marke::Fehler:
            return QColor(232, 112, 0);
        case Marke::GroberFehler:
            return QColor(204, 0, 0);
        case Marke::Keine:
            break;
    }
    return QColor(60, 60, 60);
}

void TKurve::ZeichneMarke(QPainter& p, QPointF m, qreal r, Marke marke) {
    // Sets only the brush and restores it; the outline is drawn with the caller's pen, which
    // therefore has to be set beforehand. The y axis points down, so negative offsets lie above
    // the centre.
    p.save();
    p.setBrush(Farbe(marke));
    switch (marke) {
        case Marke::Ungenau:
            p.drawPolygon(QPolygonF{m + QPointF(0, -r * 1.15), m + QPointF(r * 1.1, r * 0.8),
                                    m + QPointF(-r * 1.1, r * 0.8)});
            break;
        case Marke::Fehler:
            p.drawPolygon(QPolygonF{m + QPointF(0, -r * 1.2), m + QPointF(r * 1.2, 0),
                                    m + QPointF(0, r * 1.2), m + QPointF(-r * 1.2, 0)});
            break;
        case Marke::GroberFehler: {
            // A cross of two bars, filled, so that its colour shows inside the outline.
            const qreal a = r * 1.2, b = r * 0.45;
            QPolygonF kreuz;
            // Each pass adds the inner corner before a bar and the two corners of its end; the
            // next pass, turned by 90 degrees, supplies the inner corner on its other side. Four
            // passes give one outline of 12 corners, and the extra 45 degrees set it diagonally.
            for (int k = 0; k < 4; ++k) {
                const QTransform drehung = QTransform().rotate(45 + 90 * k);
                for (const QPointF ecke : {QPointF(-b, -b), QPointF(-b, -a), QPointF(b, -a)})
                    kreuz << m + drehung.map(ecke);
            }
            p.drawPolygon(kreuz);
            break;
        }
        case Marke::Keine:
            p.drawEllipse(m, r, r);
            break;
    }
    p.restore();
}

void TKurve::SetzeErgebnisse(const std::vector<analyse::Zugwertung>& e, std::size_t n) {
    werte.clear();
    marken.clear();
    for (const auto& z : e) {
        werte.push_back(FuerSpieler1(z.nachher, z.spieler));
        marken.push_back(z.marke);
    }
    // The first turn's worth before it was played gives the curve its starting point at position
    // 0.
    anfang = e.empty() ? 0 : FuerSpieler1(e.front().vorher, e.front().spieler);
    // The width stands for the whole game: with 12 of 60 turns weighed the curve fills the first
    // fifth. Taking the larger number keeps it inside the chart should n be smaller than the
    // results.
    gesamt = std::max(n, e.size());
    if (gewaehlt >= static_cast<int>(werte.size())) gewaehlt = -1;
    update();
}

void TKurve::Waehle(int zug) {
    // Whatever lies outside the weighed turns counts as no choice, so gewaehlt is either -1 or a
    // valid index.
    if (zug < -1 || zug >= static_cast<int>(werte.size())) zug = -1;
    if (zug == gewaehlt) return;
    gewaehlt = zug;
    update();
}

// Room at the sides for the scale's words, above and below for the points.
QRectF TKurve::Flaeche() const {
    // The left margin follows the font through the widest label, the one for 100 percent.
    const double links = fontMetrics().horizontalAdvance(tr("%1 %").arg(100)) + 8;
    return QRectF(links, 8, std::max(10.0, width() - links - 8), std::max(10.0, height() - 16.0));
}

double TKurve::Y(int wert) const {
    const QRectF f = Flaeche();
    // 500 lies on the upper edge, 0 in the middle and -500 on the lower edge; 250 falls on the 75
    // percent line.
    return f.center().y() - f.height() / 2 * wert / 500.0;
}

// Turn k's point sits at k + 1: position 0 is the start of the game.
double TKurve::X(double zug) const {
    const QRectF f = Flaeche();
    // X(-1) is the left edge and the last turn of the game the right one; the lower limit of 1
    // avoids dividing by zero.
    return f.left() + f.width() * (zug + 1) / double(std::max<std::size_t>(gesamt, 1));
}

QPointF TKurve::Punkt(int zug) const {
    if (zug < 0 || zug >= static_cast<int>(werte.size())) return {};
    return {X(zug), Y(werte[static_cast<std::size_t>(zug)])};
}

void TKurve::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF f = Flaeche();
    // Player 1's half light, player 2's dark, as their stones.
    p.fillRect(rect(), palette().window());
    p.fillRect(QRectF(f.left(), f.top(), f.width(), f.height() / 2), QColor(250, 248, 240));
    p.fillRect(QRectF(f.left(), f.center().y(), f.width(), f.height() / 2), QColor(214, 210, 200));
    // The scale: player 1's expected score every quarter, the even game stronger.
    p.setPen(palette().color(QPalette::WindowText));
    for (int prozent : {100, 75, 50, 25, 0}) {
        // Percent become thousandths around the even game, so 75 gives 250.
        const double y = Y((prozent - 50) * 10);
        p.setPen(QPen(QColor(0, 0, 0, prozent == 50 ? 140 : 50), prozent == 50 ? 1.2 : 0.8));
        p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        p.setPen(palette().color(QPalette::WindowText));
        const QString text = tr("%1 %").arg(prozent);
        p.drawText(QRectF(0, y - 10, f.left() - 4, 20), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
    // Without results the scale and the frame still stand.
    if (werte.empty()) return;
    // The curve, and the area between it and zero in the colour of who is ahead.
    QPainterPath kurve(QPointF(X(-1), Y(anfang)));
    for (std::size_t i = 0; i < werte.size(); ++i) kurve.lineTo(X(double(i)), Y(werte[i]));
    // A copy is closed along the even line, down at the last turn and back to the start; kurve
    // stays open, so its stroke does not run along that line.
    QPainterPath flaeche = kurve;
    flaeche.lineTo(X(double(werte.size() - 1)), Y(0));
    flaeche.lineTo(X(-1), Y(0));
    flaeche.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 96, 60, 60));
    p.drawPath(flaeche);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 44, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(kurve);
    if (gewaehlt >= 0) {
        const double x = X(gewaehlt);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
    }
    // The marks grow with the panel's font, as the chart's labels do.
    const double groesser = std::max(1.0, QFontInfo(font()).pixelSize() / 13.0);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const bool wahl = static_cast<int>(i) == gewaehlt;
        // Turns without a mark get a point only while chosen.
        if (marken[i] == Marke::Keine && !wahl) continue;
        // With a font of 26 pixels groesser is 2 and a marked point's radius 11; below 13 pixels
        // the factor stays 1.
        const double r = (marken[i] == Marke::Keine ? 3.5 : 5.5) * groesser;
        p.setPen(
            QPen(wahl ? palette().color(QPalette::Highlight) : QColor(30, 30, 30), wahl ? 2 : 1));
        ZeichneMarke(p, Punkt(static_cast<int>(i)), r + (wahl ? 1 : 0), marken[i]);
    }
}

// The turn nearest to the click, or the marked point under it.
void TKurve::mousePressEvent(QMouseEvent* e) {
    if (werte.empty() || e->button() != Qt::LeftButton) return;
    const QPointF an = e->position();
    int bester = -1;
    double abstand = 1e9;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const QPointF pkt = Punkt(static_cast<int>(i));
        // A marked point counts by its distance, any other turn by its column only.
        const double dx = std::abs(pkt.x() - an.x());
        // Halving favours marks: one 10 pixels away counts 5 and beats an unmarked turn whose
        // column is 6 away, but at 30 pixels it counts 15 and loses.
        const double d = marken[i] != Marke::Keine ? std::hypot(dx, pkt.y() - an.y()) * 0.5 : dx;
        if (d < abstand) {
            abstand = d;
            bester = static_cast<int>(i);
        }
    }
    Waehle(bester);
    // Sent even if the turn was already chosen, so a click brings its position back to the board.
    emit ZugGewaehlt(bester);
}

void TKurve::keyPressEvent(QKeyEvent* e) {
    const int n = static_cast<int>(werte.size());
    int ziel = gewaehlt;
    switch (e->key()) {
        case Qt::Key_Left:
            // With no choice, -1, both arrows lead to the first turn.
            ziel = std::max(0, gewaehlt - 1);
            break;
        case Qt::Key_Right:
            ziel = std::min(n - 1, gewaehlt + 1);
            break;
        case Qt::Key_Home:
            ziel = 0;
            break;
        case Qt::Key_End:
            ziel = n - 1;
            break;
        default:
            // The base class ignores the key, which lets the parent widget have it.
            QWidget::keyPressEvent(e);
            return;
    }
    // The limits above give no valid index for an empty chart, so n has to be tested before ziel
    // is used. A step that stays on its turn sends nothing, unlike a click.
    if (n == 0 || ziel == gewaehlt) return;
    Waehle(ziel);
    emit ZugGewaehlt(ziel);
}

}  // namespace lindenhof
