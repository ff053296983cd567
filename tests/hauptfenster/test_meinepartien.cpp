// "Meine Partien" in the main window: every way a game ends or is left keeps it with its
// result; a later run lists and opens it turn by turn; a write on a full disk keeps the
// earlier games and tells the player once; export and import give the same turns, and
// a text with an illegal turn is refused with the turn named and nothing taken.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <memory>

#include "ablage/partienarchiv.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "modal.h"
#include "rules/lage.h"
#include "rules/nachspiel.h"
#include "rules/tabellen.h"
#include "rules/texte.h"
#include "studie/analysefenster.h"
#include "studie/analysierer.h"
#include "studie/meinepartien.h"
#include "studie/nebenlinienseite.h"
#include "studie/studie.h"
#include "studie/zugliste.h"
#include "support/volle_platte.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

// The helpers are public: the table of endings below acts through them.
class MeinePartien : public ::testing::Test {
public:
    void Erzeuge(const QString& archiv) {
        sieg.reset();
        optionen.reset();
        w.reset();
        w = std::make_unique<TMainform>(
            TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->SetzeProgrammEnde([] {});
        w->SetzeArchiv(archiv);
        w->show();
    }
    TDaten& d() { return w->Daten(); }

    // Two people, three stones a side, both jumping: player 1 closes 1-2-3 with 20 to 3,
    // player 2 closes 30-31-32 with 14 to 32.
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
    void Ziehe(int von, int nach) {
        QTest::mousePress(w->Spielfeld, Qt::LeftButton, {}, Mitte(von));
        QTest::mouseMove(w->Spielfeld, Mitte(nach));
        QTest::mouseRelease(w->Spielfeld, Qt::LeftButton, {}, Mitte(nach));
    }
    void Druecke(Qt::Key k) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == w.get() ? fokus : w.get(), k);
    }
    // Player 2 on the keyboard frame: the arrows to the point, then Space.
    void Leertaste(int p) {
        for (std::uint16_t t : test::Runde::Weg(d().CursorFeld, p))
            Druecke(t == Taste::Links    ? Qt::Key_Left
                    : t == Taste::Hoch   ? Qt::Key_Up
                    : t == Taste::Rechts ? Qt::Key_Right
                                         : Qt::Key_Down);
        Druecke(Qt::Key_Space);
    }
    std::vector<TPartieEintrag> Liste() { return TPartienArchiv(ordner.path()).Liste(); }

    QTemporaryDir ordner;
    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
};

// Each way a game ends or is left, and the result it is kept with, from player 1.
TEST_F(MeinePartien, JedesEndeBehaeltDiePartieMitIhremErgebnis) {
    struct Fall {
        const char* name;
        std::function<void(MeinePartien&)> ende;
        const char* ergebnis;
        std::uint32_t zuege;
    };
    const Fall faelle[] = {
        {"gewonnen",
         [](MeinePartien& t) {
             t.Ziehe(20, 3);
             ModalAntwort antwort(Klicke("&Ja"));  // the next game
             t.Klick(14);
         },
         "1-0", 1},
        {"verloren",
         [](MeinePartien& t) {
             t.Ziehe(20, 10);
             t.Leertaste(14);
             t.Leertaste(32);
             ModalAntwort antwort(Klicke("&Ja"));
             t.Leertaste(10);
         },
         "0-1", 2},
        {"aufgegeben",
         [](MeinePartien& t) {
             t.Ziehe(20, 10);
             ModalAntwort antwort(Klicke("&Ja"));  // resign, then the next game
             t.w->AufgebenClick();
         },
         "1-0", 1},
        {"unentschieden",
         [](MeinePartien& t) {
             t.Ziehe(20, 10);
             ModalAntwort antwort(Klicke("&Ja"));
             t.w->UnendschiedenClick();
         },
         "½-½", 1},
        {"neues Turnier",
         [](MeinePartien& t) {
             t.Ziehe(20, 10);
             t.w->Regeln().NeuesTurnier();
         },
         "*", 1},
        {"Programmende",
         [](MeinePartien& t) {
             t.Ziehe(20, 10);
             t.w->ProgrammBeenden(true);
         },
         "*", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(ordner.isValid());
        QDir(ordner.path()).removeRecursively();
        Erzeuge(ordner.path());
        ZweiSpringen();
        f.ende(*this);
        const std::vector<TPartieEintrag> liste = Liste();
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].Ergebnis, f.ergebnis);
        EXPECT_EQ(liste[0].Zuege, f.zuege);
        EXPECT_EQ(liste[0].Gegner, "Mensch");
        EXPECT_EQ(liste[0].Spieler1, d().Name1.Utf8());
        EXPECT_EQ(liste[0].Datum.size(), 10u);
        // The set-up start is kept with the game, so it replays from there.
        const auto partie = TPartienArchiv(ordner.path()).Lies(liste[0].Nummer);
        ASSERT_TRUE(partie);
        EXPECT_EQ(partie->Partie.Stellungen.front().Feld[20], 1);
        EXPECT_EQ(partie->Partie.Zuege.size(), f.zuege);
        sieg.reset();
        optionen.reset();
        w.reset();
    }
}

