// The board tables checked against each other and against the grid they describe, the
// hit test of the pointer, and the blocked-stone test with its sentinel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <utility>

#include "lage.h"
#include "rules/spiel.h"
#include "rules/tabellen.h"

namespace lindenhof::test {
namespace {

constexpr std::array<int, 7> Spalten{12, 70, 128, 187, 246, 306, 365};
constexpr std::array<int, 7> Zeilen{15, 74, 133, 192, 251, 310, 369};

// Grid column and row (0..6) of a point.
std::pair<int, int> Gitter(int p) {
    const TKoordinate k = FeldKoordinaten[static_cast<std::size_t>(p)];
    // For a coordinate off the grid, find returns end and the index becomes 7, which is why the
    // first test asserts both indices below 7. The match has to be exact: column steps vary
    // between 58 and 60 pixels.
    const auto spalte = std::find(Spalten.begin(), Spalten.end(), k.X) - Spalten.begin();
    const auto zeile = std::find(Zeilen.begin(), Zeilen.end(), k.Y) - Zeilen.begin();
    return {static_cast<int>(spalte), static_cast<int>(zeile)};
}

TEST(Tabellen, PunkteLiegenZeilenweiseImGitterOhneMitte) {
    std::set<std::pair<int, int>> belegt;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const auto [spalte, zeile] = Gitter(p);
        ASSERT_LT(spalte, 7) << "point " << p;
        ASSERT_LT(zeile, 7) << "point " << p;
        EXPECT_TRUE(belegt.insert({zeile, spalte}).second) << "point " << p;
        if (p > 1) {
            const auto [vorSpalte, vorZeile] = Gitter(p - 1);
            // Pairs compare by their first member first, so with the row in front a later point
            // lies in a lower row, or further right in the same row.
            EXPECT_LT(std::pair(vorZeile, vorSpalte), std::pair(zeile, spalte))
                << "numbered row by row at " << p;
        }
    }
    EXPECT_EQ(belegt.count({3, 3}), 0u) << "the hub of the windmill holds no point";
}

TEST(Tabellen, MuehlenSindDreiAufeinanderfolgendePunkteEinerLinie) {
    std::set<std::array<int, 3>> verschieden;
    for (int m = 1; m <= AnzahlMuehlen; ++m) {
        const auto& p = MuehlenTabelle[static_cast<std::size_t>(m)];
        const auto [c0, r0] = Gitter(p[0]);
        const auto [c1, r1] = Gitter(p[1]);
        const auto [c2, r2] = Gitter(p[2]);
        // One grid step each, the same direction twice, listed top to bottom or left to right.
        EXPECT_EQ(std::pair(c1 - c0, r1 - r0), std::pair(c2 - c1, r2 - r1)) << "mill " << m;
        EXPECT_LE(std::max(std::abs(c1 - c0), std::abs(r1 - r0)), 1) << "mill " << m;
        // Together with the limit of one cell above, this rules out a zero step and a line listed
        // backwards; otherwise the same mill in reverse order would pass the duplicate check
        // below. Diagonal steps are allowed.
        EXPECT_TRUE(r1 > r0 || (r1 == r0 && c1 > c0)) << "mill " << m;
        EXPECT_TRUE(verschieden.insert({p[0], p[1], p[2]}).second) << "mill " << m;
    }
}

// A mill yields its two steps in both directions but not its two ends as a pair: 1-4-10 gives 1-4,
// 4-1, 4-10 and 10-4. Both sets must be equal, so a change to one table needs the matching change
// in the other.
TEST(Tabellen, NachbarnSindGenauDieAufeinanderfolgendenPunkteDerMuehlen) {
    std::set<std::pair<int, int>> ausMuehlen, ausNachbarn;
    for (int m = 1; m <= AnzahlMuehlen; ++m) {
        const auto& p = MuehlenTabelle[static_cast<std::size_t>(m)];
        for (int i = 0; i < 2; ++i) {
            ausMuehlen.insert({p[i], p[i + 1]});
            ausMuehlen.insert({p[i + 1], p[i]});
        }
    }
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const auto& reihe = NachbarTabelle[static_cast<std::size_t>(p)];
        int anzahl = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            if (reihe[k] == 0) continue;
            ++anzahl;
            EXPECT_LE(reihe[k], AnzahlFelder);
            // A row such as {12, 0, 13, 0} would fail at k = 2, where k + 1 is 3 but only 2
            // neighbours have been counted.
            EXPECT_EQ(static_cast<int>(k) + 1, anzahl) << "0 only in trailing slots of " << p;
            if (k > 0) {
                EXPECT_LT(reihe[k - 1], reihe[k]) << "ascending at " << p;
            }
            ausNachbarn.insert({p, reihe[k]});
            EXPECT_TRUE(SindNachbarn(p, reihe[k]) && SindNachbarn(reihe[k], p));
        }
        int muehlen = 0;
        for (int m = 1; m <= AnzahlMuehlen; ++m)
            muehlen += std::count(MuehlenTabelle[m].begin(), MuehlenTabelle[m].end(), p);
        EXPECT_TRUE(anzahl >= 2 && anzahl <= 4) << "point " << p;
        EXPECT_TRUE(muehlen >= 2 && muehlen <= 3) << "point " << p;
    }
    EXPECT_EQ(ausNachbarn, ausMuehlen);  // symmetric, and no pair without a mill line
    // Four directed pairs per mill; the set reaches that size only if no two mills share a step.
    EXPECT_EQ(ausMuehlen.size(), 2u * 2u * AnzahlMuehlen);
    // Fixed rows as an anchor: the comparison above would not notice the same mistake made in both
    // tables.
    EXPECT_EQ(NachbarTabelle[7], (std::array<std::uint8_t, 4>{12, 13, 0, 0}));
    EXPECT_EQ(NachbarTabelle[29], (std::array<std::uint8_t, 4>{23, 25, 28, 32}));
}

