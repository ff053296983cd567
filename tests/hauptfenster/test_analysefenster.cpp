// Learning from a game in the main window's study panel: a finished game stays in the
// move list and the analysis until the player picks another, and can be analysed; the
// planted blunder is marked with the better turn; its position shows on the board, which
// takes no input then, the keys step through the game, and the game comes back pixel for
// pixel; the running game's analysis is kept with the tournament across a crash.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "modal.h"
#include "rules/lage.h"
#include "rules/tabellen.h"
#include "studie/analysefenster.h"
#include "studie/analysierer.h"
#include "studie/kurve.h"
#include "studie/studie.h"
#include "studie/zugliste.h"
#include "support/volle_platte.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

class Analysefenster : public ::testing::Test {
protected:
    void Erzeuge(const QString& sicherung = {}) {
        sieg.reset();
        optionen.reset();
        w.reset();
        w = std::make_unique<TMainform>(
            TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->SetzeSicherung(sicherung);
        w->show();
    }
    TDaten& d() { return w->Daten(); }

    // Two people; three stones a side, both jumping. Player 1 wins at once with 20 to
    // 3 (1-2-3); player 2 threatens 30-31-32.
    void ZweiSpringen() {
        d().Gegner = 1;
        d().ZeitModus = 0;
        d().SpielNr = 0;
        w->Regeln().NeuesTurnier();
        d().Feld.fill(0);
        d().Feld[0] = -1;
        for (int p : {1, 2, 20}) d().Feld[p] = 1;
        for (int p : {14, 30, 31}) d().Feld[p] = 2;
        d().Vorrat[1] = d().Vorrat[2] = 0;
        d().Steine[1] = d().Steine[2] = 3;
        d().Muehle.fill(0);
        d().Spieler = 1;
        d().Phase = 3;
        w->Regeln().NachDemLaden();
    }
    QPoint Mitte(int p) const {
        return QPoint((FeldKoordinaten[p].X + 23) * w->Groesse(),
                      (FeldKoordinaten[p].Y + 23) * w->Groesse());
    }
    void Klick(int p) { QTest::mouseClick(w->Spielfeld, Qt::LeftButton, {}, Mitte(p)); }
    // Player 1 takes the stone up and puts it down on the target.
    void Ziehe(int von, int nach) {
        QTest::mousePress(w->Spielfeld, Qt::LeftButton, {}, Mitte(von));
        QTest::mouseMove(w->Spielfeld, Mitte(nach));
        QTest::mouseRelease(w->Spielfeld, Qt::LeftButton, {}, Mitte(nach));
    }
    void Druecke(Qt::Key k) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == w.get() ? fokus : w.get(), k);
    }
    void Leertaste(int p) {
        for (std::uint16_t t : test::Runde::Weg(d().CursorFeld, p))
            Druecke(t == Taste::Links    ? Qt::Key_Left
                    : t == Taste::Hoch   ? Qt::Key_Up
                    : t == Taste::Rechts ? Qt::Key_Right
                                         : Qt::Key_Down);
        Druecke(Qt::Key_Space);
    }
    static bool Warte(const std::function<bool()>& bedingung, int ms = 30000) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < ms) QTest::qWait(10);
        return bedingung();
    }
    // Two turns of the game above: player 1 gives its mill away (20 to 10), player 2
    // jumps 14 to 28.
    void ZweiZuege() {
        ZweiSpringen();
        Ziehe(20, 10);
        Leertaste(14);
        Leertaste(28);
    }
    bool AnalyseFertig() {
        return Warte([this] { return w->Analysierer() && w->Analysierer()->Fertig(); });
    }
    // "Partie analysieren" gives the keyboard to the list of turns; Escape there gives it
    // back to the board, as the player does to play on with the keys.
    void ZumBrett() {
        ASSERT_TRUE(w->Studie()->HatFokus());
        Druecke(Qt::Key_Escape);
        ASSERT_FALSE(w->Studie()->HatFokus());
    }
    // The planted game: player 1 jumps 20 to 10 instead of closing the mill, player 2
    // closes 30-31-32, takes a stone and wins; "Ja" to the next game.
    void PatzerPartie() {
        ZweiSpringen();
        Ziehe(20, 10);
        Leertaste(14);
        Leertaste(32);
        ModalAntwort antwort(Klicke("&Ja"));
        Leertaste(10);  // player 1 is down to two stones
        ASSERT_EQ(antwort.anzahl, 1);
    }
    static constexpr const char* Partie = "  1. 20:10          14:32 x10";

    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
};

