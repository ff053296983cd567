// The pictures behind the board widget: Kopie, composed from the game data, and the
// visible picture, which is Kopie plus what was drawn straight onto the screen since
// (the keyboard frames, the blinking of the computer's action). Only the visible one
// is kept whole; Kopie is composed when asked for, and of Original (the landscape
// under everything) only the tiles that something has been drawn over. Both hold the
// board's 421 x 500 pixels at a device pixel ratio, which may be any positive number (a
// board shown larger or smaller has its pictures painted at that scale); all places
// are in board pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/daten.h"
#include "view/bilder.h"
#include "view/zeichenplan.h"

namespace lindenhof {

// Original's pixels, kept in square tiles only where something has been drawn over
// them: everywhere else the visible picture still shows Original. Every drawing on the
// visible picture keeps its area first (Sichere), so the tiles hold Original's pixels.
class TUntergrund {
public:
    static constexpr int Kante = 32;  // a tile's edge in image pixels

    explicit TUntergrund(QSize bild = {});
    // Keeps the tiles that r touches and that are not kept yet, from the picture,
    // which must still show Original there.
    void Sichere(const QImage& sichtbar, const QRect& r);
    // Puts Original's pixels back inside r (the whole picture without r).
    void Zurueck(QImage& sichtbar, const QRect& r) const;
    void Zurueck(QImage& sichtbar) const;
    int Gesichert() const;  // how many tiles are kept

private:
    QRect Kachel(int i) const;
    template <typename F>
    void JedeKachel(const QRect& r, F f) const;

    QSize groesse;
    int spalten = 0;
    std::vector<QImage> kacheln;  // row by row; null where not kept
};

class TBrettBild {
public:
    explicit TBrettBild(qreal verhaeltnis = 1);

    // Composes Kopie from the data, shows it and draws the keyboard frames on top.
    void SpielfeldPaint(const TDaten& d);
    // The same with the last turn's ring around each point of markierung.
    void SpielfeldPaint(const TDaten& d, const std::vector<std::uint8_t>& markierung);

    void ZeichneStein(int feld, int spieler);  // Stein1 or Stein2 on the point
    void LoescheFeld(int feld);                // the point's square of Original
    void RahmenWiederherstellen(int feld);     // the frame's area from Kopie
    void ZeichneRahmen(int feld, const QColor& farbe);

    // Composed on demand: the board keeps no second picture of its size for it.
    const QImage& Kopie() const;
    const QImage& Sichtbar() const { return sichtbar; }
    qreal Verhaeltnis() const { return bilder->Verhaeltnis; }

private:
    QRect Pixel(const TRechteck& r) const;
    void ZeichnePlan(QImage& bild) const;

    const TBilder* bilder;
    TZeichenplan plan;  // what SpielfeldPaint drew on Original
    mutable std::optional<QImage> kopie;
    QImage sichtbar;
    TUntergrund untergrund;
};

}  // namespace lindenhof