// Left and right run along the row by X, up and down along the column by Y, wrapping
// round at the ends: the cursor table must say the same as the coordinates.
TEST(Tabellen, CursorTabelleFolgtZeilenUndSpaltenMitUmlauf) {
    // Works out the expected target from the coordinates alone: the points of the same row or
    // column, sorted by position, then one step along. Mill lines play no part in it.
    auto naechster = [](int p, bool waagerecht, int richtung) {
        const auto [spalte, zeile] = Gitter(p);
        std::vector<std::pair<int, int>> linie;  // (position along the line, point)
        for (int q = 1; q <= AnzahlFelder; ++q) {
            const auto [c, r] = Gitter(q);
            if (waagerecht ? r == zeile : c == spalte) linie.push_back({waagerecht ? c : r, q});
        }
        std::sort(linie.begin(), linie.end());
        const auto n = static_cast<int>(linie.size());
        const auto i =
            std::find_if(linie.begin(), linie.end(), [p](auto e) { return e.second == p; }) -
            linie.begin();
        // Adding n keeps the index from going negative: left of 1 in the row 1, 2, 3 is (0 - 1 +
        // 3) % 3 = 2, which is point 3.
        return linie[static_cast<std::size_t>((i + richtung + n) % n)].second;
    };
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const TCursorZiel z = CursorTabelle[static_cast<std::size_t>(p)];
        EXPECT_EQ(z.Links, naechster(p, true, -1)) << "left of " << p;
        EXPECT_EQ(z.Rechts, naechster(p, true, +1)) << "right of " << p;
        EXPECT_EQ(z.Hoch, naechster(p, false, -1)) << "up from " << p;
        EXPECT_EQ(z.Runter, naechster(p, false, +1)) << "down from " << p;
    }
    EXPECT_EQ(CursorTabelle[3].Rechts, 1);
    EXPECT_EQ(CursorTabelle[1].Links, 3);
    EXPECT_EQ(CursorTabelle[1].Hoch, 21);
    EXPECT_EQ(CursorTabelle[21].Runter, 1);
    // 19 is the lowest point of its column, so down wraps round to the top one, 7.
    EXPECT_EQ(CursorTabelle[19].Runter, 7);
    EXPECT_EQ(CursorTabelle[10].Runter, 23);  // across the empty hub
}

TEST(Tabellen, TrefferNurImOffenenQuadrat) {
    struct Fall {
        int x, y, feld;
    };
    // The edges themselves do not count: the square of 14 starts at 12, 192 and is 46 pixels wide,
    // so hits run from 13 to 57 across and from 193 to 237 down. The hub's square would start at
    // 187, 192, yet nothing in it may hit.
    const Fall faelle[] = {
        {12, 200, 0},  {13, 200, 14}, {57, 200, 14}, {58, 200, 0},    // left and right edge
        {40, 192, 0},  {40, 193, 14}, {40, 237, 14}, {40, 238, 0},    // top and bottom edge
        {210, 215, 0}, {188, 193, 0}, {232, 237, 0},                  // the hub square
        {0, 0, 0},     {-5, 100, 0},  {420, 499, 0}, {10000, 50, 0},  // outside the board
    };
    for (const Fall& f : faelle) EXPECT_EQ(ErmittleFeld(f.x, f.y), f.feld) << f.x << "," << f.y;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const TKoordinate k = FeldKoordinaten[static_cast<std::size_t>(p)];
        EXPECT_EQ(ErmittleFeld(k.X + 23, k.Y + 23), p);
        EXPECT_EQ(ErmittleFeld(k.X + 1, k.Y + 1), p);
        EXPECT_EQ(ErmittleFeld(k.X + 45, k.Y + 45), p);
        EXPECT_EQ(ErmittleFeld(k.X, k.Y + 23), 0);
        EXPECT_EQ(ErmittleFeld(k.X + 46, k.Y + 23), 0);
    }
}

TEST(Tabellen, KannZiehenZaehltLeereSlotsNieAlsFrei) {
    // Point 1 has the neighbours 2 and 4 and two empty slots, which read Feld[0] = -1.
    EXPECT_FALSE(KannZiehen(Brett("12. 2... ...... ...... ...... .... ..."), 1));
    EXPECT_TRUE(KannZiehen(Brett("12. .... ...... ...... ...... .... ..."), 1));
    // One free neighbour is enough: 2 can move although its neighbour 1 is taken.
    EXPECT_TRUE(KannZiehen(Brett("12. 2... ...... ...... ...... .... ..."), 2));
    // An empty point cannot move, however many free neighbours it has.
    EXPECT_FALSE(KannZiehen(Brett("... .... ...... ...... ...... .... ..."), 1));
    // On a full board only the unused slots could still look free. With 0 in Feld[0], the value of
    // an empty point, point 1 would seem able to move and a blocked player would go unnoticed.
    TBrett voll = Brett("111 1111 111111 111111 111111 1111 111");
    EXPECT_FALSE(KannZiehen(voll, 1));
    EXPECT_EQ(voll[0], -1);
}

}  // namespace
}  // namespace lindenhof::test
