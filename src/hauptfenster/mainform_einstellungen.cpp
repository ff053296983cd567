// The main window's remembered settings: the switches, the size, the study panel and the
// window's place, read at start and written whenever one of them changes.
#include <QAction>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include "ablage/einstellungen.h"
#include "ablage/einstellungen_lesen.h"
#include "ablage/sprache.h"
#include "dialoge/einstellungsfehler.h"
#include "hauptfenster/mainform.h"
#include "studie/analysefenster.h"
#include "studie/studie.h"
#include "view/bilder.h"

namespace lindenhof {

void TMainform::LadeEinstellungen() {
    merken = true;
    QSettings s;
    const auto schalter = [&s](const char* key, bool vorgabe) {
        return LiesSchalter(s, QLatin1String(key), vorgabe);
    };
    d.MitZughilfe = schalter("Optionen/Zughilfe", d.MitZughilfe != 0);
    d.MitFehlermeldung = schalter("Optionen/Fehlermeldungen", d.MitFehlermeldung != 0);
    d.MitTon = schalter("Optionen/TonAn", d.MitTon != 0);
    SetzeHaken(Menuepunkt::Zughilfe, d.MitZughilfe != 0);
    SetzeHaken(Menuepunkt::Fehlermeldung, d.MitFehlermeldung != 0);
    SetzeHaken(Menuepunkt::TonAn, d.MitTon != 0);
    Markieren->setChecked(schalter("Optionen/LetztenZugMarkieren", true));
    Tastatur1->setChecked(schalter("Optionen/Spieler1MitTastatur", false));
    d.TastaturSpieler1 = Tastatur1->isChecked() ? 1 : 0;
    sprache = LiesSprache(s);
    SetzeGemerkteGroesse(LiesGroesse(s, QStringLiteral("Optionen/Groesse")));
    if (const auto ort = LiesOrt(s, QStringLiteral("Fenster/Position"))) {
        HalteAufDemBildschirm(*ort);
    } else if (const QScreen* bildschirm = screen()) {
        HalteAufDemBildschirm(bildschirm->availableGeometry().center() - rect().center());
    }
    // The analysis' chart in stones where the player chose so, else its expected score.
    // The panel may be made later; it takes the unit then.
    kurvenEinheit = s.value(QStringLiteral("Analyse/Kurve")).toString() == QLatin1String("Steine")
                        ? TKurvenEinheit::Steine
                        : TKurvenEinheit::Gewinnerwartung;
    if (studie) studie->Analyse()->SetzeEinheit(kurvenEinheit);
    if (schalter("Optionen/Zugliste", false)) {
        ZuglisteAnzeigen->setChecked(true);
        QTimer::singleShot(0, this, [this] { ZuglisteClick(); });
    }
}

void TMainform::BereiteBrettVor(qreal gemerkteGroesse) const {
    BereiteBilderVor(devicePixelRatioF() * GemerkteGroesse(gemerkteGroesse));
}

// Written only when something changed; a failed write keeps the old file, and the
// player hears of it once, unless the program is ending without being asked to.
void TMainform::SpeichereEinstellungen() const {
    if (!merken) return;
    const bool ok = SchreibeEinstellungen({
        {QStringLiteral("Optionen/Zughilfe"), d.MitZughilfe != 0},
        {QStringLiteral("Optionen/Fehlermeldungen"), d.MitFehlermeldung != 0},
        {QStringLiteral("Optionen/TonAn"), d.MitTon != 0},
        {QStringLiteral("Optionen/LetztenZugMarkieren"), Markieren->isChecked()},
        {QStringLiteral("Optionen/Spieler1MitTastatur"), Tastatur1->isChecked()},
        {QStringLiteral("Optionen/Groesse"),
         vollbild   ? (vorVollbild.anpassen ? 0.0 : vorVollbild.groesse)
         : anpassen ? 0.0
                    : groesse},
        {QStringLiteral("Optionen/Zugliste"), ZuglisteAnzeigen->isChecked()},
        {SprachSchluessel, sprache},
        {QStringLiteral("Fenster/Position"), vollbild ? vorVollbild.ort : pos()},
        {QStringLiteral("Analyse/Kurve"),
         (studie ? studie->Analyse()->Einheit() : kurvenEinheit) == TKurvenEinheit::Steine
             ? QStringLiteral("Steine")
             : QStringLiteral("Gewinnerwartung")},
    });
    if (!ok && gewaehltesEnde) MeldeEinstellungsFehler(nullptr);
}

}  // namespace lindenhof
