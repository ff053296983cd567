// The board widget: what it shows, the panel around it, and its mouse events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "view/bilder.h"
#include "view/bildvergleich.h"
#include "view/folgelinie.h"
#include "view/spielfeld.h"
#include "view/zugang.h"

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

// A game in the middle: stones, stock, hints for player 1, a removal to make.
TDaten Mitten() {
    TDaten d = Leer();
    for (int feld : {1, 5, 12, 14, 23}) d.Feld[feld] = 1;
    for (int feld : {3, 9, 19, 29, 32}) d.Feld[feld] = 2;
    d.Vorrat[1] = 7;
    d.Vorrat[2] = 11;
    d.MitZughilfe = 1;
    d.AnzahlEntfernen = 1;
    return d;
}

// The mean colour of each block of 4 x 4 board pixels, whatever the picture's ratio
// (4 board pixels are a whole number of image pixels at every size tested).
std::vector<QRgb> Bloecke(const QImage& bild) {
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    const double v = bild.devicePixelRatio();
    const int seite = static_cast<int>(std::lround(4 * v));
    std::vector<QRgb> bloecke;
    for (int by = 0; by < BrettHoehe / 4; ++by)
        for (int bx = 0; bx < BrettBreite / 4; ++bx) {
            int r = 0, g = 0, bl = 0;
            for (int y = by * seite; y < (by + 1) * seite; ++y)
                for (int x = bx * seite; x < (bx + 1) * seite; ++x) {
                    const QRgb c = b.pixel(x, y);
                    r += qRed(c);
                    g += qGreen(c);
                    bl += qBlue(c);
                }
            const int n = seite * seite;
            bloecke.push_back(qRgb(r / n, g / n, bl / n));
        }
    return bloecke;
}

class Groesse : public testing::TestWithParam<qreal> {
protected:
    qreal f() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Faktor, Groesse, testing::Values(0.75, 1.5, 2.0));

TEST_P(Groesse, PanelBoardAndPicturesScaleWithTheFactor) {
    TDaten d = Mitten();
    d.Gegner = 1;
    d.Spieler = 2;
    d.CursorFeld = 10;
    TSpielfeldRahmen panel(d);
    panel.SetzeGroesse(f());
    TSpielfeld& feld = panel.Spielfeld();
    const QSize brett(static_cast<int>(std::ceil(421 * f())),
                      static_cast<int>(std::ceil(500 * f())));
    EXPECT_EQ(feld.size(), brett);
    EXPECT_EQ(panel.size(), QSize(static_cast<int>(std::ceil(431 * f())),
                                  static_cast<int>(std::ceil(510 * f()))));
    EXPECT_EQ(feld.pos(), QPoint(1, 1) * static_cast<int>(std::lround(5 * f())));
    feld.SpielfeldPaint();
    EXPECT_EQ(feld.Verhaeltnis(), feld.devicePixelRatioF() * f());
    EXPECT_EQ(feld.Kopie().size(), brett);  // painted at the size, not scaled up
    EXPECT_TRUE(Unterschied(feld.grab().toImage(), feld.Sichtbar()).isEmpty());

    // The keyboard frame scales and stays at least one screen pixel wide.
    const TRechteck r = RahmenRechteck(10);
    EXPECT_EQ(test::Farbe(feld.Sichtbar(), r.Links, r.Oben + 20), QColor(Qt::white));
    // At a fractional size the frame takes in the image pixels its edges touch.
    const QRect rahmen = Unterschied(feld.Sichtbar(), feld.Kopie());
    EXPECT_TRUE(QRect(r.Links - 1, r.Oben - 1, 57, 57).contains(rahmen));
    EXPECT_TRUE(rahmen.contains(QRect(r.Links + 1, r.Oben + 1, 53, 53)));
    feld.RahmenWiederherstellen(10);
    EXPECT_TRUE(Unterschied(feld.Sichtbar(), feld.Kopie()).isEmpty());

    // Back at size 1 the board is exactly what it always was.
    panel.SetzeGroesse(1);
    EXPECT_EQ(feld.geometry(), QRect(5, 5, 421, 500));
    EXPECT_EQ(panel.size(), QSize(431, 510));
    TBrettBild frisch(feld.devicePixelRatioF());
    frisch.SpielfeldPaint(d);
    EXPECT_EQ(feld.Kopie(), frisch.Kopie());
}

