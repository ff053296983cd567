#include "dialoge/hilfe.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ablage/pfade.h"
#include "dialoge/hilfefarben.h"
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

// What assistive tools read of a text: the marks a table's cells leave in the text
// (U+FDD0, U+FDD1) and the ends of paragraphs and lines become line breaks, a
// non-breaking space a space. One character stays one, so offsets keep their places.
QString Lesbar(QString text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
            case 0xfdd0:
            case 0xfdd1:
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
                c = u'\n';
                break;
            case QChar::Nbsp:
                c = u' ';
                break;
            default:
                break;
        }
    }
    return text;
}

// The help text for assistive tools: read-only text whose tables read cell by cell
// and row by row instead of with the cells' marks.
class THilfetextZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit THilfetextZugang(QTextEdit* t) : QAccessibleWidget(t, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Lesbar(Text()->toPlainText());
        return QAccessibleWidget::text(t);
    }

    void selection(int i, int* start, int* ende) const override {
        const QTextCursor c = Text()->textCursor();
        *start = i == 0 && c.hasSelection() ? c.selectionStart() : 0;
        *ende = i == 0 && c.hasSelection() ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return Text()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int ende) override { setSelection(0, start, ende); }
    void removeSelection(int) override {
        QTextCursor c = Text()->textCursor();
        c.clearSelection();
        Text()->setTextCursor(c);
    }
    void setSelection(int, int start, int ende) override {
        QTextCursor c = Text()->textCursor();
        c.setPosition(std::clamp(start, 0, characterCount()));
        c.setPosition(std::clamp(ende, 0, characterCount()), QTextCursor::KeepAnchor);
        Text()->setTextCursor(c);
    }
    int cursorPosition() const override { return Text()->textCursor().position(); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    QString text(int start, int ende) const override {
        QTextCursor c(Text()->document());
        c.setPosition(std::clamp(start, 0, characterCount()));
        c.setPosition(std::clamp(ende, 0, characterCount()), QTextCursor::KeepAnchor);
        return Lesbar(c.selectedText());
    }
    int characterCount() const override {
        QTextCursor c(Text()->document());
        c.movePosition(QTextCursor::End);
        return c.position();
    }
    QRect characterRect(int offset) const override {
        QTextCursor c(Text()->document());
        c.setPosition(std::clamp(offset, 0, characterCount()));
        QRect r = Text()->cursorRect(c);
        c.movePosition(QTextCursor::NextCharacter);
        const QRect naechste = Text()->cursorRect(c);
        r.setWidth(naechste.top() == r.top() && naechste.left() > r.left()
                       ? naechste.left() - r.left()
                       : Text()->fontMetrics().averageCharWidth());
        return QRect(Text()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override {
        const QPoint p = Text()->viewport()->mapFromGlobal(punkt);
        return Text()->viewport()->rect().contains(p) ? Text()->cursorForPosition(p).position()
                                                      : -1;
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor c(Text()->document());
        c.setPosition(std::clamp(start, 0, characterCount()));
        const QRect r = Text()->cursorRect(c);
        QScrollBar* leiste = Text()->verticalScrollBar();
        if (r.top() < 0 || r.bottom() > Text()->viewport()->height())
            leiste->setValue(leiste->value() + r.top());
    }
    QString attributes(int offset, int* start, int* ende) const override {
        // No attributes: the whole text is one run.
        *start = 0;
        *ende = characterCount();
        (void)offset;
        return {};
    }

private:
    QTextEdit* Text() const { return static_cast<QTextEdit*>(widget()); }
};

QAccessibleInterface* HilfetextFabrik(const QString&, QObject* o) {
    auto* text = dynamic_cast<THilfetext*>(o);
    return text != nullptr ? new THilfetextZugang(text) : nullptr;
}

// The contents list is a narrow column; the text keeps the rest.
constexpr int InhaltBreite = 220;
constexpr int Position = Qt::UserRole;

// A tree view measures its rows as if the column had no width, so a title that wraps
// would keep the height of one line. This delegate measures it at the width its row
// really has, and sets a section's number apart, as in a numbered list: the lines of a
// long title wrap under its first word, not under the number.
class TUmbruchDelegat : public QStyledItemDelegate {
public:
    explicit TUmbruchDelegat(QTreeView* baum) : QStyledItemDelegate(baum), baum(baum) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        int tiefe = 0;
        for (QModelIndex oben = index.parent(); oben.isValid(); oben = oben.parent()) ++tiefe;
        const int nummer = NummerBreite(option, index);
        QStyleOptionViewItem breit(option);
        breit.rect = QRect(
            0, 0, std::max(1, baum->columnWidth(0) - tiefe * baum->indentation() - nummer), 1);
        QSize groesse = QStyledItemDelegate::sizeHint(breit, index);
        groesse.rwidth() += nummer;
        return groesse;
    }

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int nummer = NummerBreite(option, index);
        if (nummer == 0) {
            QStyledItemDelegate::paint(maler, option, index);
            return;
        }
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QWidget* w = o.widget;
        QStyle* stil = w ? w->style() : QApplication::style();
        // The row's background across its whole width, then the title beside its number.
        stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, maler, w);
        QStyleOptionViewItem titel(o);
        titel.rect.setLeft(o.rect.left() + nummer);
        titel.state &= ~QStyle::State_HasFocus;
        stil->drawControl(QStyle::CE_ItemViewItem, &titel, maler, w);
        if (o.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect rahmen;
            rahmen.QStyleOption::operator=(o);
            rahmen.backgroundColor = o.palette.color(
                o.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            stil->drawPrimitive(QStyle::PE_FrameFocusRect, &rahmen, maler, w);
        }
        const QRect text = stil->subElementRect(QStyle::SE_ItemViewItemText, &titel, w);
        const bool gewaehlt = o.state & QStyle::State_Selected;
        const int abstand = o.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        stil->drawItemText(
            maler, QRect(text.left() - nummer, text.top(), nummer - abstand, text.height()),
            Qt::AlignRight | Qt::AlignTop, o.palette, o.state & QStyle::State_Enabled,
            Nummer(index.data(Qt::DisplayRole).toString()).trimmed(),
            gewaehlt ? QPalette::HighlightedText : QPalette::Text);
    }

protected:
    // The title without its number, measured and drawn beside it.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(o, index);
        o->text.remove(0, Nummer(o->text).size());
        o->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    }

