// Saving and loading tournament files: the safe write, the checked read that leaves
// the game untouched, the hand-made files of tests/fixtures, and the file dialogs with
// their questions and error boxes, driven as a user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "ablage/turnierdatei.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "dialoge/turnierdialoge.h"
#include "hauptfenster/mainform.h"
#include "rules/turnierdatei.h"
#include "support/volle_platte.h"

namespace lindenhof {
namespace {

QString Fixture(const char* name) {
    const auto ordner = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures";
    return QString::fromStdString((ordner / name).string());
}

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray Bytes(const TTurnier& t) {
    const TTurnierBytes b = KodiereTurnier(t);
    return {reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())};
}

// A game of two people in the moving phase with a limit per game.
TDaten Partie() {
    TDaten d;
    const char* brett = "11010200120012000210210100201022";
    for (int p = 1; p <= 32; ++p) d.Feld[p] = brett[p - 1] - '0';
    d.Muehle[9] = 1;
    d.Steine[1] = 9;
    d.Steine[2] = 8;
    d.Spieler = 2;
    d.Phase = 2;
    d.Gegner = 1;
    d.Name1 = TName::AusUtf8("Jürgen");
    d.Name2 = TName::AusUtf8("Weiß");
    d.MitZughilfe = 1;
    d.SpielNr = 3;
    d.Punkte[1] = 1;
    d.Punkte[2] = 2;
    d.ZeitModus = 2;
    d.Sekunden = 300;
    d.Restzeit[1] = 212;
    d.Restzeit[2] = 97;
    return d;
}

// Some run-time state that no load may touch.
TDaten LaufendesSpiel() {
    TDaten d;
    d.Spieler = 1;
    d.Phase = 1;
    d.Vorrat[1] = d.Vorrat[2] = 12;
    d.Steine[1] = d.Steine[2] = 12;
    d.Name1 = TName::AusUtf8("Spieler");
    d.Name2 = TName::AusUtf8("Computer");
    d.VonCD = 1;
    d.Partie = 5;
    d.CursorFeld = 17;
    return d;
}

TEST(TurnierDatei, SpeichernUndLadenStellenDiePartieWiederHer) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("partie.sav"));
    const TDaten gespeichert = Partie();
    ASSERT_TRUE(SpeichereTurnier(pfad, gespeichert.Turnier()));
    EXPECT_EQ(QFileInfo(pfad).size(), 244);

    TDaten d = LaufendesSpiel();
    ASSERT_TRUE(LadeTurnier(pfad, d));
    EXPECT_EQ(d.Turnier(), gespeichert.Turnier());
    EXPECT_EQ(d.Name1.Utf8(), "Jürgen");
    EXPECT_EQ(d.Name2.Utf8(), "Weiß");
    EXPECT_EQ(d.Partie, 5u);  // run-time state stays
    EXPECT_EQ(d.CursorFeld, 17);
    EXPECT_EQ(d.VonCD, 1);
}

TEST(TurnierDatei, HandgemachteDateienLaden) {
    TDaten d = LaufendesSpiel();
    ASSERT_TRUE(LadeTurnier(Fixture("zwei_menschen.SAV"), d));
    const TDaten erwartet = Partie();
    EXPECT_EQ(d.Feld, erwartet.Feld);
    EXPECT_EQ(d.Spieler, 2);
    EXPECT_EQ(d.Phase, 2);
    EXPECT_EQ(d.Gegner, 1);
    EXPECT_EQ(d.Name1.Utf8(), "Jürgen");
    EXPECT_EQ(d.Name2.Utf8(), "Weiß");
    EXPECT_EQ(d.ZeitModus, 2);
    EXPECT_EQ(d.Restzeit[1], 212);
    EXPECT_EQ(d.Restzeit[2], 97);

    ASSERT_TRUE(LadeTurnier(Fixture("computer_am_zug.SAV"), d));
    EXPECT_EQ(d.Gegner, 0);
    EXPECT_EQ(d.Spieler, 2);
    EXPECT_EQ(d.Staerke, 2);
    EXPECT_EQ(d.Name1.Utf8(), "Anna");

    // Bytes after the record are ignored, the padding is kept and written back as read.
    const QString anhang = Fixture("mit_anhang.SAV");
    ASSERT_GT(QFileInfo(anhang).size(), 244);
    ASSERT_TRUE(LadeTurnier(anhang, d));
    EXPECT_EQ(d.Phase, 4);
    EXPECT_EQ(d.Name2.Utf8(), "Spieler 2");
    QTemporaryDir ordner;
    const QString kopie = ordner.filePath(QStringLiteral("kopie.SAV"));
    ASSERT_TRUE(SpeichereTurnier(kopie, d.Turnier()));
    EXPECT_EQ(Inhalt(kopie), Inhalt(anhang).left(244));
}

