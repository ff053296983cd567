// The board picture Original: a windmill on a summer meadow with the farmhouse and its
// lime trees, and the board drawn over it. The sails of the mill are the board itself:
// the 48 lines come straight from the neighbour table, so they always cross where the
// points are.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "rules/tabellen.h"
#include "view/bilder.h"

namespace lindenhof {

namespace {

// Horizon of the far hills and top of the meadow.
constexpr qreal Horizont = 300;
constexpr qreal Wiesenrand = 338;

// A small fixed random sequence, so the grass looks scattered yet the picture is the
// same on every start.
class Streuung {
public:
    explicit Streuung(std::uint32_t start) : zustand(start) {}
    qreal Zahl(qreal von, qreal bis) {
        zustand = zustand * 1664525u + 1013904223u;
        return von + (bis - von) * ((zustand >> 8) & 0xFFFF) / 65535.0;
    }

private:
    std::uint32_t zustand;
};

void MaleHimmel(QPainter& p) {
    QLinearGradient himmel(0, 0, 0, Wiesenrand);
    himmel.setColorAt(0.0, QColor(58, 112, 186));
    himmel.setColorAt(0.45, QColor(104, 158, 216));
    himmel.setColorAt(0.85, QColor(182, 214, 236));
    himmel.setColorAt(1.0, QColor(226, 236, 230));
    p.fillRect(QRectF(0, 0, BrettBreite, Wiesenrand + 4), himmel);

    QRadialGradient schein(QPointF(396, 26), 120);
    schein.setColorAt(0.0, QColor(255, 246, 205, 200));
    schein.setColorAt(0.25, QColor(255, 240, 190, 90));
    schein.setColorAt(1.0, QColor(255, 240, 190, 0));
    p.fillRect(QRectF(250, 0, 171, 160), schein);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 225));
    p.drawEllipse(QPointF(398, 24), 13, 13);
}

// A cloud of overlapping billows: white on top, a little blue-grey underneath.
void MaleWolke(QPainter& p, QPointF ort, qreal groesse, qreal deckkraft) {
    static constexpr struct {
        qreal x, y, r;
    } Ballen[] = {
        {-1.6, 0.25, 0.55}, {-0.8, -0.15, 0.8}, {0.15, -0.45, 1.0},
        {1.05, -0.1, 0.75}, {1.75, 0.25, 0.5},  {0.1, 0.3, 0.7},
    };
    p.save();
    p.translate(ort);
    p.scale(groesse, groesse);
    p.setOpacity(deckkraft);
    p.setPen(Qt::NoPen);
    for (const auto& w : Ballen) {
        QRadialGradient g(QPointF(w.x - 0.2 * w.r, w.y - 0.35 * w.r), w.r * 1.25);
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.65, QColor(246, 248, 252));
        g.setColorAt(1.0, QColor(208, 220, 236));
        p.setBrush(g);
        p.drawEllipse(QPointF(w.x, w.y), w.r * 1.1, w.r * 0.8);
    }
    p.restore();
}

