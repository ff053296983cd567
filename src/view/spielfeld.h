// The board view: the 421 x 500 paint box Spielfeld. It composes the board from the
// game data onto the off-screen picture Kopie and shows it; the blinking of the
// computer's action and the keyboard frames draw straight onto the visible picture.
// Mouse events are handed on in board pixels.
#pragma once

#include <QFrame>
#include <QImage>
#include <QWidget>

#include "rules/daten.h"
#include "rules/fenster.h"
#include "rules/spiel.h"
#include "view/brettbild.h"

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

    const QImage& Kopie() const;  // the last composed picture, without frames
    QImage Sichtbar() const;      // what the board shows now, frames included

    QSize sizeHint() const override { return {BrettBreite, BrettHoehe}; }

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
    // The pictures at the screen's current pixel ratio, composed afresh if it changed.
    TBrettBild& Bild();

    const TDaten& d;
    TBrettBild bild;
};

// The panel PSpielfeld: lowered, silver, 431 x 510, with the board at (5, 5) inside.
class TSpielfeldRahmen : public QFrame {
    Q_OBJECT
public:
    TSpielfeldRahmen(const TDaten& daten, QWidget* parent = nullptr);

    TSpielfeld& Spielfeld() { return *spielfeld; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TSpielfeld* spielfeld;
};

}  // namespace lindenhof
