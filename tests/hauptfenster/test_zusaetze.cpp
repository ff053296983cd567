// What the main window offers beyond the game's rules: take-back, the hint, the marked
// last turn, the move list, the board's size, the Meister thinking in a worker thread,
// the tournament kept across a crash, remembered settings, player 1 at the keys and
// the texts for assistive tools. Also the way back from the settings dialog after it
// loaded a tournament.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <span>

#include "ablage/sicherung.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "modal.h"
#include "rules/lage.h"
#include "rules/tabellen.h"
#include "rules/turnierdatei.h"
#include "studie/studie.h"
#include "studie/zugliste.h"
#include "support/invarianten.h"
#include "support/volle_platte.h"
#include "view/brettbild.h"
#include "view/spielfeld.h"
#include "view/zugang.h"

namespace lindenhof {
namespace {

const TMainform::Umgebung Normal{Bildschirm{1024, 768, 24}, false, false};

class Zusaetze : public ::testing::Test {
protected:
    TMainform& Erzeuge() {
        sieg.reset();
        optionen.reset();
        w.reset();
        w = std::make_unique<TMainform>(Normal);
        w->SetzeProgrammEnde([this] { beendet = true; });
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->Denker().SetzeDenkzeiten(150, 150);
        w->show();
        return *w;
    }

    TDaten& d() { return w->Daten(); }

    // Three stones a side, player 1 to move and jumping: 20 to 3 closes 1-2-3 and wins.
    void SprungZurMuehle() {
        TDaten& daten = d();
        daten.Feld.fill(0);
        daten.Feld[0] = -1;
        for (int p : {1, 2, 20}) daten.Feld[p] = 1;
        for (int p : {14, 30, 31}) daten.Feld[p] = 2;
        daten.Vorrat[1] = daten.Vorrat[2] = 0;
        daten.Steine[1] = daten.Steine[2] = 3;
        daten.Muehle.fill(0);
        daten.Spieler = 1;
        daten.Phase = 3;
        w->SpielfeldPaint();
    }

    void NeuesSpiel(int gegner, int staerke = 0) {
        d().Gegner = static_cast<std::uint8_t>(gegner);
        d().Staerke = static_cast<std::uint8_t>(staerke);
        d().ZeitModus = 0;
        d().SpielNr = 0;
        w->Regeln().NeuesTurnier();
    }

    // A point's centre in widget pixels of the board at its size.
    QPoint Mitte(int p) const {
        return QPoint((FeldKoordinaten[p].X + 23) * w->Groesse(),
                      (FeldKoordinaten[p].Y + 23) * w->Groesse());
    }
    // Player 1's click on a point.
    void Klick(int p) { QTest::mouseClick(w->Spielfeld, Qt::LeftButton, {}, Mitte(p)); }
    // A key where the window system would send it: the focused widget of the window.
    void Druecke(Qt::Key k) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == w.get() ? fokus : w.get(), k);
    }
    // Player 2 (or player 1 at the keys) walks the frame to point p and presses Space.
    void Leertaste(int p) {
        for (std::uint16_t t : test::Runde::Weg(d().CursorFeld, p)) {
            Druecke(t == Taste::Links    ? Qt::Key_Left
                    : t == Taste::Hoch   ? Qt::Key_Up
                    : t == Taste::Rechts ? Qt::Key_Right
                                         : Qt::Key_Down);
        }
        ASSERT_EQ(d().CursorFeld, p);
        Druecke(Qt::Key_Space);
    }
    // Runs the event loop until the condition holds, at most the given time.
    static bool Warte(const std::function<bool()>& bedingung, int ms = 5000) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < ms) QTest::qWait(10);
        return bedingung();
    }
    // A window that keeps its running tournament in ordner.
    void ErzeugeMitSicherung(const QString& ordner) {
        Erzeuge();
        w->SetzeSicherung(ordner);
    }
    // The first activation asks nothing: the settings dialog opens at once and is left.
    void OeffneOhneFrage() {
        ModalAntwort antwort([](QWidget* fenster) {
            EXPECT_EQ(fenster->windowTitle(), "Einstellungen Lindenhof");
            fenster->close();
        });
        w->FormActivate();
        EXPECT_EQ(antwort.anzahl, 1);
    }
    void BlinkenAus() {
        for (int i = 0; i < 100 && d().Blinken != 0; ++i) w->Regeln().UhrTimer();
    }

    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
    bool beendet = false;
};

// In a game of two people player 2 has a stone selected (red frame) when a tournament
// is loaded through the settings dialog: the selection must not carry over, or the
// next Space would move a stone of the loaded game that is not player 2's.
TEST_F(Zusaetze, LadenAusDemEinstellungsdialogBeginntOhneAuswahl) {
    Erzeuge();
    NeuesSpiel(1);
    d().Feld = {-1, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2};
    d().Vorrat[1] = d().Vorrat[2] = 0;
    d().Steine[1] = d().Steine[2] = 6;
    d().Spieler = 2;
    d().Phase = 2;
    d().Muehle.fill(0);
    w->SpielfeldPaint();
    Leertaste(3);
    ASSERT_EQ(d().VonFeld, 3);

    // The loaded game: player 2 to move, a stone of player 1 on point 3.
    TTurnier geladen = d().Turnier();
    geladen.Feld = {-1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
    optionen->SetzeLader([&](QWidget*, TDaten& daten, const QString&) {
        daten.Turnier() = geladen;
        return LadeErgebnis::Geladen;
    });
    {
        ModalAntwort antwort(Klicke("Tunier laden"));
        w->Menue(Menuepunkt::NewGame)->trigger();
        ASSERT_EQ(antwort.anzahl, 1);
    }
    EXPECT_EQ(d().VonFeld, 0);
    EXPECT_EQ(d().MausZiehen, 0);
    EXPECT_EQ(d().CursorFeld, 1);

    // Space on an empty neighbour of point 3 moves nothing: it only asks for a stone of
    // player 2 to be chosen.
    test::InvariantenPruefer pruefer(d());
    ModalAntwort meldung(Klicke("OK"));
    Leertaste(2);
    EXPECT_EQ(meldung.anzahl, 1);
    EXPECT_EQ(d().Feld[3], 1);
    EXPECT_EQ(d().Feld[2], 0);
    EXPECT_EQ(pruefer.Pruefe(d()), "");
}

TEST_F(Zusaetze, ZugZuruecknehmenUndZuglisteImFenster) {
    Erzeuge();
    NeuesSpiel(1);
    EXPECT_FALSE(w->ZugZurueck->isEnabled());
    w->ZuglisteAnzeigen->trigger();
    TZugliste* liste = w->Zugliste();
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_FALSE(w->Studie()->HatFokus());  // the keys stay the board's

    Klick(1);
    Leertaste(4);
    Klick(2);
    Leertaste(5);
    Klick(3);
    Klick(4);  // 1-2-3 closed: player 1 removes the stone on 4
    const QString zuege = "  1. 1              4\n  2. 2              5\n  3. 3 x4";
    EXPECT_EQ(liste->Text().section('\n', 1), zuege);
    liste->Kopieren->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), liste->Text());
    EXPECT_FALSE(w->Studie()->HatFokus());

    ASSERT_TRUE(w->ZugZurueck->isEnabled());
    w->ZugZurueck->trigger();
    EXPECT_EQ(liste->Text().section('\n', 1), "  1. 1              4\n  2. 2              5");
    EXPECT_EQ(d().Feld[3], 0);
    EXPECT_EQ(d().Feld[4], 2);
    EXPECT_EQ(d().Spieler, 1);
    EXPECT_EQ(test::PruefeInvarianten(d()), "");

    // Closing the panel by its button unticks the menu item.
    w->Studie()->findChild<QToolButton*>(QStringLiteral("Schliessen"))->click();
    EXPECT_FALSE(w->ZuglisteAnzeigen->isChecked());
    EXPECT_FALSE(liste->isVisible());
}

