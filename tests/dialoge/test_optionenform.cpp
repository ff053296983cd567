// The settings dialog: defaults, the showing of stored settings, the opponent, the four
// strengths, the two time-limit boxes and the arrows, what "Übernehmen" stores and
// remembers for the next start, the right-hand button at the first and at later
// openings, and loading a tournament.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <stdexcept>

#include "dialoge/dialogparts.h"
#include "dialoge/optionenform.h"

namespace lindenhof {
namespace {

template <class T = QWidget>
T* Teil(const QWidget& w, const char* name) {
    auto* t = w.findChild<T*>(QLatin1String(name));
    if (t == nullptr) throw std::runtime_error(std::string("kein Bauteil ") + name);
    return t;
}

QString Text(const TName& n) {
    return QString::fromStdString(n.Utf8());
}

// A dialog over a fresh set of data, shown (not modally) so that its showing ran.
class OptionenTest : public ::testing::Test {
protected:
    OptionenTest() {
        d.FensterLinks = 100;
        d.FensterOben = 50;
    }

    void Zeige() {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }

    QLineEdit* ESpieler1() { return Teil<QLineEdit>(dlg, "ESpieler1"); }
    QLineEdit* ESpieler2() { return Teil<QLineEdit>(dlg, "ESpieler2"); }
    QCheckBox* ProZug() { return Teil<QCheckBox>(dlg, "ProZug"); }
    QCheckBox* ProSpiel() { return Teil<QCheckBox>(dlg, "ProSpiel"); }
    QString Anzahl() { return Teil<QLabel>(dlg, "SAnzahl")->text(); }
    bool PfeileAn() { return Teil(dlg, "UpDown")->isEnabled(); }
    RadioGroup* RGegner() { return Teil<RadioGroup>(dlg, "RGegner"); }
    RadioGroup* RSchwierigkeit() { return Teil<RadioGroup>(dlg, "RSchwierigkeit"); }
    void Klick(const char* name) { Teil<QAbstractButton>(dlg, name)->click(); }
    // A button worked as a mouse user, a keyboard user or an assistive tool does.
    enum class Weg { Klick, Leertaste, Umschalten };
    void Betaetige(const char* name, Weg weg) {
        auto* knopf = Teil<QAbstractButton>(dlg, name);
        if (weg == Weg::Klick) {
            knopf->click();
        } else if (weg == Weg::Leertaste) {
            knopf->setFocus();
            QTest::keyClick(knopf, Qt::Key_Space);
        } else {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(knopf);
            ASSERT_NE(i, nullptr);
            ASSERT_NE(i->actionInterface(), nullptr);
            ASSERT_TRUE(i->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
    }
    void Pfeil(Arrow a, int mal) {
        auto* knopf = Teil<UpDownControl>(dlg, "UpDown")->Button(a);
        for (int i = 0; i < mal; ++i) knopf->click();
    }

    // Enabled states of the controls a game of two people uses, in one string.
    std::string Zustand() {
        std::string s;
        for (const char* n : {"ESpieler1", "ESpieler2", "LSpieler2", "RSchwierigkeit", "ProZug",
                              "ProSpiel", "LSekunden", "SAnzahl", "UpDown"})
            s += Teil(dlg, n)->isEnabled() ? '1' : '0';
        return s;
    }

    TDaten d;
    TOptionenform dlg{d};
};

TEST_F(OptionenTest, SetsTheDefaultSettingsWhenCreated) {
    EXPECT_EQ(d.Gegner, 0);
    EXPECT_EQ(Text(d.Name1), "Spieler");
    EXPECT_EQ(Text(d.Name2), "Computer");
    EXPECT_EQ(d.Staerke, 1);
    EXPECT_EQ(d.ZeitModus, 0);
    EXPECT_EQ(d.Sekunden, 0);
}

TEST_F(OptionenTest, FirstShowingPlacesTheDialogAndShowsTheDefaults) {
    Zeige();
    EXPECT_EQ(dlg.windowTitle(), "Einstellungen Lindenhof");
    EXPECT_EQ(dlg.size(), QSize(407, 257));
    EXPECT_EQ(dlg.pos(), QPoint(118, 210));
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(RGegner()->ItemIndex(), 0);
    EXPECT_EQ(RSchwierigkeit()->ItemIndex(), 1);
    EXPECT_EQ(ESpieler1()->text(), "Spieler");
    EXPECT_EQ(ESpieler2()->text(), "Computer");
    EXPECT_FALSE(ProZug()->isChecked());
    EXPECT_FALSE(ProSpiel()->isChecked());
    EXPECT_EQ(Anzahl(), "0");
    EXPECT_EQ(Zustand(), "100100000");
    EXPECT_EQ(Teil<QPushButton>(dlg, "AbbruchButton")->text(), "Spiel beenden");
    EXPECT_TRUE(Teil<QPushButton>(dlg, "OKButton")->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), Teil(dlg, "OKButton"));
}

TEST_F(OptionenTest, ControlsStandWhereTheFormPutsThem) {
    struct Zeile {
        const char* name;
        QRect lage;
        const char* text;
    };
    const Zeile zeilen[] = {
        {"OKButton", {6, 224, 120, 25}, "Übernehmen"},
        {"AbbruchButton", {280, 224, 120, 25}, "Spiel beenden"},
        {"LadenButton", {144, 224, 120, 25}, "Tunier laden"},
        {"RSchwierigkeit", {5, 96, 170, 114}, "Auswahl Schwierigkeit"},
        {"RGegner", {5, 8, 170, 75}, "Auswahl Gegner"},
        {"GroupBox1", {185, 8, 215, 75}, "Spielernamen"},
        {"LSpieler1", {8, 20, 61, 13}, "Spieler Nr.1 :"},
        {"LSpieler2", {8, 48, 61, 13}, "Spieler Nr.2 :"},
        {"ESpieler1", {80, 16, 121, 21}, nullptr},
        {"ESpieler2", {80, 44, 121, 21}, nullptr},
        {"GroupBox2", {185, 96, 215, 114}, "Bedenkzeit"},
        {"ProZug", {10, 17, 97, 17}, "pro Zug"},
        {"ProSpiel", {10, 40, 97, 17}, "pro Spiel"},
    };
    for (const Zeile& z : zeilen) {
        QWidget* w = Teil(dlg, z.name);
        // Captions grow to their text in the wider system font; the rest keep their size.
        const bool waechst = qobject_cast<QLabel*>(w) != nullptr;
        EXPECT_EQ(w->pos(), z.lage.topLeft()) << z.name;
        EXPECT_EQ(w->height(), z.lage.height()) << z.name;
        if (waechst) {
            EXPECT_GE(w->width(), z.lage.width()) << z.name;
        } else {
            EXPECT_EQ(w->width(), z.lage.width()) << z.name;
        }
        if (z.text == nullptr) continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
        EXPECT_EQ(text, QString::fromUtf8(z.text)) << z.name;
    }
    EXPECT_EQ(ESpieler1()->maxLength(), 10);
    EXPECT_EQ(ESpieler2()->maxLength(), 10);
    EXPECT_EQ(Teil<QLabel>(dlg, "SAnzahl")->font().pixelSize(), 13);
    EXPECT_EQ(dlg.font().pixelSize(), 11);

    // The four strengths share the group's height, each below the one before.
    Zeige();
    RadioGroup* gruppe = RSchwierigkeit();
    ASSERT_EQ(gruppe->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const QRect r = gruppe->Item(i)->geometry();
        EXPECT_GE(r.height(), gruppe->Item(i)->sizeHint().height()) << i;
        EXPECT_LE(r.bottom(), gruppe->height() - 2) << i;
        if (i > 0) {
            EXPECT_GT(r.top(), gruppe->Item(i - 1)->geometry().bottom()) << i;
        }
    }
    for (const char* knopf : {"OKButton", "AbbruchButton", "LadenButton"})
        EXPECT_GT(Teil(dlg, knopf)->y(), gruppe->geometry().bottom()) << knopf;
}

// "auf [300][arrows] Sekunden begrenzen": three digits fit the field with room on both
// sides, the arrows follow the field, and the words stand clear of both.
TEST_F(OptionenTest, SecondsFieldHoldsThreeDigitsWithRoom) {
    auto* label = Teil<QLabel>(dlg, "LSekunden");
    auto* feld = Teil<QLabel>(dlg, "SAnzahl");
    QWidget* pfeile = Teil(dlg, "UpDown");
    const QFontMetrics ziffern(feld->font());
    constexpr int Rand = 4;
    EXPECT_LE(ziffern.horizontalAdvance("900") + 2 * Rand, feld->width());
    EXPECT_GE(feld->height(), ziffern.height());

    const QString text = label->text();
    ASSERT_TRUE(text.startsWith("auf ")) << text.toStdString();
    ASSERT_TRUE(text.endsWith(" Sekunden begrenzen")) << text.toStdString();
    const QFontMetrics schrift(label->font());
    const int aufEnde = label->x() + schrift.horizontalAdvance("auf");
    const int sekundenAnfang =
        label->x() + schrift.horizontalAdvance(text.left(text.indexOf("Sek")));
    EXPECT_LT(aufEnde, feld->x());
    EXPECT_EQ(pfeile->x(), feld->geometry().right());  // the arrows touch the field
    EXPECT_EQ(pfeile->y(), feld->y());
    EXPECT_GT(sekundenAnfang, pfeile->geometry().right() + 1);
    EXPECT_LE(label->geometry().right(), Teil(dlg, "GroupBox2")->width());

    // The widest numbers of both limits are shown whole.
    d.Gegner = 1;
    d.ZeitModus = 2;
    d.Sekunden = 900;
    Zeige();
    EXPECT_EQ(Anzahl(), "900");
    EXPECT_LE(ziffern.horizontalAdvance(Anzahl()), feld->contentsRect().width());
}

// "Meister" is the fourth strength: shown, stored and switched with the opponent like
// the other three; a record with a number above it shows the strongest.
TEST_F(OptionenTest, MeisterIsTheFourthStrength) {
    EXPECT_EQ(RSchwierigkeit()->Item(3)->text(), "Meister");
    for (std::uint8_t staerke : {0, 1, 2, 3, 14}) {
        d.Staerke = staerke;
        dlg.show();
        EXPECT_EQ(RSchwierigkeit()->ItemIndex(), std::min<int>(staerke, 3)) << int(staerke);
        dlg.hide();
    }
    Zeige();
    auto* meister = RSchwierigkeit()->Item(3);
    EXPECT_TRUE(meister->isEnabled());
    Klick("Mensch");
    EXPECT_FALSE(meister->isEnabled());
    Klick("Computer");
    EXPECT_TRUE(meister->isEnabled());
    meister->click();
    Klick("OKButton");
    EXPECT_EQ(d.Staerke, 3);
    EXPECT_EQ(d.Gegner, 0);
}

// The Meister's levels: the selector beside "Meister" shows the level of the data (the
// full Meister for Staerke 3 and for a table strength), picking a level picks the
// Meister, and "Übernehmen" stores the level as Staerke 4 and up; it is off with the
// other strengths when a person is the opponent.
TEST_F(OptionenTest, MeisterLevelsAreChosenBesideTheMeister) {
    auto* stufe = Teil<QComboBox>(dlg, "CMeisterStufe");
    ASSERT_EQ(stufe->count(), 11);
    EXPECT_EQ(stufe->itemText(0), "Stufe 1");
    EXPECT_EQ(stufe->itemText(9), "Stufe 10");
    EXPECT_EQ(stufe->itemText(10), "Voll");
    for (auto [staerke, index] : {std::pair{3, 10}, {4, 0}, {5, 1}, {8, 4}, {13, 9}, {1, 10}}) {
        d.Staerke = static_cast<std::uint8_t>(staerke);
        dlg.show();
        EXPECT_EQ(stufe->currentIndex(), index) << staerke;
        EXPECT_EQ(RSchwierigkeit()->ItemIndex(), std::min(staerke, 3)) << staerke;
        dlg.hide();
    }
    d.Staerke = 0;
    Zeige();
    stufe->setCurrentIndex(1);
    emit stufe->activated(1);
    EXPECT_EQ(RSchwierigkeit()->ItemIndex(), 3);
    Klick("OKButton");
    EXPECT_EQ(d.Staerke, 5);
    Zeige();
    Klick("Mensch");
    EXPECT_FALSE(stufe->isEnabled());
    Klick("Computer");
    EXPECT_TRUE(stufe->isEnabled());
    stufe->setCurrentIndex(10);
    Klick("OKButton");
    EXPECT_EQ(d.Staerke, 3);
}

// Each level tells its rating where it is chosen, and it is the rating of the help's
// ladder, under the same name.
TEST_F(OptionenTest, LevelsShowTheRatingOfTheHelpsLadder) {
    QFile hilfe(QFINDTESTDATA("../../assets/lindenhof.html"));
    ASSERT_TRUE(hilfe.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(hilfe.readAll());
    auto* stufe = Teil<QComboBox>(dlg, "CMeisterStufe");
    EXPECT_FALSE(stufe->toolTip().isEmpty());
    for (int i = 0; i < stufe->count(); ++i) {
        const QString name = stufe->itemText(i);
        const QString zeile = QStringLiteral("Meister ") + name;
        const QRegularExpression muster(QStringLiteral("<tr><td>") +
                                        QRegularExpression::escape(zeile) +
                                        QStringLiteral("</td><td>[^<]*</td><td>(\\d+) ±"));
        const QRegularExpressionMatch treffer = muster.match(text);
        ASSERT_TRUE(treffer.hasMatch()) << zeile.toStdString();
        const QString tipp = stufe->itemData(i, Qt::ToolTipRole).toString();
        EXPECT_TRUE(tipp.startsWith(name + QStringLiteral(": "))) << tipp.toStdString();
        EXPECT_TRUE(
            tipp.contains(QStringLiteral("Wertungszahl ") + treffer.captured(1) + QLatin1Char(' ')))
            << tipp.toStdString();
    }
}

// Assistive tools read every control by its German label.
TEST_F(OptionenTest, ControlsCarryTheirGermanNamesForAssistiveTools) {
    Zeige();
    const auto name = [this](const char* objekt) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Teil(dlg, objekt));
        return i ? i->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name("ESpieler1"), "Spieler Nr.1");
    EXPECT_EQ(name("ESpieler2"), "Spieler Nr.2");
    EXPECT_EQ(name("SAnzahl"), "Sekunden");
    EXPECT_EQ(name("ProZug"), "pro Zug");
    EXPECT_EQ(name("ProSpiel"), "pro Spiel");
    EXPECT_EQ(name("Meister"), "Meister");
    auto* pfeile = Teil<UpDownControl>(dlg, "UpDown");
    for (auto [pfeil, text] :
         {std::pair{Arrow::Up, "Mehr Sekunden"}, {Arrow::Down, "Weniger Sekunden"}}) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(pfeile->Button(pfeil));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->text(QAccessible::Name), text);
    }
}

