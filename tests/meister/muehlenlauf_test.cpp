// Running and double mills: positions in which one side owns a closed mill that opens
// and closes again (or a stone that closes a mill with every step). A brute-force
// search inside the test proves which side wins by force within a few plies and which
// turns lose; the Meister keeps every forced win it can see and steps around every
// forced loss it can avoid, in the full profile and in the frozen reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <vector>

#include "meister/suche.h"
#include "meister/zuege.h"

namespace lindenhof::meister {
namespace {

bool VerliertErzwungen(const Stellung& s, int plies);

// The player to move wins within `plies` plies whatever the opponent does.
bool GewinntErzwungen(const Stellung& s, int plies) {
    if (plies <= 0) return false;
    const auto zuege = Zuege(s);
    for (const Zug& z : zuege)
        if (Verloren(Ausfuehren(s, z))) return true;
    if (plies < 3) return false;
    for (const Zug& z : zuege)
        if (VerliertErzwungen(Ausfuehren(s, z), plies - 1)) return true;
    return false;
}

// The player to move has lost, or loses within `plies` plies whatever it does.
bool VerliertErzwungen(const Stellung& s, int plies) {
    if (Verloren(s)) return true;
    if (plies <= 1) return false;
    for (const Zug& z : Zuege(s))
        if (!GewinntErzwungen(Ausfuehren(s, z), plies - 1)) return false;
    return true;
}

Ergebnis Suche(const Stellung& s, const Profil& p, int tiefe) {
    meister::Suche suche(1, p);
    std::atomic<bool> abbruch{false};
    return suche.Finde(s, Grenzen{0, 0, tiefe}, abbruch);
}

// Player 1 to move owns a closed mill whose stones can step out and back; player 2
// has four stones. A win in three plies, none in one, and only few turns keep it.
const Stellung Gewinne[] = {
    BaueStellung(Punkte({13, 15, 19, 21, 22, 26, 27, 30}), Punkte({6, 23, 25, 28}), 0, 0, 8, 4, 1),
    BaueStellung(Punkte({19, 23, 28, 29, 32}), Punkte({6, 8, 18, 20}), 0, 0, 5, 4, 1),
    BaueStellung(Punkte({8, 17, 20, 21, 22, 28, 30, 31}), Punkte({12, 13, 15, 32}), 0, 0, 8, 4, 1),
    BaueStellung(Punkte({13, 17, 18, 22, 24, 27, 28}), Punkte({7, 12, 20, 30}), 0, 0, 7, 4, 1),
    BaueStellung(Punkte({4, 5, 7, 8, 10, 14, 30, 31}), Punkte({2, 11, 24, 27}), 0, 0, 8, 4, 1),
};

// Player 1 to move has four stones against a player 2 with a closed mill; most turns
// lose within four plies, some do not.
const Stellung Verluste[] = {
    BaueStellung(Punkte({16, 26, 30, 31}), Punkte({1, 3, 7, 9, 12, 14, 17, 18}), 0, 0, 4, 8, 1),
    BaueStellung(Punkte({1, 2, 28, 29}), Punkte({12, 13, 18, 19, 22, 25, 31, 32}), 0, 0, 4, 8, 1),
    BaueStellung(Punkte({4, 12, 17, 18}), Punkte({19, 25, 26, 27, 28, 29}), 0, 0, 4, 6, 1),
    BaueStellung(Punkte({4, 10, 13, 32}), Punkte({3, 5, 6, 12, 15, 18, 25}), 0, 0, 4, 7, 1),
    BaueStellung(Punkte({1, 2, 20, 24}), Punkte({7, 25, 27, 28, 29, 32}), 0, 0, 4, 6, 1),
};

TEST(MeisterMuehlenlauf, ErzwungenerSiegWirdGehalten) {
    for (const Stellung& s : Gewinne) {
        ASSERT_TRUE(GewinntErzwungen(s, 3));
        ASSERT_FALSE(GewinntErzwungen(s, 1));
        int halten = 0;
        const auto zuege = Zuege(s);
        for (const Zug& z : zuege) halten += VerliertErzwungen(Ausfuehren(s, z), 2);
        ASSERT_LT(halten * 3, static_cast<int>(zuege.size())) << "most turns must throw it away";
        for (const Profil& p : {Profil::Voll(), Profil::Referenz()}) {
            for (int tiefe : {3, 5}) {
                const Ergebnis e = Suche(s, p, tiefe);
                EXPECT_TRUE(VerliertErzwungen(Ausfuehren(s, e.zug), 2))
                    << p.name << " Tiefe " << tiefe << ": " << int(e.zug.von) << "-"
                    << int(e.zug.nach);
                EXPECT_GT(e.wert, SiegGrenze) << p.name;
            }
        }
    }
}

TEST(MeisterMuehlenlauf, ErzwungenerVerlustWirdVermieden) {
    for (const Stellung& s : Verluste) {
        ASSERT_FALSE(VerliertErzwungen(s, 4));
        int verlierend = 0;
        const auto zuege = Zuege(s);
        for (const Zug& z : zuege) verlierend += GewinntErzwungen(Ausfuehren(s, z), 3);
        ASSERT_GE(verlierend * 2, static_cast<int>(zuege.size()));
        for (const Profil& p : {Profil::Voll(), Profil::Referenz()}) {
            for (int tiefe : {4, 6}) {
                const Ergebnis e = Suche(s, p, tiefe);
                EXPECT_FALSE(GewinntErzwungen(Ausfuehren(s, e.zug), 3))
                    << p.name << " Tiefe " << tiefe << ": " << int(e.zug.von) << "-"
                    << int(e.zug.nach);
                if (tiefe == 4) {
                    EXPECT_GT(e.wert, -SiegGrenze) << p.name;
                }
            }
        }
    }
}

bool SchliesstMuehle(const Stellung& s) {
    const auto zuege = Zuege(s);
    return std::any_of(zuege.begin(), zuege.end(), [](const Zug& z) { return z.anzahlWeg > 0; });
}

// The levels search less deeply and with noise, yet every one of them closes a mill
// when it can, and otherwise blocks a mill the opponent would close with its next turn
// when a turn does that.
TEST(MeisterMuehlenlauf, StufenSchliessenUndBlocken) {
    std::vector<Stellung> lagen(std::begin(Gewinne), std::end(Gewinne));
    lagen.insert(lagen.end(), std::begin(Verluste), std::end(Verluste));
    for (int stufe = 1; stufe <= AnzahlStufen; ++stufe) {
        for (std::uint32_t saat = 1; saat <= 6; ++saat) {
            meister::Suche suche(1, Profil::Stufe(stufe), saat);
            std::atomic<bool> abbruch{false};
            for (const Stellung& s : lagen) {
                const Zug z = suche.Finde(s, Grenzen{0, 200000, 64}, abbruch).zug;
                if (SchliesstMuehle(s)) {
                    EXPECT_GT(z.anzahlWeg, 0)
                        << "Stufe " << stufe << ": " << int(z.von) << "-" << int(z.nach);
                    continue;
                }
                const auto zuege = Zuege(s);
                const bool blockbar = std::any_of(zuege.begin(), zuege.end(), [&](const Zug& w) {
                    return !SchliesstMuehle(Ausfuehren(s, w));
                });
                if (blockbar) {
                    EXPECT_FALSE(SchliesstMuehle(Ausfuehren(s, z)))
                        << "Stufe " << stufe << ": " << int(z.von) << "-" << int(z.nach);
                }
            }
        }
    }
}

}  // namespace
}  // namespace lindenhof::meister