// A game without a turn is no game to keep.
TEST_F(MeinePartien, OhneZugBleibtNichts) {
    Erzeuge(ordner.path());
    ZweiSpringen();
    w->Regeln().NeuesTurnier();
    w->ProgrammBeenden(true);
    EXPECT_TRUE(Liste().empty());
}

// The next run lists the game on the page "Partien" and opens it in the move list, as
// it was played.
TEST_F(MeinePartien, DerNaechsteLaufOeffnetDiePartieZugUmZug) {
    Erzeuge(ordner.path());
    ZweiSpringen();
    Ziehe(20, 10);
    const QString zuege = QString::fromStdString(w->Verlauf().Text(Deutsch()));
    w->ProgrammBeenden(true);

    Erzeuge(ordner.path());
    TMeinePartien* seite = w->MeinePartien();
    ASSERT_EQ(seite->Liste->topLevelItemCount(), 1);
    // "Meine Partien" opens the page with the keyboard in the list, the newest chosen.
    w->MeinePartienAktion->trigger();
    EXPECT_TRUE(w->StudieOffen());
    EXPECT_EQ(w->focusWidget(), seite->Liste);
    EXPECT_EQ(seite->Gewaehlt(), Liste()[0].Nummer);
    EXPECT_EQ(seite->Liste->topLevelItem(0)->text(2), "*");
    EXPECT_EQ(seite->Liste->topLevelItem(0)->text(3), "1");
    seite->Liste->setCurrentItem(seite->Liste->topLevelItem(0));
    ASSERT_TRUE(seite->Oeffnen->isEnabled());
    seite->Oeffnen->click();
    EXPECT_TRUE(w->StudieOffen());
    EXPECT_NE(w->GezeigtePartie(), -1);
    EXPECT_EQ(w->Zugliste()->Text(), zuege);
    EXPECT_TRUE(w->PartieAnalysieren->isEnabled());
    // Opened again, it is the same entry of the games to choose from.
    const std::size_t anzahl = w->AnzahlBeendeterPartien();
    seite->Oeffnen->click();
    EXPECT_EQ(w->AnzahlBeendeterPartien(), anzahl);
    // It is analysed as the games of the run are, turn by turn, the board showing each.
    w->PartieAnalysieren->trigger();
    QElapsedTimer uhr;
    uhr.start();
    while (!(w->Analysierer() && w->Analysierer()->Fertig()) && uhr.elapsed() < 30000)
        QTest::qWait(10);
    ASSERT_TRUE(w->Analysierer() && w->Analysierer()->Fertig());
    EXPECT_EQ(w->Analysefenster()->Liste->topLevelItemCount(), 1);
    w->ZeigeAnalysierteStellung(0);
    EXPECT_TRUE(w->Spielfeld->AnsichtAktiv());
    w->ZurueckZumSpiel();
}

// The study panel is made only after the window's first frame, or when first asked for:
// made late, it shows what happened before it was there, the kept games, the finished
// game of the run beside the running one, the running game's turns and whether a
// position can be played on.
TEST_F(MeinePartien, SpaetGemachteStudieZeigtWasVorherGeschah) {
    Erzeuge(ordner.path());
    ZweiSpringen();
    Ziehe(20, 10);
    const QString erste = QString::fromStdString(w->Verlauf().Text(Deutsch()));
    w->Regeln().NeuesTurnier();
    ZweiSpringen();
    ASSERT_EQ(w->findChild<TStudie*>(), nullptr) << "no frame yet, nothing asked for it";

    TStudie* studie = w->Studie();
    ASSERT_NE(studie, nullptr);
    EXPECT_FALSE(w->StudieOffen());
    EXPECT_EQ(studie->MeinePartien()->Liste->topLevelItemCount(), 1);
    // The game just finished is shown until the player picks another.
    EXPECT_EQ(studie->Partie()->count(), 2);
    EXPECT_EQ(studie->Partie()->currentIndex(), 0);
    EXPECT_FALSE(erste.isEmpty());
    EXPECT_EQ(studie->Zugliste()->Text(), erste);
    EXPECT_EQ(studie->Nebenlinie()->Weiterspielen->isEnabled(), w->Weiterspielen->isEnabled());
    EXPECT_EQ(w->Studie(), studie) << "made once";
}