void MaleVoegel(QPainter& p) {
    p.setPen(QPen(QColor(40, 55, 80), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    static constexpr QPointF Orte[] = {{318, 118}, {332, 110}, {300, 128}};
    for (QPointF o : Orte) {
        QPainterPath v(o + QPointF(-5, -1));
        v.quadTo(o + QPointF(-2.5, -3.5), o);
        v.quadTo(o + QPointF(2.5, -3.5), o + QPointF(5, -1));
        p.drawPath(v);
    }
}

// Two bands of rolling hills before the horizon: bluish far away, green near.
void MaleHuegel(QPainter& p) {
    p.setPen(Qt::NoPen);
    QPainterPath fern(QPointF(0, Horizont + 4));
    fern.cubicTo(60, Horizont - 22, 120, Horizont - 8, 170, Horizont + 2);
    fern.cubicTo(230, Horizont + 12, 300, Horizont - 30, 421, Horizont - 6);
    fern.lineTo(421, Wiesenrand + 10);
    fern.lineTo(0, Wiesenrand + 10);
    QLinearGradient g1(0, Horizont - 30, 0, Wiesenrand);
    g1.setColorAt(0, QColor(132, 164, 170));
    g1.setColorAt(1, QColor(150, 182, 160));
    p.setBrush(g1);
    p.drawPath(fern);

    QPainterPath nah(QPointF(0, Horizont + 26));
    nah.cubicTo(90, Horizont + 4, 170, Horizont + 30, 250, Horizont + 22);
    nah.cubicTo(320, Horizont + 14, 370, Horizont + 6, 421, Horizont + 18);
    nah.lineTo(421, Wiesenrand + 10);
    nah.lineTo(0, Wiesenrand + 10);
    QLinearGradient g2(0, Horizont, 0, Wiesenrand);
    g2.setColorAt(0, QColor(128, 170, 104));
    g2.setColorAt(1, QColor(116, 164, 88));
    p.setBrush(g2);
    p.drawPath(nah);
}

void MaleWiese(QPainter& p) {
    QPainterPath wiese(QPointF(0, Wiesenrand + 6));
    wiese.cubicTo(120, Wiesenrand - 8, 280, Wiesenrand + 10, 421, Wiesenrand - 4);
    wiese.lineTo(421, BrettHoehe);
    wiese.lineTo(0, BrettHoehe);
    QLinearGradient g(0, Wiesenrand, 0, BrettHoehe);
    g.setColorAt(0.0, QColor(132, 186, 86));
    g.setColorAt(0.5, QColor(104, 164, 66));
    g.setColorAt(1.0, QColor(76, 134, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(wiese);

    // A sandy track from the mill's door down to the front edge.
    QPainterPath weg(QPointF(203, 440));
    weg.cubicTo(196, 462, 168, 478, 150, 500);
    weg.lineTo(248, 500);
    weg.cubicTo(238, 478, 222, 462, 217, 440);
    QLinearGradient sand(0, 440, 0, 500);
    sand.setColorAt(0, QColor(210, 186, 138));
    sand.setColorAt(1, QColor(190, 160, 108));
    p.setBrush(sand);
    p.drawPath(weg);
}

void MaleGras(QPainter& p) {
    Streuung s(20240611u);
    for (int i = 0; i < 260; ++i) {
        const qreal x = s.Zahl(0, BrettBreite);
        const qreal y = s.Zahl(Wiesenrand + 6, BrettHoehe);
        const qreal h = 2 + 5 * (y - Wiesenrand) / (BrettHoehe - Wiesenrand);
        const int ton = static_cast<int>(s.Zahl(0, 40));
        p.setPen(QPen(QColor(60 + ton, 120 + ton, 40), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + s.Zahl(-1.5, 1.5), y - h));
    }
    static constexpr QColor Blueten[] = {
        {255, 255, 255}, {250, 220, 70}, {220, 70, 60}, {200, 150, 230}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const qreal x = s.Zahl(0, BrettBreite);
        const qreal y = s.Zahl(Wiesenrand + 40, BrettHoehe);
        p.setBrush(Blueten[i % 4]);
        p.drawEllipse(QPointF(x, y), 1.3, 1.3);
    }
}

// A lime tree: a dense crown of leaf clusters, dark below and sunlit at the upper right.
void MaleLinde(QPainter& p, QPointF fuss, qreal hoehe, qreal breite) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 30, 90));
    p.drawEllipse(fuss + QPointF(4, 1), breite * 0.55, 4);
    p.setBrush(QColor(92, 68, 46));
    const qreal stamm = breite * 0.12;
    p.drawRect(QRectF(fuss.x() - stamm / 2, fuss.y() - hoehe * 0.45, stamm, hoehe * 0.45));

    const QPointF krone = fuss - QPointF(0, hoehe * 0.62);
    Streuung s(static_cast<std::uint32_t>(fuss.x() * 131 + fuss.y()));
    for (int schicht = 0; schicht < 3; ++schicht) {
        for (int i = 0; i < 16; ++i) {
            const qreal wx = s.Zahl(-0.8, 0.8), wy = s.Zahl(-0.85, 0.8);
            if (wx * wx + wy * wy > 0.75) continue;
            const QPointF m = krone + QPointF(wx * breite / 2, wy * hoehe * 0.42);
            const qreal r = breite * s.Zahl(0.16, 0.24);
            QRadialGradient g(m + QPointF(r * 0.35, -r * 0.45), r * 1.3);
            g.setColorAt(0, QColor::fromHsv(95 - schicht * 4, 150, 150 + schicht * 28));
            g.setColorAt(1, QColor::fromHsv(110, 190, 70 + schicht * 18));
            p.setBrush(g);
            p.drawEllipse(m, r, r * 0.9);
        }
    }
}

// The barn beside the house, low and red-roofed.
void MaleScheune(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 150, 120));
    p.drawRect(QRectF(118, 410, 52, 30));
    p.setBrush(QColor(150, 62, 46));
    p.drawPolygon(QPolygonF({{112, 412}, {124, 392}, {166, 392}, {176, 412}}));
    p.setBrush(QColor(96, 70, 48));
    p.drawRect(QRectF(136, 420, 18, 20));
}

