// The main window's menu bar: the Spiel and Optionen menus with their commands and
// switches, the additions' switches, Hilfe and Info, and the way back to the board
// after a menu was closed with the keyboard.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "hauptfenster/mainform.h"

namespace lindenhof {
namespace {

const char* MenueName(Menuepunkt m) {
    switch (m) {
        case Menuepunkt::NewGame:
            return "NewGame";
        case Menuepunkt::Unendschieden:
            return "Unendschieden";
        case Menuepunkt::Aufgeben:
            return "Aufgeben";
        case Menuepunkt::LoadGame:
            return "LoadGame";
        case Menuepunkt::SaveGame:
            return "SaveGame";
        case Menuepunkt::Beenden:
            return "Beenden";
        case Menuepunkt::Zughilfe:
            return "Zughilfe";
        case Menuepunkt::Fehlermeldung:
            return "Fehlermeldung";
        case Menuepunkt::TonAn:
            return "TonAn";
    }
    return "";
}

}  // namespace

void TMainform::ErzeugeMenue() {
    using M = Menuepunkt;
    SpielMenue = menuBar()->addMenu(tr("&Spiel"));
    Befehl(SpielMenue, M::NewGame, QT_TR_NOOP("&Neues Turnier"),
           [this] { NewGameClick(Menue(Menuepunkt::NewGame)); });
    // The keys every desktop program has; Qt shows them beside the entries' texts.
    Menue(M::NewGame)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Befehl(SpielMenue, M::Unendschieden, QT_TR_NOOP("&Unendschieden anbieten"),
           [this] { UnendschiedenClick(); });
    Befehl(SpielMenue, M::Aufgeben, QT_TR_NOOP("Spiel &aufgeben"), [this] { AufgebenClick(); });
    ZugZurueck = SpielMenue->addAction(tr("Zug &zurücknehmen"), this, &TMainform::ZugZurueckClick);
    ZugZurueck->setObjectName(QStringLiteral("ZugZurueck"));
    ZugZurueck->setShortcut(QKeySequence::Undo);
    ZugZurueck->setEnabled(false);
    TippAktion = SpielMenue->addAction(tr("&Tipp"), this, &TMainform::TippClick);
    TippAktion->setObjectName(QStringLiteral("Tipp"));
    TippAktion->setShortcut(QKeySequence(Qt::Key_F2));
    TippAktion->setEnabled(false);
    PartieAnalysieren =
        SpielMenue->addAction(tr("Pa&rtie analysieren"), this, &TMainform::PartieAnalysierenClick);
    PartieAnalysieren->setObjectName(QStringLiteral("PartieAnalysieren"));
    PartieAnalysieren->setEnabled(false);
    MeinePartienAktion =
        SpielMenue->addAction(tr("&Meine Partien"), this, &TMainform::MeinePartienClick);
    MeinePartienAktion->setObjectName(QStringLiteral("MeinePartien"));
    PartieExportieren =
        SpielMenue->addAction(tr("Partie e&xportieren"), this, &TMainform::PartieExportierenClick);
    PartieExportieren->setObjectName(QStringLiteral("PartieExportieren"));
    PartieExportieren->setEnabled(false);
    PartieImportieren =
        SpielMenue->addAction(tr("Partie &importieren"), this, &TMainform::PartieImportierenClick);
    PartieImportieren->setObjectName(QStringLiteral("PartieImportieren"));
    StellungAufbauen =
        SpielMenue->addAction(tr("&Stellung aufbauen"), this, &TMainform::StellungAufbauenClick);
    StellungAufbauen->setObjectName(QStringLiteral("StellungAufbauen"));
    Weiterspielen =
        SpielMenue->addAction(tr("Von &hier weiterspielen"), this, &TMainform::WeiterspielenClick);
    Weiterspielen->setObjectName(QStringLiteral("Weiterspielen"));
    Weiterspielen->setEnabled(false);
    SpielMenue->addSeparator()->setObjectName(QStringLiteral("N2"));
    Befehl(SpielMenue, M::LoadGame, QT_TR_NOOP("Turnier &laden"), [this] { LoadGameClick(); });
    Befehl(SpielMenue, M::SaveGame, QT_TR_NOOP("Turnier s&peichern"), [this] { SaveGameClick(); });
    SpielMenue->addSeparator()->setObjectName(QStringLiteral("N1"));
    Befehl(SpielMenue, M::Beenden, QT_TR_NOOP("&Beenden"), [this] { BeendenClick(); });
    Menue(M::Beenden)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    OptionenMenue = menuBar()->addMenu(tr("&Optionen"));
    Umschalter(M::Zughilfe, QT_TR_NOOP("&Zughilfe anzeigen"), false, [this] { ZughilfeClick(); });
    Umschalter(M::Fehlermeldung, QT_TR_NOOP("&Fehlermeldungen anzeigen"), true,
               [this] { FehlermeldungClick(); });
    Umschalter(M::TonAn, QT_TR_NOOP("&Ton an"), true, [this] { TonAnClick(); });
    ErzeugeZusaetze();

    Hilfe = menuBar()->addAction(tr("&Hilfe"), this, &TMainform::HilfeClick);
    Hilfe->setObjectName(QStringLiteral("Hilfe"));
    Hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    Info = menuBar()->addAction(tr("&Info"), this, &TMainform::InfoClick);
    Info->setObjectName(QStringLiteral("Info"));
    for (QMenu* m : {SpielMenue, OptionenMenue, GroesseMenue})
        connect(m, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, [this] { MenueGeschlossen(); }); });
}

