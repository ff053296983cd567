// Running and double mills: positions in which one side owns a closed mill that opens
// and closes again (or a stone that closes a mill with every step). A brute-force
// search inside the test proves which side wins by force within a few plies and which
// turns lose; the Meister keeps every forced win it can see and steps around every
// forced loss it can avoid, in the full profile and in the frozen reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <string>
#include <vector>

#include "meister/suche.h"
#include "stellung/zuege.h"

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

// The mills that the player not to move could close if it were its turn, found by
// trying its turns.
std::vector<Maske> Drohungen(const Stellung& s) {
    const int er = 1 - s.AmZug;
    const Stellung gedreht = BaueStellung(s.Brett[0], s.Brett[1], s.Vorrat[0], s.Vorrat[1],
                                          s.Steine[0], s.Steine[1], er + 1);
    std::vector<Maske> r;
    for (const Zug& w : Zuege(gedreht)) {
        if (w.anzahlWeg == 0) continue;
        Stellung nach = gedreht;
        nach.Brett[static_cast<std::size_t>(er)] =
            (nach.Brett[static_cast<std::size_t>(er)] & ~(w.von ? Bit(w.von) : 0)) | Bit(w.nach);
        for (Maske m : MuehlenMasken)
            if ((m & Bit(w.nach)) && (nach.Brett[static_cast<std::size_t>(er)] & m) == m &&
                std::find(r.begin(), r.end(), m) == r.end())
                r.push_back(m);
    }
    return r;
}

// Positions from self-play in which the full Meister puts off a mill with a turn after
// which the opponent can prevent it, or lets a threatened mill be closed: placing,
// late placing and moving.
const Stellung Versuchungen[] = {
    BaueStellung(0x02000110u, 0x00100828u, 9, 8, 12, 12, 1),
    BaueStellung(0x38400000u, 0xc0200000u, 8, 9, 12, 12, 2),
    BaueStellung(0x02a10501u, 0x10408a08u, 5, 5, 12, 11, 1),
    BaueStellung(0x50a00720u, 0x08418807u, 3, 3, 11, 11, 1),
    BaueStellung(0x54a04628u, 0x09418857u, 0, 0, 10, 11, 2),
    BaueStellung(0xaa018104u, 0x043848b8u, 0, 0, 8, 10, 1),
    BaueStellung(0x3cc61068u, 0xc1310910u, 0, 0, 12, 9, 2),
};

// The levels search less deeply and with noise, yet none of them overlooks a mill. When
// the opponent threatens mills, a level blocks them all or closes a mill of its own
// (where a turn does either); otherwise, when it can close a mill, it closes one or puts
// it off only where every answer leaves it a mill to close.
TEST(MeisterMuehlenlauf, StufenSchliessenUndBlocken) {
    std::vector<Stellung> lagen(std::begin(Gewinne), std::end(Gewinne));
    lagen.insert(lagen.end(), std::begin(Verluste), std::end(Verluste));
    lagen.insert(lagen.end(), std::begin(Versuchungen), std::end(Versuchungen));
    auto haelt = [](const Stellung& s, const Zug& z, const std::vector<Maske>& droht) {
        if (z.anzahlWeg > 0) return true;
        const auto danach = Drohungen(Ausfuehren(s, z));
        return std::none_of(droht.begin(), droht.end(), [&](Maske m) {
            return std::find(danach.begin(), danach.end(), m) != danach.end();
        });
    };
    auto bleibt = [](const Stellung& s, const Zug& z) {
        if (z.anzahlWeg > 0) return true;
        const Stellung nach = Ausfuehren(s, z);
        const auto antworten = Zuege(nach);
        return std::all_of(antworten.begin(), antworten.end(),
                           [&](const Zug& a) { return SchliesstMuehle(Ausfuehren(nach, a)); });
    };
    int aufgeschoben = 0;
    for (int stufe = 1; stufe <= AnzahlStufen; ++stufe) {
        for (std::uint32_t saat = 1; saat <= 6; ++saat) {
            meister::Suche suche(1, Profil::Stufe(stufe), saat);
            std::atomic<bool> abbruch{false};
            for (const Stellung& s : lagen) {
                const Zug z = suche.Finde(s, Grenzen{0, 200000, 64}, abbruch).zug;
                const auto zuege = Zuege(s);
                const auto droht = Drohungen(s);
                const std::string name = "Stufe " + std::to_string(stufe) + ": " +
                                         std::to_string(int(z.von)) + "-" +
                                         std::to_string(int(z.nach));
                if (!droht.empty()) {
                    if (std::any_of(zuege.begin(), zuege.end(),
                                    [&](const Zug& w) { return haelt(s, w, droht); })) {
                        EXPECT_TRUE(haelt(s, z, droht)) << name;
                    }
                } else if (SchliesstMuehle(s)) {
                    EXPECT_TRUE(bleibt(s, z)) << name;
                    aufgeschoben += z.anzahlWeg == 0;
                }
            }
        }
    }
    // The positions hold running mills: a stone stepping out is a mill put off.
    EXPECT_GT(aufgeschoben, 0);
}

}  // namespace
}  // namespace lindenhof::meister