TEST(TurnierDatei, UnbrauchbareDateienLassenDasSpielUnberuehrt) {
    QTemporaryDir ordner;
    QByteArray falschePhase = Bytes(Partie().Turnier());
    falschePhase[195] = 9;
    const struct {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        {"leer.sav", {}},
        {"kurz.sav", Bytes(Partie().Turnier()).left(243)},
        {"phase.sav", falschePhase},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = ordner.filePath(QString::fromLatin1(fall.name));
        Schreibe(pfad, fall.inhalt);
        TDaten d = LaufendesSpiel();
        EXPECT_FALSE(LadeTurnier(pfad, d));
        EXPECT_EQ(d.Turnier(), LaufendesSpiel().Turnier());
    }
    TDaten d = LaufendesSpiel();
    EXPECT_FALSE(LadeTurnier(ordner.filePath(QStringLiteral("fehlt.sav")), d));
    EXPECT_FALSE(LadeTurnier(ordner.path(), d));  // a folder
    EXPECT_EQ(d.Turnier(), LaufendesSpiel().Turnier());
}

// A save that fails leaves the file saved before under that name as it was.
TEST(TurnierDatei, MisslungenesSpeichernBehaeltDieAlteDatei) {
    QTemporaryDir ordner;
    const QByteArray alt = Bytes(Partie().Turnier());
    const TTurnier neu = LaufendesSpiel().Turnier();

    // The new content does not fit (as on a full disk).
    const QString voll = ordner.filePath(QStringLiteral("voll.sav"));
    Schreibe(voll, alt);
    {
        test::DateiGrenze grenze(100);
        EXPECT_FALSE(SpeichereTurnier(voll, neu));
    }
    EXPECT_EQ(Inhalt(voll), alt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"voll.sav"});

    // A name as long as a name may be saves like any other.
    const QString langerName = ordner.filePath(QString(250, QLatin1Char('x')) + ".sav");
    Schreibe(langerName, alt);
    EXPECT_TRUE(SpeichereTurnier(langerName, neu));
    EXPECT_EQ(Inhalt(langerName), Bytes(neu));

    // A parent that is a regular file.
    const QString datei = ordner.filePath(QStringLiteral("datei"));
    Schreibe(datei, "x");
    EXPECT_FALSE(SpeichereTurnier(datei + "/partie.sav", neu));

    // A folder without write permission, unless the user may write anyway (root).
    const QString geschuetzt = ordner.filePath(QStringLiteral("geschuetzt"));
    ASSERT_TRUE(QDir().mkdir(geschuetzt));
    const QString pfad = geschuetzt + "/partie.sav";
    Schreibe(pfad, alt);
    QFile::setPermissions(geschuetzt, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(geschuetzt + "/probe");
    const bool dochBeschreibbar = probe.open(QIODevice::WriteOnly);
    if (dochBeschreibbar) probe.remove();
    if (!dochBeschreibbar) {
        EXPECT_FALSE(SpeichereTurnier(pfad, neu));
        EXPECT_EQ(Inhalt(pfad), alt);
    }
    QFile::setPermissions(geschuetzt,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Runs schritt on the next modal window of kind W once it is open; a window that never
// comes fails the test, and whatever is modal then is closed so the test ends.
template <typename W>
void BeiDialog(std::function<void(W*)> schritt) {
    auto* timer = new QTimer;
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, schritt, versuche] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (w == nullptr && ++*versuche < 300) return;
        timer->stop();
        timer->deleteLater();
        if (w != nullptr) return schritt(w);
        ADD_FAILURE() << "expected dialog did not open";
        if (auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            offen->reject();
    });
    timer->start(10);
}

