#include "studie/kurve.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "meister/suche.h"
#include "view/qtuebersetzer.h"

namespace lindenhof {
namespace {

using analyse::Marke;

// A forced or exactly known result in the stones' curve: beyond any scale, drawn at its
// edge.
constexpr int Entschieden = 1'000'000;

// Player 1's expected score less a half, in thousandths: 0 is an even game.
int FuerSpieler1(const analyse::Wertung& w, int spieler) {
    const double e = spieler == 1 ? w.Erwartung() : 1.0 - w.Erwartung();
    return static_cast<int>(std::lround((e - 0.5) * 1000));
}

// The worth for player 1 in hundredths of a stone, as the list of turns gives it: a
// forced or known win or loss at the edge, a known draw even.
int SteineFuerSpieler1(const analyse::Wertung& w, int spieler) {
    using Art = endspiel::Ausgang::Art;
    int wert = w.wert;
    if (w.exakt)
        wert = w.exakt->art == Art::Gewinn    ? Entschieden
               : w.exakt->art == Art::Verlust ? -Entschieden
                                              : 0;
    else if (std::abs(w.wert) > meister::SiegGrenze)
        wert = w.wert > 0 ? Entschieden : -Entschieden;
    return spieler == 1 ? wert : -wert;
}

// "+4", "0", "-2": a whole number of stones, signed as the list writes a worth.
QString SteinText(int steine) {
    if (steine == 0) return QStringLiteral("0");
    return (steine > 0 ? QStringLiteral("+") : QStringLiteral("-")) +
           QString::number(std::abs(steine));
}

}  // namespace

TKurve::TKurve(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Kurve"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Bewertungskurve"));
    Beschreibe();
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
    steine.clear();
    marken.clear();
    for (const auto& z : e) {
        werte.push_back(FuerSpieler1(z.nachher, z.spieler));
        steine.push_back(SteineFuerSpieler1(z.nachher, z.spieler));
        marken.push_back(z.marke);
    }
    anfang = e.empty() ? 0 : FuerSpieler1(e.front().vorher, e.front().spieler);
    anfangSteine = e.empty() ? 0 : SteineFuerSpieler1(e.front().vorher, e.front().spieler);
    // The scale reaches the largest worth the search gave, in whole steps of two stones,
    // at least two stones either way; a decided result stands at its edge.
    int groesster = std::abs(anfangSteine) < Entschieden ? std::abs(anfangSteine) : 0;
    for (int s : steine)
        if (std::abs(s) < Entschieden) groesster = std::max(groesster, std::abs(s));
    steinSkala = std::max(200, (groesster + 199) / 200 * 200);
    if (std::max(n, e.size()) != gesamt) {
        gesamt = std::max(n, e.size());
        Beschreibe();
    }
    if (gewaehlt >= static_cast<int>(werte.size())) gewaehlt = -1;
    Veraltet();
}

void TKurve::SetzeNamen(const QString& n1, const QString& n2) {
    if (n1 == name1 && n2 == name2) return;
    name1 = n1;
    name2 = n2;
    Beschreibe();
    Veraltet();
}

void TKurve::SetzeEinheit(TKurvenEinheit e) {
    if (e == einheit) return;
    einheit = e;
    Beschreibe();
    Veraltet();
}

void TKurve::Waehle(int zug) {
    if (zug < -1 || zug >= static_cast<int>(werte.size())) zug = -1;
    if (zug == gewaehlt) return;
    gewaehlt = zug;
    update();
}

// What the chart shows in words, for a screen reader: the same as its legend and foot.
void TKurve::Beschreibe() {
    const QString eins = name1.isEmpty() ? tr("Spieler 1") : name1;
    const QString zwei = name2.isEmpty() ? tr("Spieler 2") : name2;
    const QString was =
        einheit == TKurvenEinheit::Steine
            ? tr("Der Wert der Stellung in Steinen aus der Sicht von %1 nach jedem Zug.").arg(eins)
            : tr("Die Gewinnerwartung von %1 nach jedem Zug, von 0 bis 100 Prozent.").arg(eins);
    QString fuss = tr("Über der Mitte steht %1 besser, darunter %2.").arg(eins, zwei);
    if (gesamt > 0) fuss += QLatin1Char(' ') + tr("Unten die Züge 1 bis %1.").arg(gesamt);
    const QString zeichen =
        tr("Ein Dreieck zeigt „%1“, eine Raute „%2“, ein Kreuz „%3“.")
            .arg(QString::fromStdString(analyse::MarkeText(Marke::Ungenau, TQtUebersetzer())),
                 QString::fromStdString(analyse::MarkeText(Marke::Fehler, TQtUebersetzer())),
                 QString::fromStdString(analyse::MarkeText(Marke::GroberFehler, TQtUebersetzer())));
    setAccessibleDescription(was + QLatin1Char(' ') + fuss + QLatin1Char(' ') + zeichen +
                             QLatin1Char(' ') +
                             tr("Dieselben Werte stehen in der Liste der Züge."));
}

