// The page "Partien" on its own: the filters by opponent and result let through the
// lines they name, a damaged line stays listed and deletable but does not open, and
// only "Ja" to the question deletes: "Nein", Escape and closing keep the game; in
// another language the page shows that language's words.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <functional>

#include "studie/meinepartien.h"

namespace lindenhof {
namespace {

std::vector<TMeinePartie> Partien() {
    return {
        {5, "2027.01.04", "Anna", "Computer Meister Stufe 3", "Computer", "Meister Stufe 3", "0-1",
         40, false},
        {4, "2027.01.03", "Anna", "Bert", "Mensch", "", "1-0", 31, false},
        {3, "2027.01.02", "Anna", "Computer Mittel", "Computer", "Mittel", "1-0", 22, false},
        {2, "2027.01.02", "Anna", "Bert", "Mensch", "", "½-½", 60, false},
        {1, "2027.01.01", "Anna", "Computer Mittel", "Computer", "Mittel", "*", 7, true},
    };
}

TEST(MeinePartienSeite, FilterLassenDurchWasSieNennen) {
    TMeinePartien seite;
    seite.SetzePartien(Partien());
    QStringList gegner;
    for (int i = 0; i < seite.GegnerFilter->count(); ++i) gegner << seite.GegnerFilter->itemText(i);
    EXPECT_EQ(gegner, QStringList({"Alle Gegner", "Zwei Personen", "Computer Meister Stufe 3",
                                   "Computer Mittel"}));
    struct Fall {
        const char* gegner;
        const char* ergebnis;
        std::vector<std::uint32_t> gezeigt;
    };
    const Fall faelle[] = {
        {"Alle Gegner", "Alle Ergebnisse", {5, 4, 3, 2, 1}},
        {"Zwei Personen", "Alle Ergebnisse", {4, 2}},
        {"Computer Mittel", "Alle Ergebnisse", {3, 1}},
        {"Alle Gegner", "Gewonnen (Spieler 1)", {4, 3}},
        {"Alle Gegner", "Verloren (Spieler 1)", {5}},
        {"Alle Gegner", "Unentschieden", {2}},
        {"Computer Mittel", "Gewonnen (Spieler 1)", {3}},
        {"Zwei Personen", "Verloren (Spieler 1)", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.gegner) + " / " + f.ergebnis);
        seite.GegnerFilter->setCurrentText(QString::fromUtf8(f.gegner));
        seite.ErgebnisFilter->setCurrentText(QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(seite.Gezeigte(), f.gezeigt);
    }
    // A new list keeps the filters chosen.
    seite.GegnerFilter->setCurrentText("Computer Mittel");
    seite.ErgebnisFilter->setCurrentIndex(0);
    seite.SetzePartien(Partien());
    EXPECT_EQ(seite.Gezeigte(), (std::vector<std::uint32_t>{3, 1}));
}

TEST(MeinePartienSeite, BeschaedigteZeileBleibtUndOeffnetNicht) {
    TMeinePartien seite;
    seite.SetzePartien(Partien());
    QSignalSpy oeffnen(&seite, &TMeinePartien::OeffnenGewuenscht);
    seite.Waehle(1);
    EXPECT_EQ(seite.Liste->currentItem()->text(2), "beschädigt");
    EXPECT_FALSE(seite.Oeffnen->isEnabled());
    EXPECT_TRUE(seite.Loeschen->isEnabled());
    seite.Waehle(3);
    EXPECT_TRUE(seite.Oeffnen->isEnabled());
    seite.MarkiereBeschaedigt(3);
    EXPECT_EQ(seite.Gezeigte().size(), 5u);
    EXPECT_FALSE(seite.Oeffnen->isEnabled());
    seite.Waehle(4);
    seite.Oeffnen->click();
    ASSERT_EQ(oeffnen.size(), 1);
    EXPECT_EQ(oeffnen[0][0].value<std::uint32_t>(), 4u);
}

QAbstractButton* Knopf(QMessageBox* box, const char* text) {
    for (QAbstractButton* k : box->buttons())
        if (k->text() == QString::fromUtf8(text)) return k;
    ADD_FAILURE() << "no button " << text;
    return box->buttons().front();
}

// The question is answered from inside its own event loop.
void Beantworte(const std::function<void(QMessageBox*)>& antwort) {
    QTimer::singleShot(0, [antwort] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        antwort(box);
    });
}

TEST(MeinePartienSeite, NurJaLoescht) {
    TMeinePartien seite;
    seite.SetzePartien(Partien());
    seite.Waehle(4);
    QSignalSpy loeschen(&seite, &TMeinePartien::LoeschenGewuenscht);
    const struct {
        const char* name;
        std::function<void(QMessageBox*)> antwort;
        bool geloescht;
    } faelle[] = {
        {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
        {"Schließen", [](QMessageBox* b) { b->close(); }, false},
        {"Nein", [](QMessageBox* b) { Knopf(b, "&Nein")->click(); }, false},
        {"Eingabe", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, false},
        {"Ja", [](QMessageBox* b) { Knopf(b, "&Ja")->click(); }, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        loeschen.clear();
        Beantworte(f.antwort);
        seite.Loeschen->click();
        EXPECT_EQ(loeschen.size(), f.geloescht ? 1 : 0);
    }
    ASSERT_EQ(loeschen.size(), 1);
    EXPECT_EQ(loeschen[0][0].value<std::uint32_t>(), 4u);
}

// A translation that brackets every text of the page and the computer's names (a
// person's name it does not know), as an English one would put its own words there.
class Klammern final : public QTranslator {
public:
    QString translate(const char* kontext, const char* quelle, const char* = nullptr,
                      int = -1) const override {
        const QByteArray k(kontext), q(quelle);
        if (k != "lindenhof::TMeinePartien" && (k != "Computer" || !q.startsWith("Computer ")))
            return {};
        return QStringLiteral("[%1]").arg(QString::fromUtf8(quelle));
    }
    bool isEmpty() const override { return false; }
};

// With a translation installed the filters and the list are in its words, the stored
// German computer names shown through it, and the filters still let through what
// they name.
TEST(MeinePartienSeite, UebersetztGezeigtUndGefiltert) {
    Klammern klammern;
    QCoreApplication::installTranslator(&klammern);
    TMeinePartien seite;
    seite.SetzePartien(Partien());
    QStringList gegner, ergebnisse;
    for (int i = 0; i < seite.GegnerFilter->count(); ++i) gegner << seite.GegnerFilter->itemText(i);
    for (int i = 0; i < seite.ErgebnisFilter->count(); ++i)
        ergebnisse << seite.ErgebnisFilter->itemText(i);
    EXPECT_EQ(gegner, QStringList({"[Alle Gegner]", "[Zwei Personen]", "[Computer Meister Stufe 3]",
                                   "[Computer Mittel]"}));
    EXPECT_EQ(ergebnisse.value(3), "[Unentschieden]");
    seite.Waehle(5);
    EXPECT_EQ(seite.Liste->currentItem()->text(1).toStdString(),
              "Anna – [Computer Meister Stufe 3]");
    seite.GegnerFilter->setCurrentText("[Computer Mittel]");
    EXPECT_EQ(seite.Gezeigte(), (std::vector<std::uint32_t>{3, 1}));
    seite.GegnerFilter->setCurrentIndex(0);
    seite.ErgebnisFilter->setCurrentText("[Unentschieden]");
    EXPECT_EQ(seite.Gezeigte(), (std::vector<std::uint32_t>{2}));
    QCoreApplication::removeTranslator(&klammern);
}

}  // namespace
}  // namespace lindenhof
