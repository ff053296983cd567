// Self-play: the computer plays against itself through the real rules, for many games
// at chosen strengths, and checks the game data after every single action.
// Player 2 is the computer as in every game; player 1 chooses with the same level
// routines on a colour-swapped copy of the game data and acts through the mouse
// handlers, as a person would. Strength 3 is the searching Meister: as player 2 it is
// the game's computer, as player 1 it searches the game data as they stand and clicks
// its whole turn. Nobody answers the computer's draw offer, so a game that passes the
// move cap counts as a draw.
//
//   lindenhof_selbstspiel [--spiele N] [--saat S] [--staerken 0123] [--grenze Z]
//                         [--knoten K] [--zeit MS] [--tiefe T] [--elo 1] [--gleiche 0]
//
// N games are played for every pairing of the listed strengths (player 1 x player 2).
// The Meister searches K nodes a turn (default 60000), or MS milliseconds with --zeit
// (the program's real 1500), or to depth T; its first stone of a game lies on a random
// point, so that its games differ. --elo 1 rates the strengths from the results;
// --gleiche 0 leaves out the games of a strength against itself.
#include <atomic>
#include <chrono>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/stilles_fenster.h"
#include "computer/computer.h"
#include "meister/meister.h"
#include "selbstspiel/elo.h"
#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "support/farbentausch.h"
#include "support/invarianten.h"