// Answers the coming message boxes one after the other with the buttons of these
// texts, and records what each box said.
void Antworte(QStringList knoepfe, QStringList* texte = nullptr) {
    if (knoepfe.isEmpty()) return;
    BeiDialog<QMessageBox>([knoepfe, texte](QMessageBox* box) mutable {
        if (texte != nullptr) texte->append(box->text());
        const QString knopf = knoepfe.takeFirst();
        Antworte(knoepfe, texte);
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == QString(knopf).remove(QLatin1Char('&')))
                return b->click();
        ADD_FAILURE() << "no button " << knopf.toStdString();
        box->reject();
    });
}

// Types a name into the dialog's file name field, as the user would. (selectFile does
// not touch the field while it has the focus.)
void Tippe(QFileDialog* dialog, const QString& name) {
    auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(feld, nullptr);
    feld->setText(name);
}

// What the dialog's "Speichern" or "Öffnen" button does (through QDialog, where accept
// is public; the dialog's own checks run first).
void Annehmen(QFileDialog* dialog) {
    static_cast<QDialog*>(dialog)->accept();
}

class TurnierDialoge : public ::testing::Test {
protected:
    void SetUp() override {
        // A box the test does not answer would wait for ever: close it and fail.
        QObject::connect(&wachhund, &QTimer::timeout, [] {
            if (auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "unanswered dialog " << offen->windowTitle().toStdString();
                offen->reject();
            }
        });
        wachhund.start(5000);
        ASSERT_TRUE(ordner.isValid());
        alterOrdner = QDir::currentPath();
        QDir::setCurrent(ordner.path());
    }
    void TearDown() override { QDir::setCurrent(alterOrdner); }

    QTemporaryDir ordner;
    QString alterOrdner;
    QTimer wachhund;
};

TEST_F(TurnierDialoge, SpeichernFragtVorDemAnlegenUndHaengtSavAn) {
    const TDaten d = Partie();
    QStringList fragen;
    BeiDialog<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Turnier speichern");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Turnierdateien (*.SAV *.sav)"});
        EXPECT_EQ(dialog->defaultSuffix(), "sav");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(QFileInfo(dialog->directory().path()), QFileInfo(ordner.path()));
        Tippe(dialog, QStringLiteral("neu"));
        Antworte({"&Ja"}, &fragen);
        Annehmen(dialog);
    });
    TurnierSpeichernDialog(nullptr, d);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].contains("Soll die Datei erstellt werden?")) << fragen[0].toStdString();
    EXPECT_EQ(Inhalt(ordner.filePath("neu.sav")), Bytes(d.Turnier()));
}

TEST_F(TurnierDialoge, UeberschreibenNurNachRueckfrage) {
    const QString pfad = ordner.filePath(QStringLiteral("alt.SAV"));
    Schreibe(pfad, "alt");
    BeiDialog<QFileDialog>([&](QFileDialog* dialog) {
        Tippe(dialog, pfad);
        Antworte({"&Nein"});
        Annehmen(dialog);  // "&Nein": the dialog stays open
        EXPECT_TRUE(dialog->isVisible());
        Antworte({"&Ja"});
        Annehmen(dialog);
    });
    TurnierSpeichernDialog(nullptr, Partie());
    EXPECT_EQ(Inhalt(pfad), Bytes(Partie().Turnier()));
}

