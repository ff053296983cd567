// Reading the remembered settings back: every value the program takes from the
// settings file, in whatever form a hand-edited or damaged file holds it, comes out
// in its range or as its default. Nothing here needs a window.
#pragma once

#include <QPoint>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

#include "rules/daten.h"

namespace lindenhof {

// The range and step of the seconds for one kind of limit; the bounds are tested
// before the step, so a number off the grid keeps its offset.
struct Zeitgrenzen {
    int Start;
    int Unten;
    int Oben;
    int Schritt;
};
inline constexpr Zeitgrenzen ZeitProZug{10, 5, 30, 1};
inline constexpr Zeitgrenzen ZeitProSpiel{300, 30, 900, 5};

// The group of the settings dialog's last confirmed choices.
inline const QString EinstellungsGruppe = QStringLiteral("Einstellungen");

// A switch as stored: "true"/"false" (or 1/0); anything else, or nothing, is vorgabe.
bool LiesSchalter(const QSettings& s, const QString& key, bool vorgabe);

// A whole number stored under key, or nothing when it is missing or not in lo..hi.
std::optional<int> LiesZahl(const QSettings& s, const QString& key, int lo, int hi);

// The remembered size of the window: a factor above 0, or 0 (fit to the screen) for
// anything that is not a finite number in the range of the sizes.
qreal LiesGroesse(const QSettings& s, const QString& key);
inline constexpr qreal KleinsteGemerkteGroesse = 0.5;
inline constexpr qreal GroessteGemerkteGroesse = 8;

// The remembered place of the window, when the file holds a point there.
std::optional<QPoint> LiesOrt(const QSettings& s, const QString& key);

// The fingerprints (SHA-256, 64 hex digits) stored under key; anything else is left out.
QStringList LiesFingerabdruecke(const QSettings& s, const QString& key);
inline constexpr int HoechstensFingerabdruecke = 64;

// Takes over what the last "Übernehmen" stored; a missing or broken value keeps the
// default already in d. The rules of the dialog hold for the result: the computer's
// name is "Computer" and a game against it has no time limit.
void LiesTurnierEinstellungen(const QSettings& s, TDaten& d);

}  // namespace lindenhof