namespace lindenhof::werkzeug {
namespace {

struct Einstellungen {
    long spiele = 100;
    std::uint32_t saat = 1;
    std::vector<int> staerken{0, 1, 2};
    int grenze = 600;  // actions of both players before a game counts as a draw
    meister::Grenzen meister{0, 60000, 64};
    bool elo = false;
    bool gleiche = true;  // also the pairings of a strength with itself
};

constexpr int Meister = 3;

struct Ergebnis {
    long siege1 = 0, siege2 = 0, remis = 0, aktionen = 0;
};

// The game data as player 1 sees them when it pretends to be player 2.
TDaten Vertauscht(const TDaten& d, int staerke) {
    TDaten k = test::Farbentausch(d);
    k.Staerke = static_cast<std::uint8_t>(staerke);
    return k;
}

int Mitte(int feld, bool x) {
    const TKoordinate k = FeldKoordinaten[feld];
    return (x ? k.X : k.Y) + FeldGroesse / 2;
}

[[noreturn]] void Abbruch(const std::string& was, long spiel, long schritt) {
    std::fprintf(stderr, "Fehler in Spiel %ld, Schritt %ld: %s\n", spiel, schritt, was.c_str());
    std::exit(1);
}

void Klicke(Spiel& spiel, int von, int ziel) {
    if (von != 0) {
        spiel.SpielfeldMouseDown(Maustaste::Links, Mitte(von, true), Mitte(von, false));
        spiel.SpielfeldMouseMove(Mitte(ziel, true), Mitte(ziel, false));
    } else {
        spiel.SpielfeldMouseDown(Maustaste::Links, Mitte(ziel, true), Mitte(ziel, false));
    }
    spiel.SpielfeldMouseUp(Mitte(ziel, true), Mitte(ziel, false));
}

// A random point for the Meister's first stone; the rest it searches.
std::uint8_t ZufallsFeld(const TDaten& d, Zufall& zufall) {
    for (;;) {
        const int p = 1 + zufall.Ziehe() % AnzahlFelder;
        if (d.Feld[p] == 0) return static_cast<std::uint8_t>(p);
    }
}

// The Meister as player 2: the game's computer, with a random first stone.
class MeisterAlsComputer : public ComputerGegner {
public:
    MeisterAlsComputer(const meister::Grenzen& g, Zufall& zufall) : meister(g), zufall(zufall) {}
    bool Zug(TDaten& d) override {
        if (d.Phase == 1 && d.Vorrat[2] == 12) {
            meister::Zug z;
            z.nach = ZufallsFeld(d, zufall);
            return meister::SchreibeTeil(d, z, 0);
        }
        return meister.Zug(d);
    }

private:
    meister::MeisterGegner meister;
    Zufall& zufall;
};

// The Meister as player 1: searches the data as they stand and clicks the whole turn.
class MeisterAlsSpieler1 {
public:
    MeisterAlsSpieler1(const meister::Grenzen& g, Zufall& zufall) : grenzen(g), zufall(zufall) {}
    void Ziehe(Spiel& spiel, const TDaten& d) {
        if (d.Phase == 1 && d.Vorrat[1] == 12) {
            Klicke(spiel, 0, ZufallsFeld(d, zufall));
            return;
        }
        const meister::Stellung s = meister::AusDaten(d);
        const meister::Zug z = suche.Finde(s, grenzen, abbruch, verlauf).zug;
        verlauf.push_back(s);
        verlauf.push_back(meister::Ausfuehren(s, z));
        if (z.nach != 0) Klicke(spiel, z.von, z.nach);
        for (int i = 0; i < z.anzahlWeg && d.Spieler == 1 && d.Phase == 4; ++i)
            Klicke(spiel, 0, z.weg[static_cast<std::size_t>(i)]);
    }

private:
    meister::Grenzen grenzen;
    Zufall& zufall;
    meister::Suche suche{16};
    std::atomic<bool> abbruch{false};
    std::vector<meister::Stellung> verlauf;
};

// Player 1's action, chosen by the computer's routines and made with the mouse.
void ZugSpieler1(Spiel& spiel, const TDaten& d, TComputer& wahl, int staerke) {
    TDaten k = Vertauscht(d, staerke);
    const std::uint8_t phase = k.Phase;
    if (!wahl.Zug(k)) return;
    const int von = k.VonFeld, ziel = k.ZielFeld;
    if (phase == 2 || phase == 3) {
        spiel.SpielfeldMouseDown(Maustaste::Links, Mitte(von, true), Mitte(von, false));
        spiel.SpielfeldMouseMove(Mitte(ziel, true), Mitte(ziel, false));
        spiel.SpielfeldMouseUp(Mitte(ziel, true), Mitte(ziel, false));
    } else {
        spiel.SpielfeldMouseDown(Maustaste::Links, Mitte(ziel, true), Mitte(ziel, false));
        spiel.SpielfeldMouseUp(Mitte(ziel, true), Mitte(ziel, false));
    }
}

// One game; returns 1 or 2 for the winner, 0 for a draw.
int SpieleEins(int staerke1, int staerke2, std::uint32_t saat, long nr, long& aktionen,
               int grenze, const meister::Grenzen& grenzen) {
    TDaten d;
    d.Gegner = 0;
    d.Staerke = static_cast<std::uint8_t>(staerke2);
    d.Name1 = TName::AusUtf8("Spieler");
    d.Name2 = TName::AusUtf8("Computer");
    d.MitFehlermeldung = 1;
    d.SpielNr = static_cast<std::uint8_t>(nr % 2);  // the beginner alternates
    StillesFenster f;
    StdZufall zufall1(saat * 2 + 1), zufall2(saat * 2 + 2);
    TComputer computer1(zufall1), computer2(zufall2);
    std::unique_ptr<MeisterAlsComputer> meister2;
    std::unique_ptr<MeisterAlsSpieler1> meister1;
    if (staerke2 == Meister) meister2 = std::make_unique<MeisterAlsComputer>(grenzen, zufall2);
    if (staerke1 == Meister) meister1 = std::make_unique<MeisterAlsSpieler1>(grenzen, zufall1);
    Spiel spiel(d, f, meister2 ? static_cast<ComputerGegner*>(meister2.get()) : &computer2);
    spiel.NextGame();

    test::InvariantenPruefer pruefer(d);
    long zuege = 0, ticks = 0;
    for (long schritt = 0; f.sieger.empty(); ++schritt) {
        if (zuege + ticks / 6 > grenze) break;
        if (d.Blinken) {
            spiel.UhrTimer();
            ++ticks;
        } else if (d.Spieler == 1) {
            ++zuege;
            if (meister1)
                meister1->Ziehe(spiel, d);
            else
                ZugSpieler1(spiel, d, computer1, staerke1);
        } else {
            Abbruch("Spieler 2 am Zug, aber keine Aktion des Computers", nr, schritt);
        }
        if (f.pieps > 0) Abbruch("eine Aktion wurde von den Regeln abgelehnt", nr, schritt);
        if (!f.sieger.empty()) break;
        const std::string fehler = pruefer.Pruefe(d);
        if (!fehler.empty()) Abbruch(fehler, nr, schritt);
    }
    aktionen += zuege + ticks / 6;
    if (f.sieger.empty()) return 0;
    return f.sieger == "der Computer" ? 2 : 1;
}

Einstellungen LiesArgumente(int argc, char** argv) {
    Einstellungen e;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* wert = argv[i + 1];
        if (name == "--spiele") e.spiele = std::atol(wert);
        else if (name == "--saat") e.saat = static_cast<std::uint32_t>(std::atol(wert));
        else if (name == "--grenze") e.grenze = std::atoi(wert);
        else if (name == "--knoten") e.meister.knoten = static_cast<std::uint64_t>(std::atoll(wert));
        else if (name == "--zeit") {
            e.meister.millisekunden = std::atoi(wert);
            e.meister.knoten = 0;
        } else if (name == "--tiefe") {
            e.meister.tiefe = std::atoi(wert);
            e.meister.knoten = 0;
        } else if (name == "--elo") e.elo = std::atoi(wert) != 0;
        else if (name == "--gleiche") e.gleiche = std::atoi(wert) != 0;
        else if (name == "--staerken") {
            e.staerken.clear();
            for (const char* c = wert; *c; ++c)
                if (*c >= '0' && *c <= '3') e.staerken.push_back(*c - '0');
        } else {
            std::fprintf(stderr, "unbekannte Angabe %s\n", name.c_str());
            std::exit(2);
        }
    }
    return e;
}

}  // namespace
}  // namespace lindenhof::werkzeug