// The board at any size is the board of size 1 painted finer or coarser: block by
// block the colours agree but for the antialiasing of edges.
TEST_P(Groesse, ComposedBoardIsTheBoardOfSizeOneScaled) {
    TDaten d = Mitten();
    TBrettBild eins(1), gross(f());
    eins.SpielfeldPaint(d, {12, 13});
    gross.SpielfeldPaint(d, {12, 13});
    const std::vector<QRgb> a = Bloecke(eins.Kopie()), b = Bloecke(gross.Kopie());
    ASSERT_EQ(a.size(), b.size());
    double summe = 0;
    int groesste = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int abstand =
            std::max({std::abs(qRed(a[i]) - qRed(b[i])), std::abs(qGreen(a[i]) - qGreen(b[i])),
                      std::abs(qBlue(a[i]) - qBlue(b[i]))});
        summe += abstand;
        groesste = std::max(groesste, abstand);
    }
    EXPECT_LT(summe / a.size(), 3.0);
    EXPECT_LT(groesste, 60);
}

// A press at a point's centre arrives in board pixels on that point; just inside and
// on the square's left edge arrive on either side of the edge.
TEST(Spielfeld, ClicksReachTheRulesAsTheSamePointAtEverySize) {
    TDaten d = Leer();
    TSpielfeld feld(d);
    std::vector<std::pair<int, int>> orte;
    QObject::connect(&feld, &TSpielfeld::MausGedrueckt,
                     [&](Maustaste, int x, int y) { orte.emplace_back(x, y); });
    for (qreal f : {0.75, 1.0, 1.5, 2.0}) {
        feld.SetzeGroesse(f);
        auto druecke = [&](QPointF brett) {
            const QPointF ort = brett * f;
            QMouseEvent e(QEvent::MouseButtonPress, ort, feld.mapToGlobal(ort), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&feld, &e);
            return orte.back();
        };
        for (int p = 1; p <= AnzahlFelder; ++p) {
            const auto [x, y] = druecke(FeldMitte(p));
            EXPECT_EQ(ErmittleFeld(x, y), p) << "size " << f;
        }
        const auto [x0, y0] = druecke({12.5, 200.5});
        EXPECT_EQ(ErmittleFeld(x0, y0), 0) << "size " << f;
        const auto [x1, y1] = druecke({13.2, 200.5});
        EXPECT_EQ(ErmittleFeld(x1, y1), 14) << "size " << f;
    }
}

TEST(Spielfeld, LastTurnRingIsComposedIntoKopieOnTheNextPaint) {
    TDaten d = Leer();
    d.Feld[12] = 2;
    TSpielfeld feld(d);
    feld.SpielfeldPaint();
    const QImage ohne = feld.Kopie();
    feld.SetzeMarkierung({7, 12});
    EXPECT_EQ(feld.Kopie(), ohne);  // the caller repaints
    feld.SpielfeldPaint();
    TBrettBild frisch(feld.Verhaeltnis());
    frisch.SpielfeldPaint(d, feld.Markierung());
    EXPECT_EQ(feld.Kopie(), frisch.Kopie());
    EXPECT_TRUE(QRect(306, 74, 105, 105).contains(Unterschied(feld.Kopie(), ohne)));
    feld.SetzeMarkierung({});
    feld.SpielfeldPaint();
    EXPECT_EQ(feld.Kopie(), ohne);
}