// Enter answers the question with its default button: "Ja" creates a new file, while an
// existing file is kept ("Nein", the dialog stays open) until "Ja" is clicked.
TEST_F(TurnierDialoge, EingabetasteLegtNeueDateiAnAberErsetztKeine) {
    const QString alt = ordner.filePath(QStringLiteral("alt.SAV"));
    Schreibe(alt, "alt");
    struct Fall {
        QString name;
        const char* vorgabe;
    };
    for (const Fall& fall : {Fall{alt, "&Nein"}, Fall{QStringLiteral("neu"), "&Ja"}}) {
        SCOPED_TRACE(fall.name.toStdString());
        QString vorgabe;
        bool offenNachEnter = false;
        BeiDialog<QFileDialog>([&](QFileDialog* dialog) {
            Tippe(dialog, fall.name);
            BeiDialog<QMessageBox>([&](QMessageBox* box) {
                if (box->defaultButton() != nullptr) vorgabe = box->defaultButton()->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            Annehmen(dialog);
            offenNachEnter = dialog->isVisible();
            if (offenNachEnter) dialog->reject();
        });
        TurnierSpeichernDialog(nullptr, Partie());
        EXPECT_EQ(vorgabe, fall.vorgabe);
        EXPECT_EQ(offenNachEnter, fall.name == alt);
    }
    EXPECT_EQ(Inhalt(alt), "alt");
    EXPECT_EQ(Inhalt(ordner.filePath("neu.sav")), Bytes(Partie().Turnier()));
}

TEST_F(TurnierDialoge, FehlerBeimSpeichernZeigtDieFehlerbox) {
    // An existing file, and no room for the new content (as on a full disk).
    const QString pfad = ordner.filePath(QStringLiteral("partie.sav"));
    Schreibe(pfad, "alt");
    QStringList texte;
    BeiDialog<QFileDialog>([&](QFileDialog* dialog) {
        Tippe(dialog, pfad);
        Antworte({"&Ja", "OK"}, &texte);  // replace it; the error
        Annehmen(dialog);
    });
    {
        test::DateiGrenze grenze(100);
        TurnierSpeichernDialog(nullptr, Partie());
    }
    ASSERT_EQ(texte.size(), 2);
    EXPECT_TRUE(texte[0].contains("ist bereits vorhanden")) << texte[0].toStdString();
    EXPECT_TRUE(texte[1].contains("Es ist ein Fehler beim Speichern der"))
        << texte[1].toStdString();
    EXPECT_EQ(Inhalt(pfad), "alt");
}

TEST_F(TurnierDialoge, LadenUebernimmtNurEineGueltigeDatei) {
    const QString gut = ordner.filePath(QStringLiteral("gut.SAV"));
    const QString kurz = ordner.filePath(QStringLiteral("kurz.SAV"));
    ASSERT_TRUE(SpeichereTurnier(gut, Partie().Turnier()));
    Schreibe(kurz, Bytes(Partie().Turnier()).left(243));

    TDaten d = LaufendesSpiel();
    d.VonCD = 0;
    QStringList fehler, hinweise;
    BeiDialog<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Turnier laden");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        Tippe(dialog, kurz);
        Antworte({"OK"}, &fehler);
        Annehmen(dialog);
    });
    EXPECT_EQ(TurnierLadenDialog(nullptr, d, QStringLiteral("Turnier laden")),
              LadeErgebnis::Fehler);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("Es ist ein Fehler beim Laden der")) << fehler[0].toStdString();
    EXPECT_EQ(d.Turnier(), LaufendesSpiel().Turnier());

    BeiDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(TurnierLadenDialog(nullptr, d, QStringLiteral("Tunier laden")),
              LadeErgebnis::Abgebrochen);

    BeiDialog<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Tunier laden");
        Tippe(dialog, QStringLiteral("fehlt"));
        Antworte({"OK"}, &hinweise);
        Annehmen(dialog);                      // refused: the dialog stays open
        Tippe(dialog, QStringLiteral("gut"));  // finds gut.SAV
        Annehmen(dialog);
    });
    EXPECT_EQ(TurnierLadenDialog(nullptr, d, QStringLiteral("Tunier laden")),
              LadeErgebnis::Geladen);
    EXPECT_EQ(d.Turnier(), Partie().Turnier());
}

