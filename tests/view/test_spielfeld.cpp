// The board widget: what it shows, the panel around it, and its mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <tuple>
#include <vector>

#include "view/bildvergleich.h"
#include "view/spielfeld.h"

namespace lindenhof {
namespace {

using test::Leer;
using test::Unterschied;

TEST(Spielfeld, ShowsTheVisiblePictureWithItsFrames) {
    TDaten d = Leer();
    d.Feld[7] = 2;
    d.Gegner = 1;
    d.Spieler = 2;
    d.CursorFeld = 7;
    TSpielfeld feld(d);
    EXPECT_EQ(feld.size(), QSize(421, 500));
    feld.SpielfeldPaint();
    const QImage gezeigt = feld.grab().toImage();
    EXPECT_TRUE(Unterschied(gezeigt, feld.Sichtbar()).isEmpty());
    EXPECT_EQ(test::Farbe(gezeigt, 360, 100), QColor(Qt::white));  // left side of 7's frame
    EXPECT_NE(test::Farbe(feld.Kopie(), 360, 100), QColor(Qt::white));

    feld.ZeichneRahmen(7, Farbe::Rot);
    EXPECT_EQ(test::Farbe(feld.grab().toImage(), 360, 100), QColor(255, 0, 0));
    feld.RahmenWiederherstellen(7);
    EXPECT_TRUE(Unterschied(feld.grab().toImage(), feld.Kopie()).isEmpty());
}

TEST(Spielfeld, PanelHoldsTheBoardAtFiveFive) {
    TDaten d = Leer();
    TSpielfeldRahmen panel(d);
    EXPECT_EQ(panel.size(), QSize(431, 510));
    EXPECT_EQ(panel.Spielfeld().geometry(), QRect(5, 5, 421, 500));
    EXPECT_EQ(panel.Spielfeld().parentWidget(), &panel);
}

class Maus : public testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&feld, &TSpielfeld::MausGedrueckt, [this](Maustaste t, int x, int y) {
            ereignisse.emplace_back('d', static_cast<int>(t), x, y);
        });
        QObject::connect(&feld, &TSpielfeld::MausBewegt,
                         [this](int x, int y) { ereignisse.emplace_back('m', -1, x, y); });
        QObject::connect(&feld, &TSpielfeld::MausLosgelassen,
                         [this](int x, int y) { ereignisse.emplace_back('u', -1, x, y); });
    }

    void Sende(QEvent::Type typ, QPointF ort, Qt::MouseButton knopf, Qt::MouseButtons gehalten) {
        QMouseEvent e(typ, ort, feld.mapToGlobal(ort), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(&feld, &e);
    }

    TDaten d = Leer();
    TSpielfeld feld{d};
    std::vector<std::tuple<char, int, int, int>> ereignisse;
};

TEST_F(Maus, PressMoveReleaseInBoardPixels) {
    Sende(QEvent::MouseButtonPress, {13.7, 200.2}, Qt::LeftButton, Qt::LeftButton);
    Sende(QEvent::MouseMove, {40.5, 210.9}, Qt::NoButton, Qt::LeftButton);
    Sende(QEvent::MouseButtonRelease, {12.0, 199.99}, Qt::LeftButton, Qt::NoButton);
    const std::vector<std::tuple<char, int, int, int>> erwartet{
        {'d', static_cast<int>(Maustaste::Links), 13, 200}, {'m', -1, 40, 210}, {'u', -1, 12, 199}};
    EXPECT_EQ(ereignisse, erwartet);
}

TEST_F(Maus, EveryButtonIsReportedAndEndsADrag) {
    Sende(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    Sende(QEvent::MouseButtonRelease, {101, 102}, Qt::RightButton, Qt::NoButton);
    Sende(QEvent::MouseButtonPress, {5, 6}, Qt::MiddleButton, Qt::MiddleButton);
    Sende(QEvent::MouseButtonPress, {5, 6}, Qt::BackButton, Qt::BackButton);
    const std::vector<std::tuple<char, int, int, int>> erwartet{
        {'d', static_cast<int>(Maustaste::Rechts), 100, 100},
        {'u', -1, 101, 102},
        {'d', static_cast<int>(Maustaste::Mitte), 5, 6}};
    EXPECT_EQ(ereignisse, erwartet);
}

}  // namespace
}  // namespace lindenhof
