/*
 * A read-only text view that stays out of the keyboard's way until Betrete switches it on;
 * Verlasse restores that state and reports it. SetzeText replaces the whole text, and the copy
 * button takes it from the view again, so no second copy is kept here.
 */
#include "studie/zugliste.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace lindenhof {

TZugliste::TZugliste(QWidget* parent) : QWidget(parent), liste(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Zugliste"));
    setFocusPolicy(Qt::NoFocus);
    liste->setObjectName(QStringLiteral("Liste"));
    liste->setAccessibleName(tr("Zugliste"));
    liste->setReadOnly(true);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Has to follow setReadOnly, which sets interaction flags of its own and would allow selecting
    // with the mouse again.
    liste->setTextInteractionFlags(Qt::NoTextInteraction);
    SetzeSchriftgroesse(QFontInfo(font()).pixelSize());
    Kopieren = new QPushButton(tr("Kopieren"), this);
    Kopieren->setObjectName(QStringLiteral("Kopieren"));
    Kopieren->setFocusPolicy(Qt::NoFocus);
    connect(Kopieren, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Text()); });
    Analysieren = new QPushButton(tr("Analysieren"), this);
    Analysieren->setObjectName(QStringLiteral("Analysieren"));
    Analysieren->setFocusPolicy(Qt::NoFocus);
    connect(Analysieren, &QPushButton::clicked, this, &TZugliste::AnalyseGewuenscht);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Analysieren);
    knoepfe->addWidget(Kopieren);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 6, 0, 0);
    spalte->addWidget(liste);
    spalte->addLayout(knoepfe);
}

void TZugliste::SetzeSchriftgroesse(int pixel) {
    QFont schrift(QStringLiteral("Monospace"));
    // The hint lets Qt pick another fixed-width font where no family of that name exists.
    schrift.setStyleHint(QFont::Monospace);
    schrift.setPixelSize(std::max(8, pixel));
    liste->setFont(schrift);
}

// Until then the list never takes the focus, so that the board keeps player 2's keys.
void TZugliste::Betrete() {
    liste->setFocusPolicy(Qt::StrongFocus);
    // Keyboard selection brings a cursor that the arrow keys move, while the text stays read-only.
    liste->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    liste->setFocus(Qt::ShortcutFocusReason);
}

void TZugliste::Verlasse() {
    // The focus is cleared only if the list holds it, but the signal goes out in either case.
    const bool hatte = liste->hasFocus();
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setTextInteractionFlags(Qt::NoTextInteraction);
    if (hatte) liste->clearFocus();
    emit Verlassen();
}

bool TZugliste::Betreten() const {
    // Asks for the real focus, so it turns false as soon as another widget takes it, even without
    // Verlasse.
    return liste->hasFocus();
}

void TZugliste::SetzeText(const QString& text) {
    // setPlainText resets cursor and scroll position; skipping equal text keeps the place the
    // player scrolled to.
    if (text == liste->toPlainText()) return;
    liste->setPlainText(text);
    // New text starts at the top, so the view is moved down to the latest turns.
    liste->verticalScrollBar()->setValue(liste->verticalScrollBar()->maximum());
}

QString TZugliste::Text() const {
    return liste->toPlainText();
}

}  // namespace lindenhof
