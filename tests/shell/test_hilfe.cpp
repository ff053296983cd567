// The help window: Esc and "Schließen" close it, it opens centred over the main window
// and stays on the screen, a second "Hilfe" brings the open window to the front as it
// stands, and the help text covers every command of the menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>

#include "shell/hilfe.h"
#include "shell/mainform.h"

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

    QTemporaryDir ordner;
    QString alterOrdner;
    QWidget haupt;
    THilfe* hilfe = new THilfe(&haupt);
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

// The main window's own "Hilfe" keeps to one window however often it is chosen.
TEST_F(HilfeFenster, TheMenuCommandKeepsToOneWindow) {
    TMainform w(TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
    w.show();
    for (int i = 0; i < 3; ++i) w.Hilfe->trigger();
    const auto fenster = w.findChildren<THilfe*>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_TRUE(fenster.first()->isVisible());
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
