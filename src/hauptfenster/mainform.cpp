// Building the main window: the client area with the board and the score panel, the
// clock, the computer opponent and the sound, and the dialogs the program start hands it.
// The menus are built in mainform_menue.cpp, the sizes in mainform_groesse.cpp.
#include "hauptfenster/mainform.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>

#include "ablage/partienarchiv.h"
#include "ablage/sicherung.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform_schrift.h"
#include "hauptfenster/nachstart.h"
#include "klang/klang.h"
#include "studie/studie.h"
#include "view/meldung.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

const QColor Grau(128, 128, 128);
const QColor Silber(192, 192, 192);
const QColor Kastanienbraun(128, 0, 0);

void SetzeHintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A label of the score panel: fixed size, black, 11 pixels.
QLabel* NeuesLabel(QWidget* parent, const char* name, const char* text, const QRect& r,
                   Qt::Alignment ausrichtung) {
    auto* label = new QLabel(TMainform::tr(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(r);
    label->setFont(Schrift(11));
    label->setAlignment(ausrichtung | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);  // names are shown as typed, never as markup
    SetzeSchriftfarbe(label, Qt::black);
    return label;
}

}  // namespace

TMainform::TMainform(const Umgebung& umgebung, QWidget* parent,
                     std::optional<qreal> gemerkteGroesse)
    : QMainWindow(parent), spiel(d, *this), programmEnde([] { QCoreApplication::exit(0); }) {
    spiel.SetzeVerlauf(&verlauf);
    verlauf.Geaendert = [this] { VerlaufGeaendert(); };
    verlauf.Endet = [this] { PartieBeendet(); };
    ErzeugeFenster(gemerkteGroesse);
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
    ErzeugeNebenlinie();

    d.VonCD = (u.vonCD ? *u.vonCD : AufOptischemDatentraeger(QDir::currentPath())) ? 1 : 0;
    // Whether there is sound at all is asked of the sound server, whose connection
    // then stays for the game's sounds. The question waits for the first frame: until
    // the answer, a moment later, sound counts as there.
    if (u.audioAusgabe) {
        d.SoundKarte = *u.audioAusgabe ? 1 : 0;
        if (!d.SoundKarte) Menue(Menuepunkt::TonAn)->setEnabled(false);
    } else {
        klang = new TKlang(this);
        d.SoundKarte = 1;
        NachDemErstenBild(this, [this] {
            if (klang->Verbinde()) return;
            d.SoundKarte = 0;
            Menue(Menuepunkt::TonAn)->setEnabled(false);
        });
    }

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
    ZeigeFehlerBox(nullptr, tr(AnforderungsText), QPoint(b.breite / 2, b.hoehe / 2));
}

void TMainform::ErzeugeFenster(std::optional<qreal> gemerkteGroesse) {
    setWindowTitle(QStringLiteral("Lindenhof"));
    // The client area with the board, and the study panel to its right, closed at first:
    // without it the window is the client area alone.
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Mitte"));
    auto* reihe = new QHBoxLayout(mitte);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(0);
    client = new QWidget(mitte);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(440, 540);
    client->setFont(Schrift(11));
    SetzeHintergrund(client, Grau);
    reihe->addWidget(client, 0, Qt::AlignTop);
    setCentralWidget(mitte);
    // The menus come before the board: the size the window will take needs the menu
    // bar's height, and the board's pictures, begun now for that size, are made while
    // the rest of the window is built.
    ErzeugeMenue();
    if (gemerkteGroesse) BereiteBrettVor(*gemerkteGroesse);
    ErzeugeSpielfeld(client);
    ErzeugeSpielstand(client);
    ErzeugeZugang(client);
    ErzeugeStudie(mitte);
    reihe->addWidget(studie, 0, Qt::AlignTop);
}

void TMainform::ErzeugeSpielfeld(QWidget* client) {
    PSpielfeld = new TSpielfeldRahmen(d, client);
    PSpielfeld->setObjectName(QStringLiteral("PSpielfeld"));
    PSpielfeld->move(5, 5);

    Spielfeld = &PSpielfeld->Spielfeld();
    Spielfeld->setObjectName(QStringLiteral("Spielfeld"));
    connect(Spielfeld, &TSpielfeld::MausGedrueckt, this, [this](Maustaste taste, int x, int y) {
        // A click on the board brings the keyboard back from the study panel.
        studie->GibFokusAb();
        spiel.SpielfeldMouseDown(taste, x, y);
    });
    connect(Spielfeld, &TSpielfeld::MausBewegt, this,
            [this](int x, int y) { spiel.SpielfeldMouseMove(x, y); });
    connect(Spielfeld, &TSpielfeld::MausLosgelassen, this, [this](int x, int y) {
        spiel.SpielfeldMouseUp(x, y);
        Nachfuehren();  // what a held stone kept off (the hint) is offered again
    });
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
    LSpieler1 = NeuesLabel(PSpielstand, "LSpieler1", QT_TR_NOOP("Spieler"), {8, 5, 110, 13}, links);
    LSpieler2 =
        NeuesLabel(PSpielstand, "LSpieler2", QT_TR_NOOP("Computer"), {312, 6, 110, 13}, rechts);
    Sek1 = NeuesLabel(PSpielstand, "Sek1", QT_TR_NOOP("0 Sek."), {128, 6, 43, 13}, rechts);
    sek2 = NeuesLabel(PSpielstand, "sek2", QT_TR_NOOP("0 Sek."), {256, 6, 43, 13}, rechts);
    Sek1->hide();
    sek2->hide();
    for (QLabel* l : {LSpieler1, LSpieler2, Sek1, sek2}) Skaliere(l, l->geometry(), 11);
}

void TMainform::Skaliere(QWidget* w, const QRect& basis, int schrift, bool fett) {
    skaliert.push_back({w, basis, schrift, fett});
}

void TMainform::SetzeDialoge(TOptionenform* optionen, TSiegForm* sieger) {
    SetzeDialoge(optionen, std::function<TSiegForm*()>());
    SiegForm = sieger;
    connect(sieger, &TSiegForm::BeendenAngefordert, this, [this] { Beenden(); });
    DialogeSkalieren();
}

void TMainform::SetzeDialoge(TOptionenform* optionen, std::function<TSiegForm*()> macheSieger) {
    Optionenform = optionen;
    macheSiegForm = std::move(macheSieger);
    connect(optionen, &TOptionenform::BeendenAngefordert, this, [this] { Beenden(); });
}

TSiegForm* TMainform::Siegerdialog() {
    if (!SiegForm && macheSiegForm) {
        eigeneSiegForm.reset(std::exchange(macheSiegForm, {})());
        SiegForm = eigeneSiegForm.get();
        connect(SiegForm, &TSiegForm::BeendenAngefordert, this, [this] { Beenden(); });
    }
    return SiegForm;
}

}  // namespace lindenhof
