#include "hauptfenster/mainform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ablage/sicherung.h"
#include "dialoge/hilfe.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "dialoge/turnierdialoge.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/zugliste.h"
#include "klang/klang.h"
#include "view/meldung.h"
#include "view/spielfeld.h"
#include "view/tasten.h"

namespace lindenhof {

namespace {

const QColor Grau(128, 128, 128);
const QColor Silber(192, 192, 192);
const QColor Kastanienbraun(128, 0, 0);

// The system's sans-serif face at a size in pixels.
QFont Schrift(int pixel, bool fett = false) {
    QFont schrift(QStringLiteral("Sans Serif"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

void SetzeSchriftfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

void SetzeHintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A label of the score panel: fixed size, black, 11 pixels.
QLabel* NeuesLabel(QWidget* parent, const char* name, const char* text, const QRect& r,
                   Qt::Alignment ausrichtung) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(r);
    label->setFont(Schrift(11));
    label->setAlignment(ausrichtung | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);  // names are shown as typed, never as markup
    SetzeSchriftfarbe(label, Qt::black);
    return label;
}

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

QColor AlsFarbe(Farbe f) {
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

// The sizes the menu offers; 0 fits the window to the screen.
struct TGroesse {
    const char* text;
    qreal faktor;
};
constexpr TGroesse Groessen[] = {
    {"&75 %", 0.75},
    {"&100 %", 1.0},
    {"1&50 %", 1.5},
    {"&200 %", 2.0},
    {"An den Bildschirm &anpassen", 0},
};
constexpr qreal KleinsteGroesse = 0.75;
constexpr qreal GroessteGroesse = 3.0;

}  // namespace

TMainform::TMainform(const Umgebung& umgebung, QWidget* parent)
    : QMainWindow(parent), spiel(d, *this), programmEnde([] { QCoreApplication::exit(0); }) {
    spiel.SetzeVerlauf(&verlauf);
    verlauf.Geaendert = [this] { VerlaufGeaendert(); };
    ErzeugeFenster();
    ErzeugeMenue();
    Uhr = new QTimer(this);
    Uhr->setObjectName(QStringLiteral("Uhr"));
    Uhr->setInterval(1000);
    connect(Uhr, &QTimer::timeout, this, [this] { spiel.UhrTimer(); });
    InfoBoxDlg.ProgramName = QStringLiteral("Lindenhof");
    InfoBoxDlg.Version = QStringLiteral(LINDENHOF_VERSION);
    FormCreate(umgebung);
    qApp->installEventFilter(this);
}

TMainform::~TMainform() {
    qApp->removeEventFilter(this);
    Uhr->stop();
    // The board view reads the game data, which die before the base class frees it.
    delete takeCentralWidget();
}

void TMainform::FormCreate(const Umgebung& u) {
    PruefeBildschirm(u);
    // A window that can be moved, minimised and closed, but neither sized nor maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    zufall = std::make_unique<StdZufall>(TageszeitMillisekunden());
    computer = std::make_unique<TComputer>(*zufall);
    denker = std::make_unique<TDenker>(d, *computer, [this] { spiel.Computerzug(); });
    denker->SetzeVerlauf(&verlauf);
    connect(denker.get(), &TDenker::DenkenGeaendert, this, [this](bool denkt) {
        if (denkt)
            Spielfeld->setCursor(Qt::BusyCursor);
        else
            Spielfeld->unsetCursor();
        Nachfuehren();
    });
    spiel.SetzeComputer(denker.get());

    d.VonCD = (u.vonCD ? *u.vonCD : AufOptischemDatentraeger(QDir::currentPath())) ? 1 : 0;
    // Whether there is sound at all is asked of the sound server, whose connection
    // then stays for the game's sounds.
    if (!u.audioAusgabe) klang = new TKlang(this);
    d.SoundKarte = (u.audioAusgabe ? *u.audioAusgabe : klang->Verbinde()) ? 1 : 0;
    if (!d.SoundKarte) Menue(Menuepunkt::TonAn)->setEnabled(false);

    d.Vorrat[1] = 12;
    d.Vorrat[2] = 12;
    d.MitZughilfe = 0;
    d.MitFehlermeldung = 1;
    d.MitTon = 1;
}

// A screen lower than 600 pixels or with fewer than 16 bits of colour: the message,
// and the program ends without a game.
void TMainform::PruefeBildschirm(const Umgebung& u) {
    const Bildschirm b = u.bildschirm ? *u.bildschirm : PrimaererBildschirm();
    if (ErfuelltAnforderungen(b)) return;
    startbereit = false;
    ZeigeFehlerBox(nullptr, QString::fromUtf8(AnforderungsText), QPoint(b.breite / 2, b.hoehe / 2));
}

void TMainform::ErzeugeFenster() {
    setWindowTitle(QStringLiteral("Lindenhof"));
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(440, 540);
    client->setFont(Schrift(11));
    SetzeHintergrund(client, Grau);
    setCentralWidget(client);
    ErzeugeSpielfeld(client);
    ErzeugeSpielstand(client);
    ErzeugeZugang(client);
}

void TMainform::ErzeugeSpielfeld(QWidget* client) {
    PSpielfeld = new TSpielfeldRahmen(d, client);
    PSpielfeld->setObjectName(QStringLiteral("PSpielfeld"));
    PSpielfeld->move(5, 5);

    Spielfeld = &PSpielfeld->Spielfeld();
    Spielfeld->setObjectName(QStringLiteral("Spielfeld"));
    connect(Spielfeld, &TSpielfeld::MausGedrueckt, this,
            [this](Maustaste taste, int x, int y) { spiel.SpielfeldMouseDown(taste, x, y); });
    connect(Spielfeld, &TSpielfeld::MausBewegt, this,
            [this](int x, int y) { spiel.SpielfeldMouseMove(x, y); });
    connect(Spielfeld, &TSpielfeld::MausLosgelassen, this,
            [this](int x, int y) { spiel.SpielfeldMouseUp(x, y); });
}

// The score panel below the board; its own caption is the score, its labels the names
// and the clocks.
void TMainform::ErzeugeSpielstand(QWidget* client) {
    PSpielstand = new QLabel(QStringLiteral("0 : 0"), client);
    PSpielstand->setObjectName(QStringLiteral("PSpielstand"));
    PSpielstand->setGeometry(5, 513, 431, 24);
    PSpielstand->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PSpielstand->setAlignment(Qt::AlignCenter);
    PSpielstand->setTextFormat(Qt::PlainText);
    PSpielstand->setFont(Schrift(13, true));
    SetzeHintergrund(PSpielstand, Silber);
    SetzeSchriftfarbe(PSpielstand, Kastanienbraun);
    Skaliere(PSpielstand, PSpielstand->geometry(), 13, true);

    const auto links = Qt::AlignLeft;
    const auto rechts = Qt::AlignRight;
    LSpieler1 = NeuesLabel(PSpielstand, "LSpieler1", "Spieler", {8, 5, 110, 13}, links);
    LSpieler2 = NeuesLabel(PSpielstand, "LSpieler2", "Computer", {312, 6, 110, 13}, rechts);
    Sek1 = NeuesLabel(PSpielstand, "Sek1", "0 Sek.", {128, 6, 43, 13}, rechts);
    sek2 = NeuesLabel(PSpielstand, "sek2", "0 Sek.", {256, 6, 43, 13}, rechts);
    Sek1->hide();
    sek2->hide();
    for (QLabel* l : {LSpieler1, LSpieler2, Sek1, sek2}) Skaliere(l, l->geometry(), 11);
}

void TMainform::Skaliere(QWidget* w, const QRect& basis, int schrift, bool fett) {
    skaliert.push_back({w, basis, schrift, fett});
}

void TMainform::ErzeugeMenue() {
    using M = Menuepunkt;
    SpielMenue = menuBar()->addMenu(QStringLiteral("&Spiel"));
    Befehl(SpielMenue, M::NewGame, "&Neues Turnier",
           [this] { NewGameClick(Menue(Menuepunkt::NewGame)); });
    Befehl(SpielMenue, M::Unendschieden, "&Unendschieden anbieten",
           [this] { UnendschiedenClick(); });
    Befehl(SpielMenue, M::Aufgeben, "Spiel &aufgeben", [this] { AufgebenClick(); });
    ZugZurueck = SpielMenue->addAction(QStringLiteral("Zug &zurücknehmen"), this,
                                       &TMainform::ZugZurueckClick);
    ZugZurueck->setObjectName(QStringLiteral("ZugZurueck"));
    ZugZurueck->setShortcut(QKeySequence::Undo);
    ZugZurueck->setEnabled(false);
    TippAktion = SpielMenue->addAction(QStringLiteral("&Tipp"), this, &TMainform::TippClick);
    TippAktion->setObjectName(QStringLiteral("Tipp"));
    TippAktion->setShortcut(QKeySequence(Qt::Key_F2));
    TippAktion->setEnabled(false);
    SpielMenue->addSeparator()->setObjectName(QStringLiteral("N2"));
    Befehl(SpielMenue, M::LoadGame, "Turnier &laden", [this] { LoadGameClick(); });
    Befehl(SpielMenue, M::SaveGame, "Turnier s&peichern", [this] { SaveGameClick(); });
    SpielMenue->addSeparator()->setObjectName(QStringLiteral("N1"));
    Befehl(SpielMenue, M::Beenden, "&Beenden", [this] { BeendenClick(); });

    OptionenMenue = menuBar()->addMenu(QStringLiteral("&Optionen"));
    Umschalter(M::Zughilfe, "&Zughilfe anzeigen", false, [this] { ZughilfeClick(); });
    Umschalter(M::Fehlermeldung, "&Fehlermeldungen anzeigen", true,
               [this] { FehlermeldungClick(); });
    Umschalter(M::TonAn, "&Ton an", true, [this] { TonAnClick(); });
    ErzeugeZusaetze();

    Hilfe = menuBar()->addAction(QStringLiteral("&Hilfe"), this, &TMainform::HilfeClick);
    Hilfe->setObjectName(QStringLiteral("Hilfe"));
    Hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    Info = menuBar()->addAction(QStringLiteral("&Info"), this, &TMainform::InfoClick);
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

void TMainform::ErzeugeGroessenMenue() {
    GroesseMenue = OptionenMenue->addMenu(QStringLiteral("&Größe"));
    GroesseMenue->setObjectName(QStringLiteral("Groesse"));
    groessen = new QActionGroup(this);
    groessen->setExclusive(true);
    connect(GroesseMenue, &QMenu::aboutToShow, this, &TMainform::GroessenFreigeben);
    for (const TGroesse& g : Groessen) {
        QAction* a = GroesseMenue->addAction(QString::fromUtf8(g.text));
        a->setCheckable(true);
        a->setData(g.faktor);
        a->setChecked(g.faktor == 1.0);
        groessen->addAction(a);
        connect(a, &QAction::triggered, this, [this, f = g.faktor] {
            SetzeGroesse(f);
            SpeichereEinstellungen();
        });
    }
}

QAction* TMainform::NeuerPunkt(QMenu* menu, Menuepunkt m, const char* text) {
    QAction* aktion = menu->addAction(QString::fromUtf8(text));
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

void TMainform::SetzeDialoge(TOptionenform* optionen, TSiegForm* sieger) {
    Optionenform = optionen;
    SiegForm = sieger;
    connect(optionen, &TOptionenform::BeendenAngefordert, this, [this] { Beenden(); });
    connect(sieger, &TSiegForm::BeendenAngefordert, this, [this] { Beenden(); });
}

void TMainform::FormActivate() {
    if (aktiviert || !startbereit) return;
    aktiviert = true;
    if (BieteFortsetzungAn()) {
        if (Optionenform) Optionenform->ErsteOeffnungVorbei();
        return;
    }
    NewGameClick(this);
}

// The settings dialog; "Übernehmen" starts a new tournament, every other way out goes
// back to the game held in the data (also a tournament loaded from the dialog).
void TMainform::NewGameClick(const QObject* sender) {
    denker->Abbrechen();
    Spielfeld->BeendeTipp();
    d.FensterLinks = x();
    d.FensterOben = y();
    const int ergebnis = Optionenform ? Optionenform->exec() : mrCancel;
    if (ergebnis == mrOk) {
        spiel.NeuesTurnier();
    } else {
        // "Tunier laden" in the dialog ends it with mrYes: the game is a loaded one.
        spiel.ZumSpielZurueck(ergebnis == mrYes);
    }
    if (sender == this && Optionenform) Optionenform->ErsteOeffnungVorbei();
}

// No clock tick while a file dialog is open.
void TMainform::LoadGameClick() {
    denker->Abbrechen();
    Spielfeld->BeendeTipp();
    const bool lief = Uhr->isActive();
    Uhr->stop();
    const LadeErgebnis ergebnis = TurnierLadenDialog(this, d, QStringLiteral("Turnier laden"));
    if (ergebnis == LadeErgebnis::Geladen) {
        spiel.NachDemLaden();
    } else {
        SetzeUhrAktiv(lief);
    }
}

void TMainform::SaveGameClick() {
    const bool lief = Uhr->isActive();
    Uhr->stop();
    TurnierSpeichernDialog(this, d);
    SetzeUhrAktiv(lief);
}

void TMainform::AufgebenClick() {
    spiel.AufgebenClick();
}
void TMainform::UnendschiedenClick() {
    spiel.UnendschiedenClick();
}
void TMainform::BeendenClick() {
    close();
}
void TMainform::ZughilfeClick() {
    spiel.ZughilfeClick();
    SpeichereEinstellungen();
}
void TMainform::FehlermeldungClick() {
    spiel.FehlermeldungClick();
    SpeichereEinstellungen();
}
void TMainform::TonAnClick() {
    spiel.TonAnClick();
    SpeichereEinstellungen();
}

void TMainform::SetzeGroesse(qreal faktor) {
    anpassen = faktor <= 0;
    groesse = anpassen ? PassendeGroesse() : std::clamp(faktor, KleinsteGroesse, GroessteGroesse);
    for (QAction* a : groessen->actions())
        a->setChecked(anpassen ? a->data().toReal() == 0 : a->data().toReal() == groesse);
    const auto s = [this](int wert) { return static_cast<int>(std::lround(wert * groesse)); };
    client->setFixedSize(s(440), s(540));
    PSpielfeld->SetzeGroesse(groesse);
    PSpielfeld->move(s(5), s(5));
    for (const Skaliert& k : skaliert) {
        k.w->setGeometry(s(k.basis.x()), s(k.basis.y()), s(k.basis.width()), s(k.basis.height()));
        k.w->setFont(Schrift(s(k.schrift), k.fett));
    }
    for (QLabel* l : {Sek1, sek2, LSpieler2}) PasseBreiteAn(l);
    for (QLabel* l : {LSpieler1, LSpieler2})
        ZeigeAmZug(l, l->palette().color(QPalette::WindowText) == AlsFarbe(Farbe::Rot));
    // Before the window is shown its layout waits for the first show; the size is
    // needed now to keep the window on the screen.
    layout()->activate();
    adjustSize();
    HalteAufDemBildschirm(pos());
    GroessenFreigeben();
    // The move list stays beside the window that has grown or shrunk under it.
    if (zugliste && zugliste->isVisible()) zugliste->StelleNebenHauptfenster();
}

// A remembered size that is no number, out of range or too large for the screen gives
// way to the fitted size.
void TMainform::SetzeGemerkteGroesse(qreal faktor) {
    SetzeGroesse(std::isfinite(faktor) && faktor > 0 && Passt(faktor) ? faktor : 0);
}

// Whether the framed window at the size stands wholly on the screen's free area.
bool TMainform::Passt(qreal faktor) const {
    const QScreen* s = screen();
    if (!s) return true;
    const QSize rahmen = Rahmen();
    const QSize aussen(static_cast<int>(std::lround(440 * faktor)) + rahmen.width(),
                       static_cast<int>(std::lround(540 * faktor)) + rahmen.height() +
                           menuBar()->sizeHint().height());
    const QSize platz = s->availableGeometry().size();
    return aussen.width() <= platz.width() && aussen.height() <= platz.height();
}

// Only the sizes whose window fits the screen can be chosen; fitting always can.
void TMainform::GroessenFreigeben() {
    for (QAction* a : groessen->actions()) {
        const qreal f = a->data().toReal();
        a->setEnabled(f <= 0 || Passt(f));
    }
}

// A right-aligned label (a clock, the second player's name) keeps its right edge; it
// grows to the left as far as its text needs, so no clock value loses a digit and no
// level of the Meister loses a letter, at any size or font.
void TMainform::PasseBreiteAn(QLabel* uhr) {
    const auto k = std::find_if(skaliert.begin(), skaliert.end(),
                                [uhr](const Skaliert& k) { return k.w == uhr; });
    if (k == skaliert.end()) return;
    const QRect basis = k->basis;
    const auto s = [this](int wert) { return static_cast<int>(std::lround(wert * groesse)); };
    const int rechts = s(basis.x() + basis.width());
    const int breite =
        std::max(s(basis.width()), uhr->fontMetrics().horizontalAdvance(uhr->text()) + 2);
    uhr->setGeometry(rechts - breite, uhr->y(), breite, uhr->height());
}

// The window's top-left corner at ort, moved just as far as the whole window needs to
// stand on the screen's free area.
void TMainform::HalteAufDemBildschirm(QPoint ort) {
    const QScreen* bildschirm = QGuiApplication::screenAt(ort);
    if (!bildschirm) bildschirm = screen();
    if (!bildschirm) return;
    const QRect platz = bildschirm->availableGeometry();
    const QSize aussen = size() + Rahmen();
    ort.setX(std::clamp(ort.x(), platz.left(),
                        std::max(platz.left(), platz.right() + 1 - aussen.width())));
    ort.setY(std::clamp(ort.y(), platz.top(),
                        std::max(platz.top(), platz.bottom() + 1 - aussen.height())));
    move(ort);
}

// What the window manager's frame adds to the window; before it has framed the window,
// a usual frame.
QSize TMainform::Rahmen() const {
    const QSize rahmen = frameGeometry().size() - geometry().size();
    return rahmen.height() > 0 ? rahmen : QSize(10, 40);
}

qreal TMainform::PassendeGroesse() const {
    const QScreen* s = screen();
    if (!s) return 1;
    const QRect platz = s->availableGeometry();
    const QSize rahmen = Rahmen();
    const int menue = menuBar()->sizeHint().height();
    const qreal f = std::min((platz.width() - rahmen.width()) / 440.0,
                             (platz.height() - rahmen.height() - menue) / 540.0);
    return std::clamp(std::floor(f * 20) / 20, KleinsteGroesse, GroessteGroesse);
}

void TMainform::HilfeClick() {
    if (!hilfe) hilfe = new THilfe(this);
    hilfe->ZeigeInhalt();
}

// The About box centred over the main window, kept inside the screen's top-left.
void TMainform::InfoClick() {
    const QRect g = frameGeometry();
    InfoBoxDlg.Left =
        static_cast<std::uint16_t>(std::clamp(g.x() + (g.width() - 285) / 2, 0, 65535));
    InfoBoxDlg.Top =
        static_cast<std::uint16_t>(std::clamp(g.y() + (g.height() - 290) / 2, 0, 65535));
    InfoBoxDlg.Execute(this);
}

QLabel* TMainform::Anzeige(Beschriftung b) const {
    switch (b) {
        case Beschriftung::LSpieler1:
            return LSpieler1;
        case Beschriftung::LSpieler2:
            return LSpieler2;
        case Beschriftung::Sek1:
            return Sek1;
        case Beschriftung::sek2:
            return sek2;
        case Beschriftung::PSpielstand:
            break;
    }
    return PSpielstand;
}

void TMainform::SetzeText(Beschriftung b, const std::string& text) {
    QLabel* label = Anzeige(b);
    label->setText(QString::fromStdString(text));
    if (label == Sek1 || label == sek2 || label == LSpieler2) PasseBreiteAn(label);
    if (label == LSpieler1 || label == LSpieler2)
        ZeigeAmZug(label, label->palette().color(QPalette::WindowText) == AlsFarbe(Farbe::Rot));
}

void TMainform::SetzeFarbe(Beschriftung b, Farbe f) {
    QLabel* label = Anzeige(b);
    SetzeSchriftfarbe(label, AlsFarbe(f));
    if (label == LSpieler1 || label == LSpieler2) ZeigeAmZug(label, f == Farbe::Rot);
}

// The player to move is told apart by more than the red colour: the name is bold, or
// underlined where a long name would not fit in bold.
void TMainform::ZeigeAmZug(QLabel* label, bool amZug) {
    QFont schrift = label->font();
    schrift.setUnderline(false);
    schrift.setBold(amZug);
    if (amZug && QFontMetrics(schrift).horizontalAdvance(label->text()) > label->width()) {
        schrift.setBold(false);
        schrift.setUnderline(true);
    }
    label->setFont(schrift);
}

void TMainform::SetzeSichtbar(Beschriftung b, bool sichtbar) {
    Anzeige(b)->setVisible(sichtbar);
}

// Without an audio output "&Ton an" stays greyed out for the whole run.
void TMainform::SetzeAktiv(Menuepunkt m, bool aktiv) {
    if (m == Menuepunkt::TonAn && !d.SoundKarte) aktiv = false;
    Menue(m)->setEnabled(aktiv);
}

void TMainform::SetzeHaken(Menuepunkt m, bool haken) {
    Menue(m)->setChecked(haken);
}
bool TMainform::HatHaken(Menuepunkt m) const {
    return Menue(m)->isChecked();
}

void TMainform::SetzeUhrAktiv(bool aktiv) {
    if (!aktiv) {
        Uhr->stop();
    } else if (!Uhr->isActive()) {
        Uhr->start();
    }
    Nachfuehren();
}

bool TMainform::IstUhrAktiv() const {
    return Uhr->isActive();
}

// A running timer starts its period afresh only when the interval really changes.
void TMainform::SetzeUhrIntervall(int millisekunden) {
    if (Uhr->interval() != millisekunden) Uhr->setInterval(millisekunden);
}

void TMainform::SpielfeldPaint() {
    Spielfeld->SetzeMarkierung(Markieren->isChecked() ? verlauf.LetzterZugFelder(d)
                                                      : std::vector<std::uint8_t>{});
    Spielfeld->SpielfeldPaint();
    Nachfuehren();
}
void TMainform::ZeichneStein(int feld, int spieler) {
    Spielfeld->ZeichneStein(feld, spieler);
}
void TMainform::LoescheFeld(int feld) {
    Spielfeld->LoescheFeld(feld);
}
void TMainform::RahmenWiederherstellen(int feld) {
    Spielfeld->RahmenWiederherstellen(feld);
}
void TMainform::ZeichneRahmen(int feld, Farbe f) {
    Spielfeld->ZeichneRahmen(feld, f);
}

// The boxes keep their place on the board whatever its size.
void TMainform::Meldung(const std::string& text, int dx, int dy) {
    ZeigeRegelMeldung(this, QString::fromStdString(text),
                      static_cast<int>(std::lround(dx * groesse)),
                      static_cast<int>(std::lround(dy * groesse)));
}

bool TMainform::Frage(const std::string& text, int dx, int dy) {
    return ZeigeFrage(this, QString::fromStdString(text),
                      static_cast<int>(std::lround(dx * groesse)),
                      static_cast<int>(std::lround(dy * groesse)));
}

// The winner dialog centred over the main window's outer frame.
// The finished game's result is kept before the dialog shows: a crash while it is open
// goes on with the next game and the new score.
bool TMainform::ZeigeSieger(const std::string& name) {
    // A question about the game that has just ended (a draw offer or giving up, left
    // open while the clock ran out) goes first: its answer would act on nothing.
    SchliesseRegelBoxen(this);
    TTurnier naechstes = d.Turnier();
    BereiteNaechstesSpielVor(naechstes);
    HalteFest(naechstes, false);
    if (!SiegForm) return false;
    SiegAnsagen(name);
    SiegForm->SetzeSiegerName(QString::fromStdString(name));
    const QRect g = frameGeometry();
    SiegForm->move(g.x() + (g.width() - 290) / 2, g.y() + (g.height() - 190) / 2);
    return SiegForm->exec() == mrYes;
}

void TMainform::Spiele(const std::string& datei) {
    if (!d.SoundKarte) return;
    if (!klang) klang = new TKlang(this);
    klang->Spiele(QString::fromStdString(datei));
}

void TMainform::Piep() {
    lindenhof::Piep();
}

void TMainform::Beenden() {
    ProgrammBeenden();
}

bool TMainform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && IstErsterEmpfaenger(watched)) {
        TasteGedrueckt(*static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

// A key event travels from the focused widget up to its window and passes the
// application's filter at every step; it counts once, at its first receiver in this
// window. Keys of other windows (dialogs, help) and of the menu bar while it is worked
// with the keyboard are not ours.
bool TMainform::IstErsterEmpfaenger(const QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(watched);
    if (w->window() != this || qobject_cast<const QMenuBar*>(w)) return false;
    const QWidget* fokus = QApplication::focusWidget();
    // A menu closed after keyboard use leaves the focus on the menu bar, which does not
    // see the keys then; they reach the window itself.
    if (fokus && fokus->window() == this && !qobject_cast<const QMenuBar*>(fokus))
        return w == fokus;
    return w == this;
}

void TMainform::TasteGedrueckt(const QKeyEvent& taste) {
    if (const auto code = VirtuellerTastencode(taste)) spiel.FormKeyDown(*code);
}

}  // namespace lindenhof