// After the computer's blink the points of its turn are ringed on the composed board;
// after the next turn they are not any more.
TEST_F(Zusaetze, LetzterZugDesComputersMarkiert) {
    Erzeuge();
    NeuesSpiel(0, 0);
    const auto pruefeBild = [this](const std::vector<std::uint8_t>& felder) {
        TBrettBild mit(w->Spielfeld->Verhaeltnis()), ohne(w->Spielfeld->Verhaeltnis());
        mit.SpielfeldPaint(d(), felder);
        ohne.SpielfeldPaint(d());
        EXPECT_EQ(w->Spielfeld->Kopie(), mit.Kopie());
        EXPECT_NE(mit.Kopie(), ohne.Kopie());
    };
    Klick(4);
    BlinkenAus();
    const std::vector<std::uint8_t> erster = w->Spielfeld->Markierung();
    ASSERT_EQ(erster.size(), 1u);
    EXPECT_EQ(d().Feld[erster[0]], 2);
    pruefeBild(erster);

    int frei = 1;
    while (d().Feld[frei] != 0) ++frei;
    Klick(frei);
    BlinkenAus();
    const std::vector<std::uint8_t> zweiter = w->Spielfeld->Markierung();
    ASSERT_EQ(zweiter.size(), 1u);
    EXPECT_NE(zweiter, erster);
    pruefeBild(zweiter);

    // Switched off, the board is composed as without the addition.
    w->Markieren->trigger();
    TBrettBild ohne(w->Spielfeld->Verhaeltnis());
    ohne.SpielfeldPaint(d());
    EXPECT_EQ(w->Spielfeld->Kopie(), ohne.Kopie());
}

// The hint shows a legal turn for the person to move and changes nothing of the game.
TEST_F(Zusaetze, TippZeigtEinenErlaubtenZugUndAendertNichts) {
    Erzeuge();
    NeuesSpiel(1);
    Klick(1);
    Leertaste(2);
    const TTurnierBytes vorher = KodiereTurnier(d().Turnier());
    ASSERT_TRUE(w->TippAktion->isEnabled());
    w->TippAktion->trigger();
    ASSERT_TRUE(Warte([this] { return w->Spielfeld->TippLaeuft(); }));
    const std::vector<std::uint8_t> tipp = w->Spielfeld->Tipp();
    ASSERT_FALSE(tipp.empty());
    EXPECT_EQ(d().Feld[tipp[0]], 0);  // placing: an empty point
    EXPECT_EQ(KodiereTurnier(d().Turnier()), vorher);
    EXPECT_EQ(d().VonFeld, 0);
    EXPECT_EQ(d().Spieler, 1);
}

// With the solved endings read, the hint in a covered position plays the table's
// quickest win and names it in words beside its arrow. Player 1 jumps to 3 and closes
// 1-2-3 against three stones.
TEST_F(Zusaetze, TippNenntImEndspielDenAusgang) {
    // Where ctest makes them, beside this program, unless the environment names a folder.
    const QString tafeln = qEnvironmentVariable(
        "LINDENHOF_ENDSPIELE", QCoreApplication::applicationDirPath() + "/endspiel/tafeln");
    if (!QFileInfo::exists(tafeln + "/endspiel-3-3.tafel"))
        GTEST_SKIP() << "needs the tables of 3 v 3 in " << tafeln.toStdString()
                     << " (ctest makes them)";
    Erzeuge();
    NeuesSpiel(1);
    QSignalSpy bereit(&w->Denker(), &TDenker::EndspieleBereit);
    w->Denker().LadeEndspiele(QFile::encodeName(tafeln).toStdString());
    ASSERT_TRUE(bereit.wait(30000));
    SprungZurMuehle();
    ASSERT_TRUE(w->TippAktion->isEnabled());
    w->TippAktion->trigger();
    ASSERT_TRUE(Warte([this] { return w->Spielfeld->TippLaeuft(); }, 10000));
    EXPECT_EQ(w->Spielfeld->TippAusgang(), "Gewinn in 1 Zug");
    // The label says whose turns it counts: those of player 1, who is to move.
    ASSERT_FALSE(w->Verlauf().Name1().empty());
    EXPECT_EQ(w->Spielfeld->TippBeschriftung(),
              QString::fromStdString(w->Verlauf().Name1()) + QStringLiteral(": Gewinn in 1 Zug"));
    const std::vector<std::uint8_t> tipp = w->Spielfeld->Tipp();
    ASSERT_EQ(tipp.size(), 3u);
    EXPECT_EQ(tipp[0], 20);
    EXPECT_EQ(tipp[1], 3);
}

