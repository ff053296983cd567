// The analysis chart's foot, legend and unit: the turns' numbers never touch and always
// show the first and the last turn, at any width and size of font; the legend names each
// half's player and each mark by its word, and so does the description for a screen
// reader; the switch by the chart draws the curve in stones or as the expected score.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <algorithm>

#include "meister/suche.h"
#include "studie/analysefenster.h"
#include "studie/kurve.h"

namespace lindenhof {
namespace {

using analyse::Marke;
using analyse::Zugwertung;

// A turn of `spieler` that leaves the worth `nachher` for the mover (hundredths of a stone).
Zugwertung Zug(int spieler, int vorher, int nachher, Marke marke = Marke::Keine) {
    Zugwertung z;
    z.spieler = spieler;
    z.vorher.wert = vorher;
    z.nachher.wert = nachher;
    z.marke = marke;
    return z;
}

// A game of n turns, the players taking turns, the worth swinging a little.
std::vector<Zugwertung> Partie(int n) {
    std::vector<Zugwertung> e;
    for (int i = 0; i < n; ++i) e.push_back(Zug(i % 2 + 1, 0, (i % 5 - 2) * 40));
    return e;
}

QFont Schrift(int pixel) {
    QFont f;
    f.setPixelSize(pixel);
    return f;
}

struct Fall {
    int breite;
    int zuege;
    int pixel;  // the panel's font: 13 at 100 %, 26 at 200 %
};

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    for (int breite : {160, 300, 420, 900, 1800})
        for (int zuege : {1, 2, 7, 10, 33, 99, 100, 101, 250})
            for (int pixel : {13, 26}) faelle.push_back({breite, zuege, pixel});
    return faelle;
}

// The numbers at the foot: sorted, apart from each other, on the widget, under their
// turns, the first and the last turn among them; and no long stretch without a number
// where turns between would have had room.
TEST(KurvenFuss, ZahlenBeruehrenSichNieUndZeigenErstenUndLetztenZug) {
    for (const Fall& f : Faelle()) {
        SCOPED_TRACE(testing::Message()
                     << f.breite << " px, " << f.zuege << " turns, font " << f.pixel << " px");
        TKurve kurve;
        kurve.setFont(Schrift(f.pixel));
        // Never narrower than the chart's least width, as a layout gives it.
        const int breite = std::max(f.breite, kurve.minimumSizeHint().width());
        kurve.resize(breite, 300);
        kurve.SetzeErgebnisse(Partie(f.zuege), static_cast<std::size_t>(f.zuege));
        const std::vector<TFussZahl>& fuss = kurve.Fuss();
        ASSERT_FALSE(fuss.empty());
        EXPECT_EQ(fuss.front().zug, 1);
        EXPECT_EQ(fuss.back().zug, f.zuege);
        const QFontMetricsF mass(kurve.font());
        const double ziffer = mass.horizontalAdvance(QStringLiteral("0"));
        const double weiteste = mass.horizontalAdvance(QString::number(f.zuege));
        for (std::size_t i = 0; i < fuss.size(); ++i) {
            const TFussZahl& z = fuss[i];
            EXPECT_GE(z.feld.left(), 0) << z.zug;
            EXPECT_LE(z.feld.right(), breite) << z.zug;
            EXPECT_GE(z.feld.width(), mass.horizontalAdvance(QString::number(z.zug)) - 0.01);
            // Under its turn's point, unless pushed in from the widget's edge.
            const double x = kurve.Punkt(z.zug - 1).x();
            EXPECT_TRUE(z.feld.left() <= x + 0.5 || z.feld.left() < 0.5) << z.zug;
            EXPECT_TRUE(z.feld.right() >= x - 0.5 || z.feld.right() > breite - 0.5) << z.zug;
            EXPECT_GT(z.feld.top(), kurve.Punkt(z.zug - 1).y()) << z.zug;
            if (i == 0) continue;
            const TFussZahl& davor = fuss[i - 1];
            EXPECT_LT(davor.zug, z.zug);
            EXPECT_LE(davor.feld.right() + ziffer * 0.99, z.feld.left())
                << davor.zug << " and " << z.zug << " touch";
            if (z.zug - davor.zug > 1) {
                EXPECT_LT(z.feld.center().x() - davor.feld.center().x(), 6 * (weiteste + ziffer))
                    << "nothing between " << davor.zug << " and " << z.zug;
            }
        }
    }
}

// The legend: whose half is whose by the players' names, the three marks by the words
// of the list, each entry once, apart from each other and from the numbers, on the
// widget; the description says the same.
TEST(KurvenFuss, LegendeNenntHaelftenUndMarken) {
    for (int breite : {160, 420, 900})
        for (int pixel : {13, 26}) {
            SCOPED_TRACE(testing::Message() << breite << " px, font " << pixel << " px");
            TKurve kurve;
            kurve.setFont(Schrift(pixel));
            kurve.resize(std::max(breite, kurve.minimumSizeHint().width()), 320);
            kurve.SetzeNamen(QStringLiteral("Anna"), QStringLiteral("Bert"));
            kurve.SetzeErgebnisse(Partie(40), 40);
            QStringList texte;
            for (const TLegendeneintrag& e : kurve.Legende()) {
                texte << e.text;
                EXPECT_GE(e.zeichenFeld.left(), 0);
                EXPECT_LE(e.textFeld.right(), kurve.width() + 0.5) << e.text.toStdString();
                EXPECT_LE(e.textFeld.bottom(), kurve.height()) << e.text.toStdString();
                EXPECT_LE(e.zeichenFeld.right(), e.textFeld.left());
                for (const TLegendeneintrag& ander : kurve.Legende()) {
                    if (&ander == &e) continue;
                    EXPECT_FALSE(e.textFeld.united(e.zeichenFeld)
                                     .intersects(ander.textFeld.united(ander.zeichenFeld)))
                        << e.text.toStdString() << " / " << ander.text.toStdString();
                }
                for (const TFussZahl& z : kurve.Fuss())
                    EXPECT_FALSE(e.textFeld.united(e.zeichenFeld).intersects(z.feld))
                        << e.text.toStdString() << " / " << z.zug;
            }
            // Where narrow, a long entry may be cut short, never left out.
            const QStringList soll{"oben: Anna besser", "unten: Bert besser", "Ungenau", "Fehler",
                                   "Grober Fehler"};
            ASSERT_EQ(texte.size(), soll.size());
            for (int i = 0; i < soll.size(); ++i)
                if (kurve.width() >= 400)
                    EXPECT_EQ(texte[i], soll[i]);
                else
                    EXPECT_TRUE(texte[i] == soll[i] || (texte[i].endsWith(QChar(0x2026)) &&
                                                        soll[i].startsWith(texte[i].chopped(1))))
                        << texte[i].toStdString();
        }
    TKurve kurve;
    kurve.SetzeNamen(QStringLiteral("Anna"), QStringLiteral("Bert"));
    kurve.SetzeErgebnisse(Partie(40), 40);
    const QString beschreibung = kurve.accessibleDescription();
    for (const char* teil :
         {"Gewinnerwartung von Anna",
          "Über der Mitte steht Anna besser, "
          "darunter Bert",
          "Züge 1 bis 40", "Dreieck zeigt „Ungenau“", "Raute „Fehler“", "Kreuz „Grober Fehler“"})
        EXPECT_TRUE(beschreibung.contains(QString::fromUtf8(teil)))
            << teil << " in " << beschreibung.toStdString();
    kurve.SetzeEinheit(TKurvenEinheit::Steine);
    EXPECT_TRUE(kurve.accessibleDescription().contains(QStringLiteral("in Steinen")))
        << kurve.accessibleDescription().toStdString();
}

// Player 1's side: even, a stone up, two up, two down (player 2 two up), a forced win,
// and player 2's known win. In stones the scale reaches two stones either way and a
// decided game stands at its edge; as expected score only a decided game does.
class KurvenEinheit : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<Zugwertung> e{Zug(1, 0, 0),
                                  Zug(2, 0, -100),
                                  Zug(1, 100, 200),
                                  Zug(2, -200, 200),
                                  Zug(1, 0, meister::SiegGrenze + 10),
                                  Zug(2, 0, 0)};
        e[5].nachher.exakt = endspiel::Ausgang{endspiel::Ausgang::Art::Gewinn, 3};
        fenster.resize(420, 500);
        fenster.SetzeNamen(QStringLiteral("Anna"), QStringLiteral("Bert"));
        fenster.SetzeErgebnisse(e, e.size(), false);
        fenster.show();
    }
    double Y(int zug) const { return fenster.Kurve->Punkt(zug).y(); }
    QStringList Skala() const {
        QStringList texte;
        for (const TKurve::Teilung& t : fenster.Kurve->Skala()) texte << t.text;
        return texte;
    }
    TAnalysefenster fenster;
};

