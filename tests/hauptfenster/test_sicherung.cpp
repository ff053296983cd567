// The kept tournament at the next start, where the last run left something unusual: the
// question to go on left open, a kept file changed on disk, a lock of a copy that is
// gone on a full disk or in a read-only folder, and files that are no files (named
// pipes) where the kept tournament, its lock or its analysis should lie.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "modal.h"
#include "support/volle_platte.h"

namespace lindenhof {
namespace {

const TMainform::Umgebung Normal{Bildschirm{1024, 768, 24}, false, false};

// Ends the test program when the guarded steps have not come back in time: a read that
// blocks would otherwise hang the whole run.
class Waechter {
public:
    explicit Waechter(const char* was, std::chrono::seconds frist = std::chrono::seconds(10))
        : faden([this, was, frist] {
              std::unique_lock lock(m);
              if (!cv.wait_for(lock, frist, [this] { return fertig; })) {
                  std::fprintf(stderr, "hangs: %s\n", was);
                  std::_Exit(1);
              }
          }) {}
    ~Waechter() {
        {
            std::lock_guard lock(m);
            fertig = true;
        }
        cv.notify_one();
        faden.join();
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool fertig = false;
    std::thread faden;
};

class Sicherung : public ::testing::Test {
protected:
    void TearDown() override { Schliesse(); }

