// The fonts and text colours of the main window's labels, shared by the files that
// build the window, scale it to its size and colour its labels for the rules.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "rules/fenster.h"

namespace lindenhof {

// The system's sans-serif face at a size in pixels.
inline QFont Schrift(int pixel, bool fett = false) {
    QFont schrift(QStringLiteral("Sans Serif"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

inline void SetzeSchriftfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

inline QColor AlsFarbe(Farbe f) {
    switch (f) {
        case Farbe::Rot:
            return QColor(255, 0, 0);
        case Farbe::Weiss:
            return QColor(255, 255, 255);
        case Farbe::Schwarz:
            break;
    }
    return QColor(0, 0, 0);
}

}  // namespace lindenhof