// Tab reads the dialog as a person does, top left to bottom right and group by group,
// from "Übernehmen", where the focus starts; it enters a radio group at its chosen
// item and reaches every enabled control that takes the keyboard, the Meister's level
// while the Meister is chosen.
TEST_F(OptionenTest, TabFollowsReadingOrderThroughEveryEnabledControl) {
    struct Fall {
        int gegner, zeitModus, staerke;
        const char* folge;
    };
    const Fall faelle[] = {
        {0, 0, 1, "OKButton LadenButton AbbruchButton Computer ESpieler1 Mittel OKButton"},
        {1, 1, 1,
         "OKButton LadenButton AbbruchButton Mensch ESpieler1 ESpieler2 ProZug ProSpiel UpDown "
         "OKButton"},
        {1, 0, 1,
         "OKButton LadenButton AbbruchButton Mensch ESpieler1 ESpieler2 ProZug ProSpiel "
         "OKButton"},
        {0, 0, 5,
         "OKButton LadenButton AbbruchButton Computer ESpieler1 Meister CMeisterStufe "
         "OKButton"},
    };
    for (const Fall& f : faelle) {
        d.Gegner = static_cast<std::uint8_t>(f.gegner);
        d.ZeitModus = static_cast<std::uint8_t>(f.zeitModus);
        d.Sekunden = f.zeitModus ? 10 : 0;
        d.Staerke = static_cast<std::uint8_t>(f.staerke);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QStringList namen;
        QSet<QWidget*> besucht;
        for (int i = 0; i < 12; ++i) {
            QWidget* fokus = QApplication::focusWidget();
            if (fokus == nullptr) break;
            namen << fokus->objectName();
            if (besucht.contains(fokus)) break;  // round once
            besucht.insert(fokus);
            QTest::keyClick(fokus, Qt::Key_Tab);
        }
        EXPECT_EQ(namen.join(' ').toStdString(), f.folge) << f.gegner << f.zeitModus << f.staerke;
        // Backtab walks the same way back.
        QStringList zurueck;
        for (int i = 0; i < namen.size() - 1; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            zurueck.prepend(QApplication::focusWidget()->objectName());
        }
        EXPECT_EQ(zurueck, namen.mid(0, namen.size() - 1)) << f.gegner << f.zeitModus;
        // No enabled control that takes the keyboard is left out; of a radio group only
        // its chosen item takes it.
        for (QWidget* w : dlg.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&dlg) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            EXPECT_TRUE(besucht.contains(w)) << w->objectName().toStdString();
        }
        dlg.hide();
    }
}