// A stone held by the mouse is missing from its point in the game's record, so a hint
// searched meanwhile would answer a position the board does not show. F2 does nothing
// while the stone is dragged; once it is let go the hint sees it again and jumps 20 to
// 3 into the mill 1-2-3.
TEST_F(Zusaetze, TippWartetBisDerGezogeneSteinLiegt) {
    Erzeuge();
    NeuesSpiel(1);
    SprungZurMuehle();
    QTest::mousePress(w->Spielfeld, Qt::LeftButton, {}, Mitte(1));
    QTest::mouseMove(w->Spielfeld, Mitte(9));
    ASSERT_EQ(d().MausZiehen, 1);
    ASSERT_EQ(d().Feld[1], 0);
    EXPECT_FALSE(w->TippAktion->isEnabled());
    Druecke(Qt::Key_F2);
    w->TippClick();
    EXPECT_FALSE(w->Denker().Denkt());
    QTest::qWait(400);  // well past the hint's thinking time
    EXPECT_FALSE(w->Spielfeld->TippLaeuft());

    QTest::mouseRelease(w->Spielfeld, Qt::LeftButton, {}, Mitte(1));
    ASSERT_EQ(d().MausZiehen, 0);
    ASSERT_EQ(d().Feld[1], 1);
    ASSERT_TRUE(w->TippAktion->isEnabled());
    Druecke(Qt::Key_F2);
    ASSERT_TRUE(Warte([this] { return w->Spielfeld->TippLaeuft(); }));
    const std::vector<std::uint8_t> tipp = w->Spielfeld->Tipp();
    ASSERT_GE(tipp.size(), 2u);
    EXPECT_EQ(tipp[0], 20);
    EXPECT_EQ(tipp[1], 3);
}

// A hint asked for just before a stone is picked up answers while it is dragged: its
// words are those of the position the board shows, with the held stone on its point.
TEST_F(Zusaetze, TippImZiehenNenntDenAusgangDerGezeigtenStellung) {
    const QString tafeln = qEnvironmentVariable(
        "LINDENHOF_ENDSPIELE", QCoreApplication::applicationDirPath() + "/endspiel/tafeln");
    if (!QFileInfo::exists(tafeln + "/endspiel-3-3.tafel"))
        GTEST_SKIP() << "needs the tables of 3 v 3 in " << tafeln.toStdString()
                     << " (ctest makes them)";
    Erzeuge();
    NeuesSpiel(1);
    QSignalSpy bereit(&w->Denker(), &TDenker::EndspieleBereit);
    w->Denker().LadeEndspiele(QFile::encodeName(tafeln).toStdString());
    ASSERT_TRUE(bereit.wait(30000));
    SprungZurMuehle();
    w->TippAktion->trigger();
    QTest::mousePress(w->Spielfeld, Qt::LeftButton, {}, Mitte(2));
    QTest::mouseMove(w->Spielfeld, Mitte(9));
    ASSERT_EQ(d().MausZiehen, 1);
    ASSERT_TRUE(Warte([this] { return w->Spielfeld->TippLaeuft(); }, 10000));
    EXPECT_EQ(w->Spielfeld->TippAusgang(), "Gewinn in 1 Zug");
    const std::vector<std::uint8_t> tipp = w->Spielfeld->Tipp();
    ASSERT_GE(tipp.size(), 2u);
    EXPECT_EQ(tipp[0], 20);
    EXPECT_EQ(tipp[1], 3);
    QTest::mouseRelease(w->Spielfeld, Qt::LeftButton, {}, Mitte(2));
    EXPECT_EQ(d().Feld[2], 1);
}

// The draw offer after Anna's turn in a 3 v 3 ending: the table strengths offer it as
// the rules say, whatever the position; the Meister and its levels only where the
// tables do not call the game won for them.
TEST_F(Zusaetze, RemisangebotNachStaerkeUndTafeln) {
    const QString tafeln = qEnvironmentVariable(
        "LINDENHOF_ENDSPIELE", QCoreApplication::applicationDirPath() + "/endspiel/tafeln");
    if (!QFileInfo::exists(tafeln + "/endspiel-3-3.tafel"))
        GTEST_SKIP() << "needs the tables of 3 v 3 in " << tafeln.toStdString()
                     << " (ctest makes them)";
    Erzeuge();
    NeuesSpiel(0, 3);
    QSignalSpy bereit(&w->Denker(), &TDenker::EndspieleBereit);
    w->Denker().LadeEndspiele(QFile::encodeName(tafeln).toStdString());
    ASSERT_TRUE(bereit.wait(30000));
    // The computer to move next: it wins in 6, or it has lost in 1.
    constexpr const char* Gewonnen = "2...1......................21.12";
    constexpr const char* Verloren = "...........1....1.....21.22.....";
    struct Fall {
        int staerke;
        const char* lage;
        bool bietet;
    };
    const Fall faelle[] = {{0, Gewonnen, true},  {1, Gewonnen, true},  {2, Gewonnen, true},
                           {3, Gewonnen, false}, {7, Gewonnen, false}, {3, Verloren, true},
                           {2, Verloren, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.staerke << " " << f.lage);
        TDaten& daten = d();
        daten.Feld = test::Brett(f.lage);
        daten.Vorrat[1] = daten.Vorrat[2] = 0;
        daten.Steine[1] = daten.Steine[2] = 3;
        daten.Muehle.fill(0);
        daten.Spieler = 1;
        daten.Phase = 3;
        daten.Staerke = static_cast<std::uint8_t>(f.staerke);
        EXPECT_EQ(w->Denker().BietetRemis(daten), f.bietet);
    }
}

