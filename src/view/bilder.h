// The game's pictures, painted by our own code for a device pixel ratio, so that the
// board stays crisp on dense screens: each picture keeps its size in board pixels and
// holds ratio times as many image pixels. Where a picture is drawn transparently
// through a key colour, those pixels are transparent (alpha 0) instead.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "view/zeichenplan.h"

namespace lindenhof {

inline constexpr int BrettBreite = 421;
inline constexpr int BrettHoehe = 500;

// Original: the landscape with the board's lines; the others are drawn over it.
struct TBilder {
    qreal Verhaeltnis = 1;
    QImage Original, Stein1, Stein2, Punkt1, Punkt2, M1, M2, Zahlen;
    QImage Markierung;  // 46 x 46, the ring around a point of the last turn

    const QImage& operator[](Bild b) const;
};

TBilder MaleBilder(qreal verhaeltnis);
// The pictures from the cache folder's file when it is whole and of this program file,
// else painted and the file written afresh.
TBilder GeladeneOderGemalteBilder(qreal verhaeltnis);
// Painted once per ratio and kept for the whole run, except Original: the first board
// of a ratio takes it (NimmOriginal) and owns it from then on, so the kept set has a
// null Original once a board has been made.
const TBilder& Bilder(qreal verhaeltnis);
// Original of the ratio, taken from the kept set, or loaded again when it was taken.
QImage NimmOriginal(qreal verhaeltnis);
// Loads or paints the set of the ratio on a thread of its own, while the window is
// still being built; the first Bilder or NimmOriginal of the ratio waits for it and
// keeps it as if it had loaded or painted it itself.
void BereiteBilderVor(qreal verhaeltnis);
// The kept sets that were painted, not loaded, go to the cache folder only when this
// is called (once the program's first frame is on the screen, so that writing never
// delays it); from then on a set painted is written at once. A run that ends before
// leaves no cache file behind, and never a half-written one. Their Original is painted
// again for the file, and the file written, on a thread of its own.
void SchreibeGemalteBilder();
// Until what SchreibeGemalteBilder started is written (when the program ends).
void WarteAufGemalteBilder();

// The centre of a point, where the board's lines cross.
QPointF FeldMitte(int feld);

// The four sails of the board, each as the four points at its corners.
inline constexpr int SegelFelder[4][4] = {
    {1, 3, 6, 4}, {7, 19, 25, 12}, {27, 29, 32, 30}, {8, 21, 26, 14}};

// A painter on one of our pictures that works in board pixels at any ratio: Qt scales
// a painter by the picture's ratio on its own only for ratios above 1.
class TMaler : public QPainter {
public:
    explicit TMaler(QImage* bild);
};

// Draws a picture of ours at its size in board pixels, one image pixel on one.
void ZeichneBild(QPainter& p, QPointF ort, const QImage& bild);

// An empty picture of the given size in board pixels, ready to be painted on.
QImage LeeresBild(int breite, int hoehe, qreal verhaeltnis, QImage::Format format);

QImage MaleOriginal(qreal verhaeltnis);
QImage MaleZahlen(qreal verhaeltnis);

// Where a removal marker (M1, M2) has its mill symbol; the halo goes round it.
inline const QRectF MarkenSymbol(1, 1, 28, 28);

// The mill symbol: four slanted sails around a square, like the board, filling r;
// breiter widens every shape by that much on each side (for a halo around it).
void MaleMuehlenSymbol(QPainter& p, const QRectF& r, const QColor& farbe, qreal breiter = 0);

// The program's icon, as a picture, as a set of sizes (painted on a thread of its own,
// programmsymbol.cpp), and as SVG text.
QImage ProgrammSymbolBild(int groesse);
QIcon ProgrammSymbol();
QString ProgrammSymbolSvg();

}  // namespace lindenhof
