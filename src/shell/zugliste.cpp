/*
 * Shows the move list in a tool window that normally refuses the keyboard, so play at the board
 * goes on undisturbed. The main window pushes the whole text in through SetzeText. Betrete lends
 * the list the focus for reading by keyboard, and Verlasse, also reached by Escape, hands it back
 * and emits Verlassen.
 */
#include "shell/zugliste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "view/zugang.h"

namespace lindenhof {

TZugliste::TZugliste(QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Tool | Qt::WindowDoesNotAcceptFocus),
      liste(new QPlainTextEdit(this)),
      hauptfenster(hauptfenster) {
    setObjectName(QStringLiteral("Zugliste"));
    setWindowTitle(QStringLiteral("Zugliste"));
    ZeigeAlsFenster(this);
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
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 6, 6, 6);
    spalte->addWidget(liste);
    spalte->addWidget(Kopieren, 0, Qt::AlignRight);
    resize(190, 300);
    // F6 here is the main window's key, which brings the keyboard back.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TZugliste::Verlasse);
}

// Until then the window never takes the focus, so that the board keeps player 2's keys.
void TZugliste::Betrete() {
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    liste->setFocusPolicy(Qt::StrongFocus);
    liste->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    // Changing a window flag makes Qt hide the window, so it has to be shown again before it can
    // be raised and activated; Verlasse calls show for the same reason.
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
    emit Verlassen();
}

void TZugliste::SetzeText(const QString& text) {
    // An unchanged text is left alone, as setting it again would lose the reader's scroll position
    // and selection.
    if (text == liste->toPlainText()) return;
    liste->setPlainText(text);
    liste->verticalScrollBar()->setValue(liste->verticalScrollBar()->maximum());
}

QString TZugliste::Text() const {
    return liste->toPlainText();
}

// Places the list to the right of the main window with a gap of 8, no taller than the free area.
// ZuglisteClick calls it only when creating the window, so a place the user chose later is kept.
void TZugliste::StelleNebenHauptfenster() {
    const QRect haupt = hauptfenster->frameGeometry();
    const QScreen* s = hauptfenster->screen();
    const QRect platz = s ? s->availableGeometry() : QRect(haupt.topLeft(), QSize(4000, 4000));
    resize(width(), std::min(haupt.height(), platz.height()));
    QPoint ziel(haupt.right() + 8, haupt.top());
    // If the right side is too narrow the list goes to the left, but not past the screen's edge.
    // With the main window at 400, 800 wide, a list 190 wide and a right edge of 1365, ziel.x is
    // 1207 and 1397 is too far, so it moves to 400 - 190 - 8 = 202.
    if (ziel.x() + frameGeometry().width() > platz.right())
        ziel.setX(std::max(platz.left(), haupt.left() - frameGeometry().width() - 8));
    move(ziel);
}

void TZugliste::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit Geschlossen();
}

}  // namespace lindenhof
