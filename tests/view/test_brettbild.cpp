// The pictures and the composed board, at pixel ratio 1 and 2: what lands where.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <map>
#include <numbers>

#include "rules/tabellen.h"
#include "view/bilder.h"
#include "view/bildvergleich.h"
#include "view/brettbild.h"

namespace lindenhof {
namespace {

using test::Farbe;
using test::IstDunkel;
using test::IstHell;
using test::Leer;
using test::Unterschied;

class BrettBild : public testing::TestWithParam<qreal> {
protected:
    qreal v() const { return GetParam(); }
    // The pictures as a board gets them, with an Original of their own (a board owns
    // the one it takes).
    const TBilder& bilder() const {
        static std::map<qreal, TBilder> vorrat;
        auto it = vorrat.find(v());
        if (it == vorrat.end()) it = vorrat.emplace(v(), GeladeneOderGemalteBilder(v())).first;
        return it->second;
    }

    // The composed picture of the data, and the one with the frames.
    QImage Kopie(const TDaten& d) {
        TBrettBild bild(v());
        bild.SpielfeldPaint(d);
        return bild.Kopie();
    }
};

INSTANTIATE_TEST_SUITE_P(Verhaeltnis, BrettBild, testing::Values(1.0, 2.0));

// Whether the pixel's column/row range of a picture holds any visible ink.
bool HatTinte(const QImage& bild, QRect bereich) {
    const qreal v = bild.devicePixelRatio();
    const QRect pixel(
        QPoint(static_cast<int>(bereich.left() * v), static_cast<int>(bereich.top() * v)),
        bereich.size() * v);
    for (int y = pixel.top(); y <= pixel.bottom(); ++y)
        for (int x = pixel.left(); x <= pixel.right(); ++x)
            if (qAlpha(bild.pixel(x, y)) > 0) return true;
    return false;
}

TEST_P(BrettBild, PicturesHaveTheirSizesInBoardPixels) {
    const struct {
        const QImage& bild;
        QSize groesse;
    } faelle[] = {{bilder().Original, {421, 500}}, {bilder().Stein1, {46, 46}},
                  {bilder().Stein2, {46, 46}},     {bilder().Punkt1, {10, 10}},
                  {bilder().Punkt2, {10, 10}},     {bilder().M1, {30, 30}},
                  {bilder().M2, {30, 30}},         {bilder().Zahlen, {134, 25}}};
    for (const auto& f : faelle) {
        EXPECT_EQ(f.bild.size(), f.groesse * v());
        EXPECT_EQ(f.bild.deviceIndependentSize().toSize(), f.groesse);
    }
}

TEST_P(BrettBild, SpritesAreTransparentWhereTheKeyColourWouldBe) {
    for (const QImage* bild : {&bilder().Stein1, &bilder().Stein2, &bilder().Punkt1,
                               &bilder().Punkt2, &bilder().M1, &bilder().M2}) {
        EXPECT_EQ(Farbe(*bild, 0, 0).alpha(), 0);
        EXPECT_EQ(Farbe(*bild, 0, bild->deviceIndependentSize().height() - 1).alpha(), 0);
    }
    EXPECT_TRUE(IstDunkel(Farbe(bilder().Stein1, 23, 23)));
    EXPECT_TRUE(IstHell(Farbe(bilder().Stein2, 23, 23)));
    EXPECT_TRUE(IstDunkel(Farbe(bilder().Punkt1, 5, 5)));
    EXPECT_TRUE(IstHell(Farbe(bilder().Punkt2, 5, 5)));
    EXPECT_EQ(Farbe(bilder().Stein1, 23, 23).alpha(), 255);
}

TEST_P(BrettBild, MarkersAreTheMillSymbolInBlackOrWhite) {
    const QImage m1 = bilder().M1.convertToFormat(QImage::Format_ARGB32);
    const QImage m2 = bilder().M2.convertToFormat(QImage::Format_ARGB32);
    int deckend = 0;
    for (int y = 0; y < m1.height(); ++y)
        for (int x = 0; x < m1.width(); ++x) {
            if (qAlpha(m1.pixel(x, y)) != 255) continue;
            ++deckend;
            EXPECT_EQ(m1.pixel(x, y), qRgb(0, 0, 0));
            EXPECT_EQ(m2.pixel(x, y), qRgb(255, 255, 255));
        }
    EXPECT_GT(deckend, m1.width() * m1.height() / 8);
}

// Each number's cut holds its glyphs and no ink of the neighbouring cuts leaks in.
TEST_P(BrettBild, DigitStripKeepsEveryGlyphInsideItsCells) {
    const QImage& z = bilder().Zahlen;
    for (int oben : {0, ZahlenUntereZeile}) {
        for (int n = 1; n <= 9; ++n) EXPECT_TRUE(HatTinte(z, QRect((n - 1) * 10, oben, 10, 12)));
        for (const TZahlenBereich b : ZahlenBereich)
            EXPECT_TRUE(HatTinte(z, QRect(b.X, oben, b.Breite, 12)));
        // Gaps: between the cells of 9 and 10, between 10 and 11, before the shared 1
        // of 11 and 12, and after 12.
        for (int spalte : {90, 107, 114, 115, 131, 132, 133})
            EXPECT_FALSE(HatTinte(z, QRect(spalte, oben, 1, 12))) << "column " << spalte;
    }
    EXPECT_FALSE(HatTinte(z, QRect(0, 12, 134, 1)));
    const QImage z32 = z.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < z32.height(); ++y)
        for (int x = 0; x < z32.width(); ++x)
            if (qAlpha(z32.pixel(x, y)) == 255) {
                EXPECT_EQ(z32.pixel(x, y), y < 12 * v() ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            }
}

TEST_P(BrettBild, BoardLinesJoinEveryPairOfNeighbours) {
    const QImage& original = bilder().Original;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        EXPECT_TRUE(IstHell(Farbe(original, FeldKoordinaten[p].X + 23, FeldKoordinaten[p].Y + 23)))
            << "point " << p << " has a light centre for the hint dots";
        for (std::uint8_t q : NachbarTabelle[p]) {
            if (q == 0) continue;
            const QPointF mitte = (FeldMitte(p) + FeldMitte(q)) / 2;
            EXPECT_EQ(Farbe(original, static_cast<int>(mitte.x()), static_cast<int>(mitte.y())),
                      QColor(Qt::black))
                << p << "-" << q;
        }
    }
    // The grid centre is no point and lies on no line.
    EXPECT_NE(Farbe(original, 187 + 23, 192 + 8), QColor(Qt::black));
    EXPECT_NE(Farbe(original, 187 + 8, 192 + 23), QColor(Qt::black));
}

TEST_P(BrettBild, EmptyDataShowTheBackgroundAlone) {
    EXPECT_TRUE(Unterschied(Kopie(Leer()), bilder().Original).isEmpty());
}

TEST_P(BrettBild, StonesSitOnTheirPoints) {
    TDaten d = Leer();
    d.Feld[14] = 1;
    const QImage eins = Kopie(d);
    EXPECT_TRUE(IstDunkel(Farbe(eins, 35, 215)));
    EXPECT_TRUE(QRect(12, 192, 46, 46).contains(Unterschied(eins, bilder().Original)));
    d.Feld[14] = 0;
    d.Feld[29] = 2;
    const QImage zwei = Kopie(d);
    EXPECT_TRUE(IstHell(Farbe(zwei, 269, 333)));
    EXPECT_TRUE(QRect(246, 310, 46, 46).contains(Unterschied(zwei, bilder().Original)));
}

TEST_P(BrettBild, StockNumbersLandInTheirCells) {
    const struct {
        int spieler, anzahl;
        QRect zelle;
    } faelle[] = {{1, 12, {29, 462, 17, 12}},
                  {1, 9, {32, 462, 10, 12}},
                  {1, 10, {29, 462, 16, 12}},
                  {2, 11, {374, 462, 15, 12}},
                  {2, 1, {377, 462, 10, 12}}};
    for (const auto& f : faelle) {
        TDaten d = Leer();
        d.Vorrat[f.spieler] = 13;  // the stone without a number
        const QImage ohne = Kopie(d);
        d.Vorrat[f.spieler] = static_cast<std::uint8_t>(f.anzahl);
        const QImage mit = Kopie(d);
        const QRect r = Unterschied(mit, ohne);
        SCOPED_TRACE(testing::Message() << "player " << f.spieler << " count " << f.anzahl);
        EXPECT_FALSE(r.isEmpty());
        EXPECT_TRUE(f.zelle.contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

TEST_P(BrettBild, NoStockStoneForAnEmptyStock) {
    TDaten d = Leer();
    d.Vorrat[2] = 4;
    const QRect r = Unterschied(Kopie(d), bilder().Original);
    EXPECT_TRUE(QRect(360, 445, 46, 46).contains(r));
    EXPECT_TRUE(IstHell(Farbe(Kopie(d), 383, 452)));
}

TEST_P(BrettBild, TwoWhiteMarkersForTwoRemovalsOfPlayer2) {
    TDaten d = Leer();
    d.Spieler = 2;
    d.AnzahlEntfernen = 2;
    const QImage mit = Kopie(d);
    const QImage& ohne = bilder().Original;
    EXPECT_TRUE(QRect(8, 8, 30, 65).contains(Unterschied(mit, ohne)));
    const QRect marken[] = {{8, 8, 30, 30}, {8, 43, 30, 30}};
    for (const QRect& m : marken) {
        const QImage teil = mit.copy(QRect(m.topLeft() * v(), m.size() * v()));
        const QImage vorher = ohne.copy(QRect(m.topLeft() * v(), m.size() * v()));
        EXPECT_FALSE(Unterschied(teil, vorher).isEmpty());
        EXPECT_TRUE(IstHell(Farbe(mit, m.x() + 15, m.y() + 15)) ||
                    IstHell(Farbe(mit, m.x() + 6, m.y() + 15)));
    }
}

TEST_P(BrettBild, HintDotsAndTheDraggedStone) {
    TDaten d = Leer();
    d.MitZughilfe = 1;
    d.Feld[5] = 1;
    d.MausZiehen = 1;
    d.MausX = 100;
    d.MausY = 420;
    const QImage bild = Kopie(d);
    EXPECT_TRUE(IstDunkel(Farbe(bild, 93, 38)));    // Punkt1 on the empty point 1
    EXPECT_TRUE(IstDunkel(Farbe(bild, 123, 443)));  // the middle of the dragged stone
    d.Phase = 2;                                    // moving, nothing selected: no dots
    EXPECT_TRUE(IstHell(Farbe(Kopie(d), 93, 38)));
}

TEST_P(BrettBild, FramesOnlyOnTheVisiblePictureRedOverWhite) {
    TDaten d = Leer();
    d.Gegner = 1;
    d.Spieler = 2;
    d.CursorFeld = 5;
    d.VonFeld = 5;
    TBrettBild bild(v());
    bild.SpielfeldPaint(d);
    const TRechteck r = RahmenRechteck(5);
    EXPECT_EQ(Farbe(bild.Sichtbar(), r.Links, r.Oben + 20), QColor(255, 0, 0));
    EXPECT_EQ(Farbe(bild.Sichtbar(), r.Rechts - 1, r.Unten - 1), QColor(255, 0, 0));
    EXPECT_EQ(Unterschied(bild.Sichtbar(), bild.Kopie()), QRect(r.Links, r.Oben, 55, 55));
    EXPECT_TRUE(Unterschied(bild.Kopie(), bilder().Original).isEmpty());

    d.CursorFeld = 10;
    d.VonFeld = 4;
    bild.SpielfeldPaint(d);
    const TRechteck w = RahmenRechteck(10), rot = RahmenRechteck(4);
    EXPECT_EQ(Farbe(bild.Sichtbar(), w.Links + 20, w.Oben), QColor(Qt::white));
    EXPECT_EQ(Farbe(bild.Sichtbar(), rot.Links + 20, rot.Unten - 1), QColor(255, 0, 0));
    EXPECT_EQ(Farbe(bild.Sichtbar(), w.Links + 20, w.Oben + 1),
              Farbe(bild.Kopie(), w.Links + 20, w.Oben + 1));

    // Moving the cursor: the old frame's area comes back from Kopie.
    bild.RahmenWiederherstellen(10);
    EXPECT_EQ(Unterschied(bild.Sichtbar(), bild.Kopie()), QRect(rot.Links, rot.Oben, 55, 55));
}

TEST_P(BrettBild, NoFrameAgainstTheComputerOrOnPlayer1sTurn) {
    TDaten d = Leer();
    d.Spieler = 2;
    d.VonFeld = 4;
    for (int gegner : {0, 1}) {
        d.Gegner = static_cast<std::uint8_t>(gegner);
        d.Spieler = gegner == 0 ? 2 : 1;
        TBrettBild bild(v());
        bild.SpielfeldPaint(d);
        EXPECT_TRUE(Unterschied(bild.Sichtbar(), bild.Kopie()).isEmpty());
    }
}

// The blinking draws on the visible picture only; the next composition starts afresh.
TEST_P(BrettBild, DirectDrawingLeavesKopieAlone) {
    TDaten d = Leer();
    d.Feld[5] = 2;
    TBrettBild bild(v());
    bild.SpielfeldPaint(d);
    const QImage kopie = bild.Kopie();
    bild.LoescheFeld(5);
    EXPECT_TRUE(QRect(187, 74, 46, 46).contains(Unterschied(bild.Sichtbar(), bild.Kopie())));
    EXPECT_TRUE(Unterschied(bild.Sichtbar(), bilder().Original).isEmpty());
    bild.ZeichneStein(5, 2);
    EXPECT_TRUE(Unterschied(bild.Sichtbar(), kopie).isEmpty());
    bild.ZeichneStein(1, 1);
    EXPECT_TRUE(IstDunkel(Farbe(bild.Sichtbar(), 93, 38)));
    EXPECT_TRUE(Unterschied(bild.Kopie(), kopie).isEmpty());
    bild.SpielfeldPaint(d);
    EXPECT_TRUE(Unterschied(bild.Sichtbar(), kopie).isEmpty());
}

double Helligkeit(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// The mean brightness of the image pixels whose centres lie between two distances from
// a point (all in board pixels) and, optionally, within a sector around a direction.
double Mittel(const QImage& bild, QPointF mitte, double innen, double aussen, double winkel = 0,
              double halbeSpanne = 180) {
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    const double v = bild.devicePixelRatio();
    double summe = 0;
    int anzahl = 0;
    for (int y = static_cast<int>((mitte.y() - aussen) * v) - 1;
         y <= static_cast<int>((mitte.y() + aussen) * v) + 1; ++y)
        for (int x = static_cast<int>((mitte.x() - aussen) * v) - 1;
             x <= static_cast<int>((mitte.x() + aussen) * v) + 1; ++x) {
            const double dx = (x + 0.5) / v - mitte.x(), dy = (y + 0.5) / v - mitte.y();
            const double r = std::hypot(dx, dy);
            if (r < innen || r > aussen) continue;
            double abstand =
                std::fmod(std::atan2(-dy, dx) * 180 / std::numbers::pi - winkel + 540.0, 360.0) -
                180;
            if (std::abs(abstand) > halbeSpanne) continue;
            summe += Helligkeit(b.pixel(x, y));
            ++anzahl;
        }
    return anzahl > 0 ? summe / anzahl : -1;
}

// The light rim of the dark stone and the dark rim of the white stone fade in and out
// around the edge; an arc with cut ends shows as a step between neighbouring sectors.
TEST_P(BrettBild, StoneRimsFadeRoundTheEdgeWithoutSteps) {
    for (int spieler : {1, 2}) {
        TDaten d = Leer();
        d.Feld[23] = spieler;
        const QImage bild = Kopie(d);
        double vorher = Mittel(bild, FeldMitte(23), 16, 20.3, -5, 10);
        double groesster = 0;
        for (int winkel = 0; winkel < 360; winkel += 5) {
            const double jetzt = Mittel(bild, FeldMitte(23), 16, 20.3, winkel, 10);
            groesster = std::max(groesster, std::abs(jetzt - vorher));
            vorher = jetzt;
        }
        EXPECT_LT(groesster, 12) << "player " << spieler;
    }
}

// Both players' hint dots stand out from the light centre of every point around them.
TEST_P(BrettBild, HintDotsOfBothPlayersStandOutOnEveryPoint) {
    for (int spieler : {1, 2}) {
        TDaten d = Leer();
        d.Gegner = 1;
        d.Spieler = static_cast<std::int8_t>(spieler);
        d.MitZughilfe = 1;
        const QImage bild = Kopie(d);
        for (int feld = 1; feld <= AnzahlFelder; ++feld) {
            const double punkt = Mittel(bild, FeldMitte(feld), 0, 4.4);
            const double ring = Mittel(bild, FeldMitte(feld), 5.6, 6.6);
            EXPECT_GE(std::abs(punkt - ring), 80)
                << "player " << spieler << " point " << feld << ": " << punkt << " on " << ring;
        }
    }
}

// The share of the image pixels just outside a removal marker's symbol (within one
// board pixel of it, untouched by it) that stand off from the symbol's colour by half
// the range of brightness, with the marker drawn over the ground.
double Abgesetzt(const QImage& marke, const QColor& farbe, const QImage& grund) {
    QImage bild = grund.convertToFormat(QImage::Format_RGB32);
    QImage symbol = LeeresBild(30, 30, marke.devicePixelRatio(), QImage::Format_ARGB32);
    {
        QPainter p(&bild);
        p.drawImage(QPointF(0, 0), marke);
        QPainter s(&symbol);
        s.setRenderHint(QPainter::Antialiasing);
        MaleMuehlenSymbol(s, MarkenSymbol, farbe);
    }
    const int weite = std::max(1, static_cast<int>(std::lround(marke.devicePixelRatio())));
    auto beruehrt = [&](int x, int y) {
        return symbol.rect().contains(x, y) && qAlpha(symbol.pixel(x, y)) > 0;
    };
    int rand = 0, abgesetzt = 0;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x) {
            if (beruehrt(x, y)) continue;
            bool nah = false;
            for (int dy = -weite; dy <= weite && !nah; ++dy)
                for (int dx = -weite; dx <= weite && !nah; ++dx) nah = beruehrt(x + dx, y + dy);
            if (!nah) continue;
            ++rand;
            if (std::abs(Helligkeit(bild.pixel(x, y)) - Helligkeit(farbe.rgb())) >= 128)
                ++abgesetzt;
        }
    return static_cast<double>(abgesetzt) / rand;
}

TEST_P(BrettBild, RemovalMarkersStandOutOnAnyGround) {
    std::vector<std::pair<std::string, QImage>> gruende;
    for (const QColor& farbe : {QColor(58, 112, 186), QColor(104, 158, 216), QColor(Qt::white),
                                QColor(Qt::black), QColor(128, 128, 128), QColor(104, 164, 66)}) {
        QImage grund = LeeresBild(30, 30, v(), QImage::Format_RGB32);
        grund.fill(farbe);
        gruende.emplace_back(farbe.name().toStdString(), grund);
    }
    // The board's own sky where the first markers go.
    for (int k = 0; k < 4; ++k)
        gruende.emplace_back(
            "the board at marker " + std::to_string(k),
            bilder().Original.copy(QRect(QPoint(8, 8 + 35 * k) * v(), QSize(30, 30) * v())));
    for (const auto& [name, grund] : gruende) {
        EXPECT_GE(Abgesetzt(bilder().M1, Qt::black, grund), 0.9) << "M1 on " << name;
        EXPECT_GE(Abgesetzt(bilder().M2, Qt::white, grund), 0.9) << "M2 on " << name;
    }
}

// The last turn's ring: amber around a stone and around an empty point, nothing else
// changed; without a marked point the picture is the same as before.
TEST_P(BrettBild, LastTurnRingAroundStoneAndEmptyPoint) {
    TDaten d = Leer();
    d.Feld[5] = 2;
    d.Feld[10] = 1;
    TBrettBild ohne(v()), mit(v()), falsch(v());
    ohne.SpielfeldPaint(d);
    mit.SpielfeldPaint(d, {5, 11});
    falsch.SpielfeldPaint(d, {0, 33, 255});
    EXPECT_TRUE(Unterschied(falsch.Kopie(), ohne.Kopie()).isEmpty());
    const QRect r = Unterschied(mit.Kopie(), ohne.Kopie());
    EXPECT_TRUE(QRect(187, 74, 46 + 59, 46 + 59).contains(r)) << r.x() << "," << r.y();
    EXPECT_TRUE(Unterschied(mit.Kopie(), ohne.Kopie()).intersects(QRect(187, 74, 46, 46)));
    for (int feld : {5, 11}) {
        for (QPointF richtung : {QPointF(1, 0), QPointF(0, -1), QPointF(-0.7, 0.7)}) {
            const QPointF ort = FeldMitte(feld) + richtung * 20.6;
            const QColor c =
                Farbe(mit.Kopie(), static_cast<int>(ort.x()), static_cast<int>(ort.y()));
            EXPECT_GT(c.red(), 200) << feld;
            EXPECT_GT(c.red() - c.blue(), 120) << feld;
        }
        // The stone itself and the point's centre stay as they were.
        EXPECT_EQ(Farbe(mit.Kopie(), static_cast<int>(FeldMitte(feld).x()),
                        static_cast<int>(FeldMitte(feld).y())),
                  Farbe(ohne.Kopie(), static_cast<int>(FeldMitte(feld).x()),
                        static_cast<int>(FeldMitte(feld).y())));
    }
}

// Taking a frame away paints the board again inside the frame's area alone: at every
// ratio, fractional ones included, and on every point of a full board with stones in
// stock and last-turn rings, the visible picture is then exactly the composed one.
TEST(BrettBildRahmen, TakingAFrameAwayLeavesExactlyTheComposedBoard) {
    TDaten d = Leer();
    for (int feld = 1; feld <= 32; ++feld) d.Feld[static_cast<std::size_t>(feld)] = feld % 3;
    d.Vorrat[1] = 5;
    d.Vorrat[2] = 4;
    const std::vector<std::uint8_t> ringe = {3, 4, 12, 20};
    for (qreal v : {0.75, 1.0, 1.25, 1.5, 1.725, 1.8, 2.0, 3.0}) {
        SCOPED_TRACE(v);
        TBrettBild bild(v);
        bild.SpielfeldPaint(d, ringe);
        const QImage komponiert = bild.Kopie();
        for (int feld = 1; feld <= 32; ++feld) {
            bild.ZeichneRahmen(feld, feld % 2 ? QColor(255, 0, 0) : QColor(Qt::white));
            ASSERT_NE(bild.Sichtbar(), komponiert);
            bild.RahmenWiederherstellen(feld);
            ASSERT_EQ(bild.Sichtbar(), komponiert) << "point " << feld;
        }
    }
}

// The board keeps Original only in the tiles something was drawn over: after stones,
// rings, frames and blinking on empty points all over the board, composing other data
// gives exactly what a fresh board composes, and empty data exactly Original.
TEST(BrettBildRahmen, ComposingAgainOverEarlierDrawingsIsExact) {
    TDaten voll = Leer();
    for (int feld = 1; feld <= 32; feld += 2) voll.Feld[static_cast<std::size_t>(feld)] = 1;
    voll.Vorrat[1] = 12;
    voll.Vorrat[2] = 11;
    TDaten wenig = Leer();
    wenig.Feld[7] = 1;
    wenig.Feld[30] = 2;
    wenig.Vorrat[1] = 3;
    for (qreal v : {0.75, 1.25, 1.725, 2.0}) {
        SCOPED_TRACE(v);
        TBrettBild bild(v);
        bild.SpielfeldPaint(voll, {1, 2, 31, 32});
        for (int feld = 1; feld <= 32; feld += 2) {
            bild.ZeichneRahmen(feld, QColor(255, 0, 0));
            bild.LoescheFeld(feld);
            bild.ZeichneStein(feld + 1, 2);  // on an empty point
        }
        bild.SpielfeldPaint(wenig, {7});
        TBrettBild frisch(v);
        frisch.SpielfeldPaint(wenig, {7});
        EXPECT_EQ(bild.Sichtbar(), frisch.Sichtbar());
        EXPECT_EQ(bild.Kopie(), frisch.Kopie());
        bild.SpielfeldPaint(Leer());
        EXPECT_EQ(bild.Sichtbar(), GeladeneOderGemalteBilder(v).Original);
    }
}

}  // namespace
}  // namespace lindenhof
