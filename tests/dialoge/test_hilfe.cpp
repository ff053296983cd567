// The help window: Esc and "Schließen" close it, it opens centred over the main window
// and stays on the screen, a second "Hilfe" brings the open window to the front as it
// stands, its headings stand in a contents list that leads to them by the keyboard, Tab
// and Return work its links, and the help text covers every command of the menus.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "dialoge/hilfe.h"
#include "hauptfenster/mainform.h"
#include "view/zugang.h"

namespace lindenhof {
namespace {

QString HilfeQuelle() {
    const auto datei = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                       "assets" / THilfe::Dateiname;
    return QString::fromStdString(datei.string());
}

// A main window stand-in and its help window, with the help file in the current folder
// where the program looks first.
class HilfeFenster : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        ASSERT_TRUE(QFile::copy(HilfeQuelle(), ordner.filePath(THilfe::Dateiname)));
        alterOrdner = QDir::currentPath();
        QDir::setCurrent(ordner.path());
        haupt.setWindowTitle(QStringLiteral("Hauptfenster"));
    }
    void TearDown() override { QDir::setCurrent(alterOrdner); }

    // Shows the main window with its frame at rechteck and waits until it stands there.
    void StelleHaupt(const QRect& rechteck) {
        haupt.resize(rechteck.size());
        haupt.move(rechteck.topLeft());
        haupt.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
    }

    static QRect Flaeche() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Opens the help over a small main window, for a look at its contents list.
    void OeffneInhalt() {
        StelleHaupt({100, 100, 300, 200});
        ASSERT_TRUE(hilfe->ZeigeInhalt());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
        teilung = qobject_cast<QSplitter*>(hilfe->Inhalt()->parentWidget());
        ASSERT_NE(teilung, nullptr);
    }
    void SetzeInhaltBreite(int breite) {
        const QList<int> teile = teilung->sizes();
        teilung->setSizes({breite, teile[0] + teile[1] - breite});
    }

    QTemporaryDir ordner;
    QString alterOrdner;
    QWidget haupt;
    THilfe* hilfe = new THilfe(&haupt);
    QSplitter* teilung = nullptr;
};