void MaleDach(QPainter& p) {
    QLinearGradient ziegel(0, 356, 0, 400);
    ziegel.setColorAt(0, QColor(196, 86, 58));
    ziegel.setColorAt(1, QColor(150, 56, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(ziegel);
    const QPolygonF dach({{40, 401}, {86, 360}, {132, 401}});
    p.drawPolygon(dach);
    p.setPen(QPen(QColor(120, 44, 32, 150), 0.8));
    for (qreal y = 368; y < 400; y += 5) {
        const qreal halb = (y - 360) * 46 / 41;
        p.drawLine(QPointF(86 - halb, y), QPointF(86 + halb, y));
    }
    p.setPen(QPen(QColor(96, 36, 26), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(dach);
    // Chimney with a thin wisp of smoke.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 70, 54));
    p.drawRect(QRectF(102, 364, 7, 16));
    p.setPen(QPen(QColor(235, 235, 240, 150), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath rauch(QPointF(105.5, 362));
    rauch.cubicTo(100, 354, 112, 350, 106, 342);
    p.drawPath(rauch);
}

// The farmhouse: white walls with dark timbers, a red tiled gable roof and a barn.
void MaleHaus(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 80, 36, 80));
    p.drawEllipse(QPointF(100, 441), 66, 5);

    p.setBrush(QColor(240, 232, 214));
    p.drawRect(QRectF(48, 398, 76, 42));
    const QPen balken(QColor(84, 56, 38), 2.4);
    p.setPen(balken);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(48, 398, 76, 42));
    p.drawLine(QPointF(48, 419), QPointF(124, 419));
    for (qreal x : {67.0, 105.0}) p.drawLine(QPointF(x, 398), QPointF(x, 440));
    p.drawLine(QPointF(48, 398), QPointF(67, 419));
    p.drawLine(QPointF(124, 398), QPointF(105, 419));

    // Windows lit warm, the door in the middle.
    p.setPen(QPen(QColor(84, 56, 38), 1.2));
    p.setBrush(QColor(250, 214, 120));
    p.drawRect(QRectF(53, 424, 9, 9));
    p.drawRect(QRectF(110, 424, 9, 9));
    p.drawRect(QRectF(79, 403, 14, 10));
    p.setBrush(QColor(110, 72, 44));
    p.drawRect(QRectF(79, 423, 14, 17));
    MaleDach(p);
}

void MaleSockel(QPainter& p, qreal links, qreal rechts, qreal oben) {
    const qreal unten = 442;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(164, 96, 72));
    p.drawRect(QRectF(links, oben, rechts - links, unten - oben));
    p.setPen(QPen(QColor(120, 70, 54), 0.7));
    for (qreal y = oben + 5; y < unten; y += 5) p.drawLine(QPointF(links, y), QPointF(rechts, y));
    // An arched door.
    QPainterPath tuer(QPointF(200, unten));
    tuer.lineTo(200, 426);
    tuer.arcTo(QRectF(200, 420, 20, 12), 180, -180);
    tuer.lineTo(220, unten);
    p.setPen(QPen(QColor(70, 46, 32), 1.4));
    p.setBrush(QColor(104, 68, 44));
    p.drawPath(tuer);
}

// The smock mill: a tapering weatherboarded body on a brick base, the cap on top and
// the hub where the four sails meet.
void MaleTurm(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 80, 36, 90));
    p.drawEllipse(QPointF(212, 443), 78, 6);

    const qreal oben = 236, unten = 414;
    const qreal links0 = 182, rechts0 = 238, links1 = 154, rechts1 = 266;
    auto rand = [&](qreal anteil, qreal y) {
        const qreal t = (y - oben) / (unten - oben);
        const qreal l = links0 + (links1 - links0) * t, r = rechts0 + (rechts1 - rechts0) * t;
        return QPointF(l + (r - l) * anteil, y);
    };
    static constexpr struct {
        qreal von, bis;
        QColor farbe;
    } Seiten[] = {
        {0.0, 0.28, {92, 80, 72}}, {0.28, 0.72, {124, 106, 90}}, {0.72, 1.0, {156, 136, 112}}};
    for (const auto& s : Seiten) {
        p.setBrush(s.farbe);
        p.drawPolygon(QPolygonF(
            {rand(s.von, oben), rand(s.bis, oben), rand(s.bis, unten), rand(s.von, unten)}));
    }
    p.setPen(QPen(QColor(70, 54, 44, 120), 0.8));
    for (qreal y = oben + 6; y < unten; y += 6) p.drawLine(rand(0, y), rand(1, y));
    MaleSockel(p, links1 - 4, rechts1 + 4, unten);

    p.setPen(QPen(QColor(70, 52, 40), 1.2));
    p.setBrush(QColor(60, 50, 48));
    p.drawRect(QRectF(205, 296, 10, 12));
    p.drawRect(QRectF(226, 362, 9, 11));
}

