// The keys every desktop program has in the main window: Ctrl+N, Ctrl+Q, F11 with Esc,
// F1; that none of them takes a key of the keyboard player; and the dialogs at the
// window's size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <memory>

#include "dialoge/hilfe.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "modal.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

class TastenkuerzelTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<TMainform>(
            TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
        w->SetzeProgrammEnde([this] { beendet = true; });
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override {
        sieg.reset();
        optionen.reset();
        w.reset();
    }

    // A game of two people without time limit; player 1 has placed, so the keyboard
    // player 2 is to move with the frame on point 1.
    void ZweiPersonenTastaturAmZug() {
        TDaten& d = w->Daten();
        d.Gegner = 1;
        d.ZeitModus = 0;
        d.SpielNr = 0;
        w->Regeln().NextGame();
        w->Regeln().ShowStein(1);
        ASSERT_EQ(d.Spieler, 2);
        ASSERT_EQ(d.CursorFeld, 1);
    }

    void Druecke(int taste, Qt::KeyboardModifiers mit = Qt::NoModifier) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == w.get() ? fokus : w.get(),
                        static_cast<Qt::Key>(taste), mit);
    }

    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
    bool beendet = false;
};

// Ctrl+N opens the settings dialog as "Neues Turnier" does; Ctrl+Q ends as "Beenden"
// does. The menu shows both beside their unchanged texts.
TEST_F(TastenkuerzelTest, StrgNOeffnetDieEinstellungenUndStrgQBeendet) {
    EXPECT_EQ(w->Menue(Menuepunkt::NewGame)->text(), "&Neues Turnier");
    EXPECT_EQ(w->Menue(Menuepunkt::NewGame)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(w->Menue(Menuepunkt::Beenden)->text(), "&Beenden");
    EXPECT_EQ(w->Menue(Menuepunkt::Beenden)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    optionen->ErsteOeffnungVorbei();
    QWidget* geoeffnet = nullptr;
    {
        ModalAntwort antwort([&geoeffnet](QWidget* fenster) {
            geoeffnet = fenster;
            KlickeKnopf(fenster, QStringLiteral("Zum Spiel zurück"));
        });
        Druecke(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(antwort.anzahl, 1);
    }
    EXPECT_EQ(geoeffnet, optionen.get());
    EXPECT_TRUE(w->isVisible());

    // "Beenden" closes the main window, which ends the program.
    QApplication::setActiveWindow(w.get());
    Druecke(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
}

// F11 fills the screen with the board, as large as it goes; F11 or Esc bring back the
// size and the place from before, also the fitted size.
TEST_F(TastenkuerzelTest, F11VollbildUndZurueck) {
    struct Fall {
        qreal vorher;
        int zurueck;
    };
    for (const Fall f : {Fall{1.0, Qt::Key_F11}, Fall{1.5, Qt::Key_Escape}, Fall{0, Qt::Key_F11}}) {
        w->SetzeGroesse(f.vorher);
        const qreal groesse = w->Groesse();
        const QSize fenster = w->size();
        const QPoint ort = w->pos();
        Druecke(Qt::Key_F11);
        ASSERT_TRUE(w->IstVollbild()) << f.vorher;
        EXPECT_TRUE(w->isFullScreen());
        EXPECT_TRUE(w->Vollbild->isChecked());
        const QRect schirm = w->screen()->geometry();
        auto* client = w->findChild<QWidget*>(QStringLiteral("Client"));
        ASSERT_NE(client, nullptr);
        QApplication::processEvents();
        // The grey area covers the screen under the menu bar; the board is as large as
        // the screen holds it, in steps of 5 %, and stands in the middle.
        EXPECT_EQ(w->geometry(), schirm);
        EXPECT_EQ(client->width(), schirm.width());
        EXPECT_EQ(client->height() + w->menuBar()->height(), schirm.height());
        const QRect brett(w->PSpielfeld->mapTo(w.get(), QPoint()), w->PSpielfeld->size());
        EXPECT_TRUE(w->rect().contains(brett));
        const qreal naechste = w->Groesse() + 0.05;
        EXPECT_TRUE(naechste * 440 > schirm.width() ||
                    naechste * 540 + w->menuBar()->height() > schirm.height())
            << w->Groesse();
        EXPECT_NEAR(brett.center().x(), w->rect().center().x(), 1);
        EXPECT_NEAR(w->PSpielstand->mapTo(w.get(), w->PSpielstand->rect().center()).x(),
                    brett.center().x(), 1);
        // No size of the menu is checked in full screen.
        for (QAction* a : w->GroesseMenue->actions()) {
            if (a != w->Vollbild) {
                EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
            }
        }

        Druecke(f.zurueck);
        EXPECT_FALSE(w->IstVollbild());
        EXPECT_FALSE(w->isFullScreen());
        EXPECT_FALSE(w->Vollbild->isChecked());
        EXPECT_EQ(w->Groesse(), groesse);
        EXPECT_EQ(w->size(), fenster);
        EXPECT_EQ(w->pos(), ort);
    }
    // Esc without full screen leaves the window as it is.
    const QSize fenster = w->size();
    Druecke(Qt::Key_Escape);
    EXPECT_EQ(w->size(), fenster);
    EXPECT_FALSE(w->IstVollbild());
}

// A size chosen from the menu in full screen is the window's size again.
TEST_F(TastenkuerzelTest, GroesseAusDemMenueVerlaesstDasVollbild) {
    Druecke(Qt::Key_F11);
    ASSERT_TRUE(w->IstVollbild());
    for (QAction* a : w->GroesseMenue->actions())
        if (a->data().toReal() == 1.0) a->trigger();
    EXPECT_FALSE(w->IstVollbild());
    EXPECT_EQ(w->Groesse(), 1.0);
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Client"))->size(), QSize(440, 540));
}

// The keyboard player's keys move the frame in full screen as before, and no key of
// the window's commands is one of them.
TEST_F(TastenkuerzelTest, DieTastenDesTastaturspielersBleibenIhm) {
    const QKeySequence brett[] = {Qt::Key_Left,
                                  Qt::Key_Right,
                                  Qt::Key_Up,
                                  Qt::Key_Down,
                                  Qt::Key_Space,
                                  QKeySequence(Qt::KeypadModifier | Qt::Key_2),
                                  QKeySequence(Qt::KeypadModifier | Qt::Key_4),
                                  QKeySequence(Qt::KeypadModifier | Qt::Key_5),
                                  QKeySequence(Qt::KeypadModifier | Qt::Key_6),
                                  QKeySequence(Qt::KeypadModifier | Qt::Key_8)};
    for (const QAction* a : w->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts())
            for (const QKeySequence& b : brett) EXPECT_NE(k, b) << a->objectName().toStdString();

    ZweiPersonenTastaturAmZug();
    TDaten& d = w->Daten();
    Druecke(Qt::Key_F11);
    ASSERT_TRUE(w->IstVollbild());
    Druecke(Qt::Key_Right);
    EXPECT_EQ(d.CursorFeld, 2);
    Druecke(Qt::Key_Right);
    Druecke(Qt::Key_5, Qt::KeypadModifier);  // keypad 5: up
    EXPECT_EQ(d.CursorFeld, 30);
    Druecke(Qt::Key_Space);
    EXPECT_EQ(d.Feld[30], 2);
    Druecke(Qt::Key_Escape);
    EXPECT_FALSE(w->IstVollbild());
    // Player 1 places again; player 2's frame moves at the window's size as well.
    w->Regeln().ShowStein(2);
    ASSERT_EQ(d.Spieler, 2);
    const int vorher = d.CursorFeld;
    Druecke(Qt::Key_Left);
    EXPECT_NE(d.CursorFeld, vorher);
}

// F1 opens the help, as "Hilfe" does (a box tells when its file is missing).
TEST_F(TastenkuerzelTest, F1OeffnetDieHilfe) {
    QSignalSpy hilfe(w->Hilfe, &QAction::triggered);
    ModalAntwort antwort([](QWidget* fenster) { fenster->close(); });
    Druecke(Qt::Key_F1);
    EXPECT_EQ(hilfe.count(), 1);
    for (THilfe* h : w->findChildren<THilfe*>()) h->close();
}

// The settings dialog and the winner dialog follow the window's size; at 100 % they
// are as made.
TEST_F(TastenkuerzelTest, DialogeWachsenMitDemFenster) {
    struct Fall {
        qreal groesse;
        QSize optionen, sieger;
        int schrift;
    };
    for (const Fall& f :
         {Fall{2.0, {814, 514}, {564, 326}, 22}, Fall{1.5, {611, 386}, {423, 245}, 17},
          Fall{1.0, {407, 257}, {282, 163}, 11}}) {
        w->SetzeGroesse(f.groesse);
        EXPECT_EQ(optionen->size(), f.optionen) << f.groesse;
        EXPECT_EQ(sieg->size(), f.sieger) << f.groesse;
        EXPECT_EQ(optionen->font().pixelSize(), f.schrift);
        EXPECT_EQ(sieg->font().pixelSize(), f.schrift);
    }
    // In full screen the dialogs grow with the board, as large as their screen allows.
    Druecke(Qt::Key_F11);
    EXPECT_NEAR(optionen->width(), 407 * w->Groesse(), 1);
    Druecke(Qt::Key_F11);
    EXPECT_EQ(optionen->size(), QSize(407, 257));
}

// A larger system font makes the dialogs' text larger too; the usual one leaves them.
TEST_F(TastenkuerzelTest, GroessereSystemschriftVergroessertDieDialoge) {
    const QFont vorher = QApplication::font();
    QFont gross = vorher;
    gross.setPointSizeF(18);
    QApplication::setFont(gross);
    QApplication::processEvents();
    EXPECT_GT(optionen->font().pixelSize(), 11);
    EXPECT_EQ(optionen->font().pixelSize(), std::lround(11 * 18 / 11.0));
    EXPECT_GT(sieg->findChild<QLabel*>(QStringLiteral("SiegerName"))->font().pixelSize(), 19);
    QApplication::setFont(vorher);
    QApplication::processEvents();
    EXPECT_EQ(optionen->font().pixelSize(), 11);
    EXPECT_EQ(optionen->size(), QSize(407, 257));
}

}  // namespace
}  // namespace lindenhof
