// The Optionen menu's languages: German and every translation found beside the program,
// each under its own name. The choice is remembered and taken at the next start, as the
// player is told; the running window keeps its language.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>

#include "ablage/sprache.h"
#include "hauptfenster/mainform.h"
#include "view/meldung.h"

namespace lindenhof {
namespace {

// A language's name in itself, as its translators give it.
QString SprachName(const TSprache& s) {
    //: The name of this translation's language in the language itself, as the
    //: language menu lists it: "English" for English.
    const char* deutsch = QT_TRANSLATE_NOOP("Sprache", "Deutsch");
    if (s.Datei.isEmpty()) return QString::fromUtf8(deutsch);
    QTranslator t;
    if (!t.load(s.Datei)) return s.Code;
    const QString name = t.translate("Sprache", deutsch);
    return name.isEmpty() ? s.Code : name;
}

}  // namespace

// The menu is filled when it opens: the translations found are read only then.
void TMainform::ErzeugeSprachMenue() {
    SpracheMenue = OptionenMenue->addMenu(tr("S&prache"));
    SpracheMenue->setObjectName(QStringLiteral("SpracheMenue"));
    connect(SpracheMenue, &QMenu::aboutToShow, this, &TMainform::FuelleSprachMenue);
}

void TMainform::FuelleSprachMenue() {
    SpracheMenue->clear();
    auto* gruppe = new QActionGroup(SpracheMenue);
    for (const TSprache& s : VerfuegbareSprachen()) {
        QAction* a = SpracheMenue->addAction(SprachName(s));
        a->setObjectName(QStringLiteral("Sprache_") + s.Code);
        a->setCheckable(true);
        a->setChecked(s.Code == sprache);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, code = s.Code] { WaehleSprache(code); });
    }
}

void TMainform::WaehleSprache(const QString& code) {
    if (code == sprache) return;
    sprache = code;
    SpeichereEinstellungen();
    ZeigeRegelMeldung(this, tr("Lindenhof spricht die gewählte Sprache ab dem nächsten Start."), -1,
                      -1, Groesse());
}

}  // namespace lindenhof