// The dialog grows with the program's size from what it was made at, places, fonts and
// pictures alike, and is exactly that again at 100 %.
TEST_F(OptionenTest, GrowsWithTheDialogScaleAndIsAsMadeAtOne) {
    Zeige();
    auto* ok = Teil<QPushButton>(dlg, "OKButton");
    auto* anzahl = Teil<QLabel>(dlg, "SAnzahl");
    auto* namen = Teil<QGroupBox>(dlg, "GroupBox1");
    const QRect okBasis = ok->geometry(), namenBasis = namen->geometry();
    const int anzahlBasis = anzahl->font().pixelSize();
    ASSERT_EQ(dlg.size(), QSize(407, 257));
    struct Fall {
        qreal faktor;
        QSize groesse;
        int schrift;
    };
    for (const Fall& f : {Fall{2.0, {814, 514}, 22}, Fall{1.5, {611, 386}, 17},
                          Fall{1.64, {667, 421}, 18}, Fall{1.0, {407, 257}, 11}}) {
        dlg.SetzeFaktor(f.faktor);
        const auto mal = [&f](int wert) { return static_cast<int>(std::lround(wert * f.faktor)); };
        EXPECT_EQ(dlg.size(), f.groesse) << f.faktor;
        EXPECT_EQ(dlg.font().pixelSize(), f.schrift) << f.faktor;
        EXPECT_EQ(anzahl->font().pixelSize(), mal(anzahlBasis)) << f.faktor;
        EXPECT_EQ(ok->geometry(), QRect(mal(okBasis.x()), mal(okBasis.y()), mal(okBasis.width()),
                                        mal(okBasis.height())))
            << f.faktor;
        EXPECT_EQ(namen->geometry().topLeft(), QPoint(mal(namenBasis.x()), mal(namenBasis.y())));
        EXPECT_EQ(ok->iconSize(), QSize(mal(16), mal(16))) << f.faktor;
        // Every text still stands whole inside its control and every control inside
        // the dialog.
        for (auto* label : dlg.findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(&dlg)) continue;
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->objectName().toStdString() << " at " << f.faktor;
        }
        for (auto* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(dlg.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    EXPECT_EQ(ok->geometry(), okBasis);
    EXPECT_EQ(anzahl->font().pixelSize(), anzahlBasis);
    // It stands beside the main window as far as the board grew.
    dlg.hide();
    dlg.SetzeFaktor(2);
    Zeige();
    EXPECT_EQ(dlg.pos(), QPoint(100 + 36, 50 + 320));
}

// The dialogs' scale: the main window's size, never below 100 %, times how much the
// system font is larger than 11 pt.
TEST(DialogFaktor, FollowsTheSizeAndALargerSystemFont) {
    const QFont vorher = QApplication::font();
    struct Fall {
        qreal punkte, groesse, faktor;
    };
    for (const Fall& f : {Fall{9, 1, 1}, Fall{11, 1, 1}, Fall{11, 2, 2}, Fall{9, 0.75, 1},
                          Fall{9, 1.5, 1.5}, Fall{18, 1, 18 / 11.0}, Fall{22, 2, 4}}) {
        QFont schrift = vorher;
        schrift.setPointSizeF(f.punkte);
        QApplication::setFont(schrift);
        EXPECT_NEAR(DialogFaktor(f.groesse), f.faktor, 1e-6) << f.punkte << " pt, " << f.groesse;
    }
    QApplication::setFont(vorher);
}

// What every showing makes of the stored settings, whatever was there before.
TEST_F(OptionenTest, ShowingSetsTheControlsFromTheStoredSettings) {
    struct Fall {
        std::uint8_t gegner, zeitModus, staerke;
        std::int32_t sekunden;
        const char* zug;
        const char* spiel;
        const char* anzahl;
        const char* name2;
        int schwierigkeit;
        std::string zustand;
    };
    const Fall faelle[] = {
        {0, 0, 2, 0, "0", "0", "0", "Computer", 2, "100100000"},
        {1, 0, 0, 0, "0", "0", "0", "Bert", 0, "111011110"},
        {1, 1, 1, 17, "1", "0", "17", "Bert", 1, "111011111"},
        {1, 2, 1, 455, "0", "1", "455", "Bert", 1, "111011111"},
    };
    Zeige();
    for (const Fall& f : faelle) {
        // Leave the last opening in a different state to see it replaced.
        Klick(f.gegner == 0 ? "Mensch" : "Computer");
        dlg.hide();
        d.Gegner = f.gegner;
        d.ZeitModus = f.zeitModus;
        d.Staerke = f.staerke;
        d.Sekunden = f.sekunden;
        d.Name1 = TName::AusUtf8("Anna");
        d.Name2 = TName::AusUtf8("Bert");
        dlg.show();
        SCOPED_TRACE(testing::Message()
                     << "Gegner " << int(f.gegner) << " ZeitModus " << int(f.zeitModus));
        EXPECT_EQ(RGegner()->ItemIndex(), f.gegner);
        EXPECT_EQ(RSchwierigkeit()->ItemIndex(), f.schwierigkeit);
        EXPECT_EQ(ESpieler1()->text(), "Anna");
        EXPECT_EQ(ESpieler2()->text(), f.name2);
        EXPECT_EQ(ProZug()->isChecked(), *f.zug == '1');
        EXPECT_EQ(ProSpiel()->isChecked(), *f.spiel == '1');
        EXPECT_EQ(Anzahl(), f.anzahl);
        EXPECT_EQ(Zustand(), f.zustand);
    }
}

TEST_F(OptionenTest, PickingAnOpponentReplacesTheNamesAndTheLimit) {
    Zeige();
    ESpieler1()->setText("Anna");
    Klick("Mensch");
    EXPECT_EQ(ESpieler1()->text(), "Spieler 1");
    EXPECT_EQ(ESpieler2()->text(), "Spieler 2");
    EXPECT_EQ(Zustand(), "111011110");

    ESpieler2()->setText("Bert");
    Klick("Mensch");  // the chosen opponent again: nothing changes
    EXPECT_EQ(ESpieler2()->text(), "Bert");

    Klick("ProSpiel");
    EXPECT_EQ(Zustand(), "111011111");
    Klick("Computer");
    EXPECT_EQ(ESpieler1()->text(), "Spieler");
    EXPECT_EQ(ESpieler2()->text(), "Computer");
    EXPECT_FALSE(ProSpiel()->isChecked());
    EXPECT_EQ(Anzahl(), "0");
    EXPECT_EQ(Zustand(), "100100000");

    Klick("Mensch");  // the boxes stay unchecked, so the arrows stay off
    EXPECT_EQ(Zustand(), "111011110");
}

// The boxes and the opponent answer a click, the Space key and the toggle action of
// assistive tools alike: the toggle sends no "clicked".
TEST_F(OptionenTest, TheTwoBoxesExcludeEachOther) {
    struct Schritt {
        const char* box;
        bool zug, spiel;
        const char* anzahl;
        bool pfeile;
    };
    const Schritt schritte[] = {
        {"ProZug", true, false, "10", true},    {"ProSpiel", false, true, "300", true},
        {"ProZug", true, false, "10", true},    {"ProZug", false, false, "0", false},
        {"ProSpiel", false, true, "300", true}, {"ProSpiel", false, false, "0", false},
    };
    Zeige();
    for (auto [weg, wie] : {std::pair{Weg::Klick, "click"},
                            {Weg::Leertaste, "Space"},
                            {Weg::Umschalten, "toggle action"}}) {
        SCOPED_TRACE(wie);
        Betaetige("Computer", weg);
        Betaetige("Mensch", weg);
        EXPECT_EQ(ESpieler2()->text(), "Spieler 2");
        EXPECT_EQ(Zustand(), "111011110");
        for (const Schritt& s : schritte) {
            Betaetige(s.box, weg);
            SCOPED_TRACE(s.box);
            EXPECT_EQ(ProZug()->isChecked(), s.zug);
            EXPECT_EQ(ProSpiel()->isChecked(), s.spiel);
            EXPECT_EQ(Anzahl(), s.anzahl);
            EXPECT_EQ(PfeileAn(), s.pfeile);
        }
        Betaetige("ProSpiel", weg);
        Betaetige("Computer", weg);
        EXPECT_FALSE(ProSpiel()->isChecked());
        EXPECT_EQ(Anzahl(), "0");
        EXPECT_EQ(Zustand(), "100100000");
    }
}

// The bounds are tested before the step: a number off the grid of five keeps its
// offset and may pass a bound by less than a step.
TEST_F(OptionenTest, ArrowsStepWithinTheBoundsOfTheLimit) {
    struct Fall {
        std::uint8_t zeitModus;
        std::int32_t sekunden;
        Arrow pfeil;
        int mal;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {1, 10, Arrow::Up, 1, "11"},     {1, 10, Arrow::Up, 40, "30"},
        {1, 10, Arrow::Down, 1, "9"},    {1, 10, Arrow::Down, 40, "5"},
        {2, 300, Arrow::Up, 1, "305"},   {2, 300, Arrow::Up, 200, "900"},
        {2, 300, Arrow::Down, 1, "295"}, {2, 300, Arrow::Down, 200, "30"},
        {2, 33, Arrow::Up, 1, "38"},     {2, 33, Arrow::Down, 1, "28"},
        {2, 28, Arrow::Down, 1, "28"},   {2, 898, Arrow::Up, 1, "903"},
        {2, 903, Arrow::Up, 1, "903"},   {1, 3, Arrow::Up, 1, "4"},
        {1, 3, Arrow::Down, 1, "3"},
    };
    for (const Fall& f : faelle) {
        d.Gegner = 1;
        d.ZeitModus = f.zeitModus;
        d.Sekunden = f.sekunden;
        dlg.show();
        Pfeil(f.pfeil, f.mal);
        EXPECT_EQ(Anzahl(), f.ergebnis) << int(f.zeitModus) << " " << f.sekunden << " x" << f.mal;
        dlg.hide();
    }
}

TEST_F(OptionenTest, UpAndDownKeysActAsTheArrows) {
    Zeige();
    Klick("Mensch");
    Klick("ProZug");
    auto* updown = Teil(dlg, "UpDown");
    QTest::keyClick(updown, Qt::Key_Up);
    QTest::keyClick(updown, Qt::Key_Up);
    QTest::keyClick(updown, Qt::Key_Down);
    EXPECT_EQ(Anzahl(), "11");
}

TEST_F(OptionenTest, UebernehmenStoresTheSettingsOfTwoPeople) {
    Zeige();
    Klick("Mensch");
    Klick("ProSpiel");
    Pfeil(Arrow::Up, 2);
    QSignalSpy beenden(&dlg, &TOptionenform::BeendenAngefordert);
    Klick("OKButton");
    EXPECT_EQ(dlg.result(), mrOk);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(beenden.count(), 0);
    EXPECT_EQ(d.Gegner, 1);
    EXPECT_EQ(Text(d.Name1), "Spieler 1");
    EXPECT_EQ(Text(d.Name2), "Spieler 2");
    EXPECT_EQ(d.ZeitModus, 2);
    EXPECT_EQ(d.Sekunden, 310);
}

TEST_F(OptionenTest, UebernehmenWithTheComputerStoresNoTimeLimit) {
    d.Gegner = 0;
    d.ZeitModus = 1;  // a record that breaks the rule, as a file might hold it
    d.Sekunden = 12;
    Zeige();
    EXPECT_TRUE(ProZug()->isChecked());
    RSchwierigkeit()->Item(0)->click();
    Klick("OKButton");
    EXPECT_EQ(d.Gegner, 0);
    EXPECT_EQ(d.ZeitModus, 0);
    EXPECT_EQ(d.Staerke, 0);
    EXPECT_EQ(Text(d.Name2), "Computer");
}

TEST_F(OptionenTest, NamesAreCutToTenCharacters) {
    Zeige();
    Klick("Mensch");
    ESpieler1()->clear();
    ESpieler2()->clear();
    QTest::keyClicks(ESpieler1(), "Annabellchen");
    ESpieler2()->insert(QString::fromUtf8("Müller-Lüdenscheidt"));  // as typed or pasted
    EXPECT_EQ(ESpieler1()->text(), "Annabellch");
    Klick("OKButton");
    EXPECT_EQ(Text(d.Name1), "Annabellch");
    EXPECT_EQ(Text(d.Name2), "Müller-Lüd");
    EXPECT_EQ(d.Name2.Zeichen[1], 0xFC);  // Windows-1252 in the record

    dlg.show();
    ESpieler1()->clear();
    Klick("OKButton");
    EXPECT_EQ(d.Name1.Laenge, 0);  // empty names are accepted
}

TEST_F(OptionenTest, EnterConfirmsFromAnEditField) {
    Zeige();
    QApplication::setActiveWindow(&dlg);
    ESpieler1()->setFocus();
    ESpieler1()->setText("Carla");
    QTest::keyClick(ESpieler1(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), mrOk);
    EXPECT_EQ(Text(d.Name1), "Carla");
}

// At the first opening Esc and the right-hand button end the program; later they only
// go back to the game and leave the settings as they were.
TEST_F(OptionenTest, RightHandButtonEndsAtFirstAndReturnsLater) {
    QSignalSpy beenden(&dlg, &TOptionenform::BeendenAngefordert);
    Zeige();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), mrAbort);
    EXPECT_EQ(beenden.count(), 1);
    dlg.show();
    Klick("AbbruchButton");
    EXPECT_EQ(dlg.result(), mrAbort);
    EXPECT_EQ(beenden.count(), 2);

    dlg.ErsteOeffnungVorbei();
    const TTurnier vorher = d.Turnier();
    dlg.show();
    EXPECT_EQ(Teil<QPushButton>(dlg, "AbbruchButton")->text(), "Zum Spiel zurück");
    Klick("Mensch");
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), mrCancel);
    dlg.show();
    EXPECT_EQ(RGegner()->ItemIndex(), 0);  // the unconfirmed change is gone
    Klick("AbbruchButton");
    EXPECT_EQ(dlg.result(), mrCancel);
    dlg.show();
    dlg.close();
    EXPECT_EQ(dlg.result(), mrCancel);
    EXPECT_EQ(beenden.count(), 2);
    EXPECT_TRUE(d.Turnier() == vorher);
}