TEST(Spielfeld, HintPulsesOverTheBoardAndEnds) {
    TDaten d = Leer();
    d.Feld[5] = 2;
    TSpielfeld feld(d);
    feld.SetzeGroesse(1.5);
    feld.SpielfeldPaint();
    const QImage sichtbar = feld.Sichtbar();
    feld.ZeigeTipp({5, 9, 0});
    EXPECT_TRUE(feld.TippLaeuft());
    EXPECT_EQ(feld.Tipp(), (std::vector<std::uint8_t>{5, 9}));
    EXPECT_EQ(feld.Sichtbar(), sichtbar);
    const QImage stark = feld.Gezeigt();
    EXPECT_TRUE(Unterschied(feld.grab().toImage(), stark).isEmpty());
    const QRect r = Unterschied(stark, sichtbar);
    EXPECT_TRUE(QRect(128 - 5, 74 - 5, 46 + 59 + 10, 46 + 59 + 10).contains(r));
    for (int p : {5, 9}) {
        const QColor ring = test::Farbe(stark, static_cast<int>(FeldMitte(p).x() + 25),
                                        static_cast<int>(FeldMitte(p).y()));
        EXPECT_GT(ring.green(), 200) << p;
        EXPECT_LT(ring.red(), 120) << p;
    }
    // The next beat is fainter, and a later hint replaces this one. The hint lasts
    // twelve beats, so it still runs after the first (waited for as the beat itself,
    // so that a slow machine cannot skip past it).
    QSignalSpy schlag(feld.TippUhr(), &QTimer::timeout);
    ASSERT_TRUE(schlag.wait(10000));
    EXPECT_TRUE(feld.TippLaeuft());
    EXPECT_FALSE(Unterschied(feld.Gezeigt(), stark).isEmpty());
    feld.ZeigeTipp({30});
    EXPECT_TRUE(QRect(187 - 5, 369 - 5, 56, 56).contains(Unterschied(feld.Gezeigt(), sichtbar)));

    feld.SpielfeldPaint();
    EXPECT_FALSE(feld.TippLaeuft());
    EXPECT_EQ(feld.Gezeigt(), feld.Sichtbar());
    feld.ZeigeTipp({1});
    feld.BeendeTipp();
    EXPECT_FALSE(feld.TippLaeuft());
    feld.ZeigeTipp({1});
    QTRY_VERIFY_WITH_TIMEOUT(!feld.TippLaeuft(), 30000);
    EXPECT_TRUE(Unterschied(feld.grab().toImage(), feld.Sichtbar()).isEmpty());
}

// At a fractional size the last column and row of the widget look like the board next
// to them: no light seam from a partly painted picture pixel, no black one.
TEST(Spielfeld, NoSeamAtTheRightAndBottomEdgeAtFractionalSizes) {
    TDaten d = Leer();
    // The mean difference of two columns (or rows) of the widget's picture, per channel.
    const auto abstand = [](const QImage& bild, bool spalte, int a, int b) {
        const int n = spalte ? bild.height() : bild.width();
        double summe = 0;
        for (int i = 0; i < n; ++i) {
            const QColor x = bild.pixelColor(spalte ? a : i, spalte ? i : a);
            const QColor y = bild.pixelColor(spalte ? b : i, spalte ? i : b);
            summe += std::abs(x.red() - y.red()) + std::abs(x.green() - y.green()) +
                     std::abs(x.blue() - y.blue());
        }
        return summe / (3.0 * n);
    };
    for (const qreal f : {1.05, 1.1, 1.725}) {
        SCOPED_TRACE(f);
        TSpielfeld feld(d);
        feld.SetzeGroesse(f);
        feld.SpielfeldPaint();
        const QImage bild = feld.grab().toImage();
        const int w = bild.width(), h = bild.height();
        EXPECT_LT(abstand(bild, true, w - 1, w - 2), abstand(bild, true, w - 2, w - 3) + 3)
            << "right edge";
        EXPECT_LT(abstand(bild, false, h - 1, h - 2), abstand(bild, false, h - 2, h - 3) + 3)
            << "bottom edge";
    }
}

// A hint's parts look different: the target has a green ring, a move an arrow from its
// stone, a stone to take a red cross and no ring.
TEST(Spielfeld, HintShowsTargetArrowAndRemovalApart) {
    TDaten d = Leer();
    d.Feld[1] = 1;
    d.Feld[9] = 2;
    TSpielfeld feld(d);
    feld.SpielfeldPaint();
    feld.ZeigeTippZug(TTipp{1, 2, {9}, {}, {}});
    const QImage bild = feld.Gezeigt();
    const auto farbe = [&](QPointF p) { return test::Farbe(bild, qRound(p.x()), qRound(p.y())); };
    const QColor ring = farbe(FeldMitte(2) + QPointF(25, 0));
    EXPECT_GT(ring.green(), 200);
    EXPECT_LT(ring.red(), 120);
    const QColor pfeil = farbe((FeldMitte(1) + FeldMitte(2)) / 2);
    EXPECT_GT(pfeil.green(), 200) << "the arrow between stone and target";
    EXPECT_LT(pfeil.red(), 120);
    const QColor kreuz = farbe(FeldMitte(9) + QPointF(8, 8));
    EXPECT_GT(kreuz.red(), 200) << "the stone to take is crossed out";
    EXPECT_LT(kreuz.green(), 120);
    const QColor ohneRing = farbe(FeldMitte(9) + QPointF(25, 0));
    EXPECT_FALSE(ohneRing.green() > 200 && ohneRing.red() < 120) << "no target ring on it";
}