private:
    // "12. " of "12. Bedenkzeit", or nothing.
    static QString Nummer(const QString& titel) {
        static const QRegularExpression muster(QStringLiteral("^\\d+\\.\\s+"));
        return muster.match(titel).captured();
    }
    // The numbers stand right-aligned in a column as wide as two digits, so that all
    // titles begin in one line.
    int NummerBreite(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        const QString nummer = Nummer(index.data(Qt::DisplayRole).toString()).trimmed();
        if (nummer.isEmpty()) return 0;
        const QFontMetrics& m = option.fontMetrics;
        return std::max(m.horizontalAdvance(QStringLiteral("00.")), m.horizontalAdvance(nummer)) +
               m.horizontalAdvance(QLatin1Char(' '));
    }

    QTreeView* baum;
};

}  // namespace

THilfe::THilfe(QWidget* parent)
    : QWidget(parent, Qt::Window),
      inhalt(new QTreeWidget),
      browser(new THilfetext),
      schliessen(new QPushButton(tr("Schließen"), this)) {
    static const bool fabrik = [] {
        QAccessible::installFactory(HilfetextFabrik);
        return true;
    }();
    (void)fabrik;
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(tr("Lindenhof - Hilfe"));
    ZeigeAlsFenster(this);
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    inhalt->setAccessibleName(tr("Inhalt"));
    inhalt->setHeaderHidden(true);
    inhalt->setTabKeyNavigation(false);  // Tab goes on into the text
    inhalt->setRootIsDecorated(false);
    // A subheading begins where its section's title does, after the number.
    inhalt->setIndentation(inhalt->fontMetrics().horizontalAdvance(QStringLiteral("00. ")));
    // A long title wraps onto a second line instead of being cut short; the rows take
    // their heights anew whenever the column's width changes.
    inhalt->setWordWrap(true);
    inhalt->setTextElideMode(Qt::ElideNone);
    inhalt->setUniformRowHeights(false);
    inhalt->setItemDelegate(new TUmbruchDelegat(inhalt));
    connect(inhalt->header(), &QHeaderView::sectionResized, inhalt,
            [this] { inhalt->doItemsLayout(); });
    connect(inhalt, &QTreeWidget::itemActivated, this, &THilfe::ZeigeAbschnitt);
    connect(inhalt, &QTreeWidget::itemClicked, this, &THilfe::ZeigeAbschnitt);
    browser->setObjectName(QStringLiteral("Text"));
    browser->setAccessibleName(tr("Hilfetext"));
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
    //: The help file of this language, beside the program (lindenhof_en.html); the
    //: German help stands in where it is missing.
    QString pfad = FindeDatei(tr("lindenhof.html"));
    if (pfad.isEmpty()) pfad = FindeDatei(QString::fromLatin1(Dateiname));
    if (pfad.isEmpty()) {
        ZeigeFehlerBox(parentWidget(), tr(FehlerText));
        return false;
    }
    // The contents page is the top of the help text, in the colours of the palette now.
    const QUrl quelle = QUrl::fromLocalFile(pfad);
    if (!Einfaerben() || browser->source() != quelle) browser->setSource(quelle);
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

// A desktop that changes its colours meanwhile (light to dark) gets the text in colours
// that read on the new background, at the place it stood.
void THilfe::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) Einfaerben();
}

// The colours take effect when the text is read, so a text already shown is read again.
bool THilfe::Einfaerben() {
    // The window's palette: the text's own changes only after the window has heard of it.
    const QString farben = HilfeFarben(palette());
    if (farben == browser->document()->defaultStyleSheet()) return false;
    browser->document()->setDefaultStyleSheet(farben);
    if (browser->source().isEmpty()) return false;
    const int stelle = browser->verticalScrollBar()->value();
    browser->reload();
    browser->verticalScrollBar()->setValue(stelle);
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
        eintrag->setToolTip(0, titel);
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
