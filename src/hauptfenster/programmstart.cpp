// The first activation of the main window offers a tournament that did not end
// normally, or opens the settings dialog. SIGTERM, SIGINT and the end of the session
// end the program without removing the running tournament.
#include "hauptfenster/programmstart.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include "ablage/einstellungen_lesen.h"
#include "ablage/partienarchiv.h"
#include "ablage/sicherung.h"
#include "ablage/sprache.h"
#include "ablage/vorratsdatei.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "endspiel/ablage.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "hauptfenster/nachstart.h"
#include "hauptfenster/signale.h"
#include "view/bilder.h"
#include "view/bildvorrat.h"

namespace lindenhof {
namespace {

// The language the player chose, German unless a translation was chosen and is found,
// whatever the system says; Qt's own texts (file dialogs, context menus) in the same
// language. German needs no translation of the program's texts.
void InstalliereSprache(QTranslator& qtTexte, QTranslator& programmTexte) {
    QString sprache = LiesSprache(QSettings());
    const QString uebersetzung = FindeUebersetzung(sprache);
    if (uebersetzung.isEmpty()) sprache = QString::fromLatin1(DeutschCode);
    if (qtTexte.load(QStringLiteral("qtbase_") + sprache,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);
    if (!uebersetzung.isEmpty() && programmTexte.load(uebersetzung))
        QApplication::installTranslator(&programmTexte);
}

}  // namespace

int Programmstart(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Lindenhof"));
    QApplication::setOrganizationName(QStringLiteral("Lindenhof"));
    QApplication::setDesktopFileName(QStringLiteral("de.lindenhof_spiel.Lindenhof"));
    QApplication::setWindowIcon(ProgrammSymbol());
    QTranslator qtTexte, programmTexte;
    InstalliereSprache(qtTexte, programmTexte);

    // The painted pictures are kept for the next start only while the disk has room.
    SetzeBildvorratSchreiber(&SchreibeVorratsdatei);
    // The remembered size is read before the window is built, so that the board's
    // pictures for it can be loaded or painted meanwhile, on a thread of their own.
    // They are begun at once for the size the window will most likely take; the window
    // begins them for its own size once it knows it, unless that was the one.
    const qreal groesse = LiesGroesse(QSettings(), QStringLiteral("Optionen/Groesse"));
    if (const QScreen* s = QGuiApplication::primaryScreen())
        BereiteBilderVor(s->devicePixelRatio() * TMainform::VermuteteGroesse(groesse, *s));
    TMainform Mainform({}, nullptr, groesse);
    if (!Mainform.Startbereit()) return 1;
    TOptionenform Optionenform(Mainform.Daten(), &Mainform);
    Mainform.SetzeDialoge(&Optionenform, [&Mainform] {
        return new TSiegForm(
            Mainform.Daten(),
            [&Mainform](const QString& datei) { Mainform.Spiele(datei.toStdString()); }, &Mainform);
    });
    Mainform.SetzeSicherung(TSicherung::StandardOrdner());
    Mainform.SetzeArchiv(TPartienArchiv::StandardOrdner());
    Mainform.LadeEinstellungen();
    // Once the game is on the screen: the pictures painted for it go to the cache, and
    // the solved endings of the cache folder are read; the missing ones are made there
    // at the first search of the Meister or the hint (LINDENHOF_ENDSPIELE_BAUEN=0:
    // never).
    NachDemErstenBild(&Mainform, [&Mainform] {
        SchreibeGemalteBilder();
        Mainform.Denker().LadeEndspiele(
            endspiel::CacheOrdner(),
            {.an = qEnvironmentVariable("LINDENHOF_ENDSPIELE_BAUEN") != QStringLiteral("0")});
    });
    // A logout or shutdown ends the program without the player's choice: the running
    // tournament stays kept and is offered at the next start.
    BeendeBeiSignal([&Mainform] { Mainform.ProgrammBeenden(false); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &Mainform,
                     [&Mainform](QSessionManager&) { Mainform.SitzungEndet(); });

    Mainform.show();
    QTimer::singleShot(0, &Mainform, [&Mainform] { Mainform.FormActivate(); });
    const int ende = app.exec();
    // The picture cache being written is written whole before the program ends.
    WarteAufGemalteBilder();
    return ende;
}

}  // namespace lindenhof
