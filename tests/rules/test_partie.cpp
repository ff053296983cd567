// Whole games, random but repeatable, through every rule of the core: player 1 with the
// mouse, player 2 with the keyboard or as the scripted computer, the clock ticking in
// between, now and then a wrong gesture, random answers to every question. The game
// data must keep their invariants after every single action, and a legal action must
// never be refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lage.h"

namespace lindenhof::test {
namespace {

struct Zug {
    int von, nach;  // von = 0 for placing and removing
};

std::vector<Zug> LegaleZuege(const TDaten& d) {
    const int k = d.Spieler;
    std::vector<Zug> liste;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        if (d.Phase == 1 && d.Feld[p] == 0) liste.push_back({0, p});
        if (d.Phase == 4 && d.Feld[p] == 3 - k && d.Entfernbar[p] > 0) liste.push_back({0, p});
        if ((d.Phase == 2 || d.Phase == 3) && d.Feld[p] == k)
            for (int q = 1; q <= AnzahlFelder; ++q)
                if (d.Feld[q] == 0 && (d.Phase == 3 || SindNachbarn(p, q))) liste.push_back({p, q});
    }
    return liste;
}

void Ausfuehren(Runde& r, Zug z) {
    if (r.d.Spieler == 1) {
        if (z.von == 0)
            r.Klick(z.nach);
        else
            r.Ziehe(z.von, z.nach);
        return;
    }
    if (r.d.VonFeld != 0) r.Leertaste(r.d.VonFeld);  // drop a selection left from before
    if (z.von != 0) r.Leertaste(z.von);
    r.Leertaste(z.nach);
}

void FalscheGeste(Runde& r, Wuerfel& w) {
    const int p = 1 + w.Bis(32), q = 1 + w.Bis(32);
    if (r.d.Spieler == 2) {
        static constexpr std::uint16_t tasten[] = {Taste::Leer, Taste::Num5, 104, Taste::Links};
        r.GeheZu(p);
        r.s.FormKeyDown(tasten[w.Bis(4)]);
    } else if (w.Bis(3) == 0) {
        r.Klick(p, w.Bis(2) == 0 ? Maustaste::Rechts : Maustaste::Links);
    } else {
        r.Ziehe(p, q);
    }
}

struct Bilanz {
    int spiele = 0, aktionen = 0;
};

// Plays until the program is asked to end or the action budget is spent.
Bilanz Spiele(int gegner, int zeitModus, std::uint32_t saat) {
    Runde r(gegner);
    Wuerfel w{saat};
    r.computer.wuerfel = Wuerfel{saat * 7 + 1};
    r.d.ZeitModus = static_cast<std::uint8_t>(zeitModus);
    r.d.Sekunden = 12;
    r.f.siegerAntworten.assign(6, true);
    r.f.beiFrage = [&r, &w] { r.f.antworten.push_back(w.Bis(3) == 0); };
    r.s.NextGame();
    Bilanz bilanz;
    for (; bilanz.aktionen < 3000 && !r.f.beendet; ++bilanz.aktionen) {
        const std::uint32_t partie = r.d.Partie;
        const int pieps = r.f.pieps;
        bool legal = false;
        if (r.f.uhrAktiv && (r.d.Blinken || w.Bis(8) == 0)) {
            r.s.UhrTimer();
        } else if (r.d.Spieler == 2 && gegner == 0) {
            ADD_FAILURE() << "the computer is to move but nothing drives it";
            break;
        } else if (w.Bis(6) == 0) {
            FalscheGeste(r, w);
        } else {
            const std::vector<Zug> zuege = LegaleZuege(r.d);
            if (zuege.empty()) {
                ADD_FAILURE() << "no legal action for player " << int(r.d.Spieler);
                break;
            }
            Ausfuehren(r, zuege[static_cast<std::size_t>(w.Bis(static_cast<int>(zuege.size())))]);
            legal = true;
        }
        if (r.f.beendet) break;
        if (legal) {
            EXPECT_EQ(r.f.pieps, pieps) << "a legal action was refused";
        }
        if (r.d.Partie != partie) ++bilanz.spiele;
        const std::string fehler = PruefeInvarianten(r.d);
        if (!fehler.empty()) {
            ADD_FAILURE() << "after action " << bilanz.aktionen << ": " << fehler;
            break;
        }
    }
    return bilanz;
}

TEST(Partie, ZufallsspieleHaltenDieInvarianten) {
    struct Fall {
        int gegner, zeitModus;
    };
    const Fall faelle[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}};
    for (const Fall& fall : faelle) {
        Bilanz gesamt;
        for (std::uint32_t saat = 1; saat <= 12; ++saat) {
            SCOPED_TRACE(testing::Message() << "opponent " << fall.gegner << ", clock "
                                            << fall.zeitModus << ", seed " << saat);
            const Bilanz b = Spiele(fall.gegner, fall.zeitModus, saat);
            gesamt.spiele += b.spiele;
            gesamt.aktionen += b.aktionen;
            if (HasFailure()) return;
        }
        EXPECT_GT(gesamt.spiele, 12) << "the games must reach their ends, not only start";
    }
}

}  // namespace
}  // namespace lindenhof::test
