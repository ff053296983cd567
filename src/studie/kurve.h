// The chart of an analysis: the worth of the game from player 1's side after every
// turn, player 1's advantage up and player 2's down, the marked turns as points on the
// curve in the colour and the shape of their mark. Drawn as lines at the screen's own resolution,
// so it is crisp at every size. A click or the arrow keys choose a turn.
#pragma once

#include <QWidget>
#include <vector>

#include "analyse/analyse.h"

class QPainter;

namespace lindenhof {

class TKurve : public QWidget {
    Q_OBJECT
public:
    explicit TKurve(QWidget* parent = nullptr);

    // The turns weighed so far, of a game of `gesamt` turns.
    void SetzeErgebnisse(const std::vector<analyse::Zugwertung>& ergebnisse, std::size_t gesamt);
    // The chosen turn, -1 for none.
    void Waehle(int zug);
    int Gewaehlt() const { return gewaehlt; }

    // The centre of a turn's point in widget coordinates.
    QPointF Punkt(int zug) const;
    // The colour of a mark's point.
    static QColor Farbe(analyse::Marke m);
    // A mark drawn at a point with the painter's pen as outline: its shape tells the
    // marks apart as well as its colour, a triangle (inaccuracy), a diamond (mistake), a
    // cross (blunder); a turn without a mark is a round point.
    static void ZeichneMarke(QPainter& p, QPointF mitte, qreal r, analyse::Marke m);

    QSize sizeHint() const override { return {360, 150}; }
    QSize minimumSizeHint() const override { return {160, 80}; }

signals:
    void ZugGewaehlt(int zug);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRectF Flaeche() const;
    double Y(int wert) const;
    double X(double zug) const;

    std::vector<int> werte;  // per turn, capped, player 1's side, after the turn
    std::vector<analyse::Marke> marken;
    int anfang = 0;  // the worth before the first turn
    std::size_t gesamt = 0;
    int gewaehlt = -1;
};

}  // namespace lindenhof
