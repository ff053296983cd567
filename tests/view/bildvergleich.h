// Helpers for looking at pictures in board pixels, whatever their pixel ratio.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <ostream>

#include "rules/daten.h"

namespace lindenhof::test {

// The colour at the middle of board pixel (x, y).
inline QColor Farbe(const QImage& bild, int x, int y) {
    const qreal v = bild.devicePixelRatio();
    return bild.pixelColor(static_cast<int>((x + 0.5) * v), static_cast<int>((y + 0.5) * v));
}

// The board pixels in which two pictures of the same size differ, as their bounding
// box; empty when they are equal.
inline QRect Unterschied(const QImage& a, const QImage& b) {
    const QImage a32 = a.convertToFormat(QImage::Format_ARGB32);
    const QImage b32 = b.convertToFormat(QImage::Format_ARGB32);
    QRect r;
    for (int y = 0; y < a32.height(); ++y) {
        const auto* za = reinterpret_cast<const QRgb*>(a32.constScanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b32.constScanLine(y));
        for (int x = 0; x < a32.width(); ++x)
            if (za[x] != zb[x]) r |= QRect(x, y, 1, 1);
    }
    if (r.isEmpty()) return r;
    const qreal v = a.devicePixelRatio();
    return QRect(QPoint(static_cast<int>(std::floor(r.left() / v)),
                        static_cast<int>(std::floor(r.top() / v))),
                 QPoint(static_cast<int>(std::floor(r.right() / v)),
                        static_cast<int>(std::floor(r.bottom() / v))));
}

inline bool IstHell(const QColor& c) {
    return c.lightness() > 200;
}
inline bool IstDunkel(const QColor& c) {
    return c.lightness() < 110;
}

// A fresh game: empty board, nothing in stock, player 1 to place.
inline TDaten Leer() {
    TDaten d;
    d.Feld.fill(0);
    d.Feld[0] = -1;
    d.Vorrat[1] = d.Vorrat[2] = 0;
    d.Spieler = 1;
    d.Phase = 1;
    return d;
}

}  // namespace lindenhof::test

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}

inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgba(" << c.red() << "," << c.green() << "," << c.blue() << "," << c.alpha() << ")";
}