TEST_F(HilfeFenster, EscapeAndTheCloseButtonCloseIt) {
    StelleHaupt({100, 100, 300, 200});
    QPushButton* knopf = hilfe->SchliessenKnopf();
    for (int weg = 0; weg < 2; ++weg) {
        ASSERT_TRUE(hilfe->ZeigeInhalt());
        ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
        EXPECT_TRUE(knopf->isVisible());
        EXPECT_EQ(knopf->text(), "Schließen");
        // Esc works from the text, where the focus is when the window opens.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == hilfe->Browser(); }));
        if (weg == 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_FALSE(hilfe->isVisible()) << weg;
    }
    EXPECT_TRUE(haupt.isVisible());
}

// The window's frame centred on the main window's frame, then pushed back onto the
// screen's available area; a window larger than that area is made smaller.
TEST_F(HilfeFenster, OpensCentredOverTheMainWindowAndOnTheScreen) {
    const QRect f = Flaeche();
    struct Fall {
        const char* name;
        QRect haupt;
        QSize hilfe;
    };
    const Fall faelle[] = {
        {"mitten", {f.left() + 150, f.top() + 100, 400, 300}, {300, 200}},
        {"unten rechts", {f.right() - 100, f.bottom() - 50, 400, 300}, {300, 200}},
        {"oben links", {f.left() - 300, f.top() - 250, 400, 300}, {300, 200}},
        {"zu gross",
         {f.left() + 150, f.top() + 100, 400, 300},
         {f.width() + 500, f.height() + 500}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        StelleHaupt(fall.haupt);
        hilfe->resize(fall.hilfe);
        ASSERT_TRUE(hilfe->ZeigeInhalt());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
        const QRect rahmen = hilfe->frameGeometry();
        EXPECT_TRUE(f.contains(rahmen))
            << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x" << rahmen.height();
        QRect mittig(QPoint(), rahmen.size());
        mittig.moveCenter(haupt.frameGeometry().center());
        if (f.contains(mittig)) {
            EXPECT_EQ(rahmen.topLeft(), mittig.topLeft());
        } else {
            // Pushed only as far as needed: it touches the edge it would have crossed.
            const bool anKante = rahmen.left() == f.left() || rahmen.top() == f.top() ||
                                 rahmen.right() == f.right() || rahmen.bottom() == f.bottom();
            EXPECT_TRUE(anKante);
        }
        hilfe->close();
    }
}

// A second "Hilfe" while the window is open neither reloads nor moves it: it comes to
// the front where the reader left it.
TEST_F(HilfeFenster, ASecondCallRaisesTheOpenWindowAsItStands) {
    StelleHaupt({100, 100, 300, 200});
    hilfe->resize(300, 200);
    ASSERT_TRUE(hilfe->ZeigeInhalt());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
    QScrollBar* rollen = hilfe->Browser()->verticalScrollBar();
    ASSERT_GT(rollen->maximum(), 100);
    rollen->setValue(100);
    hilfe->move(hilfe->pos() + QPoint(7, 5));
    const QPoint ort = hilfe->pos();

    haupt.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt));
    ASSERT_TRUE(hilfe->ZeigeInhalt());
    EXPECT_TRUE(QTest::qWaitForWindowActive(hilfe));
    EXPECT_EQ(rollen->value(), 100);
    EXPECT_EQ(hilfe->pos(), ort);
    EXPECT_EQ(haupt.findChildren<THilfe*>().size(), 1);

    // Closed and opened again, it starts afresh at the contents.
    hilfe->close();
    ASSERT_TRUE(hilfe->ZeigeInhalt());
    EXPECT_EQ(rollen->value(), 0);
}

// The sections the text's own contents list links to, as (anchor, title).
QList<std::pair<QString, QString>> Abschnitte() {
    QFile datei(HilfeQuelle());
    if (!datei.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(datei.readAll());
    QList<std::pair<QString, QString>> abschnitte;
    static const QRegularExpression eintrag(
        QStringLiteral("<li><a href=\"#(\\w+)\">([^<]+)</a></li>"));
    for (const auto& m : eintrag.globalMatch(html))
        abschnitte.append({m.captured(1), m.captured(2)});
    return abschnitte;
}

QTreeWidgetItem* Eintrag(QTreeWidget* inhalt, const QString& titel) {
    const auto gefunden = inhalt->findItems(titel, Qt::MatchEndsWith | Qt::MatchRecursive);
    return gefunden.isEmpty() ? nullptr : gefunden.first();
}

// Screen readers get no headings from the text itself: the list beside it names each
// heading of the contents (the subheadings under theirs), also to assistive tools.
TEST_F(HilfeFenster, TheContentsListNamesEveryHeading) {
    StelleHaupt({100, 100, 300, 200});
    ASSERT_TRUE(hilfe->ZeigeInhalt());
    QTreeWidget* inhalt = hilfe->Inhalt();
    EXPECT_TRUE(inhalt->isVisible());
    EXPECT_LE(inhalt->width(), hilfe->Browser()->width() / 2) << "a narrow column beside the text";
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(inhalt);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->text(QAccessible::Name), "Inhalt");
    QStringList namen;
    for (int i = 0; i < liste->childCount(); ++i) namen << liste->child(i)->text(QAccessible::Name);

    const auto abschnitte = Abschnitte();
    ASSERT_GE(abschnitte.size(), 20);
    for (int i = 0; i < abschnitte.size(); ++i) {
        const QString titel = QStringLiteral("%1. %2").arg(i + 1).arg(abschnitte[i].second);
        QTreeWidgetItem* e = Eintrag(inhalt, titel);
        ASSERT_NE(e, nullptr) << titel.toStdString();
        EXPECT_EQ(e->text(0), titel);
        EXPECT_EQ(e->parent(), nullptr) << titel.toStdString();
        EXPECT_TRUE(namen.contains(titel)) << titel.toStdString();
    }
    QTreeWidgetItem* menues = Eintrag(inhalt, QStringLiteral("Die Menüs"));
    ASSERT_NE(menues, nullptr);
    ASSERT_EQ(menues->childCount(), 3);
    EXPECT_EQ(menues->child(0)->text(0), "Menü „Spiel“");
    EXPECT_EQ(menues->child(2)->text(0), "„Hilfe“ und „Info“");
    EXPECT_TRUE(menues->isExpanded());
}