// Without tables, the first hint is wanted: the missing tables are made in the folder
// in the background (here 3 v 3 alone), and the next hint names the outcome.
TEST_F(Zusaetze, DerErsteTippMachtDieFehlendenEndspiele) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Erzeuge();
    NeuesSpiel(1);
    QSignalSpy bereit(&w->Denker(), &TDenker::EndspieleBereit);
    w->Denker().LadeEndspiele(QFile::encodeName(ordner.path()).toStdString(),
                              {.an = true, .hoechstens = 3, .niedrig = false});
    SprungZurMuehle();
    const auto tipp = [this] {
        w->TippAktion->trigger();
        EXPECT_TRUE(Warte([this] { return w->Spielfeld->TippLaeuft(); }, 10000));
        return w->Spielfeld->TippAusgang();
    };
    EXPECT_EQ(tipp(), "");
    ASSERT_TRUE(bereit.wait(300000));
    EXPECT_TRUE(QFileInfo::exists(ordner.path() + "/endspiel-3-3.tafel"));
    EXPECT_TRUE(w->Denker().HatEndspiele());
    ASSERT_TRUE(Warte([this] { return !w->Spielfeld->TippLaeuft(); }, 10000));
    EXPECT_EQ(tipp(), "Gewinn in 1 Zug");
}

// The Meister thinks in a worker thread: the window goes on meanwhile, then its stone
// appears with the usual blink. A new tournament while it thinks cancels the search and
// its answer never arrives.
TEST_F(Zusaetze, MeisterDenktImHintergrund) {
    Erzeuge();
    NeuesSpiel(0, 3);
    EXPECT_EQ(w->LSpieler2->text(), "Computer Meister");
    Klick(4);
    EXPECT_TRUE(w->Denker().Denkt());
    EXPECT_EQ(d().Blinken, 0);
    EXPECT_FALSE(w->TippAktion->isEnabled());
    EXPECT_FALSE(w->ZugZurueck->isEnabled());
    ASSERT_TRUE(Warte([this] { return d().Blinken == 1; }));
    BlinkenAus();
    int computer = 0;
    for (int p = 1; p <= AnzahlFelder; ++p) computer += d().Feld[p] == 2;
    EXPECT_EQ(computer, 1);
    EXPECT_EQ(d().Spieler, 1);

    Klick(d().Feld[10] == 0 ? 10 : 11);
    ASSERT_TRUE(w->Denker().Denkt());
    ModalAntwort antwort(Klicke(QString::fromUtf8("Übernehmen")));
    w->Menue(Menuepunkt::NewGame)->trigger();
    ASSERT_EQ(antwort.anzahl, 1);
    // The new tournament begins with the person on an empty board, and stays so well
    // past the time the cancelled search had.
    QTest::qWait(400);
    EXPECT_FALSE(w->Denker().Denkt());
    EXPECT_EQ(d().Spieler, 1);
    EXPECT_EQ(d().Blinken, 0);
    for (int p = 1; p <= AnzahlFelder; ++p) EXPECT_EQ(d().Feld[p], 0) << p;
}

TEST_F(Zusaetze, GroesseSkaliertFensterTrefferUndMeldungen) {
    Erzeuge();
    NeuesSpiel(1);
    for (qreal f : {0.75, 1.5, 2.0}) {
        SCOPED_TRACE(f);
        w->SetzeGroesse(f);
        EXPECT_EQ(w->centralWidget()->size(), QSize(qRound(440 * f), qRound(540 * f)));
        EXPECT_EQ(w->Spielfeld->size(), QSize(qRound(421 * f), qRound(500 * f)));
        EXPECT_EQ(w->LSpieler1->font().pixelSize(), qRound(11 * f));
    }
    // Every point's centre at 150 % places on that point.
    w->SetzeGroesse(1.5);
    for (int p : {1, 7, 14, 19, 26, 32}) {
        NeuesSpiel(1);
        Klick(p);
        EXPECT_EQ(d().Feld[p], 1) << p;
    }
    // A rule message keeps its place on the board.
    QPoint ort;
    ModalAntwort antwort([&](QWidget* box) {
        ort = box->pos() - w->pos();
        box->close();
    });
    NeuesSpiel(1);
    Klick(1);
    Leertaste(1);  // occupied: message 1 at (90, 220) times the size
    ASSERT_EQ(antwort.anzahl, 1);
    EXPECT_EQ(ort, QPoint(135, 330));

    w->SetzeGroesse(0);
    EXPECT_GE(w->Groesse(), 0.75);
    EXPECT_LE(w->Groesse(), 3.0);
}

// The study panel opens inside the main window, right of the board: the window grows by
// the panel's width and stays wholly on the screen, the panel covers nothing of the
// board, and closed it leaves the window exactly as it was, at every size. Fitted to the
// screen, board and panel fit together.
TEST_F(Zusaetze, StudieNebenDemBrettImFenster) {
    Erzeuge();
    NeuesSpiel(1);
    const QRect platz = w->screen()->availableGeometry();
    const auto ort = [this](const QWidget* teil) {
        return QRect(teil->mapTo(w.get(), QPoint(0, 0)), teil->size());
    };
    for (const qreal faktor : {0.75, 1.0, 0.0}) {
        SCOPED_TRACE(faktor);
        w->SetzeGroesse(faktor);
        const QSize ohne = w->size();
        const qreal groesseOhne = w->Groesse();
        const QRect brettOhne = ort(w->PSpielfeld);
        w->ZuglisteAnzeigen->trigger();
        ASSERT_TRUE(w->StudieOffen());
        ASSERT_NE(w->Studie(), nullptr);
        const QRect studie = ort(w->Studie()), brett = ort(w->PSpielfeld);
        EXPECT_FALSE(studie.intersects(brett));
        EXPECT_FALSE(studie.intersects(ort(w->PSpielstand)));
        EXPECT_GE(studie.left(), ort(w->PSpielstand).right() + 1);
        EXPECT_TRUE(platz.contains(w->frameGeometry()));
        EXPECT_GE(studie.width(),
                  std::min<int>(TStudie::KleinsteBreite, platz.width() - ohne.width() - 10));
        if (faktor > 0) {
            EXPECT_EQ(brett, brettOhne);
            EXPECT_EQ(w->width(), ohne.width() + studie.width());
            EXPECT_EQ(w->height(), ohne.height());
        } else {
            // Fitted: the board gives the panel room and both fill the screen's free area
            // as far as the board's proportions allow.
            EXPECT_LE(w->Groesse(), groesseOhne);
            EXPECT_TRUE(w->Passt(w->Groesse()));
        }
        // The close button closes it and unticks the menu item.
        auto* zu = w->Studie()->findChild<QToolButton*>(QStringLiteral("Schliessen"));
        ASSERT_NE(zu, nullptr);
        zu->click();
        EXPECT_FALSE(w->StudieOffen());
        EXPECT_FALSE(w->ZuglisteAnzeigen->isChecked());
        EXPECT_EQ(w->size(), ohne);
        EXPECT_EQ(w->Groesse(), groesseOhne);
        EXPECT_EQ(ort(w->PSpielfeld), brettOhne);
    }
}