    // A window that keeps its running tournament in ordner.
    TMainform& Starte(const QString& ordner) {
        Schliesse();
        w = std::make_unique<TMainform>(Normal);
        w->SetzeProgrammEnde([] {});
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->show();
        w->SetzeSicherung(ordner);
        return *w;
    }
    // The window goes away without its normal end, as a killed program would (its lock
    // is let go, though; see LasseSperreZurueck).
    void Schliesse() {
        if (w) w->SetzeSicherung(QString());
        sieg.reset();
        optionen.reset();
        w.reset();
    }
    // A tournament of two people with player 1's first stone on 9, kept in ordner.
    void SpieleEinenZug(const QString& ordner) {
        Starte(ordner);
        w->Daten().Gegner = 1;
        w->Daten().ZeitModus = 0;
        w->Regeln().NeuesTurnier();
        w->Regeln().ShowStein(9);
        Schliesse();
    }
    // The titles of the windows the first activation opens, each answered with knopf
    // (or closed, where it has none).
    QStringList Aktiviere(const QString& knopf = QStringLiteral("&Ja")) {
        QStringList titel;
        ModalAntwort antwort([&](QWidget* fenster) {
            titel.append(fenster->windowTitle());
            if (!KlickeKnopf(fenster, knopf)) fenster->close();
        });
        w->FormActivate();
        return titel;
    }

    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
};

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// The lock file a copy leaves when it is killed: the real content of a lock, with the
// process id of a process that has ended.
void LasseSperreZurueck(const QString& pfad) {
    const QString sperre = pfad + QStringLiteral(".lock");
    QByteArray inhalt;
    {
        QLockFile echt(sperre);
        ASSERT_TRUE(echt.tryLock(0));
        inhalt = Inhalt(sperre);
    }
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ASSERT_GT(kind, 0);
    ::waitpid(kind, nullptr, 0);
    inhalt = QByteArray::number(kind) + inhalt.mid(inhalt.indexOf('\n'));
    Schreibe(sperre, inhalt);
}

// Escape or closing the box at the question to go on is no "Nein": the tournament stays
// and the next start offers it again, where "Ja" goes on with it.
TEST_F(Sicherung, FrageOffenGelassenBehaeltDasTurnier) {
    const struct {
        const char* wie;
        std::function<void(QWidget*)> verlasse;
    } faelle[] = {
        {"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"closed", [](QWidget* box) { box->close(); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("laufendes-turnier.sav");
        SpieleEinenZug(ordner.path());
        const QByteArray vorher = Inhalt(pfad);
        ASSERT_FALSE(vorher.isEmpty());

        Starte(ordner.path());
        QStringList titel;
        {
            ModalAntwort antwort([&](QWidget* fenster) {
                titel.append(fenster->windowTitle());
                if (qobject_cast<QMessageBox*>(fenster))
                    fall.verlasse(fenster);
                else
                    fenster->close();  // the settings dialog of a new tournament
            });
            w->FormActivate();
        }
        EXPECT_EQ(titel, (QStringList{"Bestätigung", "Einstellungen Lindenhof"}));
        EXPECT_EQ(Inhalt(pfad), vorher);
        Schliesse();

        Starte(ordner.path());
        EXPECT_EQ(Aktiviere(), QStringList{"Bestätigung"});
        EXPECT_EQ(w->Daten().Feld[9], 1);
        EXPECT_EQ(w->Daten().Spieler, 2);
    }
}

// A kept file changed on disk after it was written (one flipped bit of the score, the
// player to move changed) is not offered as if it were whole.
TEST_F(Sicherung, VeraenderteSicherungWirdNichtAngeboten) {
    const struct {
        int byte;
        char maske;
    } faelle[] = {{224, 0x04}, {194, 0x03}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.byte);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("laufendes-turnier.sav");
        SpieleEinenZug(ordner.path());
        QByteArray inhalt = Inhalt(pfad);
        ASSERT_GT(inhalt.size(), fall.byte);
        inhalt[fall.byte] = static_cast<char>(inhalt[fall.byte] ^ fall.maske);
        Schreibe(pfad, inhalt);

        Starte(ordner.path());
        EXPECT_EQ(Aktiviere(), QStringList{"Einstellungen Lindenhof"});
        EXPECT_EQ(w->Daten().Punkte[1], 0);
    }
}

// Killed on a disk that then filled up, or in a folder that became read-only: the lock
// it left cannot be cleared, yet the copy that held it is gone, and the tournament is
// offered. Once there is room again the next turn takes the lock.
TEST_F(Sicherung, VollePlatteSperreEinerBeendetenKopie) {
    BRAUCHT_VOLLE_PLATTE();
    const QString platte = test::VollePlatte();
    const QString daten = platte + QStringLiteral("/daten");
    const QString pfad = daten + QStringLiteral("/laufendes-turnier.sav");
    const QByteArray einhaengung = QFile::encodeName(platte);
    for (const bool nurLesbar : {false, true}) {
        SCOPED_TRACE(nurLesbar ? "read-only" : "full");
        SpieleEinenZug(daten);
        LasseSperreZurueck(pfad);
        if (nurLesbar)
            ASSERT_EQ(
                ::mount(nullptr, einhaengung.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                0);
        else
            test::Fuelle(platte);

        Starte(daten);
        const QStringList titel = Aktiviere();
        ASSERT_FALSE(titel.isEmpty());
        EXPECT_EQ(titel.front(), "Bestätigung");
        EXPECT_EQ(w->Daten().Feld[9], 1);

        if (nurLesbar)
            ASSERT_EQ(::mount(nullptr, einhaengung.constData(), nullptr, MS_REMOUNT, nullptr), 0);
        else
            test::Leere(platte);
        {
            ModalAntwort antwort([](QWidget* box) { box->close(); });
            w->Regeln().ShowStein(12);
        }
        QLockFile fremd(pfad + QStringLiteral(".lock"));
        EXPECT_FALSE(fremd.tryLock(0)) << "the lock is this copy's again";
        EXPECT_EQ(static_cast<std::uint8_t>(Inhalt(pfad).at(4 * 12)), 2);
        Schliesse();
        QFile::remove(pfad);
        QFile::remove(pfad + QStringLiteral(".lock"));
    }
}

// A named pipe where a kept file should lie is no kept file: the start neither waits for
// a writer nor offers anything from it. Only the analysis of a tournament taken up goes
// with the tournament at the end.
TEST_F(Sicherung, BenanntesRohrStattEinerDatei) {
    const struct {
        const char* name;
        bool echteSicherung;  // a kept tournament lies beside it
        QStringList titel;
        bool bleibt;
    } faelle[] = {
        {"laufendes-turnier.sav", false, {"Einstellungen Lindenhof"}, true},
        {"laufendes-turnier.sav.lock", true, {"Einstellungen Lindenhof"}, true},
        {"laufendes-turnier.sav.analyse", true, {"Bestätigung"}, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        if (fall.echteSicherung) SpieleEinenZug(ordner.path());
        const QString rohr = ordner.filePath(QString::fromLatin1(fall.name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        Starte(ordner.path());
        {
            Waechter waechter(fall.name);
            EXPECT_EQ(Aktiviere(), fall.titel);
            w->close();
        }
        struct stat st {};
        const bool da = ::lstat(QFile::encodeName(rohr).constData(), &st) == 0;
        EXPECT_EQ(da && S_ISFIFO(st.st_mode), fall.bleibt);
    }
}

}  // namespace
}  // namespace lindenhof
