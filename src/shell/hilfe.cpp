#include "shell/hilfe.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/pfade.h"
#include "view/meldung.h"
#include "view/zugang.h"

namespace lindenhof {
namespace {

// The window frame around a window's client area.
QMargins Rahmen(const QWidget* w) {
    const QRect innen = w->geometry();
    const QRect aussen = w->frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(),
            aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
}

// Where the text's anchor of that name begins, or -1.
int AnkerPosition(const QTextDocument* text, const QString& name) {
    for (QTextBlock b = text->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
    return -1;
}

// The help text. Tab and Shift+Tab select the next or previous link without telling
// assistive tools; this text tells them of the new selection, which Orca reads out.
class THilfetext : public QTextBrowser {
protected:
    bool focusNextPrevChild(bool next) override {
        const QTextCursor vorher = textCursor();
        const bool imText = QTextBrowser::focusNextPrevChild(next);
        const QTextCursor link = textCursor();
        if (imText && hasFocus() && link != vorher) {
            QAccessibleTextSelectionEvent auswahl(this, link.selectionStart(), link.selectionEnd());
            auswahl.setCursorPosition(link.position());
            MeldeZugang(&auswahl);
        }
        return imText;
    }
};

// The contents list is a narrow column; the text keeps the rest.
constexpr int InhaltBreite = 220;
constexpr int Position = Qt::UserRole;

}  // namespace

THilfe::THilfe(QWidget* parent)
    : QWidget(parent, Qt::Window),
      inhalt(new QTreeWidget),
      browser(new THilfetext),
      schliessen(new QPushButton(QStringLiteral("Schließen"), this)) {
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(QStringLiteral("Lindenhof - Hilfe"));
    ZeigeAlsFenster(this);
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    inhalt->setAccessibleName(QStringLiteral("Inhalt"));
    inhalt->setHeaderHidden(true);
    inhalt->setTabKeyNavigation(false);  // Tab goes on into the text
    inhalt->setRootIsDecorated(false);
    inhalt->setIndentation(12);
    connect(inhalt, &QTreeWidget::itemActivated, this, &THilfe::ZeigeAbschnitt);
    connect(inhalt, &QTreeWidget::itemClicked, this, &THilfe::ZeigeAbschnitt);
    browser->setObjectName(QStringLiteral("Text"));
    browser->setAccessibleName(QStringLiteral("Hilfetext"));
    // Links inside the text are followed here, so that the keyboard lands on their
    // target too.
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, &THilfe::SpringeZuAnker);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    schliessen->setAutoDefault(false);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes the window wherever the focus is inside it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    f6->setContext(Qt::WindowShortcut);
    connect(f6, &QShortcut::activated, this, &THilfe::WechsleBereich);

    auto* teilung = new QSplitter(this);
    teilung->addWidget(inhalt);
    teilung->addWidget(browser);
    teilung->setChildrenCollapsible(false);
    teilung->setStretchFactor(1, 1);
    teilung->setSizes({InhaltBreite, 640});
    setTabOrder(inhalt, browser);
    setTabOrder(browser, schliessen);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(8, 6, 8, 8);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(teilung);
    layout->addLayout(knoepfe);
    resize(640 + InhaltBreite, 600);
}

bool THilfe::ZeigeInhalt() {
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        return true;
    }
    const QString pfad = FindeDatei(QString::fromLatin1(Dateiname));
    if (pfad.isEmpty()) {
        ZeigeFehlerBox(parentWidget(), QString::fromUtf8(FehlerText));
        return false;
    }
    // The contents page is the top of the help text.
    browser->setSource(QUrl::fromLocalFile(pfad));
    browser->verticalScrollBar()->setValue(0);
    LeseUeberschriften();
    Zentriere();
    show();
    // The text has the keys (scrolling, Esc) as soon as the window is active.
    browser->setFocus();
    raise();
    activateWindow();
    return true;
}