// Opening the panel at a window near the screen's right edge moves the window left just
// as far as it needs to stay on the screen; the fonts grow with the size.
TEST_F(Zusaetze, StudieBleibtAufDemBildschirm) {
    Erzeuge();
    NeuesSpiel(1);
    const QRect platz = w->screen()->availableGeometry();
    w->SetzeGroesse(0.75);
    w->move(platz.right() - w->width(), platz.top());
    w->ZuglisteAnzeigen->trigger();
    EXPECT_TRUE(platz.contains(w->frameGeometry()));
    EXPECT_LT(w->x(), platz.right() - w->width() + w->Studie()->width());
    const int klein = QFontInfo(w->Studie()->font()).pixelSize();
    w->SetzeGroesse(1.0);
    EXPECT_TRUE(platz.contains(w->frameGeometry()));
    EXPECT_GE(QFontInfo(w->Studie()->font()).pixelSize(), klein);
}

// Only the sizes whose framed window fits the screen's free area can be chosen, and
// each of them stands wholly on it; a remembered size that does not fit (or no number
// at all) gives way to the fitted size.
TEST_F(Zusaetze, GroessenDieNichtPassenSindGesperrt) {
    Erzeuge();
    const QRect platz = w->screen()->availableGeometry();
    const auto stehtAufDemPlatz = [&] { return platz.contains(w->frameGeometry()); };
    w->SetzeGroesse(1);
    QStringList frei;
    for (QAction* a : w->GroesseMenue->actions()) {
        if (a->isEnabled()) frei << a->text();
        if (a->data().toReal() <= 0) continue;
        w->SetzeGroesse(a->data().toReal());
        EXPECT_EQ(stehtAufDemPlatz(), a->isEnabled()) << a->text().toStdString();
    }
    EXPECT_TRUE(frei.contains("&75 %"));
    EXPECT_TRUE(frei.contains("An den Bildschirm &anpassen"));
    EXPECT_FALSE(frei.contains("&200 %")) << platz.width() << "x" << platz.height();

    for (const QVariant& gemerkt :
         {QVariant(2.9), QVariant(1e9), QVariant("gross"), QVariant(-1)}) {
        SCOPED_TRACE(gemerkt.toString().toStdString());
        QSettings().setValue(QStringLiteral("Optionen/Groesse"), gemerkt);
        Erzeuge();
        w->LadeEinstellungen();
        EXPECT_EQ(w->Groesse(), w->PassendeGroesse());
        EXPECT_TRUE(stehtAufDemPlatz());
    }
}

// Killed in the middle of a game, the next start offers the game as it stood after the
// last complete turn, with its move list and take-back; Nein forgets it, a normal end
// removes it.
TEST_F(Zusaetze, TurnierUeberstehtEinenAbsturz) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("laufendes-turnier.sav");
    ErzeugeMitSicherung(ordner.path());
    NeuesSpiel(1);
    d().Punkte[1] = 2;
    Klick(9);
    Leertaste(12);
    Klick(1);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_GT(datei.size(), static_cast<qint64>(TurnierGroesse));  // the course follows
    datei.close();
    const TTurnier stand = d().Turnier();
    const std::string zugliste = w->Verlauf().Text(Deutsch());
    if (!w->Markieren->isChecked()) w->Markieren->trigger();
    const std::vector<std::uint8_t> ringe = w->Spielfeld->Markierung();
    ASSERT_FALSE(ringe.empty());

    // The window goes away without its normal end (as a killed program would).
    w->SetzeSicherung(QString());
    ErzeugeMitSicherung(ordner.path());
    {
        // The question stands whole over the main window.
        ModalAntwort antwort([this](QWidget* box) {
            EXPECT_TRUE(w->frameGeometry().contains(box->frameGeometry()));
            KlickeKnopf(box, "&Ja");
        });
        w->FormActivate();
        ASSERT_EQ(antwort.anzahl, 1);
    }
    EXPECT_EQ(d().Feld, stand.Feld);
    EXPECT_EQ(d().Punkte[1], 2);
    EXPECT_EQ(d().Spieler, 2);
    EXPECT_EQ(w->PSpielstand->text(), "2 : 0");
    EXPECT_EQ(w->Verlauf().Text(Deutsch()), zugliste);
    // The last turn is marked again, as before the end.
    EXPECT_EQ(w->Spielfeld->Markierung(), ringe);
    // Take-back reaches behind the restored position, to the start of the game.
    for (int i = 0; i < 3; ++i) w->ZugZurueck->trigger();
    EXPECT_EQ(d().Feld[9], 0);
    EXPECT_EQ(d().Feld[12], 0);
    EXPECT_EQ(d().Feld[1], 0);
    EXPECT_EQ(d().Vorrat[1], 12);

    ErzeugeMitSicherung(ordner.path());
    {
        ModalAntwort antwort([](QWidget* box) {
            if (!KlickeKnopf(box, "&Nein")) box->close();  // then the settings dialog
        });
        w->FormActivate();
        EXPECT_EQ(antwort.anzahl, 2);
    }
    EXPECT_FALSE(QFile::exists(pfad));

    ErzeugeMitSicherung(ordner.path());
    NeuesSpiel(1);
    Klick(9);
    ASSERT_TRUE(QFile::exists(pfad));
    w->close();
    EXPECT_FALSE(QFile::exists(pfad));
}

