// The chart of an analysis: the worth of the game from player 1's side after every
// turn, player 1's advantage up and player 2's down, the marked turns as points on the
// curve in the colour and the shape of their mark. Drawn as lines at the screen's own resolution,
// so it is crisp at every size. A click or the arrow keys choose a turn.
// The worth shows as player 1's expected score or in stones, the player's choice; at
// the foot the turns' numbers and a legend of the halves and the marks.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "analyse/analyse.h"
#include "studie/kurvenfuss.h"

class QPainter;

namespace lindenhof {

// What the curve shows: player 1's expected score (0 to 100 %) or the worth in stones.
enum class TKurvenEinheit : std::uint8_t { Gewinnerwartung, Steine };

class TKurve : public QWidget {
    Q_OBJECT
public:
    explicit TKurve(QWidget* parent = nullptr);

    // The players' names, for the legend and the description.
    void SetzeNamen(const QString& name1, const QString& name2);
    void SetzeEinheit(TKurvenEinheit einheit);
    TKurvenEinheit Einheit() const { return einheit; }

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

    // A step of the scale at the left: where it stands (1 at the top of the chart, -1 at
    // the foot) and its words.
    struct Teilung {
        double hoehe = 0;
        QString text;
    };
    std::vector<Teilung> Skala() const;
    // The turns' numbers at the foot and the legend's entries, where they are drawn.
    const std::vector<TFussZahl>& Fuss() const { return Plan().fuss; }
    const std::vector<TLegendeneintrag>& Legende() const { return Plan().legende; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ZugGewaehlt(int zug);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Where everything goes at the widget's size and font, made when first needed after
    // a change.
    struct Aufbau {
        QSize groesse;
        QFont schrift;
        QRectF flaeche;
        std::vector<TFussZahl> fuss;
        std::vector<TLegendeneintrag> legende;
    };
    const Aufbau& Plan() const;
    void Veraltet();
    QRectF Flaeche() const { return Plan().flaeche; }
    // A turn's height in the unit shown, from -1 (player 2 far ahead) to 1; -1 is the
    // worth before the first turn.
    double Hoehe(int zug) const;
    double Y(double hoehe) const;
    double X(double zug) const;
    void MaleLegende(QPainter& p) const;
    void Beschreibe();

    std::vector<int> werte;  // per turn, capped, player 1's side, after the turn
    // The same worth in hundredths of a stone; a forced or exactly known result as
    // +-Entschieden.
    std::vector<int> steine;
    std::vector<analyse::Marke> marken;
    int anfang = 0;  // the worth before the first turn
    int anfangSteine = 0;
    int steinSkala = 200;  // hundredths of a stone at the top of the chart
    std::size_t gesamt = 0;
    int gewaehlt = -1;
    TKurvenEinheit einheit = TKurvenEinheit::Gewinnerwartung;
    QString name1, name2;
    mutable std::optional<Aufbau> aufbau;
};

}  // namespace lindenhof
