// The engine's whole turns against the rules core: in thousands of positions from
// random games (every phase, removals owed, jumping on either side) the engine
// generates exactly the turns the rules accept, and each leads to the same position;
// counts of positions reachable in a few turns agree both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "stellung/regelorakel.h"
#include "stellung/stellung.h"
#include "stellung/zuege.h"
#include "support/invarianten.h"

namespace lindenhof::meister {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Teiler = 4;  // the sanitizer build plays fewer games
#else
constexpr int Teiler = 1;
#endif

std::vector<std::uint32_t> Gepackt(const std::vector<Zug>& zuege) {
    std::vector<std::uint32_t> r;
    for (const Zug& z : zuege) r.push_back(Packe(z));
    std::sort(r.begin(), r.end());
    return r;
}

// The rules reach a turn with several removals once for each order of the removals.
std::vector<std::uint32_t> Gepackt(const std::vector<test::RegelZug>& zuege) {
    std::vector<std::uint32_t> r;
    for (const auto& z : zuege) r.push_back(Packe(z.zug));
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// What a position after a turn is, independent of how the rules leave a finished
// game's data: boards, stock and stones, and who is to move or that the game is over.
using Ausgang = std::tuple<Maske, Maske, int, int, int, int, int>;

Ausgang AusgangVon(const Stellung& s, bool ende) {
    return {s.Brett[0],  s.Brett[1],  s.Vorrat[0],        s.Vorrat[1],
            s.Steine[0], s.Steine[1], ende ? -1 : s.AmZug};
}

Ausgang AusgangVon(const test::RegelZug& r) {
    return AusgangVon(AusDaten(r.nachher), r.spielEnde);
}

// Compares the two sets of turns of d and the position after each; "" when they agree.
std::string Vergleiche(const TDaten& d, const std::vector<test::RegelZug>& regel) {
    const Stellung s = AusDaten(d);
    const std::vector<Zug> eigen = Zuege(s);
    if (Gepackt(eigen) != Gepackt(regel)) {
        std::string text = "Zuege: Regeln " + std::to_string(regel.size()) + ", Meister " +
                           std::to_string(eigen.size()) + " in Phase " + std::to_string(d.Phase) +
                           ", Spieler " + std::to_string(d.Spieler) + "; nur bei einer Seite:";
        const auto a = Gepackt(eigen), b = Gepackt(regel);
        std::vector<std::uint32_t> diff;
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                      std::back_inserter(diff));
        for (std::uint32_t w : diff) {
            const Zug z = Entpacke(w);
            text += " " + std::to_string(z.von) + "-" + std::to_string(z.nach);
            for (int i = 0; i < z.anzahlWeg; ++i) text += "x" + std::to_string(z.weg[i]);
        }
        text += "; Brett:";
        for (int p = 1; p <= AnzahlFelder; ++p) text += std::to_string(d.Feld[p]);
        return text;
    }
    for (const auto& r : regel) {
        const Stellung nach = Ausfuehren(s, r.zug);
        if (AusgangVon(nach, Verloren(nach)) != AusgangVon(r))
            return "Stellung nach Zug " + std::to_string(r.zug.von) + "-" +
                   std::to_string(r.zug.nach) + " weicht ab";
        if (nach.Schluessel != BerechneSchluessel(nach)) return "Schluessel nicht nachgefuehrt";
    }
    return "";
}

TDaten Anfang(int spieler) {
    TDaten d;
    test::StummesFenster f;
    d.Gegner = 1;
    d.SpielNr = static_cast<std::uint8_t>(spieler == 1 ? 0 : 1);
    Spiel(d, f).NextGame();
    return d;
}

struct Abdeckung {
    std::map<std::pair<int, int>, int> jePhaseUndSpieler;  // (phase, spieler) -> positions
    int doppelt = 0;                                       // turns with two or more removals
    int geschlagen = 0;                                    // games ended by a removal
};

// Random games through the rules; each position of each game is compared, and so is
// the phase-4 position in the middle of each turn that removes.
TEST(MeisterZuege, GleichDenRegelnInZufallspartien) {
    std::mt19937 wuerfel(7);
    Abdeckung a;
    const int spiele = 100 / Teiler;
    for (int nr = 0; nr < spiele; ++nr) {
        TDaten d = Anfang(1 + nr % 2);
        for (int zug = 0; zug < 400; ++zug) {
            const auto regel = test::RegelZuege(d);
            ASSERT_FALSE(regel.empty()) << "the rules leave no turn in a running game";
            ++a.jePhaseUndSpieler[{d.Phase, d.Spieler}];
            ASSERT_EQ(Vergleiche(d, regel), "") << "Spiel " << nr << ", Zug " << zug;
            // Mostly a turn that removes, when there is one, so that the games reach the
            // jumping phase; every third game avoids removals and fills the board until
            // somebody is hemmed in.
            const bool sammeln = nr % 3 == 2;
            std::vector<std::size_t> bevorzugt;
            for (std::size_t i = 0; i < regel.size(); ++i)
                if ((regel[i].zug.anzahlWeg > 0) != sammeln) bevorzugt.push_back(i);
            std::size_t wahl =
                std::uniform_int_distribution<std::size_t>(0, regel.size() - 1)(wuerfel);
            if (!bevorzugt.empty() && wuerfel() % 4 != 0)
                wahl = bevorzugt[wuerfel() % bevorzugt.size()];
            const auto& r = regel[wahl];
            if (r.hatMitte) {
                ++a.jePhaseUndSpieler[{4, r.mitte.Spieler}];
                ASSERT_EQ(Vergleiche(r.mitte, test::RegelZuege(r.mitte)), "")
                    << "Mitte des Zuges, Spiel " << nr << ", Zug " << zug;
            }
            a.doppelt += r.zug.anzahlWeg >= 2;
            if (r.spielEnde) {
                a.geschlagen += r.zug.anzahlWeg > 0;
                break;
            }
            d = r.nachher;
        }
    }
    // The games covered what matters: every phase for both players, two removals in
    // one turn, and both kinds of end.
    for (int phase = 1; phase <= 4; ++phase)
        for (int spieler = 1; spieler <= 2; ++spieler)
            EXPECT_GT((a.jePhaseUndSpieler[{phase, spieler}]), 0)
                << "Phase " << phase << ", Spieler " << spieler;
    EXPECT_GT(a.doppelt, 0);
    EXPECT_GT(a.geschlagen, 0);
    int summe = 0;
    for (auto [k, n] : a.jePhaseUndSpieler) summe += n;
    EXPECT_GT(summe, 2000 / Teiler);
}

// The positions reachable in exactly n turns, as sets of outcomes.
std::vector<std::size_t> ZaehleMeister(const Stellung& start, int tiefe) {
    std::vector<std::size_t> r;
    std::map<Ausgang, Stellung> ebene{{AusgangVon(start, false), start}};
    for (int n = 1; n <= tiefe; ++n) {
        std::map<Ausgang, Stellung> naechste;
        for (const auto& [k, s] : ebene) {
            if (Verloren(s)) continue;
            for (const Zug& z : Zuege(s)) {
                const Stellung t = Ausfuehren(s, z);
                naechste.emplace(AusgangVon(t, Verloren(t)), t);
            }
        }
        r.push_back(naechste.size());
        ebene.swap(naechste);
    }
    return r;
}

std::vector<std::size_t> ZaehleRegeln(const TDaten& start, int tiefe) {
    std::vector<std::size_t> r;
    std::map<Ausgang, std::pair<TDaten, bool>> ebene{
        {AusgangVon(AusDaten(start), false), {start, false}}};
    for (int n = 1; n <= tiefe; ++n) {
        std::map<Ausgang, std::pair<TDaten, bool>> naechste;
        for (const auto& [k, e] : ebene) {
            if (e.second) continue;
            for (const auto& z : test::RegelZuege(e.first))
                naechste.emplace(AusgangVon(z), std::pair{z.nachher, z.spielEnde});
        }
        r.push_back(naechste.size());
        ebene.swap(naechste);
    }
    return r;
}

TDaten Lage(std::vector<int> eins, std::vector<int> zwei, int vorrat1, int vorrat2, int steine1,
            int steine2, int spieler) {
    TDaten d = Anfang(spieler);
    for (int p : eins) d.Feld[p] = 1;
    for (int p : zwei) d.Feld[p] = 2;
    for (int m = 1; m <= AnzahlMuehlen; ++m) d.Muehle[m] = test::detail::MuehleZu(d, m) ? 1 : 0;
    d.Vorrat[1] = static_cast<std::uint8_t>(vorrat1);
    d.Vorrat[2] = static_cast<std::uint8_t>(vorrat2);
    d.Steine[1] = static_cast<std::uint8_t>(steine1);
    d.Steine[2] = static_cast<std::uint8_t>(steine2);
    const int k = spieler;
    d.Phase = static_cast<std::uint8_t>(d.Vorrat[k] > 0 ? 1 : d.Steine[k] < 4 ? 3 : 2);
    return d;
}

TEST(MeisterZuege, ErreichbareStellungenBeideWege) {
    struct Fall {
        const char* name;
        TDaten d;
        int tiefe;
        std::vector<std::size_t> bekannt;  // counts worked out by hand, where known
    };
    const std::vector<Fall> faelle{
        {"Anfang", Anfang(1), 3, {32, 32 * 31, 32 * 31 * 30 / 2}},
        // Moving: both sides one move from a mill, player 2 with a mill to reopen.
        {"Ziehen",
         Lage({1, 2, 5, 9, 15, 21, 28, 30}, {12, 18, 25, 13, 23, 29, 32, 27}, 0, 0, 8, 8, 1),
         4 / Teiler + (Teiler > 1 ? 2 : 0),
         {}},
        // Player 2 jumps with three stones, player 1 moves with five.
        {"Springen", Lage({4, 8, 14, 16, 22}, {3, 7, 31}, 0, 0, 5, 3, 2), 3, {}},
        // The last stones placed while the other side already moves.
        {"Setzen", Lage({1, 2, 4, 9, 16}, {10, 11, 5, 6, 12}, 2, 0, 7, 5, 1), 3, {}},
        // 18-13 hems in every stone of player 2: the game ends there.
        {"Blockade", Lage({4, 5, 6, 12, 18}, {1, 2, 3, 7}, 0, 0, 5, 4, 1), 3, {}},
    };
    for (const Fall& f : faelle) {
        const auto meister = ZaehleMeister(AusDaten(f.d), f.tiefe);
        EXPECT_EQ(meister, ZaehleRegeln(f.d, f.tiefe)) << f.name;
        if (!f.bekannt.empty()) {
            EXPECT_EQ(meister, f.bekannt) << f.name;
        }
    }
    const TDaten blockade = faelle.back().d;
    int enden = 0;
    for (const auto& r : test::RegelZuege(blockade)) {
        Zug z;
        z.von = 18;
        z.nach = 13;
        if (r.zug == z) {
            EXPECT_TRUE(r.spielEnde);
        }
        enden += r.spielEnde;
    }
    EXPECT_EQ(enden, 1);
    Zug z;
    z.von = 18;
    z.nach = 13;
    EXPECT_TRUE(Verloren(Ausfuehren(AusDaten(blockade), z)));
}

}  // namespace
}  // namespace lindenhof::meister
