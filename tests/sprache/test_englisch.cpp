// With English chosen, the windows a player meets show no German: every window, menu,
// dialog and page is walked and every text it shows or gives a screen reader is read.
// The translation is the one the build makes, loaded as the program loads it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>

#include "dialoge/hilfe.h"
#include "dialoge/optionenform.h"
#include "dialoge/sieg.h"
#include "dialoge/stellungaufbauen.h"
#include "hauptfenster/mainform.h"
#include "hauptfenster/modal.h"
#include "rules/texte.h"
#include "studie/studie.h"

namespace lindenhof {
namespace {

// Words only German has (and the letters only German writes): a text with one of them
// was left untranslated. Words English shares ("Name", "Info", "Computer") are not here.
bool IstDeutsch(const QString& text) {
    static const QRegularExpression buchstaben(QStringLiteral("[äöüÄÖÜß]"));
    static const QRegularExpression woerter(
        QStringLiteral("\\b(der|die|das|und|oder|nicht|ist|sind|ein|eine|einen|dem|den|des|mit|"
                       "von|zum|zur|auf|wird|kann|noch|kein|keine|Bitte|bitte|Spieler|Zug|Stein|"
                       "Steine|Partie|Partien|Turnier|Tunier|Spiel|Einstellungen|Abbrechen|Hilfe|"
                       "Optionen|Stufe|Leicht|Mittel|Schwer|Meister|Gegner|Mensch|Bedenkzeit|Sek|"
                       "Ja|Nein|Fehler|Unendschieden|Unentschieden|Aufgeben|Beenden|laden|"
                       "speichern|Tipp|Zugliste|anzeigen|markieren|Tastatur|Vollbild|Sprache|"
                       "Neues|Inhalt|Nebenlinie|Gewinn|Verlust|Endspieltafel|Stellung|aufbauen|"
                       "Kopieren|Datum|Ergebnis|entfernen|setzen|ziehen|Sekunden|Wertungszahl|"
                       "Bewertung|Gespielt|Bester|Alle|Laufende|Weiß|Schwarz|Rot|Hand)\\b"));
    return buchstaben.match(text).hasMatch() || woerter.match(text).hasMatch();
}

class Englisch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programm.load(QStringLiteral(LINDENHOF_BAUORDNER "/lindenhof_en.qm")));
        if (qt.load(QStringLiteral("qtbase_en"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qt);
        QApplication::installTranslator(&programm);
    }
    void TearDown() override {
        QApplication::removeTranslator(&programm);
        QApplication::removeTranslator(&qt);
    }

    // Every text of the widget and its children a player can read or hear.
    void Lies(QWidget* fenster, const QString& wo) {
        QList<QWidget*> alle = fenster->findChildren<QWidget*>();
        alle.prepend(fenster);
        for (QWidget* w : alle) {
            Pruefe(wo, w->windowTitle());
            Pruefe(wo, w->toolTip());
            Pruefe(wo, w->accessibleName());
            Pruefe(wo, w->accessibleDescription());
            if (auto* l = qobject_cast<QLabel*>(w)) Pruefe(wo, l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) Pruefe(wo, b->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) Pruefe(wo, g->title());
            if (auto* e = qobject_cast<QLineEdit*>(w)) Pruefe(wo, e->placeholderText());
            if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i) Pruefe(wo, c->itemText(i));
            if (auto* t = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < t->count(); ++i) Pruefe(wo, t->tabText(i));
            if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
                for (int i = 0; i < h->count(); ++i)
                    Pruefe(wo, h->model()->headerData(i, h->orientation()).toString());
            if (auto* m = qobject_cast<QMenu*>(w)) LiesMenue(m, wo);
            for (QAction* a : w->actions()) {
                Pruefe(wo, a->text());
                Pruefe(wo, a->toolTip());
            }
        }
    }