// In an analysed position the played turn and the better one differ in pattern and
// shape, not only in colour: seen in grey, the bright strokes of each one on the same
// board are not the same set.
TEST(Spielfeld, GespielterUndBessererZugNichtNurDurchDieFarbe) {
    TDaten d = Leer();
    d.Feld[1] = 1;
    TSpielfeld feld(d);
    feld.SpielfeldPaint();
    const TTipp zug{1, 2, {}, {}, {}};
    const auto bild = [&](const TTipp& gespielt, const TTipp& besser) {
        feld.ZeigeAnsicht(d, gespielt, besser);
        return feld.AnsichtGezeigt();
    };
    const QImage ohne = bild({}, {});
    const auto bedeckt = [&](const QImage& mit) {
        std::vector<bool> maske;
        for (int y = 0; y < mit.height(); ++y)
            for (int x = 0; x < mit.width(); ++x)
                maske.push_back(mit.pixel(x, y) != ohne.pixel(x, y) &&
                                qGray(mit.pixel(x, y)) > 140);
        return maske;
    };
    const std::vector<bool> gespielt = bedeckt(bild(zug, {}));
    const std::vector<bool> besser = bedeckt(bild({}, zug));
    int nurEiner = 0, beide = 0;
    for (std::size_t i = 0; i < gespielt.size(); ++i) {
        nurEiner += gespielt[i] != besser[i];
        beide += gespielt[i] && besser[i];
    }
    EXPECT_GT(beide, 200);     // both draw ring and arrow of the same turn
    EXPECT_GT(nurEiner, 200);  // but not in the same pattern and shape
}

// Whether two pictures of the board agree in the square of half side r around a point
// (board pixels).
bool GleichUm(const QImage& a, const QImage& b, QPointF mitte, qreal r) {
    for (int y = qRound(mitte.y() - r); y <= qRound(mitte.y() + r); ++y)
        for (int x = qRound(mitte.x() - r); x <= qRound(mitte.x() + r); ++x)
            if (test::Farbe(a, x, y) != test::Farbe(b, x, y)) return false;
    return true;
}

// The line expected after the better turn of an analysed position: player 2 places on 5,
// player 1 moves 9 to 16 and takes 20, player 2 places on 28. Its numbers stand on the
// targets and beside the stone taken; a move has its arrow, the stone taken its cross;
// nothing else of the board changes, and the line goes with the position.
class FolgeLinie : public ::testing::Test {
protected:
    void SetUp() override {
        d.Feld[9] = 1;
        d.Feld[20] = 2;
        feld.SpielfeldPaint();
    }
    QImage Bild(const std::vector<TFolgeZug>& folge) {
        feld.ZeigeAnsicht(d, {}, besser, {}, folge);
        return feld.AnsichtGezeigt();
    }
    TDaten d = Leer();
    TSpielfeld feld{d};
    const TTipp besser{0, 4, {}, {}, {}};
    const std::vector<TFolgeZug> linie{
        {{0, 5, {}, {}, {}}, 2}, {{9, 16, {20}, {}, {}}, 1}, {{0, 28, {}, {}, {}}, 2}};
};