TEST_F(TurnierDialoge, StartVerzeichnis) {
    TDaten d;
    EXPECT_EQ(StartVerzeichnis(d), QDir::currentPath());
    d.VonCD = 1;
    EXPECT_EQ(StartVerzeichnis(d), QDir::homePath());
}

// The whole program around the files: the menu commands and the settings dialog of
// the main window, with the real rules and computer.
class TurnierImHauptfenster : public TurnierDialoge {
protected:
    void SetUp() override {
        TurnierDialoge::SetUp();
        w = std::make_unique<TMainform>(
            TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->show();
    }
    void TearDown() override {
        sieg.reset();
        optionen.reset();
        w.reset();
        TurnierDialoge::TearDown();
    }

    // Chooses the file name in the next file dialog; the answers go to the boxes that
    // follow.
    static void WaehleIm(QFileDialog* dialog, const QString& name, QStringList antworten = {},
                         QStringList* texte = nullptr) {
        Tippe(dialog, name);
        Antworte(antworten, texte);
        Annehmen(dialog);
    }
    void Laden(const QString& name, QStringList antworten = {}, QStringList* texte = nullptr) {
        BeiDialog<QFileDialog>(
            [=](QFileDialog* dialog) { WaehleIm(dialog, name, antworten, texte); });
        w->Menue(Menuepunkt::LoadGame)->trigger();
    }

    // Two people with a limit per game: a few stones placed, some seconds used.
    void SpieleEtwas() {
        TDaten& d = w->Daten();
        d.Gegner = 1;
        d.Name1 = TName::AusUtf8("Jürgen");
        d.Name2 = TName::AusUtf8("Weiß");
        d.ZeitModus = 2;
        d.Sekunden = 300;
        w->Regeln().NeuesTurnier();
        for (std::uint8_t feld : {1, 9, 17, 30}) {
            w->Regeln().ShowStein(feld);
            w->Regeln().UhrTimer();
        }
        w->Regeln().UhrTimer();
    }

    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
};

TEST_F(TurnierImHauptfenster, GespeichertesTurnierGehtNachDemLadenWeiter) {
    SpieleEtwas();
    TDaten& d = w->Daten();
    const TTurnier gespeichert = d.Turnier();
    ASSERT_EQ(d.Restzeit[1], 297);
    ASSERT_EQ(d.Restzeit[2], 298);

    BeiDialog<QFileDialog>([](QFileDialog* dialog) { WaehleIm(dialog, "turnier", {"&Ja"}); });
    w->Menue(Menuepunkt::SaveGame)->trigger();
    EXPECT_TRUE(w->Uhr->isActive());  // as before the dialog
    ASSERT_TRUE(QFileInfo::exists(ordner.filePath("turnier.sav")));

    // From the menu, after the game went on.
    w->Regeln().ShowStein(12);
    w->Regeln().UhrTimer();
    Laden("turnier");
    EXPECT_EQ(d.Turnier(), gespeichert);
    EXPECT_EQ(w->LSpieler1->text(), "Jürgen");
    EXPECT_EQ(w->LSpieler2->text(), "Weiß");
    EXPECT_EQ(w->PSpielstand->text(), "0 : 0");
    EXPECT_EQ(w->Sek1->text(), "297 Sek.");  // the saved time of player 1, to move
    EXPECT_FALSE(w->Sek1->isHidden());
    EXPECT_TRUE(w->sek2->isHidden());
    EXPECT_TRUE(w->Uhr->isActive());
    EXPECT_TRUE(w->Menue(Menuepunkt::Unendschieden)->isEnabled());

    // From the settings dialog, after a new tournament against the computer.
    d.Gegner = 0;
    d.ZeitModus = 0;
    w->Regeln().NeuesTurnier();
    w->Regeln().ShowStein(5);
    BeiDialog<TOptionenform>([](TOptionenform* einstellungen) {
        BeiDialog<QFileDialog>([](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Tunier laden");
            WaehleIm(dialog, "turnier");
        });
        einstellungen->findChild<QPushButton*>(QStringLiteral("LadenButton"))->click();
    });
    w->Menue(Menuepunkt::NewGame)->trigger();
    EXPECT_EQ(d.Turnier(), gespeichert);
    EXPECT_EQ(w->LSpieler2->text(), "Weiß");
    EXPECT_TRUE(w->Uhr->isActive());
    EXPECT_EQ(w->Uhr->interval(), 1000);
}

TEST_F(TurnierImHauptfenster, KaputteDateiLaesstDasSpielWieEsWar) {
    SpieleEtwas();
    TDaten& d = w->Daten();
    const TTurnier vorher = d.Turnier();
    Schreibe(ordner.filePath("kaputt.SAV"), Bytes(vorher).left(243));
    w->Uhr->stop();  // a clock that stood still stays so

    QStringList texte;
    Laden("kaputt", {"OK"}, &texte);
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].contains("Fehler beim Laden")) << texte[0].toStdString();
    EXPECT_EQ(d.Turnier(), vorher);
    EXPECT_FALSE(w->Uhr->isActive());
}

