// Self-play: the computer plays against itself through the real rules, for many games
// at chosen strengths, and checks the game data after every single action.
// Player 2 is the computer as in every game; player 1 chooses with the same level
// routines on a colour-swapped copy of the game data and acts through the mouse
// handlers, as a person would. Strength 3 is the searching Meister, 4 to 9 its weaker
// levels 1 to 6 (every level by name: "P:Stufe10"), R the frozen reference Meister (the Meister
// before running mills, quiescence and the repetition penalty), G the full Meister on the main
// window's way, its earlier positions read from the game's course as the window's worker
// reads them (3 remembers the positions it has seen): as player 2 it is the game's
// computer, as player 1 it searches the game data as they stand and clicks its whole turn. Nobody
// answers the computer's draw offer, so a game that passes the move cap counts as a draw.
//
//   lindenhof_selbstspiel [--spiele N] [--saat S] [--staerken 0123] [--grenze Z]
//                         [--knoten K] [--zeit MS] [--tiefe T] [--elo 1] [--gleiche 0]
//                         [--nachbarn 1] [--zeigen 1] [--daten F] [--sprt E0,E1]
//                         [--zufallsstein 0|1] [--endspiele ORDNER] [--ende A,B]
//                         [--analyse K] [--tiefer F]
//
// N games are played for every pairing of the listed strengths (player 1 x player 2),
// so each pairing of two strengths is played in both seatings. The strengths are one
// character each ("0123"), or a comma-separated list whose entries may carry their own
// budget: "3@60000,R@60000" (nodes) or "3@t1500,R@t150" (milliseconds); "P:name" is
// any profile by its name ("P:Referenz+Q": the reference with the quiescence search
// on). A Meister searches K nodes a turn (default 60000), or MS milliseconds with --zeit
// (the program's real 1500), or to depth T. In a game of two Meisters each one's first
// stone lies on a random point, so that their games differ; against a table strength,
// whose own chance varies the games, it searches that stone as in the program
// (--zufallsstein 1: random there too, 0: searched everywhere). --elo 1
// rates the strengths from the results; --gleiche 0 leaves out the games of a strength
// against itself, --nachbarn 1 plays only the pairings of neighbours in the list (a
// ladder); --zeigen 1 prints every game a table strength won against a Meister, the
// board after each action; --daten F appends every position with the game's result to
// F for the tuner (tools/tuner).
// --endspiele ORDNER gives every Meister whose profile allows it the solved endings of
// that folder (tools/endspiel; "P:Voll-E" is the full Meister without them); --ende A,B
// starts every game in the moving phase from a random position without a closed mill,
// player 1 to move with A stones against B in even games of a pairing, B against A in
// odd ones; both seatings of a pairing meet the same positions.
// --sprt E0,E1 pits the first of exactly two strengths (the candidate) against the
// second, seatings alternating, until a sequential test decides whether the candidate
// is E0 or E1 Elo stronger (5 % error either way, sprt.h), or N games are played.
// --analyse K weighs every finished game as "Partie analysieren" does, K nodes a
// position, and reports the time and the marks, checked against the tables of
// --endspiele where they cover a position; --tiefer F then weighs every marked turn
// outside the tables, and a sample of the unmarked ones, again at F times the nodes (with
// the game's earlier positions) and reports how many marks that deeper look confirms and
// how many mistakes it finds unmarked.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/stilles_fenster.h"
#include "computer/computer.h"
#include "meister/meister.h"
#include "rules/spiel.h"
#include "rules/tabellen.h"
#include "selbstspiel/analysepruefung.h"
#include "selbstspiel/elo.h"
#include "selbstspiel/sprt.h"
#include "support/farbentausch.h"
#include "support/invarianten.h"
#include "tuner/satz.h"