// Every title of the list shows whole: a long one wraps onto more lines, whatever the
// width of the list, and its row is as high as its lines.
TEST_F(HilfeFenster, NoTitleOfTheListIsCutShort) {
    ASSERT_NO_FATAL_FAILURE(OeffneInhalt());
    QTreeWidget* inhalt = hilfe->Inhalt();
    const int rand = 2 * (inhalt->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (const int breite : {0, 160}) {
        SCOPED_TRACE(breite);
        if (breite > 0) SetzeInhaltBreite(breite);
        QTest::qWait(0);
        QApplication::processEvents();
        int eintraege = 0, umbrochen = 0;
        for (QTreeWidgetItemIterator it(inhalt); *it; ++it, ++eintraege) {
            const QString titel = (*it)->text(0);
            const QRect zeile = inhalt->visualItemRect(*it);
            const QRect text = inhalt->fontMetrics().boundingRect(
                QRect(0, 0, zeile.width() - rand, 10000), Qt::TextWordWrap, titel);
            EXPECT_LE(text.width(), zeile.width() - rand) << titel.toStdString();
            EXPECT_LE(text.height(), zeile.height()) << titel.toStdString();
            umbrochen += text.height() > inhalt->fontMetrics().height() ? 1 : 0;
        }
        EXPECT_GE(eintraege, 20);
        EXPECT_GT(umbrochen, 0) << "the longest titles need a second line";
    }
}

// As in a numbered list, the lines of a long title wrap under its first word, not under
// its number, and the numbers stand right-aligned so that all titles begin in one line.
TEST_F(HilfeFenster, TitlesWrapUnderTheirFirstWord) {
    ASSERT_NO_FATAL_FAILURE(OeffneInhalt());
    QTreeWidget* inhalt = hilfe->Inhalt();
    SetzeInhaltBreite(160);
    inhalt->setCurrentItem(nullptr);
    inhalt->clearSelection();
    QApplication::processEvents();
    const QImage bild = inhalt->viewport()->grab().toImage();
    const int zeilenHoehe = inhalt->fontMetrics().lineSpacing();
    // The leftmost dark pixel from x = ab on in the rows oben..unten, or -1.
    const auto tinte = [&](int oben, int unten, int ab = 0) {
        for (int x = ab; x < bild.width(); ++x)
            for (int y = std::max(0, oben); y < std::min(unten, bild.height()); ++y)
                if (qGray(bild.pixel(x, y)) < 128) return x;
        return -1;
    };
    const auto zeile = [&](const QString& anfang) {
        const auto gefunden = inhalt->findItems(anfang, Qt::MatchStartsWith | Qt::MatchRecursive);
        return gefunden.isEmpty() ? QRect() : inhalt->visualItemRect(gefunden.first());
    };
    const QRect eins = zeile(QStringLiteral("1. ")), zehn = zeile(QStringLiteral("10. "));
    ASSERT_TRUE(eins.isValid() && zehn.isValid());
    ASSERT_LT(zehn.bottom(), bild.height());
    // "1." stands right-aligned under the "0." of "10.", and its title begins after it.
    const int nummerEnde = inhalt->fontMetrics().horizontalAdvance(QStringLiteral("00."));
    EXPECT_GT(tinte(eins.top(), eins.bottom()), tinte(zehn.top(), zehn.bottom()));
    const int titelAnfang = tinte(eins.top(), eins.bottom(), nummerEnde + 1);
    ASSERT_GT(titelAnfang, nummerEnde);
    EXPECT_EQ(tinte(zehn.top(), zehn.top() + zeilenHoehe, nummerEnde + 1), titelAnfang);
    int umbrochen = 0;
    for (QTreeWidgetItemIterator it(inhalt); *it; ++it) {
        const QRect r = inhalt->visualItemRect(*it);
        const bool nummer =
            QRegularExpression(QStringLiteral("^\\d+\\. ")).match((*it)->text(0)).hasMatch();
        if (!nummer || r.height() < 2 * zeilenHoehe || r.bottom() >= bild.height()) continue;
        ++umbrochen;
        // The second line begins under the title (its first letter may sit a little apart).
        const int zweite = tinte(r.top() + zeilenHoehe + 1, r.bottom());
        EXPECT_GE(zweite, titelAnfang - 3) << (*it)->text(0).toStdString();
        EXPECT_LE(zweite, titelAnfang + 3) << (*it)->text(0).toStdString();
    }
    EXPECT_GT(umbrochen, 0) << "the longest titles need a second line";
}

// Return on a heading shows its section at the top and puts the keyboard there; from
// there Tab selects the next link and Return follows it; F6 goes back to the list at
// the section being read, and on into the text.
TEST_F(HilfeFenster, TheKeyboardGoesFromHeadingToLinkToItsTarget) {
    StelleHaupt({100, 100, 300, 200});
    hilfe->resize(700, 400);
    ASSERT_TRUE(hilfe->ZeigeInhalt());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
    QTreeWidget* inhalt = hilfe->Inhalt();
    QTextBrowser* text = hilfe->Browser();
    const auto zeile = [&] { return text->textCursor().block().text(); };
    // The line with the cursor stands at the top of the view.
    const auto oben = [&] { return text->cursorRect().top() < text->fontMetrics().height(); };

    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == text; }));
    inhalt->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), inhalt);
    QTest::keyClick(inhalt, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), text) << "Tab goes from the list into the text";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), inhalt);

    for (const char* titel : {"Das Spielbrett", "Menü „Optionen“"}) {
        SCOPED_TRACE(titel);
        inhalt->setFocus();
        inhalt->setCurrentItem(Eintrag(inhalt, QString::fromUtf8(titel)));
        QTest::keyClick(inhalt, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), text);
        EXPECT_TRUE(zeile().endsWith(QString::fromUtf8(titel))) << zeile().toStdString();
        EXPECT_TRUE(oben()) << text->cursorRect().top();
    }

    // The link Tab selects is told to assistive tools as the text's selection.
    static std::vector<std::pair<int, int>> auswahlen;
    auswahlen.clear();
    struct Melder {
        TZugangsMelder vorher = SetzeZugangsMelder([](QAccessibleEvent* e) {
            if (e->type() == QAccessible::TextSelectionChanged) {
                const auto* a = static_cast<QAccessibleTextSelectionEvent*>(e);
                auswahlen.emplace_back(a->selectionStart(), a->selectionEnd());
            }
        });
        ~Melder() { SetzeZugangsMelder(vorher); }
    } melder;
    inhalt->setCurrentItem(Eintrag(inhalt, QStringLiteral("Das Spielbrett")));
    QTest::keyClick(inhalt, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), text) << "Tab stays in the text while links follow";
    EXPECT_EQ(text->textCursor().selectedText(), "Zugliste");
    ASSERT_FALSE(auswahlen.empty());
    EXPECT_EQ(auswahlen.back(),
              std::pair(text->textCursor().selectionStart(), text->textCursor().selectionEnd()));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(zeile().endsWith("Die Zugliste")) << zeile().toStdString();
    EXPECT_TRUE(oben()) << text->cursorRect().top();
    EXPECT_EQ(QApplication::focusWidget(), text);

    QTest::keyClick(text, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), inhalt);
    ASSERT_NE(inhalt->currentItem(), nullptr);
    EXPECT_TRUE(inhalt->currentItem()->text(0).endsWith("Die Zugliste"));
    QTest::keyClick(inhalt, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), text);
}

