// The main window's size: the Größe menu, the client area and its labels scaled to the
// chosen size, only sizes that fit the screen offered, the window kept on the screen,
// full screen (F11), and the program's dialogs at the scale of the window.
#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "dialoge/dialogparts.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "hauptfenster/mainform_schrift.h"
#include "studie/studie.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

// The sizes the menu offers; 0 fits the window to the screen.
struct TGroesse {
    const char* text;
    qreal faktor;
};
constexpr TGroesse Groessen[] = {
    {QT_TRANSLATE_NOOP("lindenhof::TMainform", "&75 %"), 0.75},
    {QT_TRANSLATE_NOOP("lindenhof::TMainform", "&100 %"), 1.0},
    {QT_TRANSLATE_NOOP("lindenhof::TMainform", "1&50 %"), 1.5},
    {QT_TRANSLATE_NOOP("lindenhof::TMainform", "&200 %"), 2.0},
    {QT_TRANSLATE_NOOP("lindenhof::TMainform", "An den Bildschirm &anpassen"), 0},
};
constexpr qreal KleinsteGroesse = 0.75;
constexpr qreal GroessteGroesse = 3.0;
// The frame a window manager usually adds, taken until it has framed the window, and
// the height a menu bar usually has, taken before the window has one.
constexpr QSize UeblicherRahmen(10, 40);
constexpr int UeblicheMenuehoehe = 24;

// Where the window stands: the screen's free area, the window manager's frame and the
// menu bar's height; with the study panel open, the least width it needs beside the
// board and the width it grows to with the board at 100 %.
struct TPlatz {
    QSize frei, rahmen;
    int menue;
    int studieMindestens = 0;
    int studieBreite = 0;
};

bool PasstAuf(qreal faktor, const TPlatz& p) {
    const QSize aussen(
        static_cast<int>(std::lround(440 * faktor)) + p.studieMindestens + p.rahmen.width(),
        static_cast<int>(std::lround(540 * faktor)) + p.rahmen.height() + p.menue);
    return aussen.width() <= p.frei.width() && aussen.height() <= p.frei.height();
}

qreal PassendeGroesseAuf(const TPlatz& p) {
    // Board and study panel together, the panel growing with the board.
    const qreal f = std::min((p.frei.width() - p.rahmen.width()) / (440.0 + p.studieBreite),
                             (p.frei.height() - p.rahmen.height() - p.menue) / 540.0);
    return std::clamp(std::floor(f * 20) / 20, KleinsteGroesse, GroessteGroesse);
}

}  // namespace

void TMainform::ErzeugeGroessenMenue() {
    GroesseMenue = OptionenMenue->addMenu(tr("&Größe"));
    GroesseMenue->setObjectName(QStringLiteral("Groesse"));
    groessen = new QActionGroup(this);
    groessen->setExclusive(true);
    connect(GroesseMenue, &QMenu::aboutToShow, this, &TMainform::GroessenFreigeben);
    for (const TGroesse& g : Groessen) {
        QAction* a = GroesseMenue->addAction(tr(g.text));
        a->setCheckable(true);
        a->setData(g.faktor);
        a->setChecked(g.faktor == 1.0);
        groessen->addAction(a);
        connect(a, &QAction::triggered, this, [this, f = g.faktor] {
            // A size chosen in full screen is the size of the window again.
            if (vollbild) SetzeVollbild(false);
            SetzeGroesse(f);
            SpeichereEinstellungen();
        });
    }
    GroesseMenue->addSeparator();
    Vollbild = GroesseMenue->addAction(tr("&Vollbild"), this, &TMainform::VollbildClick);
    Vollbild->setObjectName(QStringLiteral("Vollbild"));
    Vollbild->setCheckable(true);
    Vollbild->setShortcut(QKeySequence(Qt::Key_F11));
}

void TMainform::SetzeGroesse(qreal faktor) {
    anpassen = faktor <= 0;
    groesse = anpassen ? PassendeGroesse() : std::clamp(faktor, KleinsteGroesse, GroessteGroesse);
    for (QAction* a : groessen->actions())
        a->setChecked(!vollbild &&
                      (anpassen ? a->data().toReal() == 0 : a->data().toReal() == groesse));
    const auto s = [this](int wert) { return static_cast<int>(std::lround(wert * groesse)); };
    // In full screen the grey client area covers the screen under the menu bar, beside
    // the study panel where it is open, and the board with its score stands in its
    // middle.
    const QSize flaeche(s(440), s(540));
    QSize platz = flaeche;
    int vollbildStudie = 0;
    if (const QScreen* schirm = screen(); vollbild && schirm) {
        const QSize frei = schirm->geometry().size() - QSize(0, menuBar()->sizeHint().height());
        if (StudieOffen())
            vollbildStudie =
                std::clamp(s(TStudie::Breite), 0, std::max(0, frei.width() - flaeche.width()));
        platz = (frei - QSize(vollbildStudie, 0)).expandedTo(flaeche);
    }
    const QPoint versatz((platz.width() - flaeche.width()) / 2,
                         (platz.height() - flaeche.height()) / 2);
    client->setFixedSize(platz);
    if (StudieOffen())
        studie->SetzeGroesse(groesse, vollbild ? vollbildStudie : StudienBreite(), platz.height());
    PSpielfeld->SetzeGroesse(groesse);
    PSpielfeld->move(versatz + QPoint(s(5), s(5)));
    for (const Skaliert& k : skaliert) {
        const QPoint ort = k.w->parentWidget() == client ? versatz : QPoint();
        k.w->setGeometry(ort.x() + s(k.basis.x()), ort.y() + s(k.basis.y()), s(k.basis.width()),
                         s(k.basis.height()));
        k.w->setFont(Schrift(s(k.schrift), k.fett));
    }
    for (QLabel* l : {Sek1, sek2, LSpieler2}) PasseBreiteAn(l);
    for (QLabel* l : {LSpieler1, LSpieler2})
        ZeigeAmZug(l, l->palette().color(QPalette::WindowText) == AlsFarbe(Farbe::Rot));
    DialogeSkalieren();
    // Before the window is shown its layout waits for the first show; the size is
    // needed now to keep the window on the screen. In full screen the screen holds it.
    centralWidget()->layout()->activate();
    layout()->activate();
    if (!vollbild) {
        adjustSize();
        HalteAufDemBildschirm(pos());
    }
    GroessenFreigeben();
}