std::vector<TKurve::Teilung> TKurve::Skala() const {
    std::vector<Teilung> skala;
    if (einheit == TKurvenEinheit::Steine) {
        const int oben = steinSkala / 100;
        for (int k : {2, 1, 0, -1, -2}) skala.push_back({k / 2.0, SteinText(oben * k / 2)});
    } else {
        for (int prozent : {100, 75, 50, 25, 0})
            skala.push_back({(prozent - 50) / 50.0, tr("%1 %").arg(prozent)});
    }
    return skala;
}

QSize TKurve::sizeHint() const {
    const int zeile = fontMetrics().height();
    return {360, 120 + 4 * zeile};
}

// Room for the scale's words and a chart beside them as wide as a dozen digits, and for
// the chart itself, its foot and two rows of the legend.
QSize TKurve::minimumSizeHint() const {
    const QFontMetrics mass = fontMetrics();
    const int breite = mass.horizontalAdvance(tr("%1 %").arg(100)) + 16 +
                       12 * mass.horizontalAdvance(QLatin1Char('0'));
    return {std::max(160, breite), 50 + 4 * mass.height()};
}

void TKurve::Veraltet() {
    aufbau.reset();
    update();
}

void TKurve::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        setMinimumSize(minimumSizeHint());
        updateGeometry();
    }
}

// Room at the left for the scale's words, above for the points; below the chart the
// turns' numbers, and under them the legend, as many rows as the width needs.
const TKurve::Aufbau& TKurve::Plan() const {
    if (aufbau && aufbau->groesse == size() && aufbau->schrift == font()) return *aufbau;
    const QFontMetricsF mass(font());
    double links = 0;
    for (const Teilung& t : Skala()) links = std::max(links, mass.horizontalAdvance(t.text));
    links += 8;
    const double rechts = std::max(links + 10, width() - 8.0);
    const QString eins = name1.isEmpty() ? tr("Spieler 1") : name1;
    const QString zwei = name2.isEmpty() ? tr("Spieler 2") : name2;
    const auto marke = [](Marke m) {
        return QString::fromStdString(analyse::MarkeText(m, TQtUebersetzer()));
    };
    const std::vector<std::pair<TLegendenzeichen, QString>> eintraege{
        {TLegendenzeichen::Oben, tr("oben: %1 besser").arg(eins)},
        {TLegendenzeichen::Unten, tr("unten: %1 besser").arg(zwei)},
        {TLegendenzeichen::Ungenau, marke(Marke::Ungenau)},
        {TLegendenzeichen::Fehler, marke(Marke::Fehler)},
        {TLegendenzeichen::GroberFehler, marke(Marke::GroberFehler)}};
    Aufbau a{size(), font(), {}, {}, {}};
    // The legend is laid out first, at the foot, so that the chart takes what is left.
    a.legende = lindenhof::Legende(eintraege, 4, width() - 4, 0, mass);
    const double fuss = mass.height() + 4;
    // The top's word stands whole above the chart's edge.
    const double oben = std::max(8.0, mass.height() / 2 + 1);
    const double hoehe = std::max(10.0, height() - oben - fuss - LegendenHoehe(a.legende, 0) - 6);
    a.flaeche = QRectF(links, oben, rechts - links, hoehe);
    a.fuss = FussZahlen(gesamt, links, rechts, a.flaeche.bottom() + 4, width(), mass);
    for (TLegendeneintrag& e : a.legende) {
        e.zeichenFeld.translate(0, a.flaeche.bottom() + fuss + 4);
        e.textFeld.translate(0, a.flaeche.bottom() + fuss + 4);
    }
    aufbau = std::move(a);
    return *aufbau;
}

double TKurve::Hoehe(int zug) const {
    if (einheit == TKurvenEinheit::Steine) {
        const int s = zug < 0 ? anfangSteine : steine[static_cast<std::size_t>(zug)];
        return std::clamp(s / double(steinSkala), -1.0, 1.0);
    }
    return (zug < 0 ? anfang : werte[static_cast<std::size_t>(zug)]) / 500.0;
}