// exec() as the main window calls it, answered from a timer inside the modal loop.
TEST_F(OptionenTest, ExecReturnsTheResultOfTheButton) {
    struct Fall {
        Qt::Key taste;
        bool ersteOeffnung;
        int ergebnis;
    };
    for (const Fall f : {Fall{Qt::Key_Escape, true, mrAbort}, Fall{Qt::Key_Return, false, mrOk},
                         Fall{Qt::Key_Escape, false, mrCancel}}) {
        TDaten daten;
        TOptionenform form(daten);
        if (!f.ersteOeffnung) form.ErsteOeffnungVorbei();
        QTimer::singleShot(0, &form, [&] { QTest::keyClick(&form, f.taste); });
        QTimer::singleShot(5000, &form, [&] { form.done(-1); });  // never left hanging
        EXPECT_EQ(form.exec(), f.ergebnis);
    }
}

TEST_F(OptionenTest, LoadingClosesWithYesOnlyWhenTheFileWasRead) {
    QStringList titel;
    LadeErgebnis antwort = LadeErgebnis::Abgebrochen;
    dlg.SetzeLader([&](QWidget* parent, TDaten& daten, const QString& t) {
        EXPECT_EQ(parent, &dlg);
        titel << t;
        if (antwort == LadeErgebnis::Geladen) {
            daten.Gegner = 1;
            daten.Name1 = TName::AusUtf8("Geladen");
        }
        return antwort;
    });
    Zeige();
    for (LadeErgebnis a : {LadeErgebnis::Abgebrochen, LadeErgebnis::Fehler}) {
        antwort = a;
        Klick("LadenButton");
        EXPECT_TRUE(dlg.isVisible());
    }
    antwort = LadeErgebnis::Geladen;
    Klick("LadenButton");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), mrYes);
    EXPECT_EQ(titel, QStringList({"Tunier laden", "Tunier laden", "Tunier laden"}));

    dlg.show();  // the next opening shows the loaded settings
    EXPECT_EQ(RGegner()->ItemIndex(), 1);
    EXPECT_EQ(ESpieler1()->text(), "Geladen");
}

