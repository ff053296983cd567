// The study panel on its own: its fonts grow with the board only as far as its width
// holds; the choice of game keeps its entries while they stay the same; Escape gives a
// shown position back to the game first and then the keyboard to the board; the
// stepping keys of the list of turns choose a turn and ask for the board.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "studie/analysefenster.h"
#include "studie/kurve.h"
#include "studie/studie.h"
#include "studie/zugliste.h"

namespace lindenhof {
namespace {

int Schrift(const QWidget& w) {
    return QFontInfo(w.font()).pixelSize();
}

TEST(Studie, SchriftWaechstMitDemBrettSoweitDieBreiteReicht) {
    TStudie studie;
    studie.SetzeGroesse(1.0, TStudie::Breite, 540);
    const int grund = Schrift(studie);
    EXPECT_EQ(studie.size(), QSize(TStudie::Breite, 540));
    struct Fall {
        qreal faktor;
        int breite;
        qreal schrift;  // the font against the one at 100 %
    };
    const Fall faelle[] = {
        {2.0, 2 * TStudie::Breite, 2.0},  // room enough: as the board grows
        {2.0, TStudie::Breite, 1.0},      // the width holds no more than 100 %
        {1.5, TStudie::Breite * 5 / 4, 1.25},
        {0.75, TStudie::Breite, 0.75},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.faktor);
        SCOPED_TRACE(f.breite);
        studie.SetzeGroesse(f.faktor, f.breite, 540);
        EXPECT_EQ(studie.width(), f.breite);
        EXPECT_NEAR(Schrift(studie), grund * f.schrift, 1.0);
    }
}

TEST(Studie, WahlDerPartieBehaeltIhreEintraege) {
    TStudie studie;
    studie.SetzePartien({"Laufende Partie"}, 0);
    EXPECT_FALSE(studie.Partie()->isEnabled());  // nothing to choose yet
    const QStringList zwei{"Partie 1: Anna – Bert", "Laufende Partie"};
    studie.SetzePartien(zwei, 0);
    EXPECT_TRUE(studie.Partie()->isEnabled());
    EXPECT_EQ(studie.Partie()->currentIndex(), 0);
    QSignalSpy geleert(studie.Partie()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy entfernt(studie.Partie()->model(), &QAbstractItemModel::rowsRemoved);
    studie.SetzePartien(zwei, 1);
    EXPECT_EQ(studie.Partie()->currentIndex(), 1);
    EXPECT_EQ(geleert.count() + entfernt.count(), 0);
    QSignalSpy gewaehlt(&studie, &TStudie::PartieGewaehlt);
    studie.Partie()->activated(0);
    ASSERT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(gewaehlt.at(0).at(0).toInt(), 0);
}

// Three turns weighed; the list has the keyboard.
struct Liste : ::testing::Test {
    TStudie studie;
    QSignalSpy gewaehlt{studie.Analyse(), &TAnalysefenster::ZugGewaehlt};
    void SetUp() override {
        std::vector<analyse::Zugwertung> e(3);
        studie.Analyse()->SetzeNamen("Anna", "Bert");
        studie.Analyse()->SetzeErgebnisse(e, 3, false);
        studie.ZeigeAnalyse();
        studie.show();
        QApplication::setActiveWindow(&studie);
        studie.Analyse()->Betrete();
    }
    int Letzter() const { return gewaehlt.isEmpty() ? -99 : gewaehlt.last().at(0).toInt(); }
};

TEST_F(Liste, PfeilePos1UndEndeGehenDurchDiePartie) {
    ASSERT_TRUE(studie.HatFokus());
    QTreeWidget* liste = studie.Analyse()->Liste;
    struct Schritt {
        Qt::Key taste;
        int zug;
    };
    const Schritt schritte[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2},
                                {Qt::Key_Left, 1},  {Qt::Key_Home, 0},  {Qt::Key_Left, 0},
                                {Qt::Key_End, 2},   {Qt::Key_Up, 1},    {Qt::Key_Down, 2}};
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(QTest::toString(s.taste));
        QTest::keyClick(liste, s.taste);
        EXPECT_EQ(studie.Analyse()->GewaehlterZug(), s.zug);
        EXPECT_EQ(Letzter(), s.zug);
    }
    // Other keys are not steps.
    EXPECT_FALSE(studie.Analyse()->Schritt(Qt::Key_Space));
}

TEST_F(Liste, EscapeErstZumSpielDannZumBrett) {
    QSignalSpy zurueck(studie.Analyse(), &TAnalysefenster::ZurueckZumSpiel);
    QSignalSpy verlassen(&studie, &TStudie::Verlassen);
    studie.Analyse()->SetzeAnsicht(true);  // the board shows a turn's position
    QTest::keyClick(studie.Analyse()->Liste, Qt::Key_Escape);
    EXPECT_EQ(zurueck.count(), 1);
    EXPECT_EQ(verlassen.count(), 0);
    EXPECT_TRUE(studie.HatFokus());
    studie.Analyse()->SetzeAnsicht(false);
    QTest::keyClick(studie.Analyse()->Liste, Qt::Key_Escape);
    EXPECT_EQ(zurueck.count(), 1);
    EXPECT_EQ(verlassen.count(), 1);
    EXPECT_FALSE(studie.HatFokus());
}

// The chart's marks differ by shape as well as by colour: drawn in one colour, no two
// marks cover the same pixels.
TEST(Kurve, MarkenUnterscheidenSichInDerForm) {
    using analyse::Marke;
    const auto form = [](Marke m) {
        QImage bild(40, 40, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setPen(Qt::NoPen);
        TKurve::ZeichneMarke(p, QPointF(20, 20), 10, m);
        p.end();
        // The shape alone: every covered pixel in one colour.
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bild.setPixel(x, y, qAlpha(bild.pixel(x, y)) > 128 ? 0xff000000u : 0u);
        return bild;
    };
    const Marke marken[] = {Marke::Keine, Marke::Ungenau, Marke::Fehler, Marke::GroberFehler};
    for (Marke a : marken)
        for (Marke b : marken)
            if (a != b) {
                SCOPED_TRACE(analyse::MarkeText(a, Deutsch()) + " / " +
                             analyse::MarkeText(b, Deutsch()));
                EXPECT_NE(form(a), form(b));
            }
}

}  // namespace
}  // namespace lindenhof
