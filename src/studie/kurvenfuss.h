// The chart's foot and legend, laid out for a width and a font: the turn numbers along
// the bottom, spaced so that no two meet and the first and the last always among them;
// the legend's entries (whose half is whose, the marks' shapes with their words) in rows
// that wrap where the width ends. Plain geometry, so that it can be checked at any size.
#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <vector>

namespace lindenhof {

// A turn's number at the foot: the turn as the list of turns counts it (from 1), and
// where its text stands.
struct TFussZahl {
    int zug = 0;
    QRectF feld;
};

// The numbers for a game of `gesamt` turns whose turn k stands at
// links + (rechts - links) * k / gesamt, the texts' tops at `oben`, all of them within 0 and
// `breite`. Every shown number is a round step (1, 2, 5, 10, 20, 50 …) wide enough for the
// widest text, and the first and the last turn; a step next to those two gives way where
// it would touch them. Sorted by turn.
std::vector<TFussZahl> FussZahlen(std::size_t gesamt, double links, double rechts, double oben,
                                  double breite, const QFontMetricsF& mass);

// What an entry of the legend shows in front of its words: a half of the chart, or a mark.
enum class TLegendenzeichen { Oben, Unten, Ungenau, Fehler, GroberFehler };

struct TLegendeneintrag {
    TLegendenzeichen zeichen = TLegendenzeichen::Oben;
    QString text;
    QRectF zeichenFeld;  // a square as high as a line
    QRectF textFeld;
};

// The entries one after the other from `links` on, a new row where the next one would
// go beyond `rechts`; the first row's top at `oben`. A text too long for a row of its own
// is shortened with "…".
std::vector<TLegendeneintrag> Legende(
    const std::vector<std::pair<TLegendenzeichen, QString>>& eintraege, double links, double rechts,
    double oben, const QFontMetricsF& mass);

// The height of a legend's rows (0 for none).
double LegendenHoehe(const std::vector<TLegendeneintrag>& legende, double oben);

}  // namespace lindenhof
