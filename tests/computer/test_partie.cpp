// Whole games through the rules core: the computer at each strength against a weak
// human who plays with the mouse, the blink ticks fired by hand; and endgames in which
// the computer jumps. Every action of the computer is checked as it is made, and the
// game data keep their invariants after every step.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "computer/computer.h"
#include "computer/stellung.h"
#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "support/fake_fenster.h"
#include "support/invarianten.h"

namespace lindenhof {
namespace {

// Passes each call on to the real computer and checks the action against the data
// it was made on.
class PruefenderComputer : public ComputerGegner {
public:
    explicit PruefenderComputer(Zufall& zufall) : echt(zufall) {}

    bool Zug(TDaten& d) override {
        const TDaten vorher = d;
        const bool gehandelt = echt.Zug(d);
        EXPECT_TRUE(gehandelt) << "no action in phase " << int(vorher.Phase);
        if (gehandelt) {
            ++jePhase[vorher.Phase - 1];
            Pruefe(vorher, d);
        }
        return gehandelt;
    }

    std::array<int, 4> jePhase{};

private:
    static void Pruefe(const TDaten& vorher, const TDaten& d) {
        const int von = d.VonFeld, ziel = d.ZielFeld;
        ASSERT_TRUE(ziel >= 1 && ziel <= 32);
        EXPECT_EQ(d.Blinken, 1);
        EXPECT_EQ(d.Phase, vorher.Phase);
        switch (vorher.Phase) {
            case 1:
                EXPECT_EQ(vorher.Feld[ziel], 0);
                EXPECT_EQ(d.Vorrat[2], vorher.Vorrat[2] - 1);
                break;
            case 2:
            case 3:
                ASSERT_TRUE(von >= 1 && von <= 32);
                EXPECT_EQ(vorher.Feld[von], 2);
                EXPECT_EQ(vorher.Feld[ziel], 0);
                EXPECT_EQ(d.Feld[von], 0);
                if (vorher.Phase == 2) {
                    EXPECT_TRUE(SindNachbarn(von, ziel)) << von << " -> " << ziel;
                }
                break;
            case 4:
                EXPECT_EQ(vorher.Feld[ziel], 1);
                EXPECT_GT(vorher.Entfernbar[ziel], 0);
                EXPECT_EQ(d.Steine[1], vorher.Steine[1] - 1);
                EXPECT_EQ(d.AnzahlEntfernen, vorher.AnzahlEntfernen - 1);
                break;
        }
        EXPECT_EQ(d.Feld[ziel], vorher.Phase == 4 ? 0 : 2);
    }

    TComputer echt;
};

inline int MitteX(int p) {
    return FeldKoordinaten[p].X + 23;
}
inline int MitteY(int p) {
    return FeldKoordinaten[p].Y + 23;
}

struct Ergebnis {
    int computer = 0, mensch = 0, remis = 0;
    std::array<int, 4> jePhase{};
};

// True when a stone of player p arriving on `nach` (coming from `von`, 0 for a
// placing) would close a mill through `nach`.
bool SchliesstMuehle(TBrett feld, int von, int nach, int p) {
    if (von != 0) feld[von] = 0;
    feld[nach] = p;
    for (std::uint8_t k = 1; k <= AnzahlMuehlen; ++k) {
        const auto& m = MuehlenTabelle[k];
        if ((m[0] == nach || m[1] == nach || m[2] == nach) && feld[m[0]] == p && feld[m[1]] == p &&
            feld[m[2]] == p)
            return true;
    }
    return false;
}

// A tournament of games against a human who closes a mill whenever one move does it,
// else blocks a point where the computer would close one, else picks a random legal
// action: weak, but strong enough to bring the computer down to jumping now and then.
class Turnier {
public:
    Turnier(int staerke, std::uint32_t saat) : zufall(saat), computer(zufall), wuerfel(saat) {
        d.Gegner = 0;
        d.Staerke = static_cast<std::uint8_t>(staerke);
        d.Name1 = TName::AusUtf8("Anna");
        d.Name2 = TName::AusUtf8("Computer");
        d.MitFehlermeldung = 1;
        // The only question in a game against the computer is its draw offer.
        f.beiFrage = [this] {
            const bool annehmen = Bis(4) == 0;
            ergebnis.remis += annehmen ? 1 : 0;
            f.antworten.push_back(annehmen);
        };
    }

    // Plays `spiele` decided games from the start; draws come on top.
    void Spiele(int spiele) {
        f.siegerAntworten.assign(static_cast<std::size_t>(spiele - 1), true);
        s.NextGame();
        Lauf();
    }

    // Plays one game on from a position in which the computer owns three stones and is
    // to jump.
    void Endspiel(const std::vector<int>& mensch, const std::vector<int>& computerSteine) {
        for (int p : mensch) d.Feld[p] = 1;
        for (int p : computerSteine) d.Feld[p] = 2;
        test::SetzeMuehlen(d);
        d.Steine[1] = static_cast<std::uint8_t>(mensch.size());
        d.Steine[2] = static_cast<std::uint8_t>(computerSteine.size());
        d.Spieler = 2;
        d.Phase = 3;
        ASSERT_EQ(test::PruefeInvarianten(d), "");
        s.Computerzug();
        Lauf();
    }