// Player 1 jumps 20 to 10 instead of closing the mill; player 2 closes 30-31-32 and
// wins. After "Ja" to the next game the finished game stays in the move list until the
// player picks another, and its analysis marks the blunder with the winning turn.
TEST_F(Analysefenster, DerPatzerIstMarkiertUndSeineStellungZuSehen) {
    Erzeuge();
    w->ZuglisteAnzeigen->trigger();
    PatzerPartie();
    const QString partie = Partie;
    EXPECT_EQ(w->Zugliste()->Text().section('\n', 1), partie);
    EXPECT_EQ(w->AnzahlBeendeterPartien(), 1u);
    EXPECT_EQ(w->GezeigtePartie(), 0);
    ASSERT_TRUE(w->PartieAnalysieren->isEnabled());

    w->PartieAnalysieren->trigger();
    TAnalysefenster* fenster = w->Analysefenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    ASSERT_TRUE(AnalyseFertig());
    ASSERT_EQ(fenster->Liste->topLevelItemCount(), 2);
    const QTreeWidgetItem* patzer = fenster->Liste->topLevelItem(0);
    EXPECT_EQ(patzer->text(2), "20:10");
    EXPECT_EQ(patzer->text(3), "Gewinn");
    EXPECT_EQ(patzer->text(4), "Verlust");
    EXPECT_EQ(patzer->text(5), "Grober Fehler");
    EXPECT_TRUE(patzer->text(6).startsWith("20:3 x")) << patzer->text(6).toStdString();
    EXPECT_EQ(fenster->Liste->topLevelItem(1)->text(5), "");  // the winning answer
    // What the Meister expects after the blunder: the opponent takes the game at once.
    EXPECT_TRUE(patzer->toolTip(2).startsWith("Erwartet danach: 14:"))
        << patzer->toolTip(2).toStdString();
    EXPECT_TRUE(fenster->Bilanz->text().contains("0 ungenaue Züge, 0 Fehler, 1 grober Fehler"))
        << fenster->Bilanz->text().toStdString();
    fenster->Kopieren->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(
        "20:10\tGewinn\tVerlust\tGrober Fehler\t20:3"));
    // The chart has the blunder's point where a click chooses it.
    const QPointF punkt = fenster->Kurve->Punkt(0);

    // Its position on the board: the stones before the turn, the turn and the better
    // one drawn on it. The board takes no click meanwhile, and Escape brings the game
    // back as it was.
    const QImage spiel = w->Spielfeld->Gezeigt();
    const TBrett brett = d().Feld;
    QTest::mouseClick(fenster->Kurve, Qt::LeftButton, {}, punkt.toPoint());
    ASSERT_TRUE(w->Spielfeld->AnsichtAktiv());
    EXPECT_TRUE(fenster->Zurueck->isEnabled());
    EXPECT_EQ(fenster->GewaehlterZug(), 0);
    const QImage ansicht = w->Spielfeld->AnsichtGezeigt();
    EXPECT_NE(ansicht, spiel);
    TDaten vorher = d();
    Klick(5);
    EXPECT_EQ(d().Feld, brett);
    EXPECT_EQ(d().VonFeld, vorher.VonFeld);
    // The chart has the keyboard now: Escape there goes back to the game.
    Druecke(Qt::Key_Escape);
    EXPECT_FALSE(w->Spielfeld->AnsichtAktiv());
    EXPECT_FALSE(fenster->Zurueck->isEnabled());
    EXPECT_EQ(w->Spielfeld->Gezeigt(), spiel);
    // A line of the list shows the same; "Zurück zum Spiel" returns as well.
    QTest::mouseClick(fenster->Liste->viewport(), Qt::LeftButton, {},
                      fenster->Liste->visualItemRect(fenster->Liste->topLevelItem(0)).center());
    EXPECT_EQ(w->Spielfeld->AnsichtGezeigt(), ansicht);
    fenster->Zurueck->click();
    EXPECT_EQ(w->Spielfeld->Gezeigt(), spiel);

    // The next game's first turn (player 2 begins it) leaves the finished game shown;
    // the running one is a choice of its own.
    w->Studie()->GibFokusAb();
    Leertaste(9);
    EXPECT_EQ(w->Zugliste()->Text().section('\n', 1), partie);
    EXPECT_EQ(w->GezeigtePartie(), 0);
    ASSERT_EQ(w->Studie()->Partie()->count(), 2);
    EXPECT_TRUE(w->Studie()->Partie()->isVisible());
    w->Studie()->Partie()->activated(1);  // "Laufende Partie"
    EXPECT_EQ(w->Zugliste()->Text().section('\n', 1), "  1. ...            9");
    EXPECT_EQ(w->GezeigtePartie(), -1);
    w->WaehlePartie(0);
    EXPECT_EQ(w->Zugliste()->Text().section('\n', 1), partie);
    EXPECT_EQ(fenster->Liste->topLevelItem(0)->text(5),
              "Grober Fehler");  // known, not searched again
}