// A damaged game stays in the list, marked when it will not open, and can be deleted;
// the other game opens as before.
TEST_F(MeinePartien, BeschaedigtePartieBleibtLoeschbarUndVerdecktKeine) {
    Erzeuge(ordner.path());
    for (int i = 0; i < 2; ++i) {
        ZweiSpringen();
        Ziehe(20, 10);
        w->Regeln().NeuesTurnier();
    }
    const std::vector<TPartieEintrag> liste = Liste();
    ASSERT_EQ(liste.size(), 2u);
    {
        QFile f(ordner.path() +
                QStringLiteral("/%1.partie").arg(liste[0].Nummer, 8, 10, QChar('0')));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Spieler1 \"A\"]\n\n1. 20:99 *\n");
    }
    Erzeuge(ordner.path());
    TMeinePartien* seite = w->MeinePartien();
    ASSERT_EQ(seite->Gezeigte().size(), 2u);
    {
        ModalAntwort antwort([](QWidget* box) { box->close(); });
        w->OeffneMeinePartie(liste[0].Nummer);
    }
    seite->Waehle(liste[0].Nummer);
    EXPECT_EQ(seite->Liste->currentItem()->text(2), "beschädigt");
    EXPECT_FALSE(seite->Oeffnen->isEnabled());
    EXPECT_TRUE(seite->Loeschen->isEnabled());
    {
        ModalAntwort antwort(Klicke("&Ja"));
        seite->Loeschen->click();
    }
    EXPECT_EQ(seite->Gezeigte(), std::vector<std::uint32_t>{liste[1].Nummer});
    w->OeffneMeinePartie(liste[1].Nummer);
    EXPECT_NE(w->GezeigtePartie(), -1);
}

// Export, then import: the same turns from the same start; the imported game joins
// "Meine Partien" and is shown.
TEST_F(MeinePartien, ExportUndImportGebenDieselbenZuege) {
    Erzeuge(ordner.path());
    ZweiSpringen();
    Ziehe(20, 10);
    ASSERT_TRUE(w->PartieExportieren->isEnabled());
    const QString datei = ordner.path() + "/ausgang.txt";
    ASSERT_TRUE(w->ExportiereNach(datei));
    const std::vector<TZugInfo> zuege = w->Verlauf().Zuege();
    const std::vector<TStellung> stellungen = w->Verlauf().Stellungen();
    ASSERT_TRUE(w->ImportiereDatei(datei));
    const std::vector<TPartieEintrag> liste = Liste();
    ASSERT_EQ(liste.size(), 1u);
    const auto partie = TPartienArchiv(ordner.path()).Lies(liste[0].Nummer);
    ASSERT_TRUE(partie);
    ASSERT_EQ(partie->Partie.Zuege.size(), zuege.size());
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        EXPECT_EQ(partie->Partie.Zuege[i].Text(), zuege[i].Text());
        EXPECT_EQ(partie->Partie.Stellungen[i].Feld, stellungen[i].Feld);
    }
    EXPECT_NE(w->GezeigtePartie(), -1);
    EXPECT_NE(w->PartieAlsText().indexOf("1. 20:10"), -1) << w->PartieAlsText().toStdString();
}