    // Runs until the last winner dialog is answered "&Nein" or a check fails.
    void Lauf() {
        for (int schritt = 0; schritt < 1000000 && !f.beendet; ++schritt) {
            const int pieps = f.pieps;
            if (d.Blinken) {
                ASSERT_TRUE(f.uhrAktiv) << "a blink without the timer";
                s.UhrTimer();
            } else if (d.Spieler == 1) {
                Mensch();
                EXPECT_EQ(f.pieps, pieps) << "a legal action was refused";
            } else {
                FAIL() << "the computer is to move but nothing drives it";
            }
            const std::string fehler = pruefer.Pruefe(d);
            ASSERT_EQ(fehler, "") << "after step " << schritt;
            if (testing::Test::HasFailure()) return;
        }
        EXPECT_TRUE(f.beendet) << "the games did not come to their end";
    }

    Ergebnis Auswertung() const {
        Ergebnis e = ergebnis;
        for (const std::string& name : f.sieger) ++(name == "Anna" ? e.mensch : e.computer);
        e.jePhase = computer.jePhase;
        return e;
    }

private:
    int Bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(wuerfel); }

    void Mensch() {
        std::vector<std::pair<int, int>> aktionen;
        for (int p = 1; p <= 32; ++p) {
            if (d.Phase == 1 && d.Feld[p] == 0) aktionen.push_back({0, p});
            if (d.Phase == 4 && d.Feld[p] == 2 && d.Entfernbar[p] > 0) aktionen.push_back({0, p});
            if ((d.Phase == 2 || d.Phase == 3) && d.Feld[p] == 1)
                for (int q = 1; q <= 32; ++q)
                    if (d.Feld[q] == 0 && (d.Phase == 3 || SindNachbarn(p, q)))
                        aktionen.push_back({p, q});
        }
        ASSERT_FALSE(aktionen.empty()) << "no legal action for the human";
        auto [von, nach] = aktionen[static_cast<std::size_t>(Bis(int(aktionen.size())))];
        if (d.Phase == 4) {
            Klicke(von, nach);
            return;
        }
        int besteAbsicht = 0;
        for (auto [v, n] : aktionen) {
            const int absicht = SchliesstMuehle(d.Feld, v, n, 1)   ? 2
                                : SchliesstMuehle(d.Feld, 0, n, 2) ? 1
                                                                   : 0;
            if (absicht > besteAbsicht) {
                besteAbsicht = absicht;
                von = v;
                nach = n;
            }
        }
        Klicke(von, nach);
    }

    void Klicke(int von, int nach) {
        const int start = von != 0 ? von : nach;
        s.SpielfeldMouseDown(Maustaste::Links, MitteX(start), MitteY(start));
        s.SpielfeldMouseMove(MitteX(nach), MitteY(nach));
        s.SpielfeldMouseUp(MitteX(nach), MitteY(nach));
    }

    TDaten d;
    test::FakeFenster f;
    StdZufall zufall;
    PruefenderComputer computer;
    Spiel s{d, f, &computer};
    std::mt19937 wuerfel;
    test::InvariantenPruefer pruefer;
    Ergebnis ergebnis;
};

void Addiere(Ergebnis& gesamt, const Ergebnis& e) {
    gesamt.computer += e.computer;
    gesamt.mensch += e.mensch;
    gesamt.remis += e.remis;
    for (int p = 0; p < 4; ++p) gesamt.jePhase[p] += e.jePhase[p];
}

TEST(Partie, ComputerSpieltGanzeSpieleJeStaerkeLegalUndMitInvarianten) {
    for (int staerke = 0; staerke < 3; ++staerke) {
        Ergebnis gesamt;
        for (std::uint32_t saat = 1; saat <= 10; ++saat) {
            SCOPED_TRACE(testing::Message() << "Staerke " << staerke << ", Saat " << saat);
            Turnier turnier(staerke, saat);
            turnier.Spiele(10);
            if (HasFailure()) return;
            Addiere(gesamt, turnier.Auswertung());
        }
        for (int p = 0; p < 4; ++p)
            EXPECT_GT(gesamt.jePhase[p], 0)
                << "Staerke " << staerke << " never acted in phase " << p + 1;
        // A weak human wins now and then, but a computer that rated backwards would lose.
        EXPECT_GT(gesamt.computer, 2 * gesamt.mensch) << "Staerke " << staerke;
        EXPECT_GT(gesamt.remis, 0) << "the draw offer never came";
    }
}

TEST(Partie, ComputerSpringtImEndspielJeStaerkeLegal) {
    struct Lage {
        std::vector<int> mensch, computer;
    };
    const Lage lagen[] = {{{4, 9, 18, 29}, {1, 13, 26}}, {{2, 12, 15, 28}, {5, 22, 31}}};
    for (int staerke = 0; staerke < 3; ++staerke) {
        Ergebnis gesamt;
        for (const Lage& lage : lagen) {
            for (std::uint32_t saat = 1; saat <= 10; ++saat) {
                SCOPED_TRACE(testing::Message() << "Staerke " << staerke << ", Saat " << saat);
                Turnier turnier(staerke, saat);
                turnier.Endspiel(lage.mensch, lage.computer);
                if (HasFailure()) return;
                Addiere(gesamt, turnier.Auswertung());
            }
        }
        EXPECT_GE(gesamt.jePhase[2], 20) << "Staerke " << staerke;
    }
}

}  // namespace
}  // namespace lindenhof