// The winner dialog's "Ja" and the next game's first turn leave the finished game the
// one that "Partie analysieren" weighs and the move list shows.
TEST_F(Analysefenster, NachDemSiegDieBeendetePartieZuerst) {
    Erzeuge();
    PatzerPartie();
    Leertaste(9);  // player 2 begins the next game
    ASSERT_EQ(w->Verlauf().AnzahlZuege(), 1u);
    w->PartieAnalysieren->trigger();
    EXPECT_TRUE(w->StudieOffen());
    EXPECT_EQ(w->GezeigtePartie(), 0);
    EXPECT_EQ(w->Zugliste()->Text().section('\n', 1), Partie);
    EXPECT_EQ(w->Studie()->Partie()->currentIndex(), 0);
    ASSERT_TRUE(AnalyseFertig());
    ASSERT_EQ(w->Analysefenster()->Liste->topLevelItemCount(), 2);
    EXPECT_EQ(w->Analysefenster()->Liste->topLevelItem(0)->text(5), "Grober Fehler");
}

// ←/→, Pos1 and Ende step through the analysed game in the list of turns and on the
// board while it shows an analysed position; while the game is shown they stay the
// keyboard player's.
TEST_F(Analysefenster, TastenGehenDurchDieAnalysiertePartie) {
    Erzeuge();
    ZweiSpringen();
    Ziehe(20, 10);
    w->PartieAnalysieren->trigger();
    ASSERT_TRUE(AnalyseFertig());
    ZumBrett();
    // Player 2 at the keys: the arrow moves the keyboard frame, no turn is shown.
    const int cursor = d().CursorFeld;
    Druecke(Qt::Key_Right);
    EXPECT_NE(d().CursorFeld, cursor);
    EXPECT_FALSE(w->Spielfeld->AnsichtAktiv());
    Leertaste(14);
    Leertaste(28);
    ASSERT_TRUE(Warte([this] { return w->Analysefenster()->Liste->topLevelItemCount() == 2; }));
    ASSERT_TRUE(AnalyseFertig());

    TAnalysefenster* fenster = w->Analysefenster();
    QTest::mouseClick(fenster->Liste->viewport(), Qt::LeftButton, {},
                      fenster->Liste->visualItemRect(fenster->Liste->topLevelItem(0)).center());
    ASSERT_TRUE(w->Spielfeld->AnsichtAktiv());
    const QImage erster = w->Spielfeld->AnsichtGezeigt();
    Druecke(Qt::Key_Right);
    EXPECT_EQ(fenster->GewaehlterZug(), 1);
    const QImage zweiter = w->Spielfeld->AnsichtGezeigt();
    EXPECT_NE(zweiter, erster);
    Druecke(Qt::Key_Home);
    EXPECT_EQ(fenster->GewaehlterZug(), 0);
    EXPECT_EQ(w->Spielfeld->AnsichtGezeigt(), erster);
    // Without the keyboard in the panel, the board showing a turn steps the same way, and
    // the rules see none of these keys.
    w->Studie()->GibFokusAb();
    const TDaten vorher = d();
    struct Schritt {
        Qt::Key taste;
        int zug;
    };
    for (const Schritt s : {Schritt{Qt::Key_End, 1},
                            {Qt::Key_Left, 0},
                            {Qt::Key_Right, 1},
                            {Qt::Key_Right, 1},
                            {Qt::Key_Home, 0}}) {
        SCOPED_TRACE(s.taste);
        Druecke(s.taste);
        EXPECT_EQ(fenster->GewaehlterZug(), s.zug);
        EXPECT_EQ(w->Spielfeld->AnsichtGezeigt(), s.zug == 0 ? erster : zweiter);
    }
    EXPECT_EQ(d().CursorFeld, vorher.CursorFeld);
    EXPECT_EQ(d().Feld, vorher.Feld);
    Druecke(Qt::Key_Escape);
    EXPECT_FALSE(w->Spielfeld->AnsichtAktiv());
}