TEST_F(FolgeLinie, NummernAnDenZielenUndNurDort) {
    const std::vector<TFolgeMarke> marken = FolgeMarken(linie);
    ASSERT_EQ(marken.size(), 4u);
    struct Soll {
        int nummer, spieler, feld;
        bool weg;
    };
    const Soll soll[] = {{1, 2, 5, false}, {2, 1, 16, false}, {2, 1, 20, true}, {3, 2, 28, false}};
    for (std::size_t i = 0; i < marken.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(marken[i].nummer, soll[i].nummer);
        EXPECT_EQ(marken[i].spieler, soll[i].spieler);
        EXPECT_EQ(marken[i].feld, soll[i].feld);
        EXPECT_EQ(marken[i].weg, soll[i].weg);
        const QPointF abstand = marken[i].mitte - FeldMitte(soll[i].feld);
        const qreal weit = std::hypot(abstand.x(), abstand.y());
        // On the target; beside the stone taken, off its cross, by its point.
        if (soll[i].weg) {
            EXPECT_GT(weit, 12);
            EXPECT_LT(weit, 23);
        } else {
            EXPECT_LT(weit, 0.01);
        }
    }

    const QImage ohne = Bild({});
    const QImage mit = Bild(linie);
    for (const TFolgeMarke& m : marken) EXPECT_FALSE(GleichUm(ohne, mit, m.mitte, 5)) << m.nummer;
    // The move's arrow between its points, the cross on the stone taken where its number
    // does not stand; a placement has neither.
    EXPECT_FALSE(GleichUm(ohne, mit, (FeldMitte(9) + FeldMitte(16)) / 2, 1));
    for (QPointF arm : {QPointF(-8, -8), QPointF(7, 7), QPointF(-8, 7)}) {
        EXPECT_FALSE(GleichUm(ohne, mit, FeldMitte(20) + arm, 0)) << arm.x() << "," << arm.y();
        EXPECT_TRUE(GleichUm(ohne, mit, FeldMitte(28) + arm, 0)) << arm.x() << "," << arm.y();
    }
    // Points the line does not touch look as before.
    for (int punkt : {1, 3, 7, 14, 26, 32})
        EXPECT_TRUE(GleichUm(ohne, mit, FeldMitte(punkt), 20)) << punkt;

    // The numbers are drawn, not only the circles: with a turn before them, the same turns
    // in the same colours carry the next numbers and look different at their targets.
    std::vector<TFolgeZug> spaeter{{{0, 30, {}, {}, {}}, 1}};
    spaeter.insert(spaeter.end(), linie.begin(), linie.end());
    const QImage verschoben = Bild(spaeter);
    for (int punkt : {5, 16, 28})
        EXPECT_FALSE(GleichUm(mit, verschoben, FeldMitte(punkt), 4)) << punkt;

    EXPECT_EQ(feld.AnsichtFolge().size(), spaeter.size());
    feld.BeendeAnsicht();
    EXPECT_TRUE(feld.AnsichtFolge().empty());
    EXPECT_EQ(Bild({}), ohne);
}

// The relative luminance of a colour and the contrast of two of them, as the guidelines
// for readable text reckon them.
double Leuchtdichte(QRgb p) {
    const auto kanal = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(p)) + 0.7152 * kanal(qGreen(p)) + 0.0722 * kanal(qBlue(p));
}

double Kontrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The label of a solved ending's hint, measured where it stands: the words against the
// box they stand in (the box's commonest colour, the words' brightest pixel).
struct Beschriftung {
    QRgb kasten = 0;
    double kontrast = 0;
};

Beschriftung Miss(const QImage& bild, const QRectF& feld) {
    const QRect innen = feld.toAlignedRect().adjusted(3, 3, -3, -3);
    std::map<QRgb, int> haeufig;
    double hellste = 0;
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x) {
            const QRgb p = bild.pixel(x, y) | 0xff000000u;
            ++haeufig[p];
            hellste = std::max(hellste, Leuchtdichte(p));
        }
    const auto meiste = [](const auto& a, const auto& b) { return a.second < b.second; };
    const QRgb kasten = std::max_element(haeufig.begin(), haeufig.end(), meiste)->first;
    return {kasten, Kontrast(hellste, Leuchtdichte(kasten))};
}

