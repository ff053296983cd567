/*
 * Lays out the numbers under the chart and the rows of the legend as rectangles, from measured
 * text and without painting. The numbers are tried in order of importance, and one that would
 * crowd a number already placed is dropped. The legend fills a row from the left and wraps; its
 * height is then read off the last entry.
 */
#include "studie/kurvenfuss.h"

#include <algorithm>

namespace lindenhof {
namespace {

// The smallest round step (1, 2, 5, 10, 20, 50 …) of at least `breite` pixels; the whole
// game where no step of it is that wide.
int RunderSchritt(int gesamt, double proZug, double breite) {
    // long long, because the next power of ten passes the range of int when gesamt is above
    // 1000000000. With 60 turns, 10 pixels a turn and 25 pixels wanted, steps 1 and 2 are too
    // narrow and 5 is taken with its 50 pixels.
    for (long long zehner = 1; zehner < gesamt; zehner *= 10)
        for (int faktor : {1, 2, 5}) {
            const long long schritt = faktor * zehner;
            if (schritt >= gesamt) return gesamt;
            if (static_cast<double>(schritt) * proZug >= breite) return static_cast<int>(schritt);
        }
    return std::max(gesamt, 1);
}

}  // namespace

std::vector<TFussZahl> FussZahlen(std::size_t gesamt, double links, double rechts, double oben,
                                  double breite, const QFontMetricsF& mass) {
    std::vector<TFussZahl> zahlen;
    if (gesamt == 0) return zahlen;
    const int n = static_cast<int>(gesamt);
    const double proZug = (rechts - links) / n;
    // Between two numbers at least the width of a digit stays free.
    const double luecke = mass.horizontalAdvance(QStringLiteral("0"));
    const int schritt =
        RunderSchritt(n, proZug, mass.horizontalAdvance(QString::number(n)) + luecke);
    const auto feld = [&](int zug) {
        const double w = mass.horizontalAdvance(QString::number(zug));
        const double mitte = links + (rechts - links) * zug / n;
        // A number at the edge is pushed inward; the inner max keeps the upper limit from falling
        // below 0, which std::clamp does not allow.
        const double x = std::clamp(mitte - w / 2, 0.0, std::max(0.0, breite - w));
        return QRectF(x, oben, w, mass.height());
    };
    const auto frei = [&](const QRectF& f) {
        return std::none_of(zahlen.begin(), zahlen.end(), [&](const TFussZahl& z) {
            return f.adjusted(-luecke / 2, 0, luecke / 2, 0)
                .intersects(z.feld.adjusted(-luecke / 2, 0, luecke / 2, 0));
        });
    };
    // The first and the last turn first: the steps make room for them.
    std::vector<int> reihe{1};
    if (n > 1) reihe.push_back(n);
    for (int zug = schritt; zug < n; zug += schritt)
        if (zug != 1) reihe.push_back(zug);
    // Earlier entries win: with 23 turns and a step of 5, 20 is tried after 23 and gives way if it
    // would touch.
    for (int zug : reihe) {
        const QRectF f = feld(zug);
        if (frei(f)) zahlen.push_back({zug, f});
    }
    std::sort(zahlen.begin(), zahlen.end(),
              [](const TFussZahl& a, const TFussZahl& b) { return a.zug < b.zug; });
    return zahlen;
}

std::vector<TLegendeneintrag> Legende(
    const std::vector<std::pair<TLegendenzeichen, QString>>& eintraege, double links, double rechts,
    double oben, const QFontMetricsF& mass) {
    std::vector<TLegendeneintrag> legende;
    const double zeile = mass.height();
    const double vorText = std::max(3.0, zeile * 0.3);
    const double zwischen = mass.horizontalAdvance(QStringLiteral("  "));
    const double platz = std::max(0.0, rechts - links - zeile - vorText);
    double x = links, y = oben;
    for (const auto& [zeichen, text] : eintraege) {
        const QString kurz = mass.elidedText(text, Qt::ElideRight, platz);
        const double textBreite = mass.horizontalAdvance(kurz);
        const double w = zeile + vorText + textBreite;
        // The first entry of a row stays where it is even if too wide, so that no row is left
        // empty.
        if (x > links && x + w > rechts) {
            x = links;
            y += zeile + 2;
        }
        legende.push_back({zeichen, kurz, QRectF(x, y, zeile, zeile),
                           QRectF(x + zeile + vorText, y, textBreite + 1, zeile)});
        x += w + zwischen;
    }
    return legende;
}

double LegendenHoehe(const std::vector<TLegendeneintrag>& legende, double oben) {
    // Needs the same oben as Legende was given.
    return legende.empty() ? 0.0 : legende.back().textFeld.bottom() - oben;
}

}  // namespace lindenhof