// The headings of the text, level 3 under the level 2 before it; each entry keeps
// where its heading begins.
void THilfe::LeseUeberschriften() {
    inhalt->clear();
    QTreeWidgetItem* oben = nullptr;
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        const int stufe = b.blockFormat().headingLevel();
        const QString titel = b.text().simplified();
        if (stufe < 1 || stufe > 3 || titel.isEmpty()) continue;
        auto* eintrag =
            stufe == 3 && oben != nullptr ? new QTreeWidgetItem(oben) : new QTreeWidgetItem(inhalt);
        if (stufe < 3) oben = eintrag;
        eintrag->setText(0, titel);
        eintrag->setToolTip(0, titel);  // a long one is cut short in the column
        eintrag->setData(0, Position, b.position());
    }
    // Only the headings with subheadings open: screen readers call every open one
    // "expanded".
    for (int i = 0; i < inhalt->topLevelItemCount(); ++i)
        if (inhalt->topLevelItem(i)->childCount() > 0) inhalt->topLevelItem(i)->setExpanded(true);
    inhalt->setCurrentItem(inhalt->topLevelItem(0));
}

// The section at the top of the text, and the keyboard at its heading.
void THilfe::ZeigeAbschnitt(QTreeWidgetItem* eintrag) {
    if (eintrag == nullptr) return;
    ZeigeStelle(eintrag->data(0, Position).toInt());
    browser->setFocus(Qt::OtherFocusReason);
}

// A link to a place in the text goes there with the keyboard; any other is opened as
// the browser would.
void THilfe::SpringeZuAnker(const QUrl& ziel) {
    const QUrl hier = browser->source();
    if (ziel.hasFragment() &&
        ziel.adjusted(QUrl::RemoveFragment) == hier.adjusted(QUrl::RemoveFragment)) {
        const int position = AnkerPosition(browser->document(), ziel.fragment());
        if (position >= 0) ZeigeStelle(position);
        return;
    }
    if (ziel.isLocalFile())
        browser->setSource(ziel);
    else
        QDesktopServices::openUrl(ziel);
}

// The line from position selected and at the top of the view; Tab goes on from there
// to the next link (without a selection it would start at the top of the text).
void THilfe::ZeigeStelle(int position) {
    QTextCursor cursor(browser->document());
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    browser->setTextCursor(cursor);
    const QTextBlock block = browser->document()->findBlock(position);
    const QRectF ort = browser->document()->documentLayout()->blockBoundingRect(block);
    browser->verticalScrollBar()->setValue(static_cast<int>(ort.top()));
}

// From the text into the list at the section being read, and back.
void THilfe::WechsleBereich() {
    if (!inhalt->hasFocus()) {
        const int hier = browser->textCursor().selectionStart();
        QTreeWidgetItem* abschnitt = nullptr;
        for (QTreeWidgetItemIterator it(inhalt); *it; ++it)
            if ((*it)->data(0, Position).toInt() <= hier) abschnitt = *it;
        inhalt->setFocus(Qt::OtherFocusReason);
        // Set anew while the list has the focus, so that the list tells assistive tools
        // which heading is current; a list getting the focus names only itself.
        inhalt->setCurrentItem(nullptr);
        inhalt->setCurrentItem(abschnitt != nullptr ? abschnitt : inhalt->topLevelItem(0));
    } else {
        browser->setFocus(Qt::OtherFocusReason);
    }
}

// Centred over the main window's frame, but kept whole on the available area of the
// screen the main window stands on; a screen too small for the window shrinks it.
void THilfe::Zentriere() {
    const QWidget* haupt = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = haupt != nullptr ? haupt->screen() : this->screen();
    if (screen == nullptr) return;
    const QRect flaeche = screen->availableGeometry();
    // Before its first showing the window has no frame yet; it will get one like the
    // main window's.
    const QMargins rahmen =
        haupt != nullptr && !testAttribute(Qt::WA_WState_Created) ? Rahmen(haupt) : Rahmen(this);
    resize(size().boundedTo(flaeche.size().shrunkBy(rahmen)));
    QRect ziel(QPoint(0, 0), size().grownBy(rahmen));
    ziel.moveCenter(haupt != nullptr ? haupt->frameGeometry().center() : flaeche.center());
    // move() places the frame's top-left corner.
    move(std::clamp(ziel.left(), flaeche.left(),
                    std::max(flaeche.left(), flaeche.right() + 1 - ziel.width())),
         std::clamp(ziel.top(), flaeche.top(),
                    std::max(flaeche.top(), flaeche.bottom() + 1 - ziel.height())));
}

}  // namespace lindenhof
