// The search: forced mills in two and three turns on hand-set positions (checked by
// brute force that they exist, are not shorter, and that the chosen turn forces them),
// a win in one, repetition as a draw, and a legal turn under every limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "meister/bewertung.h"
#include "meister/suche.h"
#include "stellung/stellung.h"
#include "stellung/zuege.h"

namespace lindenhof::meister {
namespace {

bool AlleAntwortenVerlieren(const Stellung& t, int n);

// The player to move can close a new mill within n of its own turns whatever the
// opponent does, without the opponent closing one first.
bool ErzwingtMuehle(const Stellung& s, int n) {
    const auto zuege = Zuege(s);
    if (std::any_of(zuege.begin(), zuege.end(), [](const Zug& z) { return z.anzahlWeg > 0; }))
        return true;
    if (n <= 1) return false;
    for (const Zug& z : zuege)
        if (AlleAntwortenVerlieren(Ausfuehren(s, z), n - 1)) return true;
    return false;
}

bool AlleAntwortenVerlieren(const Stellung& t, int n) {
    const auto antworten = Zuege(t);
    if (antworten.empty()) return false;  // the opponent is hemmed in: a win, not a mill
    return std::all_of(antworten.begin(), antworten.end(), [&](const Zug& a) {
        return a.anzahlWeg == 0 && ErzwingtMuehle(Ausfuehren(t, a), n);
    });
}

Ergebnis SucheBis(const Stellung& s, int tiefe, std::span<const Stellung> vorher = {},
                  const Profil& profil = Profil::Voll()) {
    Suche suche(1, profil);
    std::atomic<bool> abbruch{false};
    Grenzen g;
    g.millisekunden = 0;
    g.tiefe = tiefe;
    return suche.Finde(s, g, abbruch, vorher);
}

// The search sees a mill forced two and three turns ahead. Whether winning a stone that
// way is the best turn is the evaluation's judgement (the learned one may prefer a
// running mill it builds instead), so the reference's plain stone count decides here.
TEST(MeisterSuche, ErzwungeneMuehleInZweiUndDreiZuegen) {
    struct Fall {
        Stellung s;
        int zuege;
    };
    const Fall faelle[] = {
        {BaueStellung(Punkte({1, 10, 18, 23, 24, 31}), Punkte({8, 14, 30, 32}), 0, 0, 6, 4, 1), 2},
        {BaueStellung(Punkte({3, 9, 11, 19, 22, 26, 27}), Punkte({1, 6, 7, 16, 23}), 0, 0, 7, 5, 1),
         3},
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(ErzwingtMuehle(f.s, f.zuege));
        ASSERT_FALSE(ErzwingtMuehle(f.s, f.zuege - 1)) << "a shorter way exists";
        const Ergebnis e = SucheBis(f.s, 2 * f.zuege - 1, {}, Profil::Referenz());
        EXPECT_TRUE(AlleAntwortenVerlieren(Ausfuehren(f.s, e.zug), f.zuege - 1))
            << f.zuege << " Zuege: " << int(e.zug.von) << "-" << int(e.zug.nach);
        EXPECT_GT(e.wert, SteinWert / 2);
    }
}

TEST(MeisterSuche, SiegInEinemZugMitEntfernung) {
    // Player 2 owns three stones; 12-13 (7-13-19) or 24-17 (7-12-17) takes the game.
    const Stellung s = BaueStellung(Punkte({7, 19, 12, 24, 29}), Punkte({1, 3, 26}), 0, 0, 5, 3, 1);
    const Ergebnis e = SucheBis(s, 5);
    EXPECT_EQ(e.wert, Sieg - 1);
    EXPECT_EQ(e.zug.anzahlWeg, 1);
    EXPECT_TRUE(Verloren(Ausfuehren(s, e.zug)));
}

TEST(MeisterSuche, WiederholungIstRemis) {
    // Two stones behind, nothing to win: the turn that repeats an earlier position of
    // the game is worth a draw to the reference and a mild loss to the full Meister,
    // better than the rest either way, and is chosen.
    const Stellung s =
        BaueStellung(Punkte({1, 14, 30, 19}), Punkte({5, 10, 16, 22, 25, 28}), 0, 0, 4, 6, 1);
    const Zug z = Zuege(s).back();
    const Stellung vorher[] = {Ausfuehren(s, z)};
    for (const auto& [profil, wert] :
         {std::pair{Profil::Referenz(), 0}, std::pair{Profil::Voll(), -WiederholungsWert}}) {
        ASSERT_LT(SucheBis(s, 3, {}, profil).wert, -SteinWert);
        const Ergebnis e = SucheBis(s, 3, vorher, profil);
        EXPECT_EQ(e.zug, z) << profil.name;
        EXPECT_EQ(e.wert, wert) << profil.name;
    }
}

TEST(MeisterSuche, WiederholungNurAlsAusweg) {
    // Two stones ahead: the full Meister does not go back to a position of the game
    // when it has a way forward.
    const Stellung s =
        BaueStellung(Punkte({1, 14, 30, 19}), Punkte({5, 10, 16, 22, 25, 28}), 0, 0, 4, 6, 2);
    const Ergebnis frei = SucheBis(s, 4);
    ASSERT_GT(frei.wert, WiederholungsWert);
    ASSERT_EQ(frei.zug.anzahlWeg, 0);
    const Stellung vorher[] = {Ausfuehren(s, frei.zug)};
    const Ergebnis e = SucheBis(s, 4, vorher);
    EXPECT_NE(e.zug, frei.zug);
    EXPECT_GT(e.wert, 0);
}

TEST(MeisterSuche, ImmerEinLegalerZug) {
    const Stellung lagen[] = {
        BaueStellung(0, 0, 12, 12, 12, 12, 1),
        BaueStellung(Punkte({1, 10, 18, 23, 24, 31}), Punkte({8, 14, 30, 32}), 0, 0, 6, 4, 2),
        BaueStellung(Punkte({4, 5, 9, 12}), Punkte({1, 2, 27}), 0, 0, 4, 3, 2),
        // Two removals owed in the middle of a turn.
        BaueStellung(Punkte({1, 2, 3, 20, 30}), Punkte({8, 9, 14, 15, 16}), 0, 0, 5, 7, 2, 2),
    };
    std::atomic<bool> gestoppt{true};
    for (const Stellung& s : lagen) {
        const auto legal = Zuege(s);
        Suche suche(1);
        for (const Grenzen g : {Grenzen{0, 1, 64}, Grenzen{0, 0, 1}, Grenzen{0, 3000, 64}}) {
            std::atomic<bool> frei{false};
            const Ergebnis e = suche.Finde(s, g, frei);
            EXPECT_NE(std::find(legal.begin(), legal.end(), e.zug), legal.end());
        }
        const Ergebnis e = suche.Finde(s, Grenzen{}, gestoppt);
        EXPECT_NE(std::find(legal.begin(), legal.end(), e.zug), legal.end());
    }
}

TEST(MeisterSuche, EinzigerZugSofortKeinZugNull) {
    // Player 1 can only move 30-31; then player 2 to move is hemmed in.
    const Stellung s =
        BaueStellung(Punkte({14, 20, 26, 30}), Punkte({8, 15, 21, 27}), 0, 0, 4, 4, 1);
    ASSERT_EQ(Zuege(s).size(), 1u);
    const Ergebnis e = SucheBis(s, 10);
    EXPECT_EQ(e.zug, Zuege(s)[0]);
    EXPECT_EQ(e.knoten, 0u);
    const Stellung zu =
        BaueStellung(Punkte({2, 6, 12, 13, 27, 28, 32}), Punkte({3, 7, 30, 31}), 0, 0, 7, 4, 2);
    const Ergebnis keiner = SucheBis(zu, 10);
    EXPECT_EQ(keiner.zug, Zug{});
    EXPECT_EQ(keiner.wert, -Sieg);
}

TEST(MeisterSuche, GleicheGrenzenGleicheSuche) {
    const Stellung s = BaueStellung(Punkte({1, 2, 5, 9, 15, 21, 28, 30}),
                                    Punkte({12, 18, 25, 13, 23, 29, 32, 27}), 0, 0, 8, 8, 1);
    const Ergebnis a = SucheBis(s, 6), b = SucheBis(s, 6);
    EXPECT_EQ(a.zug, b.zug);
    EXPECT_EQ(a.knoten, b.knoten);
    EXPECT_EQ(a.wert, b.wert);
    EXPECT_EQ(a.tiefe, 6);
}

// The line the table keeps after a search: it begins with the turn the search chose
// (searched to a whole depth, so that no unfinished iteration chose another one), every
// turn is legal where it is played, and it ends where the game does. A search not yet
// run has no line.
TEST(MeisterSuche, LinieAusDerTabelle) {
    struct Fall {
        Stellung s;
        std::size_t hoechstens;  // turns the line can have at most
    };
    const Fall faelle[] = {
        {BaueStellung(0, 0, 12, 12, 12, 12, 1), 5},
        {BaueStellung(Punkte({1, 10, 18, 23, 24, 31}), Punkte({8, 14, 30, 32}), 0, 0, 6, 4, 2), 5},
        {BaueStellung(Punkte({4, 5, 9, 12}), Punkte({1, 2, 27}), 0, 0, 4, 3, 2), 5},
        // Player 2 is left with two stones after the winning turn: the line is that turn.
        {BaueStellung(Punkte({7, 19, 12, 24, 29}), Punkte({1, 3, 26}), 0, 0, 5, 3, 1), 1},
    };
    for (const Fall& f : faelle) {
        Suche suche(1);
        EXPECT_TRUE(suche.Linie(f.s, 5).empty());
        std::atomic<bool> frei{false};
        const Ergebnis e = suche.Finde(f.s, Grenzen{0, 0, 5}, frei);
        const std::vector<Zug> linie = suche.Linie(f.s, 5);
        ASSERT_FALSE(linie.empty());
        EXPECT_LE(linie.size(), f.hoechstens);
        EXPECT_EQ(linie.front(), e.zug);
        Stellung jetzt = f.s;
        for (const Zug& z : linie) {
            ASSERT_FALSE(Verloren(jetzt));
            const auto legal = Zuege(jetzt);
            ASSERT_NE(std::find(legal.begin(), legal.end(), z), legal.end());
            jetzt = Ausfuehren(jetzt, z);
        }
        EXPECT_LE(suche.Linie(f.s, 2).size(), 2u);
    }
}

}  // namespace
}  // namespace lindenhof::meister
