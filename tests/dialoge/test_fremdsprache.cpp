// The dialogs in another language: what they show follows the translation, while
// what they store, the names tests and tools find them by, and the decisions taken on
// their texts stay as in German. A small made-up translation stands in for a real one,
// with texts unlike both the German and the English, so that every mix-up shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "dialoge/turnierdialoge.h"

namespace lindenhof {
namespace {

template <class T = QWidget>
T* Teil(const QWidget& w, const char* name) {
    auto* t = w.findChild<T*>(QLatin1String(name));
    if (t == nullptr) throw std::runtime_error(std::string("kein Bauteil ") + name);
    return t;
}

// A translation of a few texts, by context and German source.
class TFremdeSprache : public QTranslator {
public:
    using Tabelle = std::map<std::pair<std::string, std::string>, QString>;
    explicit TFremdeSprache(Tabelle t) : tabelle(std::move(t)) {}

    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* quelle, const char*, int) const override {
        const auto it = tabelle.find({kontext, quelle});
        return it == tabelle.end() ? QString() : it->second;
    }

private:
    Tabelle tabelle;
};

// Installs the translation for one test and takes it away again.
class Fremdsprache : public ::testing::Test {
protected:
    void Spreche(TFremdeSprache::Tabelle t) {
        sprache = std::make_unique<TFremdeSprache>(std::move(t));
        QCoreApplication::installTranslator(sprache.get());
    }
    ~Fremdsprache() override {
        if (sprache) QCoreApplication::removeTranslator(sprache.get());
    }

private:
    std::unique_ptr<TFremdeSprache> sprache;
};

constexpr const char* Optionen = "lindenhof::TOptionenform";

// The radio items are found by their German names in every language; against the
// computer the settings store "Computer" whatever the field shows, and a person's
// default names are those of the language.
TEST_F(Fremdsprache, EinstellungenSpeichernDenComputerAufDeutsch) {
    Spreche({{{Optionen, "Computer"}, QStringLiteral("Ordinateur")},
             {{Optionen, "Mensch"}, QStringLiteral("Humain")},
             {{Optionen, "Spieler"}, QStringLiteral("Joueur")},
             {{Optionen, "Spieler 1"}, QStringLiteral("Joueur 1")},
             {{Optionen, "Spieler 2"}, QStringLiteral("Joueur 2")}});
    TDaten d;
    TOptionenform dlg(d);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(Teil<QRadioButton>(dlg, "Mensch")->text(), "Humain");
    EXPECT_EQ(Teil<QLineEdit>(dlg, "ESpieler2")->text(), "Ordinateur");

    Teil<QAbstractButton>(dlg, "Mensch")->click();
    EXPECT_EQ(Teil<QLineEdit>(dlg, "ESpieler1")->text(), "Joueur 1");
    EXPECT_EQ(Teil<QLineEdit>(dlg, "ESpieler2")->text(), "Joueur 2");

    Teil<QAbstractButton>(dlg, "Computer")->click();
    EXPECT_EQ(Teil<QLineEdit>(dlg, "ESpieler1")->text(), "Joueur");
    Teil<QAbstractButton>(dlg, "OKButton")->click();
    EXPECT_EQ(d.Name1.Utf8(), "Joueur");
    EXPECT_EQ(d.Name2.Utf8(), "Computer");
}

// "auf [number] Sekunden begrenzen": the number stands after the words before it,
// however long the language makes them.
TEST_F(Fremdsprache, DieSekundenStehenHinterDemLangenAnfang) {
    Spreche({{{Optionen, "auf"}, QStringLiteral("limiter la durée à")},
             {{Optionen, "Sekunden begrenzen"}, QStringLiteral("secondes")}});
    TDaten d;
    TOptionenform dlg(d);
    const auto* text = Teil<QLabel>(dlg, "LSekunden");
    const auto* zahl = Teil<QLabel>(dlg, "SAnzahl");
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("limiter la durée à ")));
    EXPECT_TRUE(text->text().endsWith(QStringLiteral(" secondes")));
    EXPECT_GT(zahl->x(), text->x() + text->fontMetrics().horizontalAdvance(
                                         QStringLiteral("limiter la durée à")));
    // The words after the number begin right of its arrows.
    const int luecke = text->fontMetrics().horizontalAdvance(text->text().chopped(8));
    EXPECT_GE(text->x() + luecke, Teil(dlg, "UpDown")->geometry().right());
}

// The winner dialog hears of the computer's win as the rules' data name it or in the
// language shown, plays the computer's sound for either, and puts the name where the
// translation's sentence wants it.
TEST_F(Fremdsprache, DerSiegDesComputersInDerSpracheGezeigt) {
    constexpr const char* Sieg = "lindenhof::TSiegForm";
    Spreche({{{"Computer", "der Computer"}, QStringLiteral("l'ordinateur")},
             {{Sieg, "Sieger im letzten Spiel war %1. Soll es noch ein Spiel sein?"},
              QStringLiteral("%1 a gagné la dernière partie. Encore une ?")}});
    TDaten d;
    d.SoundKarte = 1;
    d.MitTon = 1;
    QStringList gespielt;
    TSiegForm dlg(d, [&gespielt](const QString& datei) { gespielt << datei; });
    for (const char* name : {"der Computer", "l'ordinateur", "Anna"}) {
        gespielt.clear();
        dlg.SetzeSiegerName(QString::fromUtf8(name));
        QTimer::singleShot(0, &dlg, [&dlg] { dlg.done(mrYes); });
        dlg.exec();
        const bool computer = std::string(name) != "Anna";
        const QString gezeigt = computer ? QStringLiteral("l'ordinateur") : QStringLiteral("Anna");
        EXPECT_EQ(Teil<QLabel>(dlg, "SiegerName")->text(), gezeigt) << name;
        EXPECT_EQ(dlg.accessibleDescription(),
                  gezeigt + " a gagné la dernière partie. Encore une ?");
        EXPECT_EQ(gespielt, QStringList{computer ? "ton3.wav" : "ton4.wav"}) << name;
    }
}

// The menu's "Turnier laden" and the settings' "Tunier laden" may read the same in
// another language; the dialog still knows which is which: the menu's has a fixed size.
TEST_F(Fremdsprache, DieLadeDialogeBleibenVerschiedenBeiGleichemTitel) {
    constexpr const char* Dialoge = "Turnierdialoge";
    Spreche({{{Dialoge, "Turnier laden"}, QStringLiteral("Charger le tournoi")},
             {{Dialoge, "Tunier laden"}, QStringLiteral("Charger le tournoi")}});
    struct Fall {
        const char* titel;
        bool fest;
    };
    for (const Fall& f : {Fall{"Turnier laden", true}, Fall{"Tunier laden", false},
                          Fall{"Charger le tournoi", true}}) {  // the menu's, translated there
        bool gesehen = false;
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            gesehen = true;
            EXPECT_EQ(dialog->windowTitle(), "Charger le tournoi") << f.titel;
            EXPECT_EQ(dialog->minimumSize() == dialog->maximumSize(), f.fest) << f.titel;
            EXPECT_EQ(dialog->isSizeGripEnabled(), !f.fest) << f.titel;
            dialog->reject();
        });
        TDaten d;
        EXPECT_EQ(TurnierLadenDialog(nullptr, d, QString::fromUtf8(f.titel)),
                  LadeErgebnis::Abgebrochen);
        EXPECT_TRUE(gesehen) << f.titel;
    }
}

}  // namespace
}  // namespace lindenhof