double TKurve::Y(double hoehe) const {
    const QRectF f = Flaeche();
    return f.center().y() - f.height() / 2 * hoehe;
}

// Turn k's point sits at k + 1: position 0 is the start of the game.
double TKurve::X(double zug) const {
    const QRectF f = Flaeche();
    return f.left() + f.width() * (zug + 1) / double(std::max<std::size_t>(gesamt, 1));
}

QPointF TKurve::Punkt(int zug) const {
    if (zug < 0 || zug >= static_cast<int>(werte.size())) return {};
    return {X(zug), Y(Hoehe(zug))};
}

// The legend: each half's colour with whose it is, each mark's shape with its word.
void TKurve::MaleLegende(QPainter& p) const {
    for (const TLegendeneintrag& e : Legende()) {
        const QRectF z = e.zeichenFeld.adjusted(2, 2, -2, -2);
        const double r = z.height() * 0.36;
        p.setPen(QPen(QColor(30, 30, 30), 1));
        switch (e.zeichen) {
            case TLegendenzeichen::Oben:
            case TLegendenzeichen::Unten:
                p.setBrush(e.zeichen == TLegendenzeichen::Oben ? QColor(250, 248, 240)
                                                               : QColor(214, 210, 200));
                p.drawRect(z);
                break;
            case TLegendenzeichen::Ungenau:
                ZeichneMarke(p, z.center(), r, Marke::Ungenau);
                break;
            case TLegendenzeichen::Fehler:
                ZeichneMarke(p, z.center(), r, Marke::Fehler);
                break;
            case TLegendenzeichen::GroberFehler:
                ZeichneMarke(p, z.center(), r, Marke::GroberFehler);
                break;
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(e.textFeld, Qt::AlignLeft | Qt::AlignVCenter, e.text);
    }
}

void TKurve::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF f = Flaeche();
    // Player 1's half light, player 2's darker; the legend names them.
    p.fillRect(rect(), palette().window());
    p.fillRect(QRectF(f.left(), f.top(), f.width(), f.height() / 2), QColor(250, 248, 240));
    p.fillRect(QRectF(f.left(), f.center().y(), f.width(), f.height() / 2), QColor(214, 210, 200));
    // The scale in quarters, the even game stronger; on a chart too low for every word
    // the quarters between keep their lines only.
    const double zeile = QFontMetricsF(font()).height();
    const bool alleWorte = f.height() / 4 >= zeile;
    for (const Teilung& t : Skala()) {
        const double y = Y(t.hoehe);
        const bool mitte = t.hoehe == 0;
        p.setPen(QPen(QColor(0, 0, 0, mitte ? 140 : 50), mitte ? 1.2 : 0.8));
        p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        if (!alleWorte && std::abs(t.hoehe) == 0.5) continue;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(0, y - zeile / 2, f.left() - 4, zeile), Qt::AlignRight | Qt::AlignVCenter,
                   t.text);
    }
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
    // The turns' numbers, each under a short tick at its turn.
    for (const TFussZahl& z : Fuss()) {
        const double x = X(z.zug - 1);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(x, f.bottom()), QPointF(x, f.bottom() + 3));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(z.feld, Qt::AlignCenter, QString::number(z.zug));
    }
    MaleLegende(p);
    if (werte.empty()) return;
    // The curve, and the area between it and zero in the colour of who is ahead.
    QPainterPath kurve(QPointF(X(-1), Y(Hoehe(-1))));
    for (std::size_t i = 0; i < werte.size(); ++i)
        kurve.lineTo(X(double(i)), Y(Hoehe(static_cast<int>(i))));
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
        if (marken[i] == Marke::Keine && !wahl) continue;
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
        const double d = marken[i] != Marke::Keine ? std::hypot(dx, pkt.y() - an.y()) * 0.5 : dx;
        if (d < abstand) {
            abstand = d;
            bester = static_cast<int>(i);
        }
    }
    Waehle(bester);
    emit ZugGewaehlt(bester);
}

void TKurve::keyPressEvent(QKeyEvent* e) {
    const int n = static_cast<int>(werte.size());
    int ziel = gewaehlt;
    switch (e->key()) {
        case Qt::Key_Left:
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
            QWidget::keyPressEvent(e);
            return;
    }
    if (n == 0 || ziel == gewaehlt) return;
    Waehle(ziel);
    emit ZugGewaehlt(ziel);
}

}  // namespace lindenhof