// Only the player's own choice removes the kept tournament: an end by a signal or by
// the session, also while the question to go on is still open, keeps it for the next
// start.
TEST_F(Zusaetze, UngewaehltesEndeBehaeltDasTurnier) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("laufendes-turnier.sav");
    ErzeugeMitSicherung(ordner.path());
    NeuesSpiel(1);
    Klick(9);
    ASSERT_TRUE(QFile::exists(pfad));
    w->ProgrammBeenden(false);
    EXPECT_TRUE(beendet);
    EXPECT_TRUE(QFile::exists(pfad));

    // The end comes while the question is open; the box then closes unanswered.
    ErzeugeMitSicherung(ordner.path());
    {
        ModalAntwort antwort([this](QWidget* box) {
            w->ProgrammBeenden(false);
            box->close();
        });
        w->FormActivate();
        ASSERT_EQ(antwort.anzahl, 1);
    }
    EXPECT_TRUE(QFile::exists(pfad));

    // The session ends: closing the window is then not the player's choice.
    ErzeugeMitSicherung(ordner.path());
    {
        ModalAntwort antwort(Klicke("&Ja"));
        w->FormActivate();
    }
    w->SitzungEndet();
    w->close();
    EXPECT_TRUE(QFile::exists(pfad));
}

// Two copies with one home: neither offers, overwrites or removes the other's
// tournament; the one of a copy that died is offered to the next start.
TEST_F(Zusaetze, ZweiKopienBehaltenIhreTurniere) {
    QTemporaryDir ordner;
    const QString erste = ordner.filePath("laufendes-turnier.sav");
    const QString zweite = ordner.filePath("laufendes-turnier-2.sav");
    TMainform a(Normal);
    a.SetzeProgrammEnde([] {});
    a.SetzeSicherung(ordner.path());
    a.Daten().Gegner = 1;
    a.Regeln().NeuesTurnier();
    a.Regeln().ShowStein(9);
    const QByteArray vonA = [&] {
        QFile f(erste);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(vonA.isEmpty());

    ErzeugeMitSicherung(ordner.path());
    // No question about A's game; leaving the settings dialog ends this copy without
    // touching A's file.
    OeffneOhneFrage();
    EXPECT_TRUE(QFile::exists(erste));
    ErzeugeMitSicherung(ordner.path());
    NeuesSpiel(1);
    Klick(20);
    EXPECT_TRUE(QFile::exists(zweite));
    w->close();
    EXPECT_FALSE(QFile::exists(zweite));
    QFile f(erste);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vonA);
    f.close();

    // A dies; the next start offers its game.
    a.SetzeSicherung(QString());
    ErzeugeMitSicherung(ordner.path());
    {
        ModalAntwort antwort(Klicke("&Ja"));
        w->FormActivate();
        ASSERT_EQ(antwort.anzahl, 1);
    }
    EXPECT_EQ(d().Feld[9], 1);
}

// The game's result is kept before the winner dialog shows: after a crash while it is
// open, the next game goes on with the new score.
TEST_F(Zusaetze, ErgebnisIstVorDerSiegerehrungGesichert) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("laufendes-turnier.sav");
    ErzeugeMitSicherung(ordner.path());
    NeuesSpiel(1);
    Klick(9);
    QByteArray waehrendDerSiegerehrung;
    {
        ModalAntwort antwort([&](QWidget* box) {
            if (box == sieg.get()) {
                QFile f(pfad);
                if (f.open(QIODevice::ReadOnly)) waehrendDerSiegerehrung = f.readAll();
                KlickeKnopf(box, "&Ja");
            } else {
                KlickeKnopf(box, "&Ja");  // resign
            }
        });
        w->Menue(Menuepunkt::Aufgeben)->trigger();
        ASSERT_EQ(antwort.anzahl, 2);
    }
    const auto record = DekodiereTurnier(
        std::span(reinterpret_cast<const std::uint8_t*>(waehrendDerSiegerehrung.constData()),
                  static_cast<std::size_t>(waehrendDerSiegerehrung.size())));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Punkte[1], 1);  // player 2 was to move and resigned
    EXPECT_EQ(record->SpielNr, 2);
    EXPECT_EQ(record->Spieler, 2);
    EXPECT_EQ(record->Vorrat[1], 12);
    EXPECT_EQ(std::count(record->Feld.begin() + 1, record->Feld.end(), 0), 32);
}

// A kept file that is damaged, or whose player to move would have nothing to do, is
// forgotten without a question.
TEST_F(Zusaetze, UnspielbareSicherungWirdNichtAngeboten) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("laufendes-turnier.sav");
    TDaten voll;
    voll.Feld.fill(1);
    voll.Feld[0] = -1;
    voll.Vorrat[1] = voll.Vorrat[2] = 1;
    voll.Steine[1] = voll.Steine[2] = 12;
    voll.Spieler = 1;
    voll.Phase = 1;
    const TTurnierBytes bytes = KodiereTurnier(voll.Turnier());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    f.close();
    ErzeugeMitSicherung(ordner.path());
    OeffneOhneFrage();
    EXPECT_FALSE(QFile::exists(pfad));
}

// A switch stored as anything but a boolean falls back to its default.
TEST_F(Zusaetze, UnklareSchalterGeltenAlsVorgabe) {
    {
        QSettings s;
        s.setValue("Optionen/LetztenZugMarkieren", "nein");
        s.setValue("Optionen/Zughilfe", "vielleicht");
        s.setValue("Optionen/TonAn", "false");
        s.setValue("Optionen/Spieler1MitTastatur", "1");
    }
    Erzeuge();
    w->LadeEinstellungen();
    EXPECT_TRUE(w->Markieren->isChecked());
    EXPECT_EQ(d().MitZughilfe, 0);
    EXPECT_EQ(d().MitTon, 0);
    EXPECT_TRUE(w->Tastatur1->isChecked());
}

// Whose turn it is shows by more than colour: the name of the player to move is bold,
// or underlined when it would not fit in bold.
TEST_F(Zusaetze, AmZugNichtNurAnDerFarbe) {
    Erzeuge();
    NeuesSpiel(1);
    EXPECT_TRUE(w->LSpieler1->font().bold());
    EXPECT_FALSE(w->LSpieler2->font().bold());
    Klick(9);
    EXPECT_FALSE(w->LSpieler1->font().bold());
    EXPECT_TRUE(w->LSpieler2->font().bold());
    w->SetzeGroesse(0.75);
    EXPECT_TRUE(w->LSpieler2->font().bold() || w->LSpieler2->font().underline());
    w->SetzeText(Beschriftung::LSpieler2, "WWWWWWWWWW");
    const QFont breit = w->LSpieler2->font();
    EXPECT_TRUE(breit.bold() || breit.underline());
    EXPECT_LE(QFontMetrics(breit).horizontalAdvance("WWWWWWWWWW"), w->LSpieler2->width());
}

