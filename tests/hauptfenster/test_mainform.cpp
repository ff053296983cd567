// The main window: its menu, the display check at start, the first settings dialog,
// the names after a new tournament, the keyboard preview, the mouse on the board, the
// timer that shows the computer's action, and the help window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "ablage/pfade.h"
#include "dialoge/hilfe.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "klang/klang.h"
#include "modal.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

// Builds a real main window with its settings and winner dialogs, works it through menu actions,
// mouse clicks, key events and direct calls, and checks the outcome in the widgets and in the
// TDaten the window hands out. Dialogs block their caller until they close, so a ModalAntwort with
// the wanted reaction has to exist before the call that opens one; its counter then tells how many
// came up. Screen size, colour depth and audio come from the Umgebung passed in, which keeps the
// results independent of the machine. The help and sound tests also swap the current directory for
// a temporary one.
const TMainform::Umgebung Normal{Bildschirm{1024, 768, 24}, false, false};

class MainformTest : public ::testing::Test {
protected:
    // May be called several times in one test, each call giving a fresh window. The dialogs go
    // first because they have the window as parent: a window deleted before them would delete them
    // as its children, and the unique_ptrs would then delete them again. The end of the program is
    // replaced by setting a flag, so the test run survives it.
    void Erzeuge(const TMainform::Umgebung& umgebung = Normal) {
        sieg.reset();
        optionen.reset();
        w.reset();
        w = std::make_unique<TMainform>(umgebung);
        w->SetzeProgrammEnde([this] { beendet = true; });
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->show();
    }

    // A game of two people without time limit, player 1 to place.
    void ZweiPersonen() {
        // The data are set before NextGame because the game it starts is to run under these
        // settings. The settings dialog is bypassed, so tests that use this need no ModalAntwort
        // for it.
        TDaten& d = w->Daten();
        d.Gegner = 1;
        d.ZeitModus = 0;
        d.Sekunden = 0;
        d.SpielNr = 0;
        w->Regeln().NextGame();
    }

    // The order of these members matters: they are destroyed from the last to the first, so both
    // dialogs are gone before the window that is their parent.
    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
    bool beendet = false;
};