// The outcome's label names the player whose turns it counts and reads at 4.5 : 1 or
// better wherever it stands, over the brightest and the darkest ground of the board and
// on the hint's faint beat too: its box hides what lies under it.
TEST(Spielfeld, HintLabelNamesThePlayerAndReadsOnAnyGround) {
    TDaten d = Leer();
    for (int p : {1, 5, 12, 20, 27}) d.Feld[p] = 1;
    for (int p : {3, 9, 16, 24, 30}) d.Feld[p] = 2;
    TSpielfeld feld(d);
    feld.SpielfeldPaint();
    const QImage grund = feld.Gezeigt();
    const auto tipp = [](int ziel) {
        return TTipp{0, static_cast<std::uint8_t>(ziel), {}, "Verlust in 25 Zügen", "Anna"};
    };
    EXPECT_EQ(TippAusgangText(tipp(1)), QString::fromUtf8("Anna: Verlust in 25 Zügen"));
    EXPECT_EQ(TippAusgangText(TTipp{0, 1, {}, "Remis", {}}), "Remis");

    // The ground under each place of the label, darkest and brightest.
    int hell = 1, dunkel = 1;
    double hellWert = -1, dunkelWert = 2;
    std::optional<QRgb> kasten;
    for (int ziel = 1; ziel <= AnzahlFelder; ++ziel) {
        const QRectF feldRahmen = TippAusgangFeld(tipp(ziel), QFont());
        const QRect r = feldRahmen.toAlignedRect();
        double summe = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) summe += Leuchtdichte(grund.pixel(x, y));
        const double mittel = summe / (r.width() * r.height());
        if (mittel > hellWert) hellWert = mittel, hell = ziel;
        if (mittel < dunkelWert) dunkelWert = mittel, dunkel = ziel;
        feld.ZeigeTippZug(tipp(ziel));
        const Beschriftung b = Miss(feld.Gezeigt(), feldRahmen);
        EXPECT_GE(b.kontrast, 4.5) << "target " << ziel;
        if (!kasten) kasten = b.kasten;
        EXPECT_EQ(b.kasten, *kasten) << "the box looks the same over any ground, target " << ziel;
    }
    EXPECT_GT(hellWert, dunkelWert * 2) << "the board has bright and dark ground to test on";
    for (int ziel : {hell, dunkel}) {
        feld.ZeigeTippZug(tipp(ziel));
        QSignalSpy schlag(feld.TippUhr(), &QTimer::timeout);
        ASSERT_TRUE(schlag.wait(10000));
        const Beschriftung b = Miss(feld.Gezeigt(), TippAusgangFeld(tipp(ziel), QFont()));
        EXPECT_GE(b.kontrast, 4.5) << "faint beat, target " << ziel;
        EXPECT_EQ(b.kasten, *kasten) << "faint beat, target " << ziel;
    }
}

// Assistive tools see 32 points named after their stones, and the keyboard point as
// the focused one while the keyboard player plays.
class Zugang : public testing::Test {
protected:
    static void Merke(QAccessibleEvent* e) { meldungen.emplace_back(e->type(), e->child()); }
    void TearDown() override {
        SetzeZugangsMelder(nullptr);
        meldungen.clear();
    }

    static inline std::vector<std::pair<QAccessible::Event, int>> meldungen;
    TDaten d = Leer();
    TSpielfeld feld{d};
};

TEST_F(Zugang, PointsAreNamedAfterTheirStones) {
    d.Feld[12] = 2;
    d.Feld[4] = 1;
    feld.SpielfeldPaint();
    QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(&feld);
    ASSERT_NE(brett, nullptr);
    ASSERT_EQ(brett->childCount(), 32);
    EXPECT_EQ(brett->child(11)->text(QAccessible::Name), QStringLiteral("Punkt 12: weiß"));
    EXPECT_EQ(brett->child(3)->text(QAccessible::Name), QStringLiteral("Punkt 4: schwarz"));
    EXPECT_EQ(brett->child(6)->text(QAccessible::Name), QStringLiteral("Punkt 7: leer"));
    for (int i = 0; i < 32; ++i) {
        QAccessibleInterface* punkt = brett->child(i);
        EXPECT_EQ(brett->indexOfChild(punkt), i);
        EXPECT_EQ(punkt->parent(), brett);
        EXPECT_EQ(brett->childAt(punkt->rect().center().x(), punkt->rect().center().y()), punkt);
    }
    feld.SetzeGroesse(2);
    EXPECT_EQ(brett->child(13)->rect().size(), QSize(92, 92));
    EXPECT_EQ(brett->child(13)->rect().topLeft(), feld.mapToGlobal(QPoint(24, 384)));
}