namespace lindenhof::werkzeug {
namespace {

// One side of a pairing: a table strength, or a Meister profile with its budget.
struct Teilnehmer {
    int staerke = 0;  // what the game data say (0..2 table, 3.. Meister)
    bool meister = false;
    meister::Profil profil;
    std::optional<meister::Grenzen> grenzen;  // its own budget, else the common one
    std::string name;
    bool ausKurs = false;  // the earlier positions from the game's course
};

struct Einstellungen {
    long spiele = 100;
    std::uint32_t saat = 1;
    std::vector<Teilnehmer> staerken;
    int grenze = 600;  // actions of both players before a game counts as a draw
    meister::Grenzen meister{0, 60000, 64};
    bool elo = false;
    bool gleiche = true;         // also the pairings of a strength with itself
    bool nachbarn = false;       // only the pairings of neighbours in the list
    bool zeigen = false;         // print the games a table strength won against a Meister
    int zufallsStein = -1;       // the Meister's first stone on a random point: 1 always, 0 never,
                                 // -1 only when both players search (a table strength brings
                                 // chance of its own)
    std::FILE* daten = nullptr;  // every position with its result, for the tuner
    std::optional<Sprt> sprt;    // a sequential test of the first strength against the second
    const endspiel::Endspiele* endspiele = nullptr;
    int ende[2] = {0, 0};  // stones of the start positions in the moving phase, 0: a whole game
    std::uint64_t analyse = 0;  // nodes a position when every game is analysed afterwards
    AnalyseStatistik* analyseStatistik = nullptr;
    long tiefer = 0;  // the deeper look's factor of the analysis's nodes, 0 for none
};

// A position of the moving phase: `eigen` stones for player 1, who is to move and can,
// `fremd` for player 2, no mill closed; the same for the same number.
void StelleEndeAuf(TDaten& d, int eigen, int fremd, std::uint32_t nummer) {
    std::mt19937 zufall(nummer * 7919u + 17u);
    std::uniform_int_distribution<int> punkt(1, AnzahlFelder);
    for (;;) {
        for (int p = 1; p <= AnzahlFelder; ++p) d.Feld[p] = 0;
        for (int k = 1; k <= 2; ++k)
            for (int n = 0; n < (k == 1 ? eigen : fremd);) {
                const int p = punkt(zufall);
                if (d.Feld[p] == 0) d.Feld[p] = k, ++n;
            }
        bool muehle = false, kann = eigen == 3;
        for (int m = 1; m <= AnzahlMuehlen; ++m) {
            const auto& z = MuehlenTabelle[static_cast<std::size_t>(m)];
            muehle |=
                d.Feld[z[0]] != 0 && d.Feld[z[0]] == d.Feld[z[1]] && d.Feld[z[1]] == d.Feld[z[2]];
        }
        for (int p = 1; p <= AnzahlFelder && !kann; ++p)
            for (std::uint8_t q : NachbarTabelle[static_cast<std::size_t>(p)])
                kann |= d.Feld[p] == 1 && q != 0 && d.Feld[q] == 0;
        if (!muehle && kann) break;
    }
    d.Vorrat[1] = d.Vorrat[2] = 0;
    d.Steine[1] = static_cast<std::uint8_t>(eigen);
    d.Steine[2] = static_cast<std::uint8_t>(fremd);
    d.Phase = eigen == 3 ? 3 : 2;
    d.AnzahlEntfernen = 0;
    for (int m = 1; m <= AnzahlMuehlen; ++m) d.Muehle[m] = 0;
}

// A strength by its character: 0..2 the table strengths, 3 the full Meister, 4..8 its
// levels, R the reference, G the full Meister reading the game's course.
std::optional<Teilnehmer> TeilnehmerNach(char c) {
    static const char* tabelle[] = {"Leicht", "Mittel", "Schwer"};
    Teilnehmer t;
    if (c >= '0' && c <= '2') {
        t.staerke = c - '0';
        t.name = tabelle[t.staerke];
        return t;
    }
    t.meister = true;
    if (c == '3') {
        t.staerke = 3;
        t.profil = meister::Profil::FuerStaerke(3);
        t.name = "Meister";
    } else if (c == 'G' || c == 'g') {
        t.staerke = 3;
        t.profil = meister::Profil::FuerStaerke(3);
        t.name = "Meister-Fensterweg";
        t.ausKurs = true;
    } else if (c == 'R' || c == 'r') {
        t.staerke = 3;
        t.profil = meister::Profil::Referenz();
        t.name = "Referenz";
    } else if (c >= '4' && c <= '9' && c - '3' <= meister::AnzahlStufen) {
        t.staerke = c - '0';
        t.profil = meister::Profil::Stufe(c - '3');
        t.name = "Meister" + std::to_string(c - '3');
    } else {
        return std::nullopt;
    }
    return t;
}

// A weight table as the tuner prints it: the numbers after "Gewichte{{", row by row.
const meister::GewichtsTabelle* LiesGewichte(const std::string& datei) {
    static std::deque<meister::GewichtsTabelle> geladen;
    std::FILE* ein = std::fopen(datei.c_str(), "r");
    if (ein == nullptr) return nullptr;
    std::string text;
    for (int c; (c = std::fgetc(ein)) != EOF;) text += static_cast<char>(c);
    std::fclose(ein);
    const std::size_t beginn = text.find("Gewichte{{");
    if (beginn == std::string::npos) return nullptr;
    meister::GewichtsTabelle t{};
    const char* p = text.c_str() + beginn + 10;
    for (auto& zeile : t)
        for (auto& w : zeile) {
            while (*p != 0 && *p != '-' && (*p < '0' || *p > '9')) ++p;
            if (*p == 0) return nullptr;
            char* ende = nullptr;
            w = static_cast<std::int16_t>(std::strtol(p, &ende, 10));
            p = ende;
        }
    return &geladen.emplace_back(t);
}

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
    MeisterAlsComputer(const meister::Grenzen& g, const meister::Profil& p, Zufall& zufall,
                       std::uint32_t saat, bool zufallsStein)
        : meister(g, 16, p, saat), zufall(zufall), zufallsStein(zufallsStein) {}
    void SetzeEndspiele(const endspiel::Endspiele* e) { meister.SetzeEndspiele(e); }
    void SetzeVerlauf(const TVerlauf* v) { meister.SetzeVerlauf(v); }
    bool Zug(TDaten& d) override {
        if (zufallsStein && d.Phase == 1 && d.Vorrat[2] == 12) {
            meister::Zug z;
            z.nach = ZufallsFeld(d, zufall);
            return meister::SchreibeTeil(d, z, 0);
        }
        return meister.Zug(d);
    }

private:
    meister::MeisterGegner meister;
    Zufall& zufall;
    bool zufallsStein;
};

// The Meister as player 1: plans on the data as they stand and clicks the whole turn.
class MeisterAlsSpieler1 {
public:
    MeisterAlsSpieler1(const meister::Grenzen& g, const meister::Profil& p, Zufall& zufall,
                       std::uint32_t saat, bool zufallsStein)
        : grenzen(g), zufall(zufall), zufallsStein(zufallsStein), planer(16, p, saat) {}
    void SetzeEndspiele(const endspiel::Endspiele* e) { planer.SetzeEndspiele(e); }
    void SetzeVerlauf(const TVerlauf* v) { kurs = v; }
    void Ziehe(Spiel& spiel, const TDaten& d) {
        if (zufallsStein && d.Phase == 1 && d.Vorrat[1] == 12) {
            Klicke(spiel, 0, ZufallsFeld(d, zufall));
            return;
        }
        meister::Auftrag a = meister::AuftragAus(d, kurs);
        if (!kurs) a.vorher = verlauf;
        const meister::Zug z = planer.Plane(a, grenzen, abbruch).zug;
        verlauf.push_back(a.stellung);
        verlauf.push_back(meister::Ausfuehren(a.stellung, z));
        if (z.nach != 0) Klicke(spiel, z.von, z.nach);
        for (int i = 0; i < z.anzahlWeg && d.Spieler == 1 && d.Phase == 4; ++i)
            Klicke(spiel, 0, z.weg[static_cast<std::size_t>(i)]);
    }

private:
    meister::Grenzen grenzen;
    Zufall& zufall;
    bool zufallsStein;
    meister::Planer planer;
    const TVerlauf* kurs = nullptr;
    std::atomic<bool> abbruch{false};
    std::vector<meister::Stellung> verlauf;  // the positions seen, without a course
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
int SpieleEins(const Teilnehmer& t1, const Teilnehmer& t2, std::uint32_t saat, long nr,
               long& aktionen, const Einstellungen& e) {
    const bool zufallsStein =
        e.zufallsStein > 0 || (e.zufallsStein < 0 && t1.meister && t2.meister);
    const int staerke1 = t1.staerke, staerke2 = t2.staerke;
    TDaten d;
    d.Gegner = 0;
    d.Staerke = static_cast<std::uint8_t>(staerke2);
    d.Name1 = TName::AusUtf8("Spieler");
    d.Name2 = TName::AusUtf8("Computer");
    d.MitFehlermeldung = 1;
    // The beginner alternates; in a sequential test by pairs, whose seatings alternate
    // game by game, so that the candidate begins half its games.
    d.SpielNr = static_cast<std::uint8_t>((e.sprt ? nr / 2 : nr) % 2);
    StillesFenster f;
    StdZufall zufall1(saat * 2 + 1), zufall2(saat * 2 + 2);
    TComputer computer1(zufall1), computer2(zufall2);
    std::unique_ptr<MeisterAlsComputer> meister2;
    std::unique_ptr<MeisterAlsSpieler1> meister1;
    if (t2.meister)
        meister2 = std::make_unique<MeisterAlsComputer>(t2.grenzen.value_or(e.meister), t2.profil,
                                                        zufall2, saat * 2 + 2, zufallsStein);
    if (t1.meister)
        meister1 = std::make_unique<MeisterAlsSpieler1>(t1.grenzen.value_or(e.meister), t1.profil,
                                                        zufall1, saat * 2 + 1, zufallsStein);
    if (meister2) meister2->SetzeEndspiele(e.endspiele);
    if (meister1) meister1->SetzeEndspiele(e.endspiele);
    if (e.ende[0] > 0) d.SpielNr = 0;  // player 1 begins, from the position set up below
    Spiel spiel(d, f, meister2 ? static_cast<ComputerGegner*>(meister2.get()) : &computer2);
    // The course begins where the game does, before a beginning computer's first stone.
    TVerlauf verlauf;
    const bool mitKurs = e.analyse || t1.ausKurs || t2.ausKurs;
    if (mitKurs) spiel.SetzeVerlauf(&verlauf);
    spiel.NextGame();
    if (e.ende[0] > 0) {
        // Both seatings of a pairing (or the two games of a pair in a sequential test)
        // meet the same position.
        const long nummer = e.sprt ? nr / 2 : nr % std::max(1L, e.spiele);
        const int gerade = nummer % 2 == 0 ? 0 : 1;
        StelleEndeAuf(d, e.ende[gerade], e.ende[1 - gerade], static_cast<std::uint32_t>(nummer));
    }
    if (mitKurs && e.ende[0] > 0) verlauf.Beginne(d);
    if (meister2 && t2.ausKurs) meister2->SetzeVerlauf(&verlauf);
    if (meister1 && t1.ausKurs) meister1->SetzeVerlauf(&verlauf);

    test::InvariantenPruefer pruefer(d);
    long zuege = 0, ticks = 0;
    std::string protokoll;  // the board after every action: x player 1, o player 2
    std::vector<meister::Satz> saetze;
    for (long schritt = 0; f.sieger.empty(); ++schritt) {
        if (e.daten != nullptr && d.Phase >= 1 && d.Phase <= 3) {
            const meister::Stellung s = meister::AusDaten(d);
            if (saetze.empty() || saetze.back().brett[0] != s.Brett[0] ||
                saetze.back().brett[1] != s.Brett[1] || saetze.back().amZug != s.AmZug)
                saetze.push_back({{s.Brett[0], s.Brett[1]},
                                  {s.Vorrat[0], s.Vorrat[1]},
                                  {s.Steine[0], s.Steine[1]},
                                  s.AmZug,
                                  0,
                                  0,
                                  static_cast<std::uint8_t>(std::min<long>(saetze.size(), 255))});
        }
        if (zuege + ticks / 6 > e.grenze) break;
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
        if (e.zeigen && !d.Blinken) {
            protokoll += std::to_string(schritt) + " S" + std::to_string(d.Spieler) + " P" +
                         std::to_string(d.Phase) + " ";
            for (int p = 1; p <= AnzahlFelder; ++p)
                protokoll += d.Feld[p] == 1 ? 'x' : d.Feld[p] == 2 ? 'o' : '.';
            protokoll += '\n';
        }
    }
    aktionen += zuege + ticks / 6;
    if (e.analyse) PruefeAnalyse(verlauf, e.endspiele, e.analyse, *e.analyseStatistik, e.tiefer);
    const int sieger = f.sieger.empty() ? 0 : f.sieger == "der Computer" ? 2 : 1;
    const bool tabelleGewinnt =
        (sieger == 1 && !t1.meister && t2.meister) || (sieger == 2 && !t2.meister && t1.meister);
    if (e.daten != nullptr) {
        for (meister::Satz& z : saetze)
            z.ergebnis = sieger == 0 ? 1 : sieger == z.amZug + 1 ? 2 : 0;
        std::fwrite(saetze.data(), sizeof(meister::Satz), saetze.size(), e.daten);
    }
    if (e.zeigen && tabelleGewinnt)
        std::printf("Spiel %ld (x %s, o %s), Sieger %d:\n%s", nr, t1.name.c_str(), t2.name.c_str(),
                    sieger, protokoll.c_str());
    return sieger;
}

Einstellungen LiesArgumente(int argc, char** argv) {
    Einstellungen e;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* wert = argv[i + 1];
        if (name == "--spiele")
            e.spiele = std::atol(wert);
        else if (name == "--saat")
            e.saat = static_cast<std::uint32_t>(std::atol(wert));
        else if (name == "--grenze")
            e.grenze = std::atoi(wert);
        else if (name == "--knoten")
            e.meister.knoten = static_cast<std::uint64_t>(std::atoll(wert));
        else if (name == "--zeit") {
            e.meister.millisekunden = std::atoi(wert);
            e.meister.knoten = 0;
        } else if (name == "--tiefe") {
            e.meister.tiefe = std::atoi(wert);
            e.meister.knoten = 0;
        } else if (name == "--elo")
            e.elo = std::atoi(wert) != 0;
        else if (name == "--gleiche")
            e.gleiche = std::atoi(wert) != 0;
        else if (name == "--daten")
            e.daten = std::fopen(wert, "ab");
        else if (name == "--zufallsstein")
            e.zufallsStein = std::atoi(wert) != 0 ? 1 : 0;
        else if (name == "--zeigen")
            e.zeigen = std::atoi(wert) != 0;
        else if (name == "--sprt") {
            Sprt t;
            if (std::sscanf(wert, "%lf,%lf", &t.elo0, &t.elo1) != 2 || !(t.elo0 < t.elo1)) {
                std::fprintf(stderr, "--sprt braucht E0,E1 mit E0 < E1\n");
                std::exit(2);
            }
            e.sprt = t;
        } else if (name == "--endspiele") {
            static endspiel::Endspiele tafeln;
            tafeln.LadeOrdner(wert);
            if (tafeln.Leer()) {
                std::fprintf(stderr, "keine Endspieltafeln in %s\n", wert);
                std::exit(2);
            }
            e.endspiele = &tafeln;
        } else if (name == "--ende") {
            if (std::sscanf(wert, "%d,%d", &e.ende[0], &e.ende[1]) != 2 || e.ende[0] < 3 ||
                e.ende[1] < 3 || e.ende[0] + e.ende[1] > 24) {
                std::fprintf(stderr, "--ende braucht zwei Steinzahlen, etwa 5,4\n");
                std::exit(2);
            }
        } else if (name == "--tiefer") {
            e.tiefer = std::atol(wert);
        } else if (name == "--analyse") {
            static AnalyseStatistik statistik;
            e.analyse = static_cast<std::uint64_t>(std::atoll(wert));
            e.analyseStatistik = &statistik;
        } else if (name == "--nachbarn")
            e.nachbarn = std::atoi(wert) != 0;
        else if (name == "--staerken") {
            e.staerken.clear();
            const std::string liste = wert;
            if (liste.find(',') == std::string::npos && liste.find('@') == std::string::npos) {
                for (char c : liste)
                    if (auto t = TeilnehmerNach(c)) e.staerken.push_back(*t);
                continue;
            }
            std::size_t pos = 0;
            while (pos <= liste.size()) {
                const std::size_t komma = std::min(liste.find(',', pos), liste.size());
                const std::string eintrag = liste.substr(pos, komma - pos);
                pos = komma + 1;
                if (eintrag.empty()) continue;
                const std::size_t at = eintrag.find('@');
                std::optional<Teilnehmer> t;
                if (eintrag.rfind("P:", 0) == 0) {
                    // Any profile by its name: "P:Referenz+Q"; "P:Voll%w.txt" plays the
                    // learned evaluation with the tuner's weights from w.txt.
                    std::string name =
                        eintrag.substr(2, at == std::string::npos ? std::string::npos : at - 2);
                    const std::size_t prozent = name.find('%');
                    const meister::GewichtsTabelle* gewichte = nullptr;
                    if (prozent != std::string::npos) {
                        gewichte = LiesGewichte(name.substr(prozent + 1));
                        if (gewichte == nullptr) {
                            std::fprintf(stderr, "keine Gewichte in %s\n", name.c_str());
                            std::exit(2);
                        }
                    }
                    if (auto p = meister::Profil::Nach(name.substr(0, prozent))) {
                        if (gewichte != nullptr) {
                            p->gelernt = true;
                            p->gewichte = gewichte;
                        }
                        t = Teilnehmer{3, true, *p, std::nullopt, name};
                    }
                } else if (eintrag.size() == 1 || at == 1) {
                    t = TeilnehmerNach(eintrag[0]);
                }
                if (!t) {
                    std::fprintf(stderr, "unbekannte Staerke %s\n", eintrag.c_str());
                    std::exit(2);
                }
                if (at != std::string::npos && t->meister) {
                    meister::Grenzen g{0, 0, 64};
                    const std::string budget = eintrag.substr(at + 1);
                    if (!budget.empty() && budget[0] == 't')
                        g.millisekunden = std::atoi(budget.c_str() + 1);
                    else
                        g.knoten = static_cast<std::uint64_t>(std::atoll(budget.c_str()));
                    t->grenzen = g;
                    t->name += "@" + budget;
                }
                e.staerken.push_back(*t);
            }
        } else {
            std::fprintf(stderr, "unbekannte Angabe %s\n", name.c_str());
            std::exit(2);
        }
    }
    return e;
}

// Candidate against base, seatings alternating, until the test decides; the
// table has the two seatings as two pairings.
std::vector<Paarung> SpieleSprt(const Einstellungen& e, long& gesamt, long& aktionen) {
    const Sprt& t = *e.sprt;
    const Teilnehmer& kandidat = e.staerken[0];
    const Teilnehmer& basis = e.staerken[1];
    Ergebnis vorn, hinten;  // the candidate as player 1, as player 2
    long siege = 0, remis = 0, niederlagen = 0;
    int entscheidung = 0;
    std::printf("SPRT %s gegen %s, H0 %+.0f Elo, H1 %+.0f Elo, Grenzen %.2f .. %.2f\n",
                kandidat.name.c_str(), basis.name.c_str(), t.elo0, t.elo1, t.Untergrenze(),
                t.Obergrenze());
    while (gesamt < e.spiele && entscheidung == 0) {
        const bool vorne = gesamt % 2 == 0;
        const auto saat = static_cast<std::uint32_t>(e.saat * 1000003u + gesamt);
        Ergebnis& r = vorne ? vorn : hinten;
        const int sieger = SpieleEins(vorne ? kandidat : basis, vorne ? basis : kandidat, saat,
                                      gesamt, r.aktionen, e);
        (sieger == 1 ? r.siege1 : sieger == 2 ? r.siege2 : r.remis)++;
        if (sieger == 0)
            ++remis;
        else if ((sieger == 1) == vorne)
            ++siege;
        else
            ++niederlagen;
        ++gesamt;
        // Decided only after whole pairs, so both seatings count alike.
        if (gesamt % 2 == 0) entscheidung = t.Entscheidung(siege, remis, niederlagen);
        if (gesamt % 100 == 0 || entscheidung != 0)
            std::printf("  %6ld Partien  +%ld =%ld -%ld  LLR %6.2f\n", gesamt, siege, remis,
                        niederlagen, t.Llr(siege, remis, niederlagen));
        std::fflush(stdout);
    }
    aktionen = vorn.aktionen + hinten.aktionen;
    std::printf("%s\n", entscheidung > 0   ? "H1 angenommen: der Kandidat ist staerker."
                        : entscheidung < 0 ? "H0 angenommen: der Kandidat ist nicht staerker."
                                           : "Nicht entschieden: die Hoechstzahl der Partien "
                                             "ist erreicht.");
    return {{0, 1, vorn.siege1, vorn.siege2, vorn.remis},
            {1, 0, hinten.siege1, hinten.siege2, hinten.remis}};
}

}  // namespace
}  // namespace lindenhof::werkzeug

