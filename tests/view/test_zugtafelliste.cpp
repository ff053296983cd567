// The list of an ending's turns: its rows in the given order, what a screen reader
// reads, shapes that tell the outcomes apart without their colours, and the turn the
// player follows by Enter or a double click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "view/zugtafelliste.h"

namespace lindenhof {
namespace {

using Art = TZugtafelZeile::Art;

const std::vector<TZugtafelZeile> Zeilen{
    {"20:3 x14", Art::Gewinn, 1, "Gewinn in 1 Zug"},
    {"9-12", Art::Remis, 0, "Remis"},
    {"1:32", Art::Verlust, 3, "Verlust in 3 Zügen"},
};

class ZugtafelListe : public ::testing::Test {
protected:
    void SetUp() override {
        liste.resize(320, 200);
        liste.Setze(Zeilen);
        liste.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    }

    // The shape in front of the outcome's words as a mask: true where the pixel is not
    // the cell's background. Colour plays no part.
    std::vector<std::vector<bool>> Form(int zeile) {
        const QImage bild = liste.viewport()->grab().toImage();
        const QRect zelle = liste.visualItemRect(liste.topLevelItem(zeile));
        const QRect ausgang = liste.visualRect(liste.model()->index(zeile, 1));
        const QRect feld(ausgang.left(), zelle.top(), zelle.height(), zelle.height());
        const QRgb grund = bild.pixel(ausgang.right() - 1, zelle.top() + 1);
        std::vector<std::vector<bool>> maske;
        for (int y = feld.top(); y <= feld.bottom(); ++y) {
            std::vector<bool> reihe;
            for (int x = feld.left(); x <= feld.right(); ++x) {
                const QRgb p = bild.pixel(x, y);
                reihe.push_back(std::abs(qGray(p) - qGray(grund)) > 40 ||
                                std::abs(qRed(p) - qRed(grund)) +
                                        std::abs(qGreen(p) - qGreen(grund)) +
                                        std::abs(qBlue(p) - qBlue(grund)) >
                                    120);
            }
            maske.push_back(reihe);
        }
        return maske;
    }

    TZugtafelListe liste;
};

// Widths of the shape's top and bottom rows that have any of it.
std::pair<int, int> ObenUnten(const std::vector<std::vector<bool>>& m) {
    std::vector<int> breiten;
    for (const auto& r : m) {
        const int n = static_cast<int>(std::count(r.begin(), r.end(), true));
        if (n > 0) breiten.push_back(n);
    }
    if (breiten.size() < 4) return {0, 0};
    return {breiten[1], breiten[breiten.size() - 2]};
}

TEST_F(ZugtafelListe, ZeilenInIhrerReihenfolgeMitWortUndSprache) {
    ASSERT_EQ(liste.topLevelItemCount(), 3);
    EXPECT_EQ(liste.headerItem()->text(0), "Zug");
    EXPECT_EQ(liste.headerItem()->text(1), "Ausgang");
    for (int i = 0; i < 3; ++i) {
        const auto& z = Zeilen[static_cast<std::size_t>(i)];
        const QTreeWidgetItem* item = liste.topLevelItem(i);
        EXPECT_EQ(item->text(0).toStdString(), z.zug);
        EXPECT_EQ(item->text(1).toStdString(), z.ausgang);
        EXPECT_EQ(item->data(0, Qt::AccessibleTextRole).toString().toStdString(),
                  z.zug + ": " + z.ausgang);
    }
    EXPECT_EQ(liste.currentItem(), liste.topLevelItem(0));
    liste.Setze({});
    EXPECT_EQ(liste.topLevelItemCount(), 0);
}

TEST_F(ZugtafelListe, GewinnRemisUndVerlustSindVerschiedeneFormen) {
    liste.setCurrentItem(nullptr);
    liste.clearSelection();
    const auto gewinn = Form(0), remis = Form(1), verlust = Form(2);
    EXPECT_NE(gewinn, remis);
    EXPECT_NE(gewinn, verlust);
    EXPECT_NE(remis, verlust);
    const auto [gOben, gUnten] = ObenUnten(gewinn);
    const auto [vOben, vUnten] = ObenUnten(verlust);
    const auto [rOben, rUnten] = ObenUnten(remis);
    EXPECT_LT(gOben * 2, gUnten) << "a win points up";
    EXPECT_GT(vOben, vUnten * 2) << "a loss points down";
    EXPECT_LE(std::abs(rOben - rUnten), 1) << "a draw is round";
    EXPECT_GT(rOben, 0);
}

// The shapes grow with the list's font, which the caller scales with the window.
TEST_F(ZugtafelListe, FormenFolgenDerSchrift) {
    liste.clearSelection();
    const auto hoehe = [](const std::vector<std::vector<bool>>& m) {
        return std::count_if(m.begin(), m.end(), [](const std::vector<bool>& r) {
            return std::find(r.begin(), r.end(), true) != r.end();
        });
    };
    QFont schrift = liste.font();
    schrift.setPixelSize(10);
    liste.setFont(schrift);
    QApplication::processEvents();
    const auto klein = hoehe(Form(0));
    schrift.setPixelSize(30);
    liste.setFont(schrift);
    QApplication::processEvents();
    const auto gross = hoehe(Form(0));
    EXPECT_GE(gross, klein * 2) << klein << " and " << gross << " rows";
}

TEST_F(ZugtafelListe, EnterUndDoppelklickWaehlenDenZug) {
    QSignalSpy gewaehlt(&liste, &TZugtafelListe::ZugGewaehlt);
    liste.setFocus();
    QTest::keyClick(&liste, Qt::Key_Down);
    QTest::keyClick(&liste, Qt::Key_Return);
    ASSERT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(gewaehlt.takeFirst().at(0).toInt(), 1);
    QTest::keyClick(&liste, Qt::Key_Down);
    QTest::keyClick(&liste, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(gewaehlt.takeFirst().at(0).toInt(), 2);
    const QPoint mitte = liste.visualItemRect(liste.topLevelItem(0)).center();
    // A double click arrives as a click and then the second press.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseDClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    ASSERT_EQ(gewaehlt.count(), 1) << "one double click, one choice";
    EXPECT_EQ(gewaehlt.takeFirst().at(0).toInt(), 0);
}

}  // namespace
}  // namespace lindenhof