TEST_F(Zusaetze, EinstellungenBleibenErhalten) {
    Erzeuge();
    w->LadeEinstellungen();
    EXPECT_TRUE(w->Markieren->isChecked());
    w->Menue(Menuepunkt::Zughilfe)->trigger();
    w->Markieren->trigger();
    w->Tastatur1->trigger();
    w->SetzeGroesse(0.75);
    w->move(123, 77);
    w->close();

    Erzeuge();
    w->LadeEinstellungen();
    EXPECT_EQ(d().MitZughilfe, 1);
    EXPECT_TRUE(w->Menue(Menuepunkt::Zughilfe)->isChecked());
    EXPECT_FALSE(w->Markieren->isChecked());
    EXPECT_TRUE(w->Tastatur1->isChecked());
    EXPECT_EQ(d().TastaturSpieler1, 1);
    EXPECT_EQ(w->Groesse(), 0.75);
    EXPECT_EQ(w->pos(), QPoint(123, 77));
}

// Whether the study panel is open is remembered like the switches; the window opens
// again at the same size beside it.
TEST_F(Zusaetze, DieStudieBleibtGemerkt) {
    Erzeuge();
    w->LadeEinstellungen();
    EXPECT_FALSE(w->StudieOffen());
    w->SetzeGroesse(0.75);
    w->ZuglisteAnzeigen->trigger();
    ASSERT_TRUE(w->StudieOffen());
    const QSize mit = w->size();
    w->close();

    Erzeuge();
    w->LadeEinstellungen();
    QTest::qWait(0);
    QApplication::processEvents();
    EXPECT_TRUE(w->StudieOffen());
    EXPECT_TRUE(w->ZuglisteAnzeigen->isChecked());
    EXPECT_EQ(w->size(), mit);
    w->Studie()->findChild<QToolButton*>(QStringLiteral("Schliessen"))->click();
    w->close();

    Erzeuge();
    w->LadeEinstellungen();
    QApplication::processEvents();
    EXPECT_FALSE(w->StudieOffen());
}

// F6 opens the move list with the keyboard in it: the arrows there are the list's, not
// player 2's; F6 again, or Escape, give the keys back to the board.
TEST_F(Zusaetze, F6BringtDieTastaturInDieZugliste) {
    Erzeuge();
    NeuesSpiel(1);
    Klick(1);
    ASSERT_EQ(d().Spieler, 2);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));  // F6 is the window's key
    for (const Qt::Key zurueck : {Qt::Key_F6, Qt::Key_Escape}) {
        SCOPED_TRACE(zurueck);
        Druecke(Qt::Key_F6);
        ASSERT_TRUE(w->StudieOffen());
        EXPECT_TRUE(w->Studie()->HatFokus());
        const int cursor = d().CursorFeld;
        Druecke(Qt::Key_Right);
        Druecke(Qt::Key_Down);
        EXPECT_EQ(d().CursorFeld, cursor);
        Druecke(zurueck);
        EXPECT_FALSE(w->Studie()->HatFokus());
        EXPECT_TRUE(w->StudieOffen());
        Druecke(Qt::Key_Right);
        EXPECT_NE(d().CursorFeld, cursor);  // player 2's frame moves again
        Druecke(Qt::Key_Left);
    }
}

// What is remembered in full screen is the size and the place to go back to; the next
// start is not in full screen.
TEST_F(Zusaetze, VollbildMerktDieGroesseVonVorher) {
    Erzeuge();
    w->LadeEinstellungen();
    w->SetzeGroesse(0.75);
    w->move(123, 77);
    w->SetzeVollbild(true);
    ASSERT_NE(w->Groesse(), 0.75);
    w->Markieren->trigger();  // written while in full screen
    w->close();

    Erzeuge();
    w->LadeEinstellungen();
    EXPECT_FALSE(w->IstVollbild());
    EXPECT_EQ(w->Groesse(), 0.75);
    EXPECT_EQ(w->pos(), QPoint(123, 77));
    EXPECT_FALSE(w->Markieren->isChecked());
}

// Against the computer player 1 can place with the keys when the switch is on; the
// board then reports the point under the frame to assistive tools, and the score
// panel says who is to move and what is left to place.
TEST_F(Zusaetze, Spieler1MitTastaturUndZugaenglicheTexte) {
    Erzeuge();
    NeuesSpiel(0, 0);
    Druecke(Qt::Key_Right);
    Druecke(Qt::Key_Space);
    EXPECT_EQ(d().CursorFeld, 1);  // off: the keys do nothing
    EXPECT_EQ(d().Feld[1], 0);
    w->Tastatur1->trigger();
    Leertaste(5);
    EXPECT_EQ(d().Feld[5], 1);
    BlinkenAus();
    ASSERT_EQ(d().Spieler, 1);
    EXPECT_TRUE(w->Spielfeld->TastaturRahmen());

    const QString beschreibung = w->PSpielstand->accessibleDescription();
    EXPECT_TRUE(beschreibung.contains("Am Zug: Spieler")) << beschreibung.toStdString();
    EXPECT_TRUE(beschreibung.contains("Vorrat: Spieler 11")) << beschreibung.toStdString();
    QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(w->Spielfeld);
    ASSERT_NE(brett, nullptr);
    ASSERT_EQ(brett->childCount(), 32);
    EXPECT_EQ(brett->child(4)->text(QAccessible::Name), "Punkt 5: schwarz");
}

