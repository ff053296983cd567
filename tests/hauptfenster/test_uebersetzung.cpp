// The main window in another language: every entry of its menus and its keys is asked
// for in the context the translation files hold it under (a class's texts are asked
// for under its name with the namespace), and the computer's name kept German in the
// game is shown translated while the game's text keeps it German.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest/QTest>
#include <map>
#include <memory>

#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "hauptfenster/mainform.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

// A language every text is known in: a text comes back as "context|source", so a test
// reads off the context it was asked in; the texts given come back as given. The names'
// context ("Computer") knows only those: a person's name, asked for there, has no
// translation.
class TProbeSprache : public QTranslator {
public:
    std::map<std::pair<QString, QString>, QString> bekannt;

    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* quelle, const char*, int) const override {
        const QString k = QString::fromUtf8(kontext), q = QString::fromUtf8(quelle);
        if (const auto it = bekannt.find({k, q}); it != bekannt.end()) return it->second;
        if (k == QLatin1String("Computer")) return {};
        return k + u'|' + q;
    }
};

// Every context and source text of translations/*.ts.
QSet<QString> TexteDerUebersetzungen() {
    QSet<QString> texte;
    const QDir ordner(QStringLiteral(LINDENHOF_UEBERSETZUNGEN));
    for (const QString& name : ordner.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile datei(ordner.filePath(name));
        if (!datei.open(QIODevice::ReadOnly)) continue;
        QXmlStreamReader xml(&datei);
        QString kontext;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("name")) kontext = xml.readElementText();
            if (xml.name() == QLatin1String("source"))
                texte << kontext + u'|' +
                             xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return texte;
}

class UebersetzungTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&sprache); }
    void TearDown() override {
        sieg.reset();
        optionen.reset();
        w.reset();
        QCoreApplication::removeTranslator(&sprache);
    }

    void Erzeuge() {
        w = std::make_unique<TMainform>(
            TMainform::Umgebung{Bildschirm{1024, 768, 24}, false, false});
        w->SetzeProgrammEnde([] {});
        optionen = std::make_unique<TOptionenform>(w->Daten(), w.get());
        sieg = std::make_unique<TSiegForm>(
            w->Daten(), [](const QString&) {}, w.get());
        w->SetzeDialoge(optionen.get(), sieg.get());
        w->show();
    }

    TProbeSprache sprache;
    std::unique_ptr<TMainform> w;
    std::unique_ptr<TOptionenform> optionen;
    std::unique_ptr<TSiegForm> sieg;
};

void SammleAktionen(const QList<QAction*>& aktionen, QList<const QAction*>& alle) {
    for (const QAction* a : aktionen) {
        if (a->isSeparator()) continue;
        alle << a;
        if (a->menu()) SammleAktionen(a->menu()->actions(), alle);
    }
}

TEST_F(UebersetzungTest, JederMenuepunktWirdImKontextDerUebersetzungenErfragt) {
    Erzeuge();
    QList<const QAction*> aktionen;
    SammleAktionen(w->menuBar()->actions(), aktionen);
    SammleAktionen(w->actions(), aktionen);  // the keys without a menu entry (F3, F6)
    ASSERT_GE(aktionen.size(), 30);
    const QSet<QString> uebersetzt = TexteDerUebersetzungen();
    for (const QAction* a : aktionen) {
        SCOPED_TRACE(a->objectName().toStdString());
        // "context|source": made without asking for a translation, it has no context.
        EXPECT_TRUE(a->text().contains(u'|')) << a->text().toStdString();
        EXPECT_TRUE(uebersetzt.contains(a->text())) << a->text().toStdString();
    }
    for (const QLabel* l : {w->LSpieler1, w->LSpieler2, w->Sek1, w->sek2})
        EXPECT_TRUE(uebersetzt.contains(l->text())) << l->text().toStdString();
}

// The player-2 label and the score's description name the computer in the player's
// language; the game's text, as exported and kept, names it as the files always have.
TEST_F(UebersetzungTest, ComputernameGezeigtUebersetztImPartietextDeutsch) {
    sprache.bekannt[{QStringLiteral("Computer"), QStringLiteral("Computer Leicht")}] =
        QStringLiteral("Computer Easy");
    Erzeuge();
    TDaten& d = w->Daten();
    d.Gegner = 0;
    d.Staerke = 0;
    d.Name1 = TName::AusUtf8("Anna");
    d.ZeitModus = 0;
    w->Regeln().NeuesTurnier();
    ASSERT_EQ(d.Spieler, 1);
    EXPECT_EQ(w->LSpieler2->text().toStdString(), "Computer Easy");
    EXPECT_EQ(w->LSpieler1->text().toStdString(), "Anna");  // a person's name as typed
    EXPECT_TRUE(w->PSpielstand->accessibleDescription().contains(QStringLiteral("Computer Easy")))
        << w->PSpielstand->accessibleDescription().toStdString();

    QTest::mouseClick(w->Spielfeld, Qt::LeftButton, {}, QPoint(128 + 23, 74 + 23));
    ASSERT_EQ(d.Feld[4], 1);
    const QString text = w->PartieAlsText();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Computer Leicht\""))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Easy"))) << text.toStdString();
}

}  // namespace
}  // namespace lindenhof