// Assistive tools read the text's tables cell by cell, each cell on a line of its own,
// without the marks the cells leave in the text; offsets and the selection are the
// text's own.
TEST_F(HilfeFenster, ScreenReadersReadTablesCellByCell) {
    ASSERT_TRUE(hilfe->ZeigeInhalt());
    QTextBrowser* text = hilfe->Browser();
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(zugang, nullptr);
    QAccessibleTextInterface* lesen = zugang->textInterface();
    ASSERT_NE(lesen, nullptr);
    EXPECT_EQ(zugang->text(QAccessible::Name), "Hilfetext");
    const int anzahl = lesen->characterCount();
    EXPECT_EQ(anzahl, text->document()->characterCount() - 1);
    const QString alles = lesen->text(0, anzahl);
    EXPECT_EQ(alles.size(), anzahl);
    for (const char16_t zeichen : {u'\ufdd0', u'\ufdd1', u'\u2029', u'\u2028'})
        EXPECT_FALSE(alles.contains(QChar(zeichen))) << int(zeichen);
    EXPECT_TRUE(alles.contains(QStringLiteral("\nMittel\nEr achtet auf eigene Mühlen")))
        << "a row's cells each on a line";

    const int mittel = alles.indexOf(QStringLiteral("Mittel\nEr achtet"));
    lesen->setSelection(0, mittel, mittel + 6);
    EXPECT_EQ(text->textCursor().selectedText(), "Mittel");
    int start = -1, ende = -1;
    lesen->selection(0, &start, &ende);
    EXPECT_EQ(std::pair(start, ende), std::pair(mittel, mittel + 6));
    EXPECT_EQ(lesen->text(start, ende), "Mittel");
}

