// Self-play: the computer plays against itself through the real rules, for many games
// at chosen strengths, and checks the game data after every single action.
// Player 2 is the computer as in every game; player 1 chooses with the same level
// routines on a colour-swapped copy of the game data and acts through the mouse
// handlers, as a person would. Nobody answers the computer's draw offer, so a game
// that passes the move cap counts as a draw.
//
//   lindenhof_selbstspiel [--spiele N] [--saat S] [--staerken 0,1,2] [--grenze Z]
//
// N games are played for every pairing of the listed strengths (player 1 x player 2).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/stilles_fenster.h"
#include "computer/computer.h"
#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "support/invarianten.h"

namespace lindenhof::werkzeug {
namespace {

struct Einstellungen {
    long spiele = 100;
    std::uint32_t saat = 1;
    std::vector<int> staerken{0, 1, 2};
    int grenze = 600;  // actions of both players before a game counts as a draw
};

struct Ergebnis {
    long siege1 = 0, siege2 = 0, remis = 0, aktionen = 0;
};

// The game data as player 1 sees them when it pretends to be player 2.
TDaten Vertauscht(const TDaten& d, int staerke) {
    TDaten k = d;
    auto tausch = [](auto w) { return w == 1 ? 2 : w == 2 ? 1 : w; };
    for (int p = 1; p <= AnzahlFelder; ++p) {
        k.Feld[p] = tausch(d.Feld[p]);
        k.Entfernbar[p] = static_cast<std::int8_t>(tausch(d.Entfernbar[p]));
    }
    k.Vorrat[1] = d.Vorrat[2];
    k.Vorrat[2] = d.Vorrat[1];
    k.Steine[1] = d.Steine[2];
    k.Steine[2] = d.Steine[1];
    k.Spieler = 2;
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
               int grenze) {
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
    Spiel spiel(d, f, &computer2);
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
        else if (name == "--staerken") {
            e.staerken.clear();
            for (const char* c = wert; *c; ++c)
                if (*c >= '0' && *c <= '2') e.staerken.push_back(*c - '0');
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
    static const char* namen[] = {"Leicht", "Mittel", "Schwer"};
    const Einstellungen e = LiesArgumente(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    long gesamt = 0, aktionenGesamt = 0;
    std::printf("%-8s %-8s %8s %8s %8s %8s %10s\n", "Spieler1", "Computer", "Spiele", "Sieg 1",
                "Sieg 2", "Remis", "Aktionen");
    for (int s1 : e.staerken) {
        for (int s2 : e.staerken) {
            Ergebnis r;
            for (long n = 0; n < e.spiele; ++n) {
                const auto saat = static_cast<std::uint32_t>(e.saat * 1000003u + gesamt);
                const int sieger = SpieleEins(s1, s2, saat, gesamt, r.aktionen, e.grenze);
                (sieger == 1 ? r.siege1 : sieger == 2 ? r.siege2 : r.remis)++;
                ++gesamt;
            }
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
    return 0;
}