    void LiesMenue(QMenu* menue, const QString& wo) {
        emit menue->aboutToShow();  // menus filled when they open
        for (QAction* a : menue->actions()) {
            // The language menu names each language in itself: "Deutsch" is right there.
            if (a->objectName().startsWith(QLatin1String("Sprache_"))) continue;
            Pruefe(wo, a->text());
            if (a->menu()) LiesMenue(a->menu(), wo + QStringLiteral(" › ") + a->text());
        }
    }

    void Pruefe(const QString& wo, const QString& text) {
        QString ohneNamen = text;
        ohneNamen.remove(QStringLiteral("Anna")).remove(QStringLiteral("Bert"));
        ohneNamen.remove(QLatin1Char('&'));
        if (IstDeutsch(ohneNamen)) deutsch << wo + QStringLiteral(": ") + text;
        ++gelesen;
    }

    QTranslator qt, programm;
    QStringList deutsch;
    int gelesen = 0;
};

TEST_F(Englisch, HauptfensterMenuesUndStudieOhneDeutsch) {
    TMainform w(TMainform::Umgebung{Bildschirm{1280, 1024, 24}, false, false});
    w.show();
    Lies(&w, QStringLiteral("Hauptfenster"));
    for (QAction* a : w.menuBar()->actions()) {
        Pruefe(QStringLiteral("Menüleiste"), a->text());
        if (a->menu()) LiesMenue(a->menu(), a->text());
    }
    w.ZuglisteAnzeigen->trigger();
    QApplication::processEvents();
    ASSERT_NE(w.Studie(), nullptr);
    Lies(w.Studie(), QStringLiteral("Studie"));
    EXPECT_GT(gelesen, 100);
    EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Englisch, DialogeOhneDeutsch) {
    TMainform w(TMainform::Umgebung{Bildschirm{1280, 1024, 24}, false, false});
    TOptionenform optionen(w.Daten(), &w);
    Lies(&optionen, QStringLiteral("Einstellungen"));
    TSiegForm sieg(
        w.Daten(), [](const QString&) {}, &w);
    Lies(&sieg, QStringLiteral("Siegerehrung"));
    TStellungAufbauen aufbauen(&w);
    Lies(&aufbauen, QStringLiteral("Stellung aufbauen"));
    THilfe hilfe(&w);
    Lies(&hilfe, QStringLiteral("Hilfe"));
    EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(QLatin1Char('\n')).toStdString();
}

// The About box and the rules' own messages open as modal boxes over the window.
TEST_F(Englisch, InfoUndRegelmeldungenOhneDeutsch) {
    TMainform w(TMainform::Umgebung{Bildschirm{1280, 1024, 24}, false, false});
    w.show();
    ModalAntwort antwort([this](QWidget* box) {
        Lies(box, box->windowTitle());
        box->close();
    });
    w.InfoClick();
    for (int nr = 1; nr <= 7; ++nr)
        w.Meldung(w.Uebersetzt("Regeln", std::string(FehlerText[nr]).c_str()), 90, 220);
    EXPECT_EQ(antwort.anzahl, 8);
    EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(QLatin1Char('\n')).toStdString();
}

// The help opens in English: its own file, and its contents list from that file.
TEST_F(Englisch, HilfeInEnglisch) {
    // The build's folder holds both helps, as the data folder does.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(LINDENHOF_BAUORDNER)));
    ModalAntwort fehlt([](QWidget* box) { box->close(); });
    THilfe hilfe;
    ASSERT_TRUE(hilfe.ZeigeInhalt());
    EXPECT_EQ(fehlt.anzahl, 0);
    EXPECT_FALSE(IstDeutsch(hilfe.Browser()->toPlainText().left(2000)));
    ASSERT_GT(hilfe.Inhalt()->topLevelItemCount(), 20);
    for (int i = 0; i < hilfe.Inhalt()->topLevelItemCount(); ++i)
        Pruefe(QStringLiteral("Inhalt der Hilfe"), hilfe.Inhalt()->topLevelItem(i)->text(0));
    EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace lindenhof
