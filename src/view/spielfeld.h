// The board view: the 421 x 500 paint box Spielfeld. It composes the board from the
// game data onto the off-screen picture Kopie and shows it; the blinking of the
// computer's action and the keyboard frames draw straight onto the visible picture.
// Mouse events are handed on in board pixels.
#pragma once

#include <QImage>
#include <QWidget>

#include "rules/daten.h"
#include "rules/fenster.h"
#include "rules/spiel.h"

namespace lindenhof {

class TSpielfeld : public QWidget {
    Q_OBJECT
public:
    TSpielfeld(const TDaten& daten, QWidget* parent = nullptr);

    void SpielfeldPaint();                      // recompose Kopie, show it, draw the frames
    void ZeichneStein(int feld, int spieler);   // Stein1/Stein2 on a point, visible only
    void LoescheFeld(int feld);                 // the point's square of Original, visible only
    void RahmenWiederherstellen(int feld);      // the frame's area from Kopie
    void ZeichneRahmen(int feld, Farbe farbe);  // white or red frame

    const QImage& Kopie() const;     // the last composed picture, without frames
    QImage Sichtbar() const;         // what the board shows now, frames included

    QSize sizeHint() const override { return {421, 500}; }

signals:
    void MausGedrueckt(lindenhof::Maustaste taste, int x, int y);
    void MausBewegt(int x, int y);
    void MausLosgelassen(int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    struct Bilder;
    const TDaten& d;
    // (the view's implementation adds what it needs here)
};

}  // namespace lindenhof