// A menu closed with Esc leaves the menu bar in keyboard mode with the focus, and the
// arrows and Space would walk the menu bar. Once no menu is open any more, the menu
// bar gets the second Esc that ends its keyboard mode: the keys belong to the board.
void TMainform::MenueGeschlossen() {
    if (QApplication::activePopupWidget() || focusWidget() != menuBar()) return;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar(), &esc);
    if (focusWidget() == menuBar()) menuBar()->clearFocus();
}

QAction* TMainform::NeuerPunkt(QMenu* menu, Menuepunkt m, const char* text) {
    QAction* aktion = menu->addAction(tr(text));
    aktion->setObjectName(QString::fromLatin1(MenueName(m)));
    menue[m] = aktion;
    return aktion;
}

void TMainform::Befehl(QMenu* menu, Menuepunkt m, const char* text, std::function<void()> klick) {
    connect(NeuerPunkt(menu, m, text), &QAction::triggered, this,
            [klick = std::move(klick)] { klick(); });
}

// A switch of the Optionen menu. Qt turns the check mark over before the click
// reaches us; the rules want to turn it over themselves, so it is put back first.
void TMainform::Umschalter(Menuepunkt m, const char* text, bool haken,
                           std::function<void()> klick) {
    QAction* aktion = NeuerPunkt(OptionenMenue, m, text);
    aktion->setCheckable(true);
    aktion->setChecked(haken);
    connect(aktion, &QAction::triggered, this, [aktion, klick = std::move(klick)] {
        aktion->setChecked(!aktion->isChecked());
        klick();
    });
}

void TMainform::ErzeugeZusaetze() {
    OptionenMenue->addSeparator();
    auto schalter = [this](const char* name, const char* text, bool an,
                           void (TMainform::*klick)()) {
        QAction* a = OptionenMenue->addAction(tr(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(an);
        connect(a, &QAction::triggered, this, klick);
        return a;
    };
    Markieren = schalter("Markieren", QT_TR_NOOP("&Letzten Zug markieren"), true,
                         &TMainform::MarkierenClick);
    ZuglisteAnzeigen = schalter("ZuglisteAnzeigen", QT_TR_NOOP("Zugliste &anzeigen"), false,
                                &TMainform::ZuglisteClick);
    ErzeugeGroessenMenue();
    Tastatur1 = schalter("Tastatur1", QT_TR_NOOP("&Spieler 1 mit Tastatur"), false,
                         &TMainform::Tastatur1Click);
    ErzeugeSprachMenue();
}

}  // namespace lindenhof