// What "Übernehmen" stored is what a dialog made at the next program start begins
// with; nothing else is remembered.
TEST(OptionenGedaechtnis, TheNextStartBeginsWithTheSettingsConfirmedLast) {
    {
        TDaten erste;
        TOptionenform dlg(erste);
        dlg.show();
        Teil<QAbstractButton>(dlg, "Mensch")->click();
        Teil<QLineEdit>(dlg, "ESpieler1")->setText("Anna");
        Teil<QLineEdit>(dlg, "ESpieler2")->setText(QString::fromUtf8("Jörg"));
        Teil<QAbstractButton>(dlg, "ProSpiel")->click();
        Teil<UpDownControl>(dlg, "UpDown")->Button(Arrow::Up)->click();
        Teil<QAbstractButton>(dlg, "OKButton")->click();

        // Later changes that were not confirmed, or came from a file, are not kept.
        dlg.ErsteOeffnungVorbei();
        dlg.show();
        Teil<QAbstractButton>(dlg, "Computer")->click();
        dlg.reject();
        dlg.SetzeLader([](QWidget*, TDaten& d, const QString&) {
            d.Gegner = 0;
            d.Name1 = TName::AusUtf8("Datei");
            return LadeErgebnis::Geladen;
        });
        dlg.show();
        Teil<QAbstractButton>(dlg, "LadenButton")->click();
        ASSERT_EQ(Text(erste.Name1), "Datei");
    }
    TDaten zweite;
    TOptionenform dlg(zweite);
    EXPECT_EQ(zweite.Gegner, 1);
    EXPECT_EQ(Text(zweite.Name1), "Anna");
    EXPECT_EQ(Text(zweite.Name2), "Jörg");
    EXPECT_EQ(zweite.ZeitModus, 2);
    EXPECT_EQ(zweite.Sekunden, 305);
    dlg.show();
    EXPECT_EQ(Teil<RadioGroup>(dlg, "RGegner")->ItemIndex(), 1);
    EXPECT_EQ(Teil<QLineEdit>(dlg, "ESpieler2")->text(), "Jörg");
    EXPECT_TRUE(Teil<QCheckBox>(dlg, "ProSpiel")->isChecked());
    EXPECT_EQ(Teil<QLabel>(dlg, "SAnzahl")->text(), "305");

    // The computer as Meister, confirmed with Enter.
    Teil<QAbstractButton>(dlg, "Computer")->click();
    Teil<RadioGroup>(dlg, "RSchwierigkeit")->Item(3)->click();
    QTest::keyClick(&dlg, Qt::Key_Return);
    ASSERT_EQ(dlg.result(), mrOk);
    TDaten dritte;
    TOptionenform dritteForm(dritte);
    EXPECT_EQ(dritte.Gegner, 0);
    EXPECT_EQ(dritte.Staerke, 3);
    EXPECT_EQ(Text(dritte.Name1), "Spieler");
    EXPECT_EQ(Text(dritte.Name2), "Computer");
    EXPECT_EQ(dritte.ZeitModus, 0);
    EXPECT_EQ(dritte.Sekunden, 0);
}