TEST_F(Zugang, KeyboardPointIsTheFocusedChild) {
    QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(&feld);
    d.CursorFeld = 9;
    EXPECT_EQ(brett->focusChild(), nullptr);
    feld.SetzeTastaturRahmen(true);
    EXPECT_EQ(brett->focusChild(), brett->child(8));
    EXPECT_TRUE(brett->child(8)->state().focused);
    EXPECT_FALSE(brett->child(9)->state().focused);
    feld.SetzeTastaturRahmen(false);
    EXPECT_EQ(brett->focusChild(), nullptr);
}

TEST_F(Zugang, ChangedPointsAndTheMovingCursorAreAnnounced) {
    SetzeZugangsMelder(&Zugang::Merke);
    feld.SpielfeldPaint();
    EXPECT_TRUE(meldungen.empty());
    d.Feld[3] = 1;
    d.Feld[30] = 2;
    feld.SpielfeldPaint();
    const std::vector<std::pair<QAccessible::Event, int>> namen{{QAccessible::NameChanged, 2},
                                                                {QAccessible::NameChanged, 29}};
    EXPECT_EQ(meldungen, namen);
    meldungen.clear();
    feld.SetzeTastaturRahmen(true);  // CursorFeld is 1 at the start
    d.CursorFeld = 2;
    feld.RahmenWiederherstellen(1);
    feld.ZeichneRahmen(2, Farbe::Weiss);
    const std::vector<std::pair<QAccessible::Event, int>> fokus{{QAccessible::Focus, 0},
                                                                {QAccessible::Focus, 1}};
    EXPECT_EQ(meldungen, fokus);
}

// The point under the keyboard frame never gets a name change (Qt 6.4 sends the object
// for the name, which Orca cannot speak): a new stone there, or its stone taken up or
// put back, makes it a new object that takes the focus, at once or when the frame comes
// back.
TEST_F(Zugang, TheFocusedPointIsRenewedInsteadOfRenamed) {
    using Ereignisse = std::vector<std::pair<QAccessible::Event, int>>;
    QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(&feld);
    SetzeZugangsMelder(&Zugang::Merke);
    d.CursorFeld = 2;
    feld.SetzeTastaturRahmen(true);
    EXPECT_EQ(meldungen, (Ereignisse{{QAccessible::Focus, 1}}));
    const auto neu = [&](QAccessible::Id& id) {
        const QAccessible::Id jetzt = QAccessible::uniqueId(brett->child(1));
        return std::exchange(id, jetzt) != jetzt;
    };
    QAccessible::Id punkt2 = QAccessible::uniqueId(brett->child(1));

    struct Schritt {
        const char* was;
        std::function<void()> tat;
        Ereignisse ereignisse;
        bool erneuert;
    };
    const Schritt schritte[] = {
        {"a stone set under the frame",
         [&] {
             d.Feld[2] = 1;
             d.Feld[9] = 2;
         },
         {{QAccessible::NameChanged, 8}, {QAccessible::Focus, 1}},
         true},
        {"the stone taken up",
         [&] {
             d.Phase = 2;
             d.Spieler = 1;
             d.VonFeld = 2;
         },
         {{QAccessible::Focus, 1}},
         true},
        {"and put back", [&] { d.VonFeld = 0; }, {{QAccessible::Focus, 1}}, true},
        {"the frame off", [&] { feld.SetzeTastaturRahmen(false); }, {}, false},
        {"the stone taken meanwhile", [&] { d.Feld[2] = 0; }, {}, true},
        {"the frame back",
         [&] { feld.SetzeTastaturRahmen(true); },
         {{QAccessible::Focus, 1}},
         false},
        {"the frame moved on", [&] { d.CursorFeld = 3; }, {{QAccessible::Focus, 2}}, false},
        {"a stone on the point left",
         [&] { d.Feld[2] = 2; },
         {{QAccessible::NameChanged, 1}},
         false},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        meldungen.clear();
        s.tat();
        feld.SpielfeldPaint();
        EXPECT_EQ(meldungen, s.ereignisse);
        EXPECT_EQ(neu(punkt2), s.erneuert);
        EXPECT_EQ(brett->child(1)->text(QAccessible::Name), PunktName(d, 2));
        EXPECT_EQ(brett->child(1)->state().selected, PunktAusgewaehlt(d, 2));
    }
}

}  // namespace
}  // namespace lindenhof
