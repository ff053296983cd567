// Playing on from a shown position in the main window: the side line takes the board's
// clicks and the Meister's answers while the game, its clock and its computer wait, and
// the return gives the game back as it was; the ending table of a solved position lists
// every turn with the tables' outcome and plays the one chosen in a side line.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <map>
#include <memory>

#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "endspiel/endspiele.h"
#include "endspiel/zugtafel.h"
#include "hauptfenster/denker.h"
#include "hauptfenster/mainform.h"
#include "rules/nachspiel.h"
#include "rules/tabellen.h"
#include "rules/texte.h"
#include "rules/turnierdatei.h"
#include "stellung/zuege.h"
#include "studie/analysierer.h"
#include "studie/nebenlinienseite.h"
#include "studie/studie.h"
#include "view/spielfeld.h"
#include "view/zugtafelliste.h"

namespace lindenhof {
namespace {

const TMainform::Umgebung Normal{Bildschirm{1024, 768, 24}, false, false};

// Everything of the game that a side line must leave alone.
struct Abzug {
    TTurnierBytes turnier;
    std::array<std::int32_t, 3> restzeit;
    std::string verlauf;
    std::size_t zuege;
    QImage bild;
    bool uhr;

    static Abzug Von(TMainform& w) {
        const TDaten& d = w.Daten();
        return {KodiereTurnier(d.Turnier()), {0, d.Restzeit[1], d.Restzeit[2]},
                w.Verlauf().Text(Deutsch()), w.Verlauf().AnzahlZuege(),
                w.Spielfeld->Gezeigt(),      w.Uhr->isActive()};
    }
};

class Nebenlinie : public ::testing::Test {
protected:
    void Erzeuge(int gegner, int staerke = 0, int sekunden = 0) {
        w = std::make_unique<TMainform>(Normal);
        w->SetzeProgrammEnde([] {});
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->Denker().SetzeDenkzeiten(150, 150);
        w->SetzeNebenlinienDenkzeit(150);
        w->show();
        TDaten& d = w->Daten();
        d.Gegner = static_cast<std::uint8_t>(gegner);
        d.Staerke = static_cast<std::uint8_t>(staerke);
        d.ZeitModus = sekunden > 0 ? 1 : 0;
        d.Sekunden = sekunden;
        d.SpielNr = 0;
        w->Regeln().NeuesTurnier();
        w->ZuglisteAnzeigen->trigger();
        ASSERT_TRUE(w->Studie()->isVisible());
        // Both sides by hand unless a case chooses the Meister.
        Seite().SetzeMeister(2, false);
    }