// The blunder of a game where the better turn does not end it: player 2 has a fourth
// stone on 29, so after 20 to 3 and a stone taken the Meister expects the game to go on;
// as played, player 2 moves 29 to 32, closes 30-31-32 and wins. The board shows the line
// with the blunder's position, numbered, and not with the winning answer's; it goes with
// the position.
TEST_F(Analysefenster, DieErwarteteFolgeStehtAufDemBrett) {
    Erzeuge();
    ZweiSpringen();
    d().Feld[29] = 2;
    d().Steine[2] = 4;
    w->Regeln().NachDemLaden();
    Ziehe(20, 10);
    Leertaste(29);
    Leertaste(32);
    {
        ModalAntwort antwort(Klicke("&Ja"));
        Leertaste(10);
        ASSERT_EQ(antwort.anzahl, 1);
    }
    w->PartieAnalysieren->trigger();
    ASSERT_TRUE(AnalyseFertig());
    ASSERT_EQ(w->Analysefenster()->Liste->topLevelItemCount(), 2);
    TAnalysefenster* fenster = w->Analysefenster();
    const analyse::Zugwertung patzer = w->Analysierer()->Ergebnisse().at(0);
    ASSERT_NE(patzer.marke, analyse::Marke::Keine);
    ASSERT_FALSE(patzer.folgeBesser.empty()) << patzer.besser.Text();

    QTest::mouseClick(fenster->Liste->viewport(), Qt::LeftButton, {},
                      fenster->Liste->visualItemRect(fenster->Liste->topLevelItem(0)).center());
    ASSERT_TRUE(w->Spielfeld->AnsichtAktiv());
    const std::vector<TFolgeZug> folge = w->Spielfeld->AnsichtFolge();
    ASSERT_EQ(folge.size(), patzer.folgeBesser.size());
    for (std::size_t i = 0; i < folge.size(); ++i) {
        SCOPED_TRACE(i);
        const TZugInfo& z = patzer.folgeBesser[i];
        EXPECT_EQ(folge[i].zug.von, z.Von);
        EXPECT_EQ(folge[i].zug.nach, z.Nach);
        EXPECT_EQ(folge[i].zug.weg, z.Weg);
        // The opponent answers the better turn first, then the players take turns.
        EXPECT_EQ(folge[i].spieler, i % 2 == 0 ? 2 : 1);
    }
    const QImage mitFolge = w->Spielfeld->AnsichtGezeigt();
    // The next turn is unmarked: no line; back on the blunder it is there again.
    Druecke(Qt::Key_Right);
    ASSERT_EQ(fenster->GewaehlterZug(), 1);
    EXPECT_TRUE(w->Spielfeld->AnsichtFolge().empty());
    Druecke(Qt::Key_Left);
    EXPECT_EQ(w->Spielfeld->AnsichtFolge().size(), folge.size());
    EXPECT_EQ(w->Spielfeld->AnsichtGezeigt(), mitFolge);
    Druecke(Qt::Key_Escape);
    EXPECT_FALSE(w->Spielfeld->AnsichtAktiv());
    EXPECT_TRUE(w->Spielfeld->AnsichtFolge().empty());
}

// The chart's unit is the player's: expected score at first, stones once chosen, and so
// at the next start.
TEST_F(Analysefenster, DieEinheitDerKurveBleibtGemerkt) {
    Erzeuge();
    w->LadeEinstellungen();
    TAnalysefenster* fenster = w->Analysefenster();
    EXPECT_TRUE(fenster->Gewinnerwartung->isChecked());
    EXPECT_EQ(fenster->Kurve->Einheit(), TKurvenEinheit::Gewinnerwartung);
    fenster->Steine->click();
    EXPECT_EQ(QSettings().value(QStringLiteral("Analyse/Kurve")).toString(), "Steine");

    Erzeuge();
    w->LadeEinstellungen();
    EXPECT_TRUE(w->Analysefenster()->Steine->isChecked());
    EXPECT_EQ(w->Analysefenster()->Kurve->Einheit(), TKurvenEinheit::Steine);
    w->Analysefenster()->Gewinnerwartung->click();
    EXPECT_EQ(QSettings().value(QStringLiteral("Analyse/Kurve")).toString(), "Gewinnerwartung");

    // A switch changed before the panel is made keeps the remembered unit.
    w->Analysefenster()->Steine->click();
    Erzeuge();
    w->LadeEinstellungen();
    w->Markieren->trigger();
    EXPECT_EQ(QSettings().value(QStringLiteral("Analyse/Kurve")).toString(), "Steine");
    EXPECT_TRUE(w->Analysefenster()->Steine->isChecked());
}