int main(int argc, char** argv) {
    using namespace lindenhof::werkzeug;
    Einstellungen e = LiesArgumente(argc, argv);
    if (e.staerken.empty())
        for (char c : {'0', '1', '2'}) e.staerken.push_back(*TeilnehmerNach(c));
    std::vector<const char*> namen;
    for (const Teilnehmer& t : e.staerken) namen.push_back(t.name.c_str());
    const auto start = std::chrono::steady_clock::now();
    long gesamt = 0, aktionenGesamt = 0;
    std::vector<Paarung> tabelle;
    const int anzahl = static_cast<int>(e.staerken.size());
    if (e.sprt && anzahl != 2) {
        std::fprintf(stderr, "--sprt braucht genau zwei Staerken\n");
        return 2;
    }
    if (e.sprt) tabelle = SpieleSprt(e, gesamt, aktionenGesamt);
    std::printf("%-14s %-14s %8s %8s %8s %8s %10s\n", "Spieler1", "Computer", "Spiele", "Sieg 1",
                "Sieg 2", "Remis", "Aktionen");
    for (const Paarung& p : tabelle)
        std::printf("%-14s %-14s %8ld %8ld %8ld %8ld\n",
                    namen[static_cast<std::size_t>(p.staerke1)],
                    namen[static_cast<std::size_t>(p.staerke2)], p.siege1 + p.siege2 + p.remis,
                    p.siege1, p.siege2, p.remis);
    for (int s1 = 0; s1 < anzahl && !e.sprt; ++s1) {
        for (int s2 = 0; s2 < anzahl; ++s2) {
            if (s1 == s2 && !e.gleiche) continue;
            if (e.nachbarn && std::abs(s1 - s2) != 1) continue;
            const Teilnehmer& t1 = e.staerken[static_cast<std::size_t>(s1)];
            const Teilnehmer& t2 = e.staerken[static_cast<std::size_t>(s2)];
            Ergebnis r;
            for (long n = 0; n < e.spiele; ++n) {
                const auto saat = static_cast<std::uint32_t>(e.saat * 1000003u + gesamt);
                const int sieger = SpieleEins(t1, t2, saat, gesamt, r.aktionen, e);
                (sieger == 1 ? r.siege1 : sieger == 2 ? r.siege2 : r.remis)++;
                ++gesamt;
            }
            tabelle.push_back({s1, s2, r.siege1, r.siege2, r.remis});
            aktionenGesamt += r.aktionen;
            std::printf("%-14s %-14s %8ld %8ld %8ld %8ld %10.1f\n",
                        namen[static_cast<std::size_t>(s1)], namen[static_cast<std::size_t>(s2)],
                        e.spiele, r.siege1, r.siege2, r.remis,
                        static_cast<double>(r.aktionen) / static_cast<double>(e.spiele));
        }
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld Spiele, %.1f Aktionen je Spiel im Mittel, %.0f Spiele/s\n", gesamt,
                static_cast<double>(aktionenGesamt) / static_cast<double>(gesamt),
                static_cast<double>(gesamt) / sekunden);
    if (e.elo) DruckeElo(tabelle, namen.data(), e.saat);
    if (e.analyse) BerichteAnalyse(*e.analyseStatistik);
    return 0;
}