TEST_F(MainformTest, MenueHatAllePunkteMitHakenUndFreigabe) {
    Erzeuge();
    QStringList leiste;
    for (const QAction* a : w->menuBar()->actions()) leiste << a->text();
    EXPECT_EQ(leiste, QStringList({"&Spiel", "&Optionen", "&Hilfe", "&Info"}));
    EXPECT_EQ(w->Hilfe->menu(), nullptr);
    EXPECT_EQ(w->Info->menu(), nullptr);

    QStringList spiel;
    // A separator has an empty text, so it is written as "-" to make its place in the menu part of
    // the comparison.
    for (const QAction* a : w->SpielMenue->actions()) spiel << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(spiel, QStringList({"&Neues Turnier", "&Unendschieden anbieten", "Spiel &aufgeben",
                                  "Zug &zurücknehmen", "&Tipp", "Pa&rtie analysieren",
                                  "&Meine Partien", "Partie e&xportieren", "Partie &importieren",
                                  "&Stellung aufbauen", "Von &hier weiterspielen", "-",
                                  "Turnier &laden", "Turnier s&peichern", "-", "&Beenden"}));
    for (const QAction* a : w->SpielMenue->actions()) {
        // Taking back, the hint, the analysis, the export and playing on wait for a game.
        const bool zusatz = a == w->ZugZurueck || a == w->TippAktion || a == w->PartieAnalysieren ||
                            a == w->PartieExportieren || a == w->Weiterspielen;
        EXPECT_EQ(a->isEnabled(), !zusatz) << a->text().toStdString();
        EXPECT_FALSE(a->isCheckable()) << a->text().toStdString();
    }
    EXPECT_EQ(w->ZugZurueck->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(w->TippAktion->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(w->Hilfe->shortcut(), QKeySequence(Qt::Key_F1));

    struct Schalter {
        Menuepunkt punkt;
        const char* text;
        bool haken;
    };
    const Schalter schalter[] = {{Menuepunkt::Zughilfe, "&Zughilfe anzeigen", false},
                                 {Menuepunkt::Fehlermeldung, "&Fehlermeldungen anzeigen", true},
                                 {Menuepunkt::TonAn, "&Ton an", true}};
    // This stops the test on a wrong count, because the code below indexes the actions directly up
    // to 8: three switches, the separator and five additions.
    ASSERT_EQ(w->OptionenMenue->actions().size(), 9);
    for (int i = 0; i < 3; ++i) {
        const QAction* a = w->OptionenMenue->actions()[i];
        EXPECT_EQ(a, w->Menue(schalter[i].punkt));
        EXPECT_EQ(a->text(), QString::fromUtf8(schalter[i].text));
        EXPECT_TRUE(a->isCheckable());
        EXPECT_EQ(a->isChecked(), schalter[i].haken) << schalter[i].text;
    }
    // The additions after a separator: the marker is on, the others off; the size
    // starts at 100 %.
    const auto optionen = w->OptionenMenue->actions();
    EXPECT_TRUE(optionen[3]->isSeparator());
    EXPECT_EQ(optionen[4]->text(), "&Letzten Zug markieren");
    EXPECT_TRUE(optionen[4]->isChecked());
    EXPECT_EQ(optionen[5]->text(), "Zugliste &anzeigen");
    EXPECT_FALSE(optionen[5]->isChecked());
    EXPECT_EQ(optionen[6]->text(), QString::fromUtf8("&Größe"));
    QStringList groessen;
    // A checked size gets a star in front, so one comparison covers texts, order and the check
    // mark. The empty entry in the expected list is the separator.
    for (const QAction* a : optionen[6]->menu()->actions())
        groessen << (a->isChecked() ? "*" : "") + a->text();
    EXPECT_EQ(groessen, QStringList({"&75 %", "*&100 %", "1&50 %", "&200 %",
                                     "An den Bildschirm &anpassen", "", "&Vollbild"}));
    EXPECT_EQ(optionen[7]->text(), "&Spieler 1 mit Tastatur");
    EXPECT_FALSE(optionen[7]->isChecked());
    EXPECT_EQ(optionen[8]->text(), "S&prache");
    // Every item of a menu has a letter of its own.
    for (const QMenu* menu : {w->SpielMenue, w->OptionenMenue, w->GroesseMenue}) {
        // Collects the character after each "&", in lower case because menu letters ignore case:
        // "Pa&rtie analysieren" gives "r", "1&50 %" gives "5". Separators have no "&" and are
        // passed over. The set drops duplicates, so it is smaller than the list as soon as two
        // items share a letter.
        QStringList buchstaben;
        for (const QAction* a : menu->actions()) {
            const qsizetype i = a->text().indexOf('&');
            if (i >= 0) buchstaben << a->text().mid(i + 1, 1).toLower();
        }
        EXPECT_EQ(buchstaben.size(), QSet<QString>(buchstaben.begin(), buchstaben.end()).size())
            << menu->title().toStdString() << ": " << buchstaben.join(' ').toStdString();
    }
    const TDaten& d = w->Daten();
    EXPECT_EQ(d.Vorrat[1], 12);
    EXPECT_EQ(d.Vorrat[2], 12);
    EXPECT_EQ(d.MitZughilfe, 0);
    EXPECT_EQ(d.MitFehlermeldung, 1);
    EXPECT_EQ(d.MitTon, 1);
}

// Without an audio output the item stays grey even when SetzeAktiv asks for it to be enabled, yet
// it keeps its check mark, so the player's setting is not lost. The run with audio shows that the
// same calls leave it enabled there.
TEST_F(MainformTest, OhneAudioausgabeBleibtTonAnGrauUndAngehakt) {
    for (const bool audio : {false, true}) {
        Erzeuge({Bildschirm{1024, 768, 24}, false, audio});
        QAction* ton = w->Menue(Menuepunkt::TonAn);
        EXPECT_EQ(w->Daten().SoundKarte, audio ? 1 : 0);
        EXPECT_EQ(ton->isEnabled(), audio);
        EXPECT_TRUE(ton->isChecked());
        w->SetzeAktiv(Menuepunkt::TonAn, true);
        EXPECT_EQ(ton->isEnabled(), audio);
    }
}

// The menu turns a switch over exactly once and the data follow the check mark.
TEST_F(MainformTest, SchalterImMenueKippenHakenUndDaten) {
    Erzeuge({Bildschirm{1024, 768, 24}, false, true});  // "&Ton an" needs an audio output
    TDaten& d = w->Daten();
    w->Menue(Menuepunkt::Zughilfe)->trigger();
    w->Menue(Menuepunkt::Fehlermeldung)->trigger();
    w->Menue(Menuepunkt::TonAn)->trigger();
    EXPECT_TRUE(w->Menue(Menuepunkt::Zughilfe)->isChecked());
    EXPECT_FALSE(w->Menue(Menuepunkt::Fehlermeldung)->isChecked());
    EXPECT_FALSE(w->Menue(Menuepunkt::TonAn)->isChecked());
    EXPECT_EQ(d.MitZughilfe, 1);
    EXPECT_EQ(d.MitFehlermeldung, 0);
    EXPECT_EQ(d.MitTon, 0);
    w->Menue(Menuepunkt::Zughilfe)->trigger();
    EXPECT_FALSE(w->Menue(Menuepunkt::Zughilfe)->isChecked());
    EXPECT_EQ(d.MitZughilfe, 0);
}

TEST_F(MainformTest, FensterUndSpielstandAnIhrenPlaetzen) {
    Erzeuge();
    const QWidget* client = w->centralWidget();
    EXPECT_EQ(client->size(), QSize(440, 540));
    // Equal minimum and maximum sizes are what keep the player from resizing the window by its
    // frame.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w->windowTitle(), "Lindenhof");

    struct Teil {
        const QWidget* widget;
        QRect ort;
    };
    // geometry() counts from the parent widget, so the small y values of the clocks are offsets
    // inside the score panel. That panel is 24 high, and a label at y 6 with height 13 ends at 19,
    // within it.
    const Teil teile[] = {{w->PSpielfeld, {5, 5, 431, 510}},   {w->Spielfeld, {5, 5, 421, 500}},
                          {w->PSpielstand, {5, 513, 431, 24}}, {w->LSpieler1, {8, 5, 110, 13}},
                          {w->LSpieler2, {312, 6, 110, 13}},   {w->Sek1, {128, 6, 43, 13}},
                          {w->sek2, {256, 6, 43, 13}}};
    for (const Teil& t : teile)
        EXPECT_EQ(t.widget->geometry(), t.ort) << t.widget->objectName().toStdString();

    EXPECT_EQ(w->PSpielstand->text(), "0 : 0");
    EXPECT_TRUE(w->PSpielstand->font().bold());
    EXPECT_EQ(w->PSpielstand->font().pixelSize(), 13);
    EXPECT_EQ(w->PSpielstand->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(w->LSpieler1->text(), "Spieler");
    EXPECT_EQ(w->LSpieler2->text(), "Computer");
    EXPECT_TRUE(w->LSpieler1->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(w->LSpieler2->alignment() & Qt::AlignRight);
    EXPECT_EQ(w->LSpieler1->palette().color(QPalette::WindowText), QColor(Qt::black));
    // isVisibleTo asks whether the label would show if the window did, so the answer does not
    // depend on whether the window is already on the screen.
    EXPECT_FALSE(w->Sek1->isVisibleTo(w.get()));
    EXPECT_FALSE(w->sek2->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Uhr->isActive());
}

TEST_F(MainformTest, BildschirmpruefungMitEingesetztenWerten) {
    struct Fall {
        Bildschirm bildschirm;
        bool startbereit;
    };
    // Each failing case breaks one condition: 464 is too low although 32 bits are enough, and 15
    // bits are too few although 600 high passes in the first case.
    const Fall faelle[] = {{{640, 600, 16}, true},
                           {{800, 464, 32}, false},
                           {{800, 600, 15}, false},
                           {{1920, 1080, 24}, true}};
    for (const Fall& f : faelle) {
        QString text;
        QPoint ort;
        // Set up before the window is made, so that a message box is caught and closed. Text and
        // position are read before close(), while the box still stands where it was shown.
        ModalAntwort antwort([&](QWidget* box) {
            if (auto* mb = qobject_cast<QMessageBox*>(box)) text = mb->text();
            ort = box->pos();
            box->close();
        });
        Erzeuge({f.bildschirm, false, false});
        EXPECT_EQ(w->Startbereit(), f.startbereit) << f.bildschirm.hoehe;
        EXPECT_EQ(antwort.anzahl, f.startbereit ? 0 : 1);
        if (!f.startbereit) {
            EXPECT_TRUE(text.startsWith(
                QString::fromUtf8("Eine der folgenden Systemanforderungen ist nicht erfüllt.")));
            EXPECT_TRUE(text.contains("Farbtiefe mindestens 16bit (Hi-Color)"));
            // The box's top-left corner is expected at half of the screen size passed in, not of
            // the real screen: 800 by 464 gives (400, 232).
            EXPECT_EQ(ort, QPoint(f.bildschirm.breite / 2, f.bildschirm.hoehe / 2));
            // No tournament after a failed check: the first activation opens nothing.
            w->FormActivate();
            // Runs the event loop for a moment, so that a dialog the activation had merely queued
            // would open and raise the count. The one counted is the message box of the check.
            QTest::qWait(50);
            EXPECT_EQ(antwort.anzahl, 1);
        }
    }
}

// MainformTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NeuesTurnierTest : public MainformTest, public ::testing::WithParamInterface<int> {};

TEST_P(NeuesTurnierTest, ZeigtDieStaerkeDesComputers) {
    const char* namen[] = {"Computer Leicht", "Computer Mittel", "Computer Schwer"};
    Erzeuge();
    w->Daten().Staerke = static_cast<std::uint8_t>(GetParam());
    ModalAntwort antwort(Klicke(QString::fromUtf8("Übernehmen")));
    w->FormActivate();
    EXPECT_EQ(antwort.anzahl, 1);
    EXPECT_EQ(w->LSpieler2->text(), namen[GetParam()]);
    EXPECT_EQ(w->LSpieler1->text(), "Spieler");
    EXPECT_EQ(w->PSpielstand->text(), "0 : 0");
    // A fresh window has this item enabled, as the menu test checks, so the grey state comes from
    // the new tournament against the computer.
    EXPECT_FALSE(w->Menue(Menuepunkt::Unendschieden)->isEnabled());
    EXPECT_EQ(w->Daten().Spieler, 1);
    EXPECT_EQ(w->Daten().Phase, 1);
}

// The values index the names in the test body, so a further level needs its name there too.
INSTANTIATE_TEST_SUITE_P(Staerken, NeuesTurnierTest, ::testing::Values(0, 1, 2));

TEST_F(MainformTest, ErsteAktivierungEinmalUndDannZurueckZumSpiel) {
    Erzeuge();
    QStringList rechterKnopf;
    ModalAntwort antwort([&](QWidget* dialog) {
        // Has to be read before the loop, which fills the list: the first dialog is recognised by
        // nothing having been noted yet. It is accepted, while the later one is left by the button
        // that returns to the game.
        const bool erstes = rechterKnopf.isEmpty();
        for (auto* k : dialog->findChildren<QPushButton*>()) {
            if (k->text() == "Spiel beenden" || k->text() == QString::fromUtf8("Zum Spiel zurück"))
                rechterKnopf << k->text();
        }
        KlickeKnopf(dialog, erstes ? QString::fromUtf8("Übernehmen")
                                   : QString::fromUtf8("Zum Spiel zurück"));
    });
    w->FormActivate();
    w->FormActivate();  // only the first activation opens the dialog
    EXPECT_EQ(antwort.anzahl, 1);
    w->Menue(Menuepunkt::NewGame)->trigger();
    EXPECT_EQ(antwort.anzahl, 2);
    EXPECT_EQ(rechterKnopf, QStringList({"Spiel beenden", QString::fromUtf8("Zum Spiel zurück")}));
    EXPECT_FALSE(beendet);
    EXPECT_EQ(w->Daten().Spieler, 1);
}

TEST_F(MainformTest, SpielBeendenBeimErstenOeffnenBeendetDasProgramm) {
    Erzeuge();
    ModalAntwort antwort(Klicke("Spiel beenden"));
    w->FormActivate();
    EXPECT_EQ(antwort.anzahl, 1);
    EXPECT_TRUE(beendet);
}

// Keys reach the rules once, wherever in the main window they land; keys of other
// windows do not.
TEST_F(MainformTest, TastenvorschauErreichtFormKeyDown) {
    Erzeuge();
    ZweiPersonen();
    TDaten& d = w->Daten();
    w->Regeln().ShowStein(1);  // player 1 places; the keyboard player 2 is to move
    ASSERT_EQ(d.Spieler, 2);
    ASSERT_EQ(d.CursorFeld, 1);

    QTest::keyClick(w.get(), Qt::Key_Right);
    EXPECT_EQ(d.CursorFeld, 2);
    // A key the board leaves unhandled is passed on to its parent widgets. If the rules were
    // reached at more than one stop on that way, the cursor would not rest on 3 after this single
    // press.
    QTest::keyClick(w->Spielfeld, Qt::Key_Right);  // passes up through the window once
    EXPECT_EQ(d.CursorFeld, 3);
    QTest::keyClick(w.get(), Qt::Key_5, Qt::KeypadModifier);  // keypad 5: up
    EXPECT_EQ(d.CursorFeld, 30);

    // A top-level window without a parent. Its Left key must not move the cursor away from 30,
    // where the keypad key had taken it from 3.
    QWidget fremd;
    fremd.show();
    QTest::keyClick(&fremd, Qt::Key_Left);
    EXPECT_EQ(d.CursorFeld, 30);

    QTest::keyClick(w.get(), Qt::Key_Space);
    EXPECT_EQ(d.Feld[30], 2);
    EXPECT_EQ(d.Spieler, 1);
}

// A menu worked with the keyboard leaves the focus on the menu bar; the keyboard player's
// keys must still reach the game.
TEST_F(MainformTest, TastenNachMenueMitTastatur) {
    Erzeuge();
    ZweiPersonen();
    TDaten& d = w->Daten();
    w->Regeln().ShowStein(1);
    ASSERT_EQ(d.Spieler, 2);
    w->activateWindow();
    w->menuBar()->setFocus();
    QApplication::processEvents();
    // A precondition: without the focus on the menu bar, the key below would not test the
    // situation a menu leaves behind.
    ASSERT_EQ(QApplication::focusWidget(), w->menuBar());

    QTest::keyClick(w.get(), Qt::Key_Right);
    EXPECT_EQ(d.CursorFeld, 2);
}

// Every value the clock can show stands whole in its label, at every size, and the
// label stays inside the score panel.
TEST_F(MainformTest, UhrZeigtJedenWertGanz) {
    Erzeuge();
    for (const qreal f : {0.75, 1.0, 1.5, 2.0, 3.0, 0.0}) {
        w->SetzeGroesse(f);
        for (const int sekunden : {897, 291, 900, 888, 5, 0}) {
            const std::string text = std::to_string(sekunden) + " Sek.";
            for (const auto b : {Beschriftung::Sek1, Beschriftung::sek2}) {
                w->SetzeText(b, text);
                const QLabel* uhr = b == Beschriftung::Sek1 ? w->Sek1 : w->sek2;
                // The text is measured in the label's own font, which is read after SetzeGroesse,
                // so the comparison holds for whatever size is set.
                EXPECT_GE(uhr->contentsRect().width(),
                          uhr->fontMetrics().horizontalAdvance(uhr->text()))
                    << text << " at " << f;
                EXPECT_TRUE(w->PSpielstand->rect().contains(uhr->geometry()))
                    << text << " at " << f;
            }
        }
    }
}

// The longest name of a computer level fits whole: the label keeps its right edge and
// grows to the left.
TEST_F(MainformTest, LangerStufennameBleibtGanz) {
    Erzeuge();
    // QRect::right() is x + width - 1, here 312 + 110 - 1 = 421. The long name must move the left
    // edge only, and the short name afterwards must bring back the original 110, so the widening
    // may not stick.
    const int rechts = w->LSpieler2->geometry().right();
    w->SetzeText(Beschriftung::LSpieler2, "Computer Meister Stufe 10");
    EXPECT_EQ(w->LSpieler2->geometry().right(), rechts);
    EXPECT_GE(w->LSpieler2->width(),
              w->LSpieler2->fontMetrics().horizontalAdvance(w->LSpieler2->text()));
    w->SetzeText(Beschriftung::LSpieler2, "Computer");
    EXPECT_EQ(w->LSpieler2->geometry(), QRect(312, 6, 110, 13));
}

// A name is shown as typed: no heading, no bold, wherever it appears.
TEST_F(MainformTest, NamenAlsTextNichtAlsAuszeichnung) {
    Erzeuge();
    auto* siegerName = sieg->findChild<QLabel*>(QStringLiteral("SiegerName"));
    ASSERT_NE(siegerName, nullptr);
    // Each name contains something a QLabel could take for rich text in its default AutoText mode,
    // which is why the labels have to be set to PlainText.
    for (const char* name : {"<h1>Riesig", "<b>Bob</b>", "A & <i>B"}) {
        SCOPED_TRACE(name);
        w->SetzeText(Beschriftung::LSpieler1, name);
        w->SetzeText(Beschriftung::LSpieler2, name);
        sieg->SetzeSiegerName(QString::fromUtf8(name));
        for (const QLabel* l : {w->LSpieler1, w->LSpieler2, w->PSpielstand, siegerName}) {
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
        }
        // As markup the heading would stand taller than a line of the label's font.
        EXPECT_LE(w->LSpieler1->sizeHint().height(), w->LSpieler1->fontMetrics().height() + 2);
    }
}

TEST_F(MainformTest, MausklickAufPunktVierSetztEinenStein) {
    Erzeuge();
    ZweiPersonen();
    const TDaten& d = w->Daten();
    // At 100 % point 4 has its corner at (128, 74), and 23 in each direction leads to its middle,
    // so the click lands at (151, 97).
    QTest::mouseClick(w->Spielfeld, Qt::LeftButton, {}, QPoint(128 + 23, 74 + 23));
    EXPECT_EQ(d.Feld[4], 1);
    EXPECT_EQ(d.Vorrat[1], 11);
    EXPECT_EQ(d.Spieler, 2);
    EXPECT_EQ(w->LSpieler2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w->LSpieler1->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

// Against the computer the click hands the turn over; the computer's placement blinks
// under the timer and then the turn comes back.
TEST_F(MainformTest, ComputerAntwortetUndDieUhrZeigtSeinenZug) {
    Erzeuge();
    ModalAntwort antwort(Klicke(QString::fromUtf8("Übernehmen")));
    w->FormActivate();
    const TDaten& d = w->Daten();
    QTest::mouseClick(w->Spielfeld, Qt::LeftButton, {}, QPoint(128 + 23, 74 + 23));
    EXPECT_EQ(d.Feld[4], 1);
    // The computer's stone has already left its supply when the click returns, while the timer
    // still has to show it. Spieler goes back to 1 and resigning is enabled again once that
    // display is over, hence the wait for both the turn and the stopped timer.
    EXPECT_EQ(d.Vorrat[2], 11);
    EXPECT_TRUE(w->Uhr->isActive());
    EXPECT_EQ(w->Uhr->interval(), 300);
    EXPECT_FALSE(w->Menue(Menuepunkt::Aufgeben)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Spieler == 1 && !w->Uhr->isActive(); }, 5000));
    EXPECT_TRUE(w->Menue(Menuepunkt::Aufgeben)->isEnabled());
    int computerSteine = 0;
    // The comparison adds 1 for each point holding a stone of player 2. The points run from 1 to
    // 32; index 0 is no point of the board.
    for (int p = 1; p <= 32; ++p) computerSteine += d.Feld[p] == 2;
    EXPECT_EQ(computerSteine, 1);
}

// The About box and the winner dialog stand centred over the main window's frame; the
// About box stays inside the screen's top-left corner.
TEST_F(MainformTest, InfoUndSiegerMittigUeberDemFenster) {
    Erzeuge();
    // The second corner lies far outside the screen. With a frame about 440 wide, -400 + (440 -
    // 285) / 2 is negative, so the About box is expected at x = 0.
    for (const QPoint ecke : {QPoint(300, 200), QPoint(-400, -400)}) {
        w->move(ecke);
        QApplication::processEvents();
        const QRect g = w->frameGeometry();
        QPoint ort;
        int hoehe = 0;
        ModalAntwort antwort([&](QWidget* box) {
            ort = box->pos();
            hoehe = box->height();
            box->close();
        });
        w->Info->trigger();
        ASSERT_EQ(antwort.anzahl, 1);
        // A box with fewer maker lines is shorter and stays centred.
        EXPECT_EQ(ort, QPoint(std::max(0, g.x() + (g.width() - 285) / 2),
                              std::max(0, g.y() + (g.height() - 290) / 2) +
                                  (TInfoBox::VolleHoehe - hoehe) / 2));
    }
    w->move(300, 200);
    QApplication::processEvents();
    const QRect g = w->frameGeometry();
    QPoint ort;
    ModalAntwort antwort([&](QWidget* dialog) {
        ort = dialog->pos();
        KlickeKnopf(dialog, "&Ja");
    });
    EXPECT_TRUE(w->ZeigeSieger("Anna"));
    EXPECT_EQ(ort, QPoint(g.x() + (g.width() - 290) / 2, g.y() + (g.height() - 190) / 2));
}

// The winner dialog the program start hands over as a way to make it is made when a game
// first ends, once, over the window; its "Nein" ends the program as the one made at
// start did.
TEST(Siegerdialog, ErstWennEinSpielEndet) {
    TMainform w(Normal);
    bool beendet = false;
    w.SetzeProgrammEnde([&] { beendet = true; });
    // Declared after the window so that it is destroyed first and leaves the window's children;
    // otherwise the window would try to delete an object on the stack.
    TOptionenform optionen(w.Daten(), &w);
    int gemacht = 0;
    w.SetzeDialoge(&optionen, [&] {
        ++gemacht;
        // The dialog is made with the window as parent, so the window deletes it at its own end.
        return new TSiegForm(
            w.Daten(), [](const QString&) {}, &w);
    });
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(gemacht, 0);
    {
        // The block ends the first answerer before the one that presses "&Nein" is set up, so that
        // each dialog meets one reaction.
        QWidget* gezeigt = nullptr;
        ModalAntwort ja([&](QWidget* dialog) {
            gezeigt = dialog;
            KlickeKnopf(dialog, "&Ja");
        });
        EXPECT_TRUE(w.ZeigeSieger("Anna"));
        ASSERT_NE(gezeigt, nullptr);
        EXPECT_EQ(gezeigt->parentWidget(), &w);
    }
    ModalAntwort nein([](QWidget* dialog) { KlickeKnopf(dialog, "&Nein"); });
    EXPECT_FALSE(w.ZeigeSieger("Anna"));
    // Two winners were shown but the function ran once: the second call used the dialog made for
    // the first.
    EXPECT_EQ(gemacht, 1);
    EXPECT_TRUE(beendet);
}

class HilfeTest : public MainformTest {
protected:
    // Makes an empty temporary directory the current one, where a test can place a file or leave
    // it missing. The old path is noted first because the current directory belongs to the whole
    // process.
    void SetUp() override {
        ASSERT_TRUE(verzeichnis.isValid());
        altesVerzeichnis = QDir::currentPath();
        QDir::setCurrent(verzeichnis.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary directory when
    // QTemporaryDir removes it, and later tests start from the old one.
    void TearDown() override { QDir::setCurrent(altesVerzeichnis); }

    QTemporaryDir verzeichnis;
    QString altesVerzeichnis;
};

TEST_F(HilfeTest, OeffnetDenInhaltUndJederVerweisHatSeinZiel) {
    const QString quelle = QFINDTESTDATA("../../assets/lindenhof.html");
    ASSERT_FALSE(quelle.isEmpty());
    ASSERT_TRUE(QFile::copy(quelle, verzeichnis.filePath("lindenhof.html")));
    Erzeuge();
    w->Hilfe->trigger();
    auto* hilfe = w->findChild<THilfe*>();
    ASSERT_NE(hilfe, nullptr);
    EXPECT_TRUE(hilfe->isVisible());
    QTextBrowser* browser = hilfe->Browser();
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(browser->toPlainText().contains("Inhalt"));

    // Every link of the contents leads to a section of the text.
    QFile datei(quelle);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());
    int verweise = 0;
    // The captured name of each link, such as abc in href="#abc", must appear again as name="abc".
    for (const auto& treffer : QRegularExpression("href=\"#([a-z]+)\"").globalMatch(html)) {
        ++verweise;
        EXPECT_TRUE(html.contains("name=\"" + treffer.captured(1) + "\""))
            << treffer.captured(1).toStdString();
    }
    // Without a minimum, the loop would also pass on a page in which the pattern finds no link at
    // all.
    EXPECT_GE(verweise, 17);
}

TEST_F(HilfeTest, FehlendeHilfedateiGibtEineMeldung) {
    // A help file found in another place would be opened instead of reported, so the test has
    // nothing to check there.
    if (!FindeDatei("lindenhof.html").isEmpty()) GTEST_SKIP() << "help file installed";
    Erzeuge();
    QString text;
    ModalAntwort antwort([&](QWidget* box) {
        if (auto* mb = qobject_cast<QMessageBox*>(box)) text = mb->text();
        box->close();
    });
    w->HilfeClick();
    EXPECT_EQ(antwort.anzahl, 1);
    EXPECT_TRUE(text.contains("lindenhof.html")) << text.toStdString();
    const auto* hilfe = w->findChild<THilfe*>();
    EXPECT_TRUE(hilfe == nullptr || !hilfe->isVisible());
}

// A missing sound file starts nothing; an unreadable one stays silent and its effect
// frees itself.
TEST_F(HilfeTest, KaputteUndFehlendeToeneBleibenStill) {
    QFile kaputt(verzeichnis.filePath("kaputt.wav"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The file has the RIFF and WAVE marks, but plain text where the chunks should follow, so it
    // exists and still cannot be played.
    kaputt.write("RIFF----WAVEkein Ton");
    kaputt.close();
    TKlang klang;
    klang.Spiele("gibt-es-nicht.wav");
    EXPECT_TRUE(klang.findChildren<QObject*>().isEmpty());
    klang.Spiele("kaputt.wav");
    // The effect may go away only after the call has returned, so the event loop runs for up to
    // five seconds until no child object is left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return klang.findChildren<QObject*>().isEmpty(); }, 5000));
}

}  // namespace
}  // namespace lindenhof
