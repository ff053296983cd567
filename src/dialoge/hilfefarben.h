// The help text's colours for the desktop's palette: its headings keep their maroon,
// its links the palette's link colour and its table headings their silver wherever
// they read well, and are moved towards white or black where the background would
// swallow them (a dark desktop).
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace lindenhof {

// The contrast ratio of two colours as readers of a screen perceive it, from 1 (the
// same) to 21 (black on white); 4.5 is enough for ordinary text.
double Kontrast(const QColor& a, const QColor& b);

// The colour itself where it stands out from grund by mindestens, else the colour
// mixed towards white or black, whichever is farther from grund, just far enough.
QColor Lesbar(const QColor& farbe, const QColor& grund, double mindestens = 4.5);

// The style sheet that gives the help text its colours on this palette.
QString HilfeFarben(const QPalette& palette);

}  // namespace lindenhof