// The contrast ratio of two colours by the usual measure of readability: 1 for the same
// colour, 21 for black on white.
double Kontrastwert(const QColor& a, const QColor& b) {
    const auto licht = [](const QColor& c) {
        const auto kanal = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double la = licht(a), lb = licht(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a stretch of the shown text is painted in: the commonest pixel as its background
// and the pixel that stands out most from it as its ink.
struct Tinte {
    QColor grund, tinte;
};
Tinte Gemalt(const QImage& bild, const QRect& stelle) {
    std::map<QRgb, int> anzahl;
    const QRect r = stelle.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++anzahl[bild.pixel(x, y)];
    if (anzahl.empty()) return {};
    QRgb grund = anzahl.begin()->first;
    for (const auto& [farbe, n] : anzahl)
        if (n > anzahl[grund]) grund = farbe;
    QColor tinte(grund);
    for (const auto& [farbe, n] : anzahl)
        if (Kontrastwert(QColor(farbe), QColor(grund)) > Kontrastwert(tinte, QColor(grund)))
            tinte = QColor(farbe);
    return {QColor(grund), tinte};
}

// Fusion with a dark palette, as the dark colour schemes of Qt's settings tools give it.
QPalette DunklePalette() {
    QPalette p;
    const QColor fenster(0x42, 0x42, 0x42), grund(0x3d, 0x3d, 0x3d), hell(0xff, 0xff, 0xff);
    for (auto rolle : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        p.setColor(rolle, fenster);
    p.setColor(QPalette::Base, grund);
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rolle, hell);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::LinkVisited, QColor(0x7a, 0x5a, 0xc8));
    return p;
}

// The help's title, its first link and a table heading read on a light and on a dark
// desktop, measured in the pixels the text is painted with; on the light one it looks
// as it always did. A desktop that turns dark while the help is open gets the same.
TEST_F(HilfeFenster, HeadingsAndLinksReadOnLightAndDarkDesktops) {
    const QPalette vorher = QApplication::palette();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    QPalette hell = fusion->standardPalette();
    hell.setResolveMask(~QPalette::ResolveMask(0));  // every colour its own, none inherited
    const auto miss = [this](const char* fall, bool wieBisher) {
        SCOPED_TRACE(fall);
        QTextBrowser* text = hilfe->Browser();
        text->verticalScrollBar()->setValue(0);
        QTextDocument* doc = text->document();
        const QImage bild = text->viewport()->grab().toImage().scaled(
            text->viewport()->size());  // in widget pixels, whatever the screen's ratio
        const QTextBlock titel = doc->begin();
        ASSERT_EQ(titel.blockFormat().headingLevel(), 1);
        const QRect titelFlaeche = doc->documentLayout()->blockBoundingRect(titel).toRect();
        const Tinte t = Gemalt(bild, titelFlaeche);
        EXPECT_GE(Kontrastwert(t.tinte, t.grund), 4.5)
            << t.tinte.name().toStdString() << " on " << t.grund.name().toStdString();

        QTextCursor link = doc->find(QStringLiteral("Das Spiel im Überblick"));
        ASSERT_TRUE(link.charFormat().isAnchor());
        QTextCursor anfang(link), ende(link);
        anfang.setPosition(link.selectionStart());
        ende.setPosition(link.selectionEnd());
        const Tinte l = Gemalt(bild, text->cursorRect(anfang).united(text->cursorRect(ende)));
        EXPECT_EQ(l.grund, t.grund);
        EXPECT_GE(Kontrastwert(l.tinte, l.grund), 4.5)
            << l.tinte.name().toStdString() << " on " << l.grund.name().toStdString();

        QTextTable* tabelle = nullptr;
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if ((tabelle = qobject_cast<QTextTable*>(f))) break;
        ASSERT_NE(tabelle, nullptr);
        const QColor kopf = tabelle->cellAt(0, 0).format().background().color();
        EXPECT_GE(Kontrastwert(kopf, text->palette().color(QPalette::Text)), 4.5)
            << kopf.name().toStdString();

        if (wieBisher) {
            EXPECT_EQ(t.tinte, QColor(0x80, 0x00, 0x00));
            EXPECT_EQ(l.tinte, text->palette().color(QPalette::Link));
            EXPECT_EQ(kopf, QColor(0xc0, 0xc0, 0xc0));
        }
    };
    StelleHaupt({100, 100, 300, 200});
    const struct {
        const char* name;
        QPalette palette;
        bool wieBisher;
    } faelle[] = {{"hell", hell, true}, {"dunkel", DunklePalette(), false}};
    const auto setze = [](const QPalette& p) {
        QApplication::setPalette(p);
        QCoreApplication::processEvents();  // the widgets learn of it by events
    };
    for (const auto& fall : faelle) {
        setze(fall.palette);
        ASSERT_TRUE(hilfe->ZeigeInhalt());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
        miss(fall.name, fall.wieBisher);
        hilfe->close();
    }
    ASSERT_TRUE(hilfe->ZeigeInhalt());
    setze(hell);
    miss("dunkel, dann hell", true);
    setze(DunklePalette());
    miss("hell, dann dunkel", false);
    setze(vorher);
}

// The main window's own "Hilfe" keeps to one window however often it is chosen.
TEST_F(HilfeFenster, TheMenuCommandKeepsToOneWindow) {
    TMainform w(TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
    w.show();
    for (int i = 0; i < 3; ++i) w.Hilfe->trigger();
    const auto fenster = w.findChildren<THilfe*>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_TRUE(fenster.first()->isVisible());
}

// The section "Tastenkürzel" names every key of the main window's commands as the menu
// shows it, with the German name of Ctrl, and the written contents list leads to it.
TEST(HilfeText, TastenkuerzelNennenJedeTasteDesHauptfensters) {
    QFile datei(HilfeQuelle());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());
    ASSERT_TRUE(
        html.contains(QStringLiteral("<li><a href=\"#tastenkuerzel\">Tastenkürzel</a></li>")));
    const qsizetype anfang = html.indexOf(QStringLiteral("<a name=\"tastenkuerzel\">"));
    ASSERT_GE(anfang, 0);
    QTextDocument dokument;
    dokument.setHtml(html.mid(anfang));
    const QString abschnitt = dokument.toPlainText().simplified();

    TMainform w(TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
    int tasten = 0;
    for (const QAction* a : w.findChildren<QAction*>()) {
        for (const QKeySequence& k : a->shortcuts()) {
            const QString name = k.toString(QKeySequence::PortableText)
                                     .replace(QStringLiteral("Ctrl+"), QStringLiteral("Strg+"));
            EXPECT_TRUE(abschnitt.contains(name))
                << name.toStdString() << " (" << a->objectName().toStdString() << ")";
            ++tasten;
        }
    }
    EXPECT_GE(tasten, 8);  // Ctrl+N, Ctrl+Z, F2, Ctrl+Q, F11, F1, F3, F6
    // The keys that are no command's: the board's, Esc and the menus' letters.
    for (const char* taste : {"Pfeiltasten", "Leertaste", "Esc", "Alt+S", "Tab"})
        EXPECT_TRUE(abschnitt.contains(QString::fromUtf8(taste))) << taste;
}

// The English help is the German one translated: the same sections and anchors, every
// link pointing where the German one points and to an anchor that is there.
TEST(HilfeText, EnglischHatDieselbenAbschnitteUndVerweise) {
    const auto lies = [](const QString& name) {
        QFile datei(QFileInfo(HilfeQuelle()).dir().filePath(name));
        return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
    };
    const auto alle = [](const QString& html, const char* muster) {
        QStringList gefunden;
        for (const auto& m : QRegularExpression(QLatin1String(muster)).globalMatch(html))
            gefunden << m.captured(1);
        return gefunden;
    };
    const QString deutsch = lies(QStringLiteral("lindenhof.html"));
    const QString englisch = lies(QStringLiteral("lindenhof_en.html"));
    ASSERT_FALSE(englisch.isEmpty());
    const QStringList anker = alle(englisch, "<a name=\"(\\w+)\"");
    EXPECT_EQ(anker, alle(deutsch, "<a name=\"(\\w+)\""));
    const QStringList verweise = alle(englisch, "href=\"#(\\w+)\"");
    EXPECT_EQ(verweise, alle(deutsch, "href=\"#(\\w+)\""));
    for (const QString& ziel : verweise) EXPECT_TRUE(anker.contains(ziel)) << ziel.toStdString();
    EXPECT_EQ(alle(englisch, "<h2>(.*)</h2>").size(), alle(deutsch, "<h2>(.*)</h2>").size());
}

// Every command of the menus, down to the entries of a submenu, is named in the help.
TEST(HilfeText, NamesEveryMenuCommand) {
    QFile datei(HilfeQuelle());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QTextDocument dokument;
    dokument.setHtml(QString::fromUtf8(datei.readAll()));
    const QString text = dokument.toPlainText().simplified();

    TMainform w(TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
    QList<QAction*> offen = w.menuBar()->actions();
    int befehle = 0;
    while (!offen.isEmpty()) {
        const QAction* a = offen.takeFirst();
        if (a->menu() != nullptr) offen += a->menu()->actions();
        if (a->isSeparator()) continue;
        const QString name = a->text().remove(QLatin1Char('&'));
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
        ++befehle;
    }
    EXPECT_GE(befehle, 12);
}

}  // namespace
}  // namespace lindenhof