// A screen reader hears every turn through the window's spoken line: the person's own
// at once, the computer's when it is done, the selected stone by its state, the last
// turn again on F3.
TEST_F(Zusaetze, ZuegeWerdenAngesagtUndDieAuswahlIstSichtbar) {
    static std::vector<QString> gezeigt;
    gezeigt.clear();
    const TZugangsMelder vorher = SetzeZugangsMelder([](QAccessibleEvent* e) {
        if (e->type() == QAccessible::ObjectShow &&
            e->accessibleInterface()->role() == QAccessible::Notification)
            gezeigt.push_back(e->accessibleInterface()->text(QAccessible::Name));
    });
    Erzeuge();
    NeuesSpiel(0, 0);
    w->Tastatur1->trigger();
    Leertaste(5);
    ASSERT_TRUE(Warte([&] { return !gezeigt.empty() && gezeigt.back().startsWith("Du setzt"); }))
        << QStringList(gezeigt.begin(), gezeigt.end()).join('|').toStdString();
    EXPECT_EQ(gezeigt.back(), "Du setzt auf Punkt 5. Computer ist am Zug.");
    BlinkenAus();
    ASSERT_TRUE(Warte([&] { return gezeigt.back().endsWith("Du bist am Zug."); }));
    EXPECT_TRUE(gezeigt.back().startsWith("Computer setzt auf Punkt "))
        << gezeigt.back().toStdString();
    Druecke(Qt::Key_F3);
    EXPECT_TRUE(gezeigt.back().startsWith("Letzter Zug: Computer setzt auf Punkt "));

    // A stone selected in the moving phase carries the selected state and says so.
    d().Phase = 2;
    d().Vorrat[1] = d().Vorrat[2] = 0;
    d().VonFeld = 5;
    QAccessibleInterface* punkt = QAccessible::queryAccessibleInterface(w->Spielfeld)->child(4);
    EXPECT_TRUE(punkt->state().selected);
    EXPECT_EQ(punkt->text(QAccessible::Name), "Punkt 5: schwarz, ausgewählt");
    EXPECT_EQ(punkt->text(QAccessible::Description), "Reihe 2, Spalte 4. Nachbarn: 2, 4, 6 und 11");
    SetzeZugangsMelder(vorher);
}

// On a disk without one free byte the kept tournament and the settings keep their last
// good files, and the player is told once.
TEST_F(Zusaetze, VollePlatteBehaeltSicherungUndEinstellungen) {
    BRAUCHT_VOLLE_PLATTE();
    const QString platte = test::VollePlatte();
    const QString daten = platte + QStringLiteral("/daten");
    const QString einstellungen = platte + QStringLiteral("/einstellungen");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen);
    const QString konf = QSettings().fileName();
    const auto inhalt = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
    };

    Erzeuge();
    w->LadeEinstellungen();
    w->SetzeSicherung(daten);
    w->Menue(Menuepunkt::Zughilfe)->trigger();  // written while there is room
    NeuesSpiel(1);
    Klick(9);
    const QString sicherung = daten + QStringLiteral("/laufendes-turnier.sav");
    const QByteArray alteSicherung = inhalt(sicherung);
    const QByteArray alteEinstellungen = inhalt(konf);
    ASSERT_GT(alteSicherung.size(), 244);
    ASSERT_TRUE(alteEinstellungen.contains("Zughilfe=true"));

    test::Fuelle(platte);
    QStringList texte;
    {
        ModalAntwort antwort([&](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box)) texte.append(m->text());
            box->close();
        });
        Leertaste(12);
        Klick(1);
        w->Menue(Menuepunkt::Zughilfe)->trigger();
        w->Menue(Menuepunkt::TonAn)->trigger();
        Warte([&] { return texte.size() >= 2; }, 2000);
    }
    EXPECT_EQ(inhalt(sicherung), alteSicherung);
    EXPECT_EQ(inhalt(konf), alteEinstellungen);
    ASSERT_EQ(texte.size(), 2) << texte.join(" | ").toStdString();
    EXPECT_TRUE(texte.join(" ").contains("Das laufende Turnier kann nicht gesichert werden"));
    EXPECT_TRUE(texte.join(" ").contains("Einstellungen aufgetreten"))
        << texte.join(" | ").toStdString();
    const QStringList reste = QDir(platte).entryList(QDir::Files | QDir::Hidden) +
                              QDir(daten).entryList(QDir::Files | QDir::Hidden);
    for (const QString& rest : reste) EXPECT_FALSE(rest.endsWith(".neu")) << rest.toStdString();

    test::Leere(platte);
    w->SetzeSicherung(QString());
    const QString ueblich = QDir::homePath() + QStringLiteral("/einstellungen");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ueblich);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ueblich);
}

// A folder that cannot be written: a kept tournament there that the player declines
// (and that cannot be removed) is not offered again, and the player is told once that
// the running tournament cannot be kept.
TEST_F(Zusaetze, VollePlatteNurLesbarerOrdner) {
    BRAUCHT_VOLLE_PLATTE();
    const QString platte = test::VollePlatte();
    const QString daten = platte + QStringLiteral("/nurlesbar");
    QDir().mkpath(daten);
    {
        Erzeuge();
        w->SetzeSicherung(daten);
        NeuesSpiel(1);
        Klick(9);
        w->SetzeSicherung(QString());
    }
    const QByteArray ordner = QFile::encodeName(platte);
    ASSERT_EQ(::mount(nullptr, ordner.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    QStringList titel;
    const auto starte = [&] {
        Erzeuge();
        w->SetzeSicherung(daten);
        ModalAntwort antwort([&](QWidget* fenster) {
            titel.append(fenster->windowTitle());
            if (!KlickeKnopf(fenster, "&Nein")) fenster->close();
        });
        w->FormActivate();
    };
    starte();
    EXPECT_EQ(titel, (QStringList{"Bestätigung", "Einstellungen Lindenhof"}));
    titel.clear();
    starte();
    EXPECT_EQ(titel, QStringList{"Einstellungen Lindenhof"});
    EXPECT_TRUE(QFile::exists(daten + QStringLiteral("/laufendes-turnier.sav")));

    // Playing there: told once that nothing is kept.
    titel.clear();
    {
        Erzeuge();
        w->SetzeSicherung(daten);
        ModalAntwort antwort([&](QWidget* box) {
            titel.append(box->windowTitle());
            box->close();
        });
        NeuesSpiel(1);
        Klick(9);
        Leertaste(12);
        Klick(1);
        Warte([&] { return !titel.isEmpty(); }, 1000);
        QTest::qWait(100);
    }
    EXPECT_EQ(titel, QStringList{"Fehler"});
    w->SetzeSicherung(QString());
    ASSERT_EQ(::mount(nullptr, ordner.constData(), nullptr, MS_REMOUNT, nullptr), 0);
    QDir(daten).removeRecursively();
}

}  // namespace
}  // namespace lindenhof