TEST_F(KurvenEinheit, SchalterZeichnetDieKurveInSteinen) {
    EXPECT_TRUE(fenster.Gewinnerwartung->isChecked());
    EXPECT_EQ(fenster.Einheit(), TKurvenEinheit::Gewinnerwartung);
    EXPECT_EQ(Skala(), QStringList({"100 %", "75 %", "50 %", "25 %", "0 %"}));
    const double mitte = Y(0), oben = Y(4), unten = Y(5);
    EXPECT_LT(Y(2), mitte);
    EXPECT_LT(oben, Y(2)) << "a forced win above any worth";
    EXPECT_NEAR(mitte - oben, unten - mitte, 0.01);
    const std::vector<double> erwartung{Y(1), Y(2), Y(3)};

    QSignalSpy gewechselt(&fenster, &TAnalysefenster::EinheitGewechselt);
    fenster.Steine->click();
    EXPECT_EQ(gewechselt.count(), 1);
    EXPECT_EQ(fenster.Einheit(), TKurvenEinheit::Steine);
    EXPECT_EQ(fenster.Kurve->Einheit(), TKurvenEinheit::Steine);
    EXPECT_EQ(Skala(), QStringList({"+2", "+1", "0", "-1", "-2"}));
    // A stone halfway up, two at the top as high as a forced win, player 2's two and
    // known win at the foot.
    EXPECT_NEAR(Y(0), mitte, 0.01);
    EXPECT_NEAR(Y(4), oben, 0.01);
    EXPECT_NEAR(Y(2), oben, 0.01);
    EXPECT_NEAR(Y(1), (mitte + oben) / 2, 0.01);
    EXPECT_NEAR(Y(3), unten, 0.01);
    EXPECT_NEAR(Y(5), unten, 0.01);
    for (int zug : {1, 2}) EXPECT_GT(std::abs(Y(zug) - erwartung[zug - 1]), 3) << zug;

    // A larger worth widens the scale in steps of two stones; the decided results stay at
    // the edge.
    std::vector<Zugwertung> weit{Zug(1, 0, 530), Zug(2, 0, 0), Zug(1, 0, meister::SiegGrenze + 5)};
    fenster.SetzeErgebnisse(weit, weit.size(), false);
    EXPECT_EQ(Skala(), QStringList({"+6", "+3", "0", "-3", "-6"}));
    EXPECT_NEAR(Y(0), Y(1) - (Y(1) - Y(2)) * 530 / 600.0, 0.01);

    fenster.Gewinnerwartung->click();
    EXPECT_EQ(gewechselt.count(), 2);
    EXPECT_EQ(Skala().front(), "100 %");
    // Set from the settings, the switch follows without telling.
    fenster.SetzeEinheit(TKurvenEinheit::Steine);
    EXPECT_TRUE(fenster.Steine->isChecked());
    EXPECT_EQ(fenster.Kurve->Einheit(), TKurvenEinheit::Steine);
    EXPECT_EQ(gewechselt.count(), 2);
}

}  // namespace
}  // namespace lindenhof