// A record saved with the computer to move: after loading, the computer moves at once
// and the person gets the turn, with resigning, loading and saving open again.
TEST_F(TurnierImHauptfenster, ComputerAmZugZiehtNachDemLaden) {
    QFile::copy(Fixture("computer_am_zug.SAV"), ordner.filePath("computer.SAV"));
    Laden("computer");
    TDaten& d = w->Daten();
    EXPECT_EQ(d.Spieler, 2);
    EXPECT_EQ(d.Blinken, 1);
    EXPECT_FALSE(w->Menue(Menuepunkt::SaveGame)->isEnabled());
    EXPECT_EQ(w->LSpieler2->text(), "Computer Schwer");
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Spieler == 1; }, 30000));
    EXPECT_EQ(d.Vorrat[2], 9);
    EXPECT_EQ(d.Blinken, 0);
    EXPECT_TRUE(w->Menue(Menuepunkt::SaveGame)->isEnabled());
    EXPECT_TRUE(w->Menue(Menuepunkt::LoadGame)->isEnabled());
    EXPECT_TRUE(w->Menue(Menuepunkt::Aufgeben)->isEnabled());
}

}  // namespace
}  // namespace lindenhof

namespace lindenhof {
namespace {

// "Turnier speichern" over an existing file on a disk without one free byte: the error
// box, and the old file byte for byte as it was, with nothing left beside it.
TEST_F(TurnierDialoge, VollePlatteBehaeltDieAlteDatei) {
    BRAUCHT_VOLLE_PLATTE();
    const QString platte = test::VollePlatte();
    const QString pfad = platte + QStringLiteral("/alt.SAV");
    TDaten alt = Partie();
    alt.Punkte[1] = 7;
    Schreibe(pfad, Bytes(alt.Turnier()));
    test::Fuelle(platte);
    QStringList texte;
    BeiDialog<QFileDialog>([&](QFileDialog* dialog) {
        Tippe(dialog, pfad);
        Antworte({"&Ja", "OK"}, &texte);
        Annehmen(dialog);
    });
    TurnierSpeichernDialog(nullptr, Partie());
    test::Leere(platte);
    ASSERT_EQ(texte.size(), 2);
    EXPECT_TRUE(texte[1].contains("Es ist ein Fehler beim Speichern der"))
        << texte[1].toStdString();
    EXPECT_EQ(Inhalt(pfad), Bytes(alt.Turnier()));
    EXPECT_EQ(QDir(platte).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.SAV"});
    QFile::remove(pfad);
}

}  // namespace
}  // namespace lindenhof