// The study panel's width beside the board: as wide as the size asks, but never wider
// than the screen leaves beside the board.
int TMainform::StudienBreite() const {
    const int wunsch = static_cast<int>(std::lround(TStudie::Breite * groesse));
    const QScreen* s = screen();
    if (!s) return wunsch;
    const int frei = s->availableGeometry().width() - Rahmen().width() - client->width();
    return std::max(0, std::min(wunsch, frei));
}

// The settings dialog and the winner dialog exist for the whole run; the About box
// is made for each showing at the scale of the moment.
void TMainform::DialogeSkalieren() {
    const qreal f = DialogFaktor(groesse);
    if (Optionenform) Optionenform->SetzeFaktor(f);
    if (SiegForm) SkaliereDialog(SiegForm, f);
    InfoBoxDlg.Faktor = f;
}

// A remembered size that is no number, out of range or too large for the screen gives
// way to the fitted size.
void TMainform::SetzeGemerkteGroesse(qreal faktor) {
    SetzeGroesse(std::isfinite(faktor) && faktor > 0 && Passt(faktor) ? faktor : 0);
}

qreal TMainform::GemerkteGroesse(qreal faktor) const {
    if (std::isfinite(faktor) && faktor > 0 && Passt(faktor))
        return std::clamp(faktor, KleinsteGroesse, GroessteGroesse);
    return PassendeGroesse();
}

qreal TMainform::VermuteteGroesse(qreal faktor, const QScreen& s) {
    const TPlatz p{s.availableGeometry().size(), UeblicherRahmen, UeblicheMenuehoehe};
    if (std::isfinite(faktor) && faktor > 0 && PasstAuf(faktor, p))
        return std::clamp(faktor, KleinsteGroesse, GroessteGroesse);
    return PassendeGroesseAuf(p);
}

// Whether the framed window at the size stands wholly on the screen's free area.
bool TMainform::Passt(qreal faktor) const {
    const QScreen* s = screen();
    if (!s) return true;
    return PasstAuf(faktor,
                    {s->availableGeometry().size(), Rahmen(), menuBar()->sizeHint().height(),
                     StudieOffen() ? TStudie::KleinsteBreite : 0, 0});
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
    return rahmen.height() > 0 ? rahmen : UeblicherRahmen;
}

// The board as large as the whole screen holds it under the menu bar, without a frame.
qreal TMainform::VollbildGroesse() const {
    const QScreen* s = screen();
    if (!s) return groesse;
    const QRect platz = s->geometry();
    const int menue = menuBar()->sizeHint().height();
    const qreal f = std::min(platz.width() / 440.0, (platz.height() - menue) / 540.0);
    return std::clamp(std::floor(f * 20) / 20, KleinsteGroesse, GroessteGroesse);
}

void TMainform::VollbildClick() {
    SetzeVollbild(!vollbild);
}

// The window gives up its fixed size while it fills the screen; the board stands in
// the middle of it. Going back restores the size and the place from before.
void TMainform::SetzeVollbild(bool an) {
    Vollbild->setChecked(an);
    if (an == vollbild) return;
    if (an) {
        vorVollbild = {groesse, anpassen, pos()};
        vollbild = true;
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        SetzeGroesse(VollbildGroesse());
        // The window covers the screen itself where no window manager does it for
        // the full-screen state.
        if (const QScreen* s = screen()) setGeometry(s->geometry());
        showFullScreen();
    } else {
        vollbild = false;
        showNormal();
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        SetzeGroesse(vorVollbild.anpassen ? 0 : vorVollbild.groesse);
        HalteAufDemBildschirm(vorVollbild.ort);
    }
}

qreal TMainform::PassendeGroesse() const {
    const QScreen* s = screen();
    if (!s) return 1;
    return PassendeGroesseAuf({s->availableGeometry().size(), Rahmen(),
                               menuBar()->sizeHint().height(), 0,
                               StudieOffen() ? TStudie::Breite : 0});
}

}  // namespace lindenhof