    TNebenlinienseite& Seite() { return *w->Studie()->Nebenlinie(); }
    QPoint Mitte(int p) const {
        return QPoint((FeldKoordinaten[p].X + 23) * w->Groesse(),
                      (FeldKoordinaten[p].Y + 23) * w->Groesse());
    }
    void Klick(int p) { QTest::mouseClick(w->Spielfeld, Qt::LeftButton, {}, Mitte(p)); }
    static bool Warte(const std::function<bool()>& bedingung, int ms = 5000) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < ms) QTest::qWait(10);
        return bedingung();
    }
    void Escape() {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == w.get() ? fokus : w.get(), Qt::Key_Escape);
    }
    static void ErwarteGleich(const Abzug& a, const Abzug& b) {
        EXPECT_EQ(a.turnier, b.turnier);
        EXPECT_EQ(a.restzeit, b.restzeit);
        EXPECT_EQ(a.verlauf, b.verlauf);
        EXPECT_EQ(a.zuege, b.zuege);
        EXPECT_EQ(a.uhr, b.uhr);
        EXPECT_TRUE(a.bild == b.bild);
    }
    // Three stones a side, player 1 to move and jumping.
    void DreiGegenDrei() {
        TDaten& d = w->Daten();
        d.Feld.fill(0);
        d.Feld[0] = -1;
        for (int p : {1, 2, 20}) d.Feld[p] = 1;
        for (int p : {14, 30, 31}) d.Feld[p] = 2;
        d.Vorrat[1] = d.Vorrat[2] = 0;
        d.Steine[1] = d.Steine[2] = 3;
        d.Muehle.fill(0);
        d.Spieler = 1;
        d.Phase = 3;
        w->SpielfeldPaint();
    }
    // The tables of 3 v 3 where ctest makes them, read by the window's thinker.
    bool LadeTafeln() {
        const QString tafeln = qEnvironmentVariable(
            "LINDENHOF_ENDSPIELE", QCoreApplication::applicationDirPath() + "/endspiel/tafeln");
        if (!QFileInfo::exists(tafeln + "/endspiel-3-3.tafel")) return false;
        QSignalSpy bereit(&w->Denker(), &TDenker::EndspieleBereit);
        w->Denker().LadeEndspiele(QFile::encodeName(tafeln).toStdString());
        return bereit.wait(30000);
    }

    // The ending table lists every turn of the rules once, each with the outcome the
    // tables give for the position after it (what lindenhof_endspiel wert prints).
    void ErwarteJedenZugMitSeinemAusgang(const std::vector<TZugtafelZeile>& zeilen) {
        const meister::Stellung s = meister::AusDaten(w->Daten().Turnier());
        const std::shared_ptr<const endspiel::Endspiele> tafeln = w->Denker().Endspiele();
        ASSERT_NE(tafeln, nullptr);
        std::map<std::string, std::string> erwartet;
        for (const meister::Zug& z : meister::Zuege(s)) {
            const meister::Stellung nach = meister::Ausfuehren(s, z);
            const std::string text =
                meister::Verloren(nach)
                    ? std::string("Gewinn in 1 Zug")
                    : endspiel::AusgangText(endspiel::NachZug(*tafeln->Probe(nach)), Deutsch());
            TZugInfo info{
                s.Spieler(), z.von, z.nach, true, {z.weg.begin(), z.weg.begin() + z.anzahlWeg}};
            std::sort(info.Weg.begin(), info.Weg.end());
            erwartet[info.Text()] = text;
        }
        std::map<std::string, std::string> gelistet;
        for (const TZugtafelZeile& z : zeilen)
            EXPECT_TRUE(gelistet.emplace(z.zug, z.ausgang).second) << z.zug;
        EXPECT_EQ(gelistet, erwartet);
    }

    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
};

// Two people with a clock: the side line's turns by mouse reach only the side line; the
// game's clock stands meanwhile, and Escape gives back the game, its clock running and
// its board pixel for pixel.
TEST_F(Nebenlinie, DasSpielBleibtUnberuehrtUndEscapeStelltEsWiederHer) {
    Erzeuge(1, 0, 30);
    Klick(1);  // player 1 places on 1; player 2's clock runs
    ASSERT_EQ(w->Daten().Spieler, 2);
    ASSERT_TRUE(w->Uhr->isActive());
    const Abzug vorher = Abzug::Von(*w);

    Seite().Weiterspielen->click();
    ASSERT_NE(w->Nebenlinie(), nullptr);
    EXPECT_FALSE(w->Uhr->isActive());
    EXPECT_TRUE(w->Spielfeld->AnsichtAktiv());
    EXPECT_TRUE(Seite().Zurueck->isEnabled());
    Klick(2);  // player 2 places on 2, in the side line
    Klick(3);  // player 1 on 3
    ASSERT_EQ(w->Nebenlinie()->Zuege().size(), 2u);
    EXPECT_EQ(w->Nebenlinie()->Daten().Feld[2], 2);
    EXPECT_EQ(w->Nebenlinie()->Daten().Feld[3], 1);
    EXPECT_EQ(Seite().Zuege->count(), 2);
    QTest::qWait(1200);  // more than a tick of the clock
    EXPECT_EQ(w->Daten().Feld[2], 0);
    EXPECT_EQ(w->Daten().Restzeit[2], vorher.restzeit[2]);
    // Take-back in the side line, by its button and by the game's command, then the way
    // back.
    Seite().Zuruecknehmen->click();
    EXPECT_EQ(w->Nebenlinie()->Zuege().size(), 1u);
    w->ZugZurueckClick();
    EXPECT_TRUE(w->Nebenlinie()->Zuege().empty());
    EXPECT_EQ(w->Daten().Feld[1], 1);

    Escape();
    EXPECT_EQ(w->Nebenlinie(), nullptr);
    EXPECT_FALSE(w->Spielfeld->AnsichtAktiv());
    ErwarteGleich(Abzug::Von(*w), vorher);
}

