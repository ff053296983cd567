// The winner dialog: its texts, the winner's sound through a recording sound sink, and
// the two ways out.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <stdexcept>
#include <utility>

#include "dialoge/sieg.h"

namespace lindenhof {
namespace {

template <class T = QWidget>
T* Teil(const QWidget& w, const char* name) {
    auto* t = w.findChild<T*>(QLatin1String(name));
    if (t == nullptr) throw std::runtime_error(std::string("kein Bauteil ") + name);
    return t;
}

class SiegTest : public ::testing::Test {
protected:
    SiegTest() {
        d.SoundKarte = 1;
        d.MitTon = 1;
    }

    // Shows the dialog modally, presses the key inside the modal loop, returns exec().
    int ZeigeUndDruecke(Qt::Key taste) {
        QTimer::singleShot(0, &dlg, [this, taste] { QTest::keyClick(&dlg, taste); });
        QTimer::singleShot(5000, &dlg, [this] { dlg.done(-1); });  // never left hanging
        return dlg.exec();
    }

    TDaten d;
    QStringList gespielt;
    TSiegForm dlg{d, [this](const QString& datei) { gespielt << datei; }};
};

TEST_F(SiegTest, ShowsTheFormAsDesigned) {
    EXPECT_EQ(dlg.windowTitle(), "Siegerehrung");
    EXPECT_EQ(dlg.size(), QSize(282, 163));
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Teil<QLabel>(dlg, "Label1")->text(), "SIEGER IM LETZTEN SPIEL WAR");
    EXPECT_EQ(Teil<QLabel>(dlg, "Label2")->text(), "Soll es noch ein Spiel sein ?");
    auto* name = Teil<QLabel>(dlg, "SiegerName");
    EXPECT_EQ(name->geometry(), QRect(7, 40, 250, 24));
    EXPECT_EQ(name->font().pixelSize(), 19);
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(name->alignment(), Qt::AlignCenter);
    auto* ja = Teil<QPushButton>(dlg, "NaechstesSpielButton");
    auto* nein = Teil<QPushButton>(dlg, "SpielEndeButton");
    EXPECT_EQ(ja->text(), "&Ja");
    EXPECT_EQ(nein->text(), "&Nein");
    EXPECT_EQ(ja->geometry(), QRect(22, 128, 110, 25));
    EXPECT_EQ(nein->geometry(), QRect(151, 128, 110, 25));
    EXPECT_TRUE(ja->isDefault());
}

// Screen readers skip a dialog's one-word labels: the whole sentence with the winner's
// name is in the dialog's description and in the heading label's accessible name.
TEST_F(SiegTest, TheDescriptionSaysWhoWon) {
    dlg.SetzeSiegerName(QStringLiteral("Anna"));
    EXPECT_EQ(dlg.accessibleDescription(),
              "Sieger im letzten Spiel war Anna. Soll es noch ein Spiel sein?");
    EXPECT_EQ(Teil<QLabel>(dlg, "Label1")->accessibleName(), "SIEGER IM LETZTEN SPIEL WAR Anna");
}

// The computer's win, and only the exact text "der Computer", sounds different.
TEST_F(SiegTest, EveryShowingPlaysTheWinnersSound) {
    struct Fall {
        const char* name;
        std::uint8_t soundKarte, mitTon;
        const char* ton;
    };
    const Fall faelle[] = {
        {"der Computer", 1, 1, "ton3.wav"}, {"Anna", 1, 1, "ton4.wav"},
        {"Der Computer", 1, 1, "ton4.wav"}, {"Computer", 1, 1, "ton4.wav"},
        {"der Computer", 0, 1, nullptr},    {"Anna", 1, 0, nullptr},
    };
    for (const Fall& f : faelle) {
        d.SoundKarte = f.soundKarte;
        d.MitTon = f.mitTon;
        gespielt.clear();
        dlg.SetzeSiegerName(QString::fromUtf8(f.name));
        EXPECT_EQ(ZeigeUndDruecke(Qt::Key_Return), mrYes);
        EXPECT_EQ(Teil<QLabel>(dlg, "SiegerName")->text(), f.name);
        EXPECT_EQ(gespielt, f.ton ? QStringList{f.ton} : QStringList{}) << f.name;
    }
}

// In English the computer is shown as "the computer", whether the name comes German
// from the rules or already shown by the window: its win keeps its sound.
TEST_F(SiegTest, TheComputersSoundInThePlayersLanguage) {
    class Englisch : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* kontext, const char* quelle, const char*,
                          int) const override {
            return QByteArray(kontext) == "Computer" && QByteArray(quelle) == "der Computer"
                       ? QStringLiteral("the computer")
                       : QString();
        }
    } englisch;
    QCoreApplication::installTranslator(&englisch);
    d.SoundKarte = d.MitTon = 1;
    for (const auto& [name, ton] :
         {std::pair{"the computer", "ton3.wav"}, std::pair{"der Computer", "ton3.wav"},
          std::pair{"Anna", "ton4.wav"}}) {
        gespielt.clear();
        dlg.SetzeSiegerName(QString::fromUtf8(name));
        EXPECT_EQ(ZeigeUndDruecke(Qt::Key_Return), mrYes);
        EXPECT_EQ(gespielt, QStringList{ton}) << name;
    }
    QCoreApplication::removeTranslator(&englisch);
}

TEST_F(SiegTest, EnterAsksForTheNextGameAndEscEndsTheProgram) {
    QSignalSpy beenden(&dlg, &TSiegForm::BeendenAngefordert);
    dlg.SetzeSiegerName("Anna");
    EXPECT_EQ(ZeigeUndDruecke(Qt::Key_Return), mrYes);
    EXPECT_EQ(beenden.count(), 0);
    EXPECT_EQ(ZeigeUndDruecke(Qt::Key_Escape), mrNo);
    EXPECT_EQ(beenden.count(), 1);

    QTimer::singleShot(0, &dlg, [this] { Teil<QPushButton>(dlg, "SpielEndeButton")->click(); });
    EXPECT_EQ(dlg.exec(), mrNo);
    EXPECT_EQ(beenden.count(), 2);
    QTimer::singleShot(0, &dlg, [this] { dlg.close(); });
    EXPECT_EQ(dlg.exec(), mrNo);
    EXPECT_EQ(beenden.count(), 3);
    EXPECT_EQ(gespielt.size(), 4);  // one sound per showing
}

}  // namespace
}  // namespace lindenhof