int main(int argc, char** argv) {
    using namespace lindenhof::werkzeug;
    static const char* namen[] = {"Leicht", "Mittel", "Schwer", "Meister"};
    const Einstellungen e = LiesArgumente(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    long gesamt = 0, aktionenGesamt = 0;
    std::vector<Paarung> tabelle;
    std::printf("%-8s %-8s %8s %8s %8s %8s %10s\n", "Spieler1", "Computer", "Spiele", "Sieg 1",
                "Sieg 2", "Remis", "Aktionen");
    for (int s1 : e.staerken) {
        for (int s2 : e.staerken) {
            if (s1 == s2 && !e.gleiche) continue;
            Ergebnis r;
            for (long n = 0; n < e.spiele; ++n) {
                const auto saat = static_cast<std::uint32_t>(e.saat * 1000003u + gesamt);
                const int sieger =
                    SpieleEins(s1, s2, saat, gesamt, r.aktionen, e.grenze, e.meister);
                (sieger == 1 ? r.siege1 : sieger == 2 ? r.siege2 : r.remis)++;
                ++gesamt;
            }
            tabelle.push_back({s1, s2, r.siege1, r.siege2, r.remis});
            aktionenGesamt += r.aktionen;
            std::printf("%-8s %-8s %8ld %8ld %8ld %8ld %10.1f\n", namen[s1], namen[s2], e.spiele,
                        r.siege1, r.siege2, r.remis,
                        static_cast<double>(r.aktionen) / static_cast<double>(e.spiele));
        }
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld Spiele, %.1f Aktionen je Spiel im Mittel, %.0f Spiele/s\n", gesamt,
                static_cast<double>(aktionenGesamt) / static_cast<double>(gesamt),
                static_cast<double>(gesamt) / sekunden);
    if (e.elo) DruckeElo(tabelle, namen, e.saat);
    return 0;
}