// A move that closes a mill waits for its removal, a wrong click is refused and the
// side line stays as it was.
TEST_F(Nebenlinie, MuehleVonHandWartetAufDasEntfernen) {
    Erzeuge(1);
    Seite().Weiterspielen->click();
    ASSERT_NE(w->Nebenlinie(), nullptr);
    for (int p : {1, 9, 2, 10}) Klick(p);
    Klick(3);  // 1-2-3 closed: a removal is owed
    EXPECT_EQ(w->Nebenlinie()->Zuege().size(), 4u);
    Klick(5);  // an empty point: refused
    EXPECT_EQ(w->Nebenlinie()->Zuege().size(), 4u);
    Klick(9);
    ASSERT_EQ(w->Nebenlinie()->Zuege().size(), 5u);
    EXPECT_EQ(w->Nebenlinie()->Zuege().back().Weg, std::vector<std::uint8_t>{9});
    EXPECT_EQ(w->Nebenlinie()->Daten().Feld[9], 0);
    EXPECT_EQ(w->Daten().Feld[1], 0);
}

// The Meister plays the side chosen for it in a worker; the window answers meanwhile.
TEST_F(Nebenlinie, MeisterAntwortetInDerNebenlinie) {
    Erzeuge(1);
    const Abzug vorher = Abzug::Von(*w);
    Seite().SetzeMeister(2, true);
    Seite().Weiterspielen->click();
    ASSERT_NE(w->Nebenlinie(), nullptr);
    Klick(1);
    EXPECT_TRUE(w->Nebenlinie()->MeisterAmZug());
    ASSERT_TRUE(Warte([this] { return w->Nebenlinie()->Zuege().size() == 2; }));
    EXPECT_EQ(w->Nebenlinie()->Daten().Spieler, 1);
    EXPECT_FALSE(w->Nebenlinie()->MeisterAmZug());
    // Taking back against the Meister goes back to the player's own turn.
    Seite().Zuruecknehmen->click();
    EXPECT_TRUE(w->Nebenlinie()->Zuege().empty());
    Seite().Zurueck->click();
    ErwarteGleich(Abzug::Von(*w), vorher);
}

// "Analysieren" weighs the side line's turns on the analysis page, as a game's; the
// return weighs the game shown again and the game's own analysis knows nothing of them.
TEST_F(Nebenlinie, AnalysiertDieNebenlinieWieEinePartie) {
    Erzeuge(1);
    Klick(1);
    Seite().Weiterspielen->click();
    ASSERT_NE(w->Nebenlinie(), nullptr);
    EXPECT_FALSE(Seite().Analysieren->isEnabled());
    for (int p : {9, 2, 10}) Klick(p);
    ASSERT_TRUE(Seite().Analysieren->isEnabled());
    Seite().Analysieren->click();
    ASSERT_NE(w->Analysierer(), nullptr);
    EXPECT_TRUE(w->Studie()->ZeigtAnalyse());
    EXPECT_EQ(w->Analysierer()->Stellungen(), w->Nebenlinie()->Stellungen());
    ASSERT_TRUE(Warte([this] { return w->Analysierer()->Ergebnisse().size() == 3; }, 30000));
    EXPECT_EQ(w->Analysierer()->Ergebnisse()[2].gespielt.Text(), "10");
    // Stepping through the list leaves the side line on the board.
    w->ZeigeAnalysierteStellung(0);
    EXPECT_NE(w->Nebenlinie(), nullptr);
    Seite().Zurueck->click();
    EXPECT_EQ(w->Nebenlinie(), nullptr);
    ASSERT_TRUE(Warte([this] { return w->Analysierer()->Ergebnisse().size() == 1; }, 30000));
    EXPECT_EQ(w->Analysierer()->Stellungen(), w->Verlauf().Stellungen());
}

// The game's Meister was thinking when the side line began: it plays its turn only
// after the return, from the game as it was.
TEST_F(Nebenlinie, DerComputerZiehtErstNachDerRueckkehr) {
    Erzeuge(0, MeisterStaerke + 1);
    w->Denker().SetzeDenkzeiten(400, 150);
    Klick(1);
    ASSERT_TRUE(w->Denker().Denkt());
    const Abzug vorher = Abzug::Von(*w);
    Seite().Weiterspielen->click();
    ASSERT_NE(w->Nebenlinie(), nullptr);
    EXPECT_FALSE(w->Denker().Denkt());
    QTest::qWait(1500);
    EXPECT_EQ(w->Daten().Spieler, 2);
    EXPECT_EQ(w->Verlauf().AnzahlZuege(), 1u);
    EXPECT_EQ(KodiereTurnier(w->Daten().Turnier()), vorher.turnier);
    Escape();
    ASSERT_TRUE(Warte([this] { return w->Verlauf().AnzahlZuege() == 2; }, 10000));
    EXPECT_EQ(w->Daten().Spieler, 1);
}

