// The games a run can study: a finished game is kept apart from the running course and
// stays the one shown, through the next game's turns, until the player picks another;
// each game keeps what its analysis knows.
#include <gtest/gtest.h>

#include <utility>

#include "rules/lage.h"
#include "studie/partien.h"

namespace lindenhof {
namespace {

// Two people; a course recorded as the main window wires it.
struct Lauf : test::Runde {
    TVerlauf verlauf;
    TPartien partien{verlauf};
    Lauf() : Runde(1) { s.SetzeVerlauf(&verlauf); }
    // A new game of the two on an empty board, with one placement of each: player 1
    // with the mouse, player 2 with the keys.
    void ZweiZuege(int a, int b) {
        Stelle("... .... ...... ...... ...... .... ...", 1, 12, 12);
        verlauf.Beginne(d);
        Klick(a);
        Leertaste(b);
    }
};

TEST(Partien, DieBeendetePartieBleibtGezeigtBisEineAndereGewaehltIst) {
    Lauf l;
    EXPECT_EQ(l.partien.Anzahl(), 0u);
    EXPECT_EQ(l.partien.Gezeigt(), TPartien::Laufende);
    EXPECT_EQ(l.partien.Titel(Deutsch()), std::vector<std::string>{"Laufende Partie"});
    l.ZweiZuege(1, 2);
    ASSERT_EQ(l.verlauf.AnzahlZuege(), 2u);
    EXPECT_EQ(l.partien.Beende(), 0);
    EXPECT_EQ(l.partien.Gezeigt(), 0);
    EXPECT_EQ(l.partien.Auswahl(), 0);

    // The next game's turns change the running course, not the finished one, which
    // stays the one shown.
    const std::string erste = l.partien.Verlauf(0).Text(Deutsch());
    l.ZweiZuege(5, 6);
    l.Klick(7);
    EXPECT_EQ(l.partien.Gezeigt(), 0);
    EXPECT_EQ(l.partien.Verlauf(0).Text(Deutsch()), erste);
    EXPECT_EQ(l.partien.Verlauf(0).AnzahlZuege(), 2u);
    EXPECT_EQ(l.partien.Verlauf(TPartien::Laufende).AnzahlZuege(), 3u);
    EXPECT_EQ(l.partien.Titel(Deutsch()),
              (std::vector<std::string>{"Partie 1: Anna \u2013 Bernd", "Laufende Partie"}));

    // "Laufende Partie", the last line, and any index beyond the finished games pick the
    // running one; the finished one is picked again by its index.
    for (const int index : {1, 7, -1, -5}) {
        SCOPED_TRACE(index);
        l.partien.Waehle(0);
        l.partien.Waehle(index);
        EXPECT_EQ(l.partien.Gezeigt(), TPartien::Laufende);
        EXPECT_EQ(l.partien.Auswahl(), 1);
    }
    l.partien.Waehle(0);
    EXPECT_EQ(l.partien.Gezeigt(), 0);

    // A second finished game is the one shown now.
    EXPECT_EQ(l.partien.Beende(), 1);
    EXPECT_EQ(l.partien.Gezeigt(), 1);
    EXPECT_EQ(l.partien.Anzahl(), 2u);
    EXPECT_EQ(l.partien.Verlauf(1).AnzahlZuege(), 3u);
}

// The finished copy no longer calls the main window: only the running course does.
TEST(Partien, DieBeendeteKopieMeldetNichts) {
    Lauf l;
    int geaendert = 0;
    l.verlauf.Geaendert = [&] { ++geaendert; };
    l.verlauf.Endet = [&] { ++geaendert; };
    l.ZweiZuege(1, 2);
    l.partien.Beende();
    EXPECT_FALSE(l.partien.Verlauf(0).Geaendert);
    EXPECT_FALSE(l.partien.Verlauf(0).Endet);
}

// What the analysis knows goes with its game: the running game's knowledge moves to the
// finished game and the next game begins knowing nothing.
TEST(Partien, DasWissenDerAnalyseGehtMitSeinerPartie) {
    Lauf l;
    l.ZweiZuege(1, 2);
    l.partien.Bekannt(TPartien::Laufende).push_back(analyse::Bekannt{});
    l.partien.Beende();
    EXPECT_EQ(l.partien.Bekannt(0).size(), 1u);
    EXPECT_TRUE(l.partien.Bekannt(TPartien::Laufende).empty());
    l.ZweiZuege(5, 6);
    l.partien.Bekannt(TPartien::Laufende).push_back(analyse::Bekannt{});
    l.partien.Bekannt(TPartien::Laufende).push_back(analyse::Bekannt{});
    EXPECT_EQ(l.partien.Bekannt(0).size(), 1u);
    EXPECT_EQ(std::as_const(l.partien).Bekannt(TPartien::Laufende).size(), 2u);
    // An index that names no finished game is the running one.
    EXPECT_EQ(l.partien.Bekannt(3).size(), 2u);
}

}  // namespace
}  // namespace lindenhof