// The cap, a dark dome behind the hub, and the hub itself.
void MaleKappe(QPainter& p) {
    const QPointF nabe = (FeldMitte(9) + FeldMitte(24)) / 2;
    QPainterPath kappe(nabe + QPointF(-40, 26));
    kappe.cubicTo(nabe + QPointF(-44, -30), nabe + QPointF(44, -30), nabe + QPointF(40, 26));
    kappe.closeSubpath();
    QLinearGradient g(nabe.x() - 40, 0, nabe.x() + 40, 0);
    g.setColorAt(0, QColor(82, 62, 50));
    g.setColorAt(0.7, QColor(132, 102, 78));
    g.setColorAt(1, QColor(108, 82, 64));
    p.setPen(QPen(QColor(60, 44, 34), 1.5));
    p.setBrush(g);
    p.drawPath(kappe);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 68, 54));
    p.drawRect(QRectF(nabe.x() - 43, nabe.y() + 22, 86, 6));

    QRadialGradient boss(nabe + QPointF(-3, -3), 12);
    boss.setColorAt(0, QColor(150, 120, 96));
    boss.setColorAt(1, QColor(58, 42, 32));
    p.setBrush(boss);
    p.setPen(QPen(QColor(30, 22, 18), 1.5));
    p.drawEllipse(nabe, 10, 10);
}

// Canvas over the lattice of each sail, thin enough for the sky to show through.
void MaleSegel(QPainter& p) {
    for (const auto& s : SegelFelder) {
        const QPointF a = FeldMitte(s[0]), b = FeldMitte(s[1]), c = FeldMitte(s[2]),
                      d = FeldMitte(s[3]);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 240, 214, 185));
        p.drawPolygon(QPolygonF({a, b, c, d}));
        // The lighter laths of the lattice, four to a field of the board.
        p.setPen(QPen(QColor(120, 90, 60, 110), 1.0));
        for (int i = 1; i < 4; i += 2) {
            const qreal t = i / 4.0;
            p.drawLine(a + (d - a) * t, b + (c - b) * t);
            p.drawLine(a + (b - a) * t, d + (c - d) * t);
        }
    }
}

void MaleLinien(QPainter& p) {
    p.setPen(QPen(Qt::black, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int feld = 1; feld <= AnzahlFelder; ++feld)
        for (std::uint8_t n : NachbarTabelle[static_cast<std::size_t>(feld)])
            if (n > feld) p.drawLine(FeldMitte(feld), FeldMitte(n));
}

// Each point a black ring with a light centre, so that both hint dots show on it.
void MalePunkte(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (int feld = 1; feld <= AnzahlFelder; ++feld) {
        p.setBrush(Qt::black);
        p.drawEllipse(FeldMitte(feld), 9.5, 9.5);
        p.setBrush(QColor(246, 238, 220));
        p.drawEllipse(FeldMitte(feld), 7, 7);
    }
}

void MaleLandschaft(QImage& bild) {
    TMaler p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    MaleHimmel(p);
    MaleWolke(p, {312, 40}, 26, 0.95);
    MaleWolke(p, {60, 150}, 17, 0.85);
    MaleWolke(p, {372, 172}, 13, 0.8);
    MaleVoegel(p);
    MaleHuegel(p);
    MaleWiese(p);
    MaleGras(p);
    MaleLinde(p, {20, 440}, 92, 54);
    MaleScheune(p);
    MaleHaus(p);
    MaleTurm(p);
    MaleKappe(p);
    MaleLinde(p, {392, 434}, 150, 70);
    MaleSegel(p);
    MaleLinien(p);
    MalePunkte(p);
}

// At a fractional ratio the picture's last column and row lie only partly on the board
// and were painted only partly; they take the colours of the last whole ones.
void SetzeRandFort(QImage& bild, qreal v) {
    const int spalten = std::max(1, static_cast<int>(std::floor(BrettBreite * v + 1e-6)));
    const int zeilen = std::max(1, static_cast<int>(std::floor(BrettHoehe * v + 1e-6)));
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const auto* quelle =
            reinterpret_cast<const QRgb*>(bild.constScanLine(std::min(y, zeilen - 1)));
        for (int x = y < zeilen ? spalten : 0; x < bild.width(); ++x)
            zeile[x] = quelle[std::min(x, spalten - 1)];
    }
}

}  // namespace

QImage MaleOriginal(qreal verhaeltnis) {
    QImage bild = LeeresBild(BrettBreite, BrettHoehe, verhaeltnis, QImage::Format_RGB32);
    MaleLandschaft(bild);
    SetzeRandFort(bild, verhaeltnis);
    return bild;
}

}  // namespace lindenhof
