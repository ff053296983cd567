#include "dialoge/hilfefarben.h"

#include <algorithm>
#include <cmath>

namespace lindenhof {
namespace {

double Kanal(double wert) {
    return wert <= 0.04045 ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
}

// The share of light a colour sends, 0 for black and 1 for white.
double Helligkeit(const QColor& c) {
    return 0.2126 * Kanal(c.redF()) + 0.7152 * Kanal(c.greenF()) + 0.0722 * Kanal(c.blueF());
}

QColor Mische(const QColor& von, const QColor& nach, double anteil) {
    const auto kanal = [anteil](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * anteil));
    };
    return QColor(kanal(von.red(), nach.red()), kanal(von.green(), nach.green()),
                  kanal(von.blue(), nach.blue()));
}

}  // namespace

double Kontrast(const QColor& a, const QColor& b) {
    const double ha = Helligkeit(a);
    const double hb = Helligkeit(b);
    return (std::max(ha, hb) + 0.05) / (std::min(ha, hb) + 0.05);
}

QColor Lesbar(const QColor& farbe, const QColor& grund, double mindestens) {
    const QColor ziel = Kontrast(Qt::white, grund) > Kontrast(Qt::black, grund) ? QColor(Qt::white)
                                                                                : QColor(Qt::black);
    // In small steps, so the colour keeps as much of its hue as the background allows.
    for (int schritt = 0; schritt <= 50; ++schritt) {
        const QColor c = Mische(farbe, ziel, schritt / 50.0);
        if (Kontrast(c, grund) >= mindestens) return c;
    }
    return ziel;
}

QString HilfeFarben(const QPalette& palette) {
    const QColor grund = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor ueberschrift = Lesbar(QColor(0x80, 0x00, 0x00), grund);
    const QColor link = Lesbar(palette.color(QPalette::Link), grund);
    // A table heading's band is the background of the ordinary text colour.
    const QColor kopf = Lesbar(QColor(0xc0, 0xc0, 0xc0), text);
    return QStringLiteral("h1, h2 { color: %1; }\na { color: %2; }\nth { background-color: %3; }\n")
        .arg(ueberschrift.name(), link.name(), kopf.name());
}

}  // namespace lindenhof