// A text with a turn the rules refuse: the box names it, and nothing is taken.
TEST_F(MeinePartien, UnerlaubterZugWirdMitNummerAbgelehnt) {
    Erzeuge(ordner.path());
    const struct {
        const char* text;
        const char* fehler;
    } faelle[] = {
        {"[Spieler1 \"A\"]\n[Spieler2 \"B\"]\n\n1. 1 2 2. 1 *\n",
         "Zug 2: 1 ist hier nicht möglich"},
        {"[Spieler1 \"A\"]\n[Spieler2 \"B\"]\n\n1. 1 2 *\n\n[Spieler1 \"C\"]\n\n1. 5 5 *\n",
         "Partie 2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        QStringList texte;
        {
            ModalAntwort antwort([&](QWidget* box) {
                if (auto* m = qobject_cast<QMessageBox*>(box)) texte << m->text();
                box->close();
            });
            EXPECT_FALSE(w->ImportiereText(QString::fromUtf8(f.text)));
            ASSERT_EQ(antwort.anzahl, 1);
        }
        EXPECT_TRUE(texte.join(" ").contains(QString::fromUtf8(f.fehler)))
            << texte.join(" | ").toStdString();
        EXPECT_TRUE(Liste().empty());
        EXPECT_EQ(w->AnzahlBeendeterPartien(), 0u);
    }
}

// The store on a full disk: the game kept before stays whole, the player is told once
// per run, and the games go on.
TEST_F(MeinePartien, VollePlatteBehaeltDieFruherenUndSagtEsEinmal) {
    BRAUCHT_VOLLE_PLATTE();
    const QString archiv = test::VollePlatte() + QStringLiteral("/partien");
    Erzeuge(archiv);
    ZweiSpringen();
    Ziehe(20, 10);
    w->Regeln().NeuesTurnier();
    ASSERT_EQ(TPartienArchiv(archiv).Liste().size(), 1u);
    const auto vorher = TPartienArchiv(archiv).Lies(TPartienArchiv(archiv).Liste()[0].Nummer);
    ASSERT_TRUE(vorher);

    test::Fuelle(test::VollePlatte());
    QStringList texte;
    {
        ModalAntwort antwort([&](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box)) texte << m->text();
            box->close();
        });
        for (int i = 0; i < 2; ++i) {
            ZweiSpringen();
            Ziehe(20, 10);
            w->Regeln().NeuesTurnier();
            QTest::qWait(50);
        }
    }
    test::Leere(test::VollePlatte());
    ASSERT_EQ(texte.size(), 1) << texte.join(" | ").toStdString();
    EXPECT_EQ(texte[0], QStringLiteral("Die Partie kann nicht in „Meine Partien“ aufgenommen "
                                       "werden: Der Datenträger ist voll."));
    TPartienArchiv danach(archiv);
    ASSERT_EQ(danach.Liste().size(), 1u);
    const auto gelesen = danach.Lies(danach.Liste()[0].Nummer);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(SchreibePartie(gelesen->Partie), SchreibePartie(vorher->Partie));
}

// A set-up 3 against 4 played against the Meister: it answers from there, and the
// position is the start of the game's course, kept and exported with it.
TEST_F(MeinePartien, AufgebauteStellungGegenDenMeister) {
    Erzeuge(ordner.path());
    TBrett feld{};
    feld[0] = -1;
    for (int p : {1, 2, 20}) feld[static_cast<std::size_t>(p)] = 1;
    for (int p : {14, 30, 31, 9}) feld[static_cast<std::size_t>(p)] = 2;
    const TStellung start = RegelStart(feld, 2, 0, 0, 0);
    w->BeginneAus(start, true);
    EXPECT_EQ(d().Gegner, 0);
    EXPECT_GE(d().Staerke, MeisterStaerke);
    ASSERT_FALSE(w->Verlauf().Stellungen().empty());
    EXPECT_TRUE(GleicheStellung(w->Verlauf().Stellungen().front(), start));
    // The Meister is to move and answers.
    QElapsedTimer uhr;
    uhr.start();
    while (w->Verlauf().AnzahlZuege() == 0 && uhr.elapsed() < 20000) QTest::qWait(20);
    ASSERT_EQ(w->Verlauf().AnzahlZuege(), 1u);
    EXPECT_EQ(w->Verlauf().Zug(0).Spieler, 2);
    EXPECT_NE(w->PartieAlsText().indexOf("[Stellung \""), -1) << w->PartieAlsText().toStdString();
    w->ProgrammBeenden(true);
    const std::vector<TPartieEintrag> liste = Liste();
    ASSERT_EQ(liste.size(), 1u);
    const auto partie = TPartienArchiv(ordner.path()).Lies(liste[0].Nummer);
    ASSERT_TRUE(partie);
    EXPECT_TRUE(GleicheStellung(partie->Partie.Stellungen.front(), start));
    EXPECT_EQ(liste[0].Gegner, "Computer");
}

}  // namespace
}  // namespace lindenhof
