/*
 * Reads single values out of a QSettings and lets through only those that pass a test of form and
 * range; otherwise the caller gets a fallback or nothing. LiesTurnierEinstellungen uses LiesZahl
 * to fill a TDaten in a fixed order: the opponent decides whether a time limit is read, and the
 * kind of limit decides the range of its seconds.
 */
#include "ablage/einstellungen_lesen.h"

#include <algorithm>
#include <cmath>

#include "rules/texte.h"

namespace lindenhof {

bool LiesSchalter(const QSettings& s, const QString& key, bool vorgabe) {
    const QString text = s.value(key).toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
    return vorgabe;
}

std::optional<int> LiesZahl(const QSettings& s, const QString& key, int lo, int hi) {
    bool ok = false;
    const int n = s.value(key).toInt(&ok);
    if (!ok || n < lo || n > hi) return std::nullopt;
    return n;
}

qreal LiesGroesse(const QSettings& s, const QString& key) {
    bool ok = false;
    const qreal f = s.value(key).toReal(&ok);
    // Both bounds are allowed: 0.5 and 8 pass, 0.4 and 9 give 0.
    return ok && std::isfinite(f) && f >= KleinsteGemerkteGroesse && f <= GroessteGemerkteGroesse
               ? f
               : 0;
}

std::optional<QPoint> LiesOrt(const QSettings& s, const QString& key) {
    const QVariant v = s.value(key);
    // The type is tested first because toPoint gives (0,0) for a value that holds no point, which
    // would look like a real place.
    if (v.typeId() != QMetaType::QPoint) return std::nullopt;
    return v.toPoint();
}

QStringList LiesFingerabdruecke(const QSettings& s, const QString& key) {
    const auto hex = [](const QString& t) {
        // Only lower-case digits count, the form QByteArray::toHex writes.
        return t.size() == 64 && std::all_of(t.begin(), t.end(), [](QChar c) {
                   return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
               });
    };
    QStringList gute;
    for (const QString& t : s.value(key).toStringList()) {
        // The limit counts accepted entries, so broken or double ones take no place.
        if (gute.size() == HoechstensFingerabdruecke) break;
        if (hex(t) && !gute.contains(t)) gute.append(t);
    }
    return gute;
}

void LiesTurnierEinstellungen(const QSettings& s, TDaten& d) {
    const auto key = [](const char* name) {
        return EinstellungsGruppe + QLatin1Char('/') + QLatin1String(name);
    };
    // Without this key the other keys are not looked at and d stays as it is.
    if (!s.contains(key("Gegner"))) return;
    d.Gegner = static_cast<std::uint8_t>(LiesZahl(s, key("Gegner"), 0, 1).value_or(0));
    d.Staerke =
        static_cast<std::uint8_t>(LiesZahl(s, key("Staerke"), 0, MaxStaerke).value_or(d.Staerke));
    for (auto [name, ziel] : {std::pair{"Name1", &d.Name1}, std::pair{"Name2", &d.Name2}}) {
        const QVariant v = s.value(key(name));
        if (v.isValid()) *ziel = TName::AusUtf8(v.toString().toStdString());
    }
    const int modus = d.Gegner == 0 ? 0 : LiesZahl(s, key("ZeitModus"), 0, 2).value_or(0);
    d.ZeitModus = static_cast<std::uint8_t>(modus);
    d.Sekunden = 0;
    // Set after the loop above, so it wins over a stored Name2.
    if (d.Gegner == 0) d.Name2 = TName::AusUtf8("Computer");
    if (modus == 0) return;
    const Zeitgrenzen& g = modus == 1 ? ZeitProZug : ZeitProSpiel;
    // With modus 1, a stored 25 is kept, while 45 lies outside 5..30 and gives 10.
    d.Sekunden = LiesZahl(s, key("Sekunden"), g.Unten, g.Oben).value_or(g.Start);
}

}  // namespace lindenhof
