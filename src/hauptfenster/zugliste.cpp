/*
 * Shows the course of a game as text in a tool window beside the main window. Text and titles are
 * handed in through SetzeText and SetzePartien, and the player's actions go back as signals, so no
 * game state is kept here. The window is either passive, leaving the keyboard to the board, or
 * entered by keyboard: Betrete switches to the second state and Verlasse has to undo each of its
 * switches.
 */
#include "hauptfenster/zugliste.h"

#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "view/zugang.h"

namespace lindenhof {

TZugliste::TZugliste(QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Tool | Qt::WindowDoesNotAcceptFocus),
      liste(new QPlainTextEdit(this)),
      hauptfenster(hauptfenster) {
    setObjectName(QStringLiteral("Zugliste"));
    setWindowTitle(QStringLiteral("Zugliste"));
    ZeigeAlsFenster(this);
    // Showing the list must not make it the active window, or the board would lose the keys in
    // mid-game.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    liste->setObjectName(QStringLiteral("Liste"));
    liste->setReadOnly(true);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setLineWrapMode(QPlainTextEdit::NoWrap);
    liste->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont schrift(QStringLiteral("Monospace"));
    schrift.setStyleHint(QFont::Monospace);
    liste->setFont(schrift);
    Kopieren = new QPushButton(QStringLiteral("Kopieren"), this);
    Kopieren->setObjectName(QStringLiteral("Kopieren"));
    Kopieren->setFocusPolicy(Qt::NoFocus);
    connect(Kopieren, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Text()); });
    Analysieren = new QPushButton(QStringLiteral("Analysieren"), this);
    Analysieren->setObjectName(QStringLiteral("Analysieren"));
    Analysieren->setFocusPolicy(Qt::NoFocus);
    Partie = new QComboBox(this);
    Partie->setObjectName(QStringLiteral("Partie"));
    Partie->setAccessibleName(QStringLiteral("Partie"));
    Partie->setFocusPolicy(Qt::NoFocus);
    Partie->hide();
    // activated comes only from the player's choice, not from setCurrentIndex, so SetzePartien
    // cannot set off PartieGewaehlt itself.
    connect(Partie, &QComboBox::activated, this, &TZugliste::PartieGewaehlt);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Analysieren);
    knoepfe->addWidget(Kopieren);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 6, 6, 6);
    spalte->addWidget(Partie);
    spalte->addWidget(liste);
    spalte->addLayout(knoepfe);
    // Room for the numbers and two columns of the longest turns, "12:23 x22 x23".
    const int spalten = liste->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('0')));
    // The 12 are the left and right margins of 6. With digits 7 wide and a scroll bar of 14 this
    // gives 252 + 12 + 14 = 278.
    resize(std::max(190, spalten + 12 + liste->verticalScrollBar()->sizeHint().width()), 300);
    // F6 here is the main window's key, which brings the keyboard back.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TZugliste::Verlasse);
}

// Until then the window never takes the focus, so that the board keeps player 2's keys.
void TZugliste::Betrete() {
    // Changing a window flag hides the window, hence the show() below, here and in Verlasse.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    liste->setFocusPolicy(Qt::StrongFocus);
    liste->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    show();
    raise();
    activateWindow();
    liste->setFocus();
}

void TZugliste::Verlasse() {
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setTextInteractionFlags(Qt::NoTextInteraction);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    show();
    hauptfenster->activateWindow();
    // Sent last, when the main window has been activated again: it answers by announcing the last
    // turn.
    emit Verlassen();
}

void SetzePartieWahl(QComboBox* wahl, const QStringList& titel, int gewaehlt) {
    QStringList bisher;
    for (int i = 0; i < wahl->count(); ++i) bisher << wahl->itemText(i);
    // The entries are rebuilt only when the titles differ; the choice is set each time, as it can
    // change alone and clear() loses it.
    if (bisher != titel) {
        wahl->clear();
        wahl->addItems(titel);
    }
    wahl->setCurrentIndex(gewaehlt);
}

void TZugliste::SetzePartien(const QStringList& titel, int gewaehlt) {
    SetzePartieWahl(Partie, titel, gewaehlt);
    Partie->setVisible(titel.size() > 1);
}

void TZugliste::SetzeText(const QString& text) {
    // Unchanged text returns early, so a list the player has scrolled back stays where it is; new
    // text jumps to the latest turn.
    if (text == liste->toPlainText()) return;
    liste->setPlainText(text);
    liste->verticalScrollBar()->setValue(liste->verticalScrollBar()->maximum());
}

QString TZugliste::Text() const {
    return liste->toPlainText();
}

void TZugliste::StelleNebenHauptfenster() {
    const QRect haupt = hauptfenster->frameGeometry();
    const QScreen* s = hauptfenster->screen();
    // With no screen known, a wide area from the main window's corner stands in.
    const QRect platz = s ? s->availableGeometry() : QRect(haupt.topLeft(), QSize(4000, 4000));
    resize(width(), std::min(haupt.height(), platz.height()));
    // Right of the main window, else left of it; where neither side has room, on the
    // screen's side where it covers the least of the main window.
    const QSize rahmen = frameGeometry().size() - size();
    const int breite = width() + std::max(0, rahmen.width());
    const auto aufDemSchirm = [&](int x) {
        // QRect::right() is the last pixel inside, hence the + 1. The inner max keeps clamp's
        // upper bound from falling below its lower one when the window is wider than the screen;
        // the left edge wins then.
        return std::clamp(x, platz.left(), std::max(platz.left(), platz.right() + 1 - breite));
    };
    const auto verdeckt = [&](int x) {
        return std::max(0, std::min(x + breite, haupt.right() + 1) - std::max(x, haupt.left()));
    };
    const int rechts = aufDemSchirm(haupt.right() + 1 + 8);
    const int links = aufDemSchirm(haupt.left() - 8 - breite);
    const int hoehe = height() + std::max(0, rahmen.height());
    const int oben =
        std::clamp(haupt.top(), platz.top(), std::max(platz.top(), platz.bottom() + 1 - hoehe));
    // On a screen 1920 wide, with the main window from 1500 to 1899 and a list 280 wide, rechts is
    // pushed back to 1640 and covers 260, while links is 1212 and covers 0: the list goes left. A
    // tie goes right.
    move(verdeckt(links) < verdeckt(rechts) ? links : rechts, oben);
}

void TZugliste::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // Hiding through setVisible(false) does not pass here, so the signal stands for a real close,
    // on which the main window unticks its switch.
    emit Geschlossen();
}

}  // namespace lindenhof