// Whatever the settings file holds, the dialog starts from settings it could have
// stored itself: broken values fall back to the defaults, the computer keeps its name
// and has no time limit, seconds stay within their limit.
TEST(OptionenGedaechtnis, BrokenOrContradictoryValuesAreMadeSound) {
    struct Fall {
        const char* beschreibung;
        QVariant gegner, staerke, zeitModus, sekunden, name2;
        int erwGegner, erwStaerke, erwZeitModus, erwSekunden;
        const char* erwName2;
    };
    const Fall faelle[] = {
        {"gültig, zu zweit", 1, 0, 1, 17, "Bert", 1, 0, 1, 17, "Bert"},
        {"Gegner kaputt", "x", 2, 1, 17, "Bert", 0, 2, 0, 0, "Computer"},
        {"Stärke zu groß", 0, 14, 0, 0, "Bert", 0, 1, 0, 0, "Computer"},
        {"Stufe des Meisters", 0, 5, 0, 0, "Bert", 0, 5, 0, 0, "Computer"},
        {"Computer mit Zeit", 0, 3, 2, 400, "Bert", 0, 3, 0, 0, "Computer"},
        {"Zeitmodus kaputt", 1, 1, 5, 400, "Bert", 1, 1, 0, 0, "Bert"},
        {"Sekunden zu groß", 1, 1, 2, 5000, "Bert", 1, 1, 2, 300, "Bert"},
        {"Sekunden fehlen", 1, 1, 1, QVariant(), "Bert", 1, 1, 1, 10, "Bert"},
        {"Name zu lang", 1, 1, 0, 0, "Bartholomäus", 1, 1, 0, 0, "Bartholomä"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        QSettings s;
        s.clear();
        s.beginGroup("Einstellungen");
        const std::pair<const char*, QVariant> werte[] = {
            {"Gegner", f.gegner},     {"Staerke", f.staerke}, {"ZeitModus", f.zeitModus},
            {"Sekunden", f.sekunden}, {"Name1", "Anna"},      {"Name2", f.name2}};
        for (const auto& [key, wert] : werte)
            if (wert.isValid()) s.setValue(key, wert);
        s.sync();
        TDaten d;
        TOptionenform dlg(d);
        EXPECT_EQ(d.Gegner, f.erwGegner);
        EXPECT_EQ(d.Staerke, f.erwStaerke);
        EXPECT_EQ(d.ZeitModus, f.erwZeitModus);
        EXPECT_EQ(d.Sekunden, f.erwSekunden);
        EXPECT_EQ(Text(d.Name1), "Anna");
        EXPECT_EQ(Text(d.Name2), QString::fromUtf8(f.erwName2));
    }
}

}  // namespace
}  // namespace lindenhof
