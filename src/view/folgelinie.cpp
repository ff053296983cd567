/*
 * Draws a sequence of moves over the board: an arrow from start to target, a cross on each stone
 * taken, and beside them the move's place in the sequence. MaleFolge runs the whole drawing, while
 * FolgeMarken works out where the numbers go and needs no painter for it. Places come from
 * FeldMitte, so the painter handed in must work in board pixels.
 */
#include "view/folgelinie.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "rules/tabellen.h"
#include "view/bilder.h"

namespace lindenhof {
namespace {

constexpr qreal Radius = 8;       // of a target's number
constexpr qreal WegRadius = 6.5;  // of a number beside a stone taken
constexpr qreal Abstand = 13;     // a number that would cover another moves so far
constexpr qreal WegVersatz = 13;  // from a stone taken to its number

// Point numbers start at 1, so a 0 in a move counts as no point and is skipped by the callers.
constexpr bool IstFeld(int feld) {
    return feld >= 1 && feld <= AnzahlFelder;
}

// A player's colours: the fill and the edge, as the player's stones (player 1 dark).
struct Farben {
    QColor fuellung, rand, schrift;
};

Farben FarbenVon(int spieler) {
    if (spieler == 1) return {QColor(52, 54, 60, 235), QColor(235, 236, 230, 220), Qt::white};
    return {QColor(250, 250, 245, 235), QColor(30, 30, 34, 220), QColor(20, 20, 24)};
}

// A thin stroke of the mover's fill over its edge, so it reads on sky and meadow alike.
template <typename Male>
void Duenn(QPainter& p, const Farben& f, Male male) {
    // The wide pen leaves (3.6 - 1.6) / 2 = 1 pixel of edge on each side. All edges come before
    // any fill, so where strokes cross, no edge cuts through a fill; male runs twice and must draw
    // the same both times.
    p.setPen(QPen(f.rand, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    male();
    p.setPen(QPen(f.fuellung, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    male();
}

void MalePfeil(QPainter& p, const TFolgeZug& z, const Farben& f) {
    const QPointF a = FeldMitte(z.zug.von), b = FeldMitte(z.zug.nach);
    const qreal laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Equal start and target would divide by zero below.
    if (laenge < 1) return;
    const QPointF richtung = (b - a) / laenge, quer(-richtung.y(), richtung.x());
    // Both ends stay 10 pixels off the centres, which keeps the tip clear of the number's circle:
    // from (100, 100) to (150, 100) the line runs from x = 110 to 140.
    const QPointF anfang = a + richtung * 10, spitze = b - richtung * (Radius + 2);
    const QPolygonF kopf{spitze - richtung * 6 + quer * 4.5, spitze,
                         spitze - richtung * 6 - quer * 4.5};
    Duenn(p, f, [&] {
        p.drawLine(anfang, spitze);
        p.drawPolyline(kopf);
    });
}

void MaleKreuz(QPainter& p, std::uint8_t feld, const Farben& f) {
    const QPointF m = FeldMitte(feld);
    Duenn(p, f, [&] {
        p.drawLine(m + QPointF(-7, -7), m + QPointF(7, 7));
        p.drawLine(m + QPointF(-7, 7), m + QPointF(7, -7));
    });
}

void MaleNummer(QPainter& p, const TFolgeMarke& m) {
    const Farben f = FarbenVon(m.spieler);
    const qreal r = m.weg ? WegRadius : Radius;
    p.setPen(QPen(f.rand, 1.4));
    p.setBrush(f.fuellung);
    p.drawEllipse(m.mitte, r, r);
    QFont schrift = p.font();
    schrift.setPixelSize(m.weg ? 9 : 11);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(f.schrift);
    p.drawText(QRectF(m.mitte - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
               QString::number(m.nummer));
}

}  // namespace

std::vector<TFolgeMarke> FolgeMarken(const std::vector<TFolgeZug>& folge) {
    std::vector<TFolgeMarke> marken;
    const auto setze = [&marken](TFolgeMarke m) {
        // A shift may land on a mark already checked, so the search repeats until a pass moves
        // nothing. Earlier marks keep their place.
        for (bool belegt = true; belegt;) {
            belegt = false;
            for (const TFolgeMarke& frueher : marken)
                if (std::hypot(frueher.mitte.x() - m.mitte.x(), frueher.mitte.y() - m.mitte.y()) <
                    Abstand - 1) {
                    // The diagonal step is about 12.9 long, just over the limit of 12: a second
                    // number at (200, 200) goes to (209.1, 209.1), a third to (218.2, 218.2).
                    m.mitte += QPointF(Abstand * 0.7, Abstand * 0.7);
                    belegt = true;
                }
        }
        marken.push_back(m);
    };
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const TFolgeZug& z = folge[i];
        const int nummer = static_cast<int>(i) + 1;
        if (IstFeld(z.zug.nach))
            setze({nummer, z.spieler, z.zug.nach, false, FeldMitte(z.zug.nach)});
        for (std::uint8_t w : z.zug.weg)
            if (IstFeld(w))
                setze(
                    {nummer, z.spieler, w, true, FeldMitte(w) + QPointF(WegVersatz, -WegVersatz)});
    }
    return marken;
}

// The strokes first, then the numbers over them, so that no arrow hides a number.
void MaleFolge(QPainter& p, const std::vector<TFolgeZug>& folge) {
    if (folge.empty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (const TFolgeZug& z : folge) {
        const Farben f = FarbenVon(z.spieler);
        if (IstFeld(z.zug.von) && IstFeld(z.zug.nach)) MalePfeil(p, z, f);
        for (std::uint8_t w : z.zug.weg)
            if (IstFeld(w)) MaleKreuz(p, w, f);
    }
    for (const TFolgeMarke& m : FolgeMarken(folge)) MaleNummer(p, m);
    p.restore();
}

}  // namespace lindenhof