// The running game's analysis follows its turns and a take-back, and is kept beside the
// tournament: after a crash and "Ja" to going on, it is there without a search.
TEST_F(Analysefenster, DieAnalyseUeberstehtEinenAbsturz) {
    QTemporaryDir ordner;
    Erzeuge(ordner.path());
    ZweiSpringen();
    Ziehe(20, 10);
    w->PartieAnalysieren->trigger();
    ASSERT_TRUE(AnalyseFertig());
    EXPECT_EQ(w->Analysefenster()->Liste->topLevelItemCount(), 1);
    ZumBrett();
    Leertaste(14);
    Leertaste(28);
    ASSERT_TRUE(Warte([this] { return w->Analysefenster()->Liste->topLevelItemCount() == 2; }));
    ASSERT_TRUE(AnalyseFertig());
    w->ZugZurueck->trigger();
    ASSERT_TRUE(Warte([this] { return w->Analysefenster()->Liste->topLevelItemCount() == 1; }));
    EXPECT_TRUE(QFile::exists(ordner.filePath("laufendes-turnier.sav.analyse")));

    // The window goes away without its normal end, as a killed program would.
    w->SetzeSicherung(QString());
    Erzeuge(ordner.path());
    {
        ModalAntwort antwort(Klicke("&Ja"));
        w->FormActivate();
        ASSERT_EQ(antwort.anzahl, 1);
    }
    w->PartieAnalysieren->trigger();
    EXPECT_TRUE(w->Analysierer()->Fertig());  // at once
    ASSERT_EQ(w->Analysefenster()->Liste->topLevelItemCount(), 1);
    EXPECT_EQ(w->Analysefenster()->Liste->topLevelItem(0)->text(5), "Grober Fehler");
    w->close();
    EXPECT_FALSE(QFile::exists(ordner.filePath("laufendes-turnier.sav.analyse")));
}

// The analysis is kept only while far more room is free than it takes, so it never
// takes the space the tournament needs: on a tiny disk the tournament is kept and the
// analysis is not, and on a full one the tournament keeps its last good file. After a
// crash the game goes on and the analysis is simply made again.
TEST_F(Analysefenster, VollePlatteNimmtDemTurnierKeinenPlatz) {
    BRAUCHT_VOLLE_PLATTE();
    const QString daten = test::VollePlatte() + QStringLiteral("/daten");
    const QString sicherung = daten + QStringLiteral("/laufendes-turnier.sav");
    const auto inhalt = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
    };
    Erzeuge(daten);
    ZweiSpringen();
    Ziehe(20, 10);
    w->PartieAnalysieren->trigger();
    ASSERT_TRUE(AnalyseFertig());
    const QByteArray gesichert = inhalt(sicherung);
    ASSERT_GT(gesichert.size(), 244);
    EXPECT_FALSE(QFile::exists(sicherung + QStringLiteral(".analyse")));
    ZumBrett();

    test::Fuelle(test::VollePlatte());
    QStringList texte;
    {
        ModalAntwort antwort([&](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box)) texte.append(m->text());
            box->close();
        });
        Leertaste(14);
        Leertaste(7);  // nothing to end the game: it goes on
        ASSERT_TRUE(Warte([&] { return !texte.isEmpty(); }, 2000));
        ASSERT_TRUE(AnalyseFertig());
        EXPECT_EQ(w->Analysefenster()->Liste->topLevelItemCount(), 2);
    }
    EXPECT_TRUE(texte.join(" ").contains("Das laufende Turnier kann nicht gesichert werden"))
        << texte.join(" | ").toStdString();
    EXPECT_EQ(inhalt(sicherung), gesichert);
    for (const QString& datei : QDir(daten).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(datei == "laufendes-turnier.sav" || datei == "laufendes-turnier.sav.lock")
            << datei.toStdString();

    // The window goes away without its normal end, as a killed program would.
    test::Leere(test::VollePlatte());
    w->SetzeSicherung(QString());
    Erzeuge(daten);
    {
        ModalAntwort antwort(Klicke("&Ja"));
        w->FormActivate();
        ASSERT_EQ(antwort.anzahl, 1);
    }
    w->PartieAnalysieren->trigger();
    ASSERT_TRUE(AnalyseFertig());
    ASSERT_EQ(w->Analysefenster()->Liste->topLevelItemCount(), 1);
    EXPECT_EQ(w->Analysefenster()->Liste->topLevelItem(0)->text(5), "Grober Fehler");
    w->close();
    EXPECT_FALSE(QFile::exists(sicherung));
}