// Outside the tables the page says so in a line; without tables it says how they come.
TEST_F(Nebenlinie, EndspieltafelSagtWarumSieLeerIst) {
    Erzeuge(1);
    EXPECT_TRUE(Seite().TafelHinweis().contains(QStringLiteral("noch nicht da")));
    if (!LadeTafeln()) GTEST_SKIP() << "needs the tables of 3 v 3 (ctest makes them)";
    EXPECT_EQ(Seite().TafelHinweis(),
              QStringLiteral("Diese Stellung liegt in keiner gelösten Endspieltafel."));
    EXPECT_TRUE(Seite().Tafel->Zeilen().empty());
}

// In 3 v 3 the list holds every legal turn once, each with the outcome the tables give
// the position after it; choosing a row plays it in a side line and not in the game.
TEST_F(Nebenlinie, EndspieltafelListetJedenZugUndSpieltIhnInDerNebenlinie) {
    Erzeuge(1);
    if (!LadeTafeln()) GTEST_SKIP() << "needs the tables of 3 v 3 (ctest makes them)";
    DreiGegenDrei();
    w->ZurueckZumSpiel();  // any refresh of the panel
    const std::vector<TZugtafelZeile> zeilen = Seite().Tafel->Zeilen();
    ASSERT_FALSE(zeilen.empty());
    ErwarteJedenZugMitSeinemAusgang(zeilen);
    EXPECT_EQ(zeilen.front().zug, "20:3 x14");  // the quickest win first

    const Abzug vorher = Abzug::Von(*w);
    emit Seite().Tafel->ZugGewaehlt(0);
    ASSERT_NE(w->Nebenlinie(), nullptr);
    ASSERT_EQ(w->Nebenlinie()->Zuege().size(), 1u);
    EXPECT_EQ(w->Nebenlinie()->Zuege().front().Text(), zeilen.front().zug);
    EXPECT_TRUE(w->Nebenlinie()->Vorbei());
    EXPECT_EQ(Seite().TafelHinweis(), QStringLiteral("Die Nebenlinie ist zu Ende."));
    EXPECT_EQ(KodiereTurnier(w->Daten().Turnier()), vorher.turnier);
    w->ZurueckZumSpiel();
    ErwarteGleich(Abzug::Von(*w), vorher);
}

// A position set up by hand, three stones against four with the person to move, shows
// its ending table as any covered position does. It needs the tables of 3 v 4 and 4 v 3,
// which ctest does not make: LINDENHOF_ENDSPIELE names a folder that has them.
TEST_F(Nebenlinie, AufgebauteDreiGegenVierZeigtIhreEndspieltafel) {
    Erzeuge(0, MeisterStaerke);
    const QString ordner = qEnvironmentVariable(
        "LINDENHOF_ENDSPIELE", QCoreApplication::applicationDirPath() + "/endspiel/tafeln");
    for (const char* name : {"/endspiel-3-4.tafel", "/endspiel-4-3.tafel"})
        if (!QFileInfo::exists(ordner + name))
            GTEST_SKIP() << "needs the tables of 3 v 4 and 4 v 3 in LINDENHOF_ENDSPIELE";
    ASSERT_TRUE(LadeTafeln());
    TBrett feld{};
    feld[0] = -1;
    for (int p : {1, 2, 20}) feld[static_cast<std::size_t>(p)] = 1;
    for (int p : {9, 14, 30, 31}) feld[static_cast<std::size_t>(p)] = 2;
    w->BeginneAus(RegelStart(feld, 1, 0, 0, 0), true);
    ASSERT_EQ(w->Daten().Spieler, 1);
    ASSERT_TRUE(Warte([this] { return !Seite().Tafel->Zeilen().empty(); }));
    ErwarteJedenZugMitSeinemAusgang(Seite().Tafel->Zeilen());
}

}  // namespace
}  // namespace lindenhof