// The hint goes first: while it searches the analysis waits, and goes on after it.
TEST_F(Analysefenster, DerTippGehtVor) {
    Erzeuge();
    ZweiZuege();
    w->PartieAnalysieren->trigger();
    bool pausiert = false;
    QObject::connect(&w->Denker(), &TDenker::DenkenGeaendert, w.get(), [&](bool denkt) {
        if (denkt) pausiert = w->Analysierer()->Pausiert();
    });
    w->Denker().SetzeDenkzeiten(150, 300);
    ASSERT_TRUE(w->TippAktion->isEnabled());
    w->TippAktion->trigger();
    EXPECT_TRUE(w->Denker().Denkt());
    EXPECT_TRUE(pausiert);
    ASSERT_TRUE(Warte([this] { return w->Spielfeld->TippLaeuft(); }));
    EXPECT_FALSE(w->Analysierer()->Pausiert());
    ASSERT_TRUE(AnalyseFertig());
    EXPECT_EQ(w->Analysefenster()->Liste->topLevelItemCount(), 2);
}

// "Abbrechen" stops the search and keeps what it weighed; "Analysieren" goes on from there.
TEST_F(Analysefenster, AbbrechenBehaeltDasGewogene) {
    Erzeuge();
    ZweiZuege();
    w->PartieAnalysieren->trigger();
    TAnalysefenster* fenster = w->Analysefenster();
    ASSERT_TRUE(fenster->Abbrechen->isVisible());
    ASSERT_TRUE(Warte([&] { return fenster->Liste->topLevelItemCount() >= 1; }));
    fenster->Abbrechen->click();
    const int gewogen = fenster->Liste->topLevelItemCount();
    EXPECT_FALSE(w->Analysierer()->Laeuft());
    EXPECT_FALSE(fenster->Abbrechen->isVisible());
    EXPECT_TRUE(fenster->Analysieren->isEnabled());
    // A hint pauses and resumes only an analysis that runs: a stopped one stays stopped.
    w->Denker().SetzeDenkzeiten(150, 100);
    w->TippAktion->trigger();
    ASSERT_TRUE(Warte([this] { return w->Spielfeld->TippLaeuft(); }));
    EXPECT_FALSE(w->Analysierer()->Laeuft());
    EXPECT_EQ(fenster->Liste->topLevelItemCount(), gewogen);
    // Its positions still show on the board.
    w->Spielfeld->BeendeTipp();
    fenster->WaehleZug(0);
    w->ZeigeAnalysierteStellung(0);
    EXPECT_TRUE(w->Spielfeld->AnsichtAktiv());
    w->ZurueckZumSpiel();
    fenster->Analysieren->click();
    ASSERT_TRUE(AnalyseFertig());
    EXPECT_EQ(fenster->Liste->topLevelItemCount(), 2);
}

// In full screen Esc first ends a position shown from the analysis, and only the next
// Esc leaves full screen.
TEST_F(Analysefenster, EscBeendetErstDieStellungDannDasVollbild) {
    Erzeuge();
    ZweiZuege();
    w->PartieAnalysieren->trigger();
    ASSERT_TRUE(AnalyseFertig());
    w->SetzeVollbild(true);
    const QImage spiel = w->Spielfeld->Gezeigt();
    w->ZeigeAnalysierteStellung(0);
    ASSERT_TRUE(w->Spielfeld->AnsichtAktiv());
    QApplication::setActiveWindow(w.get());
    Druecke(Qt::Key_Escape);
    EXPECT_FALSE(w->Spielfeld->AnsichtAktiv());
    EXPECT_EQ(w->Spielfeld->Gezeigt(), spiel);
    EXPECT_TRUE(w->IstVollbild());
    // The analysis list still has the keyboard: the next Escape gives it back to the
    // board, and only the one after leaves full screen.
    QApplication::setActiveWindow(w.get());
    Druecke(Qt::Key_Escape);
    EXPECT_FALSE(w->Studie()->HatFokus());
    EXPECT_TRUE(w->IstVollbild());
    QApplication::setActiveWindow(w.get());
    Druecke(Qt::Key_Escape);
    EXPECT_FALSE(w->IstVollbild());
    EXPECT_EQ(w->Groesse(), 1.0);
}

}  // namespace
}  // namespace lindenhof
