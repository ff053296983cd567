// The search: negamax with alpha-beta and principal-variation windows, iterative
// deepening, the transposition table, move ordering (the table's turn, mills first,
// killers and history), late-move reductions of quiet turns, win and loss values with
// their distance, a quiescence search of mill closures past the horizon, and repetition
// in the moving and jumping phase as a mild loss for the one who repeats (the rules know
// no draw by repetition, so the search must make progress rather than cycle). What is on
// and how deep it looks is the Profil. No threads inside: the caller hands in a
// position, the limits and a stop flag, and gets a turn.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "endspiel/endspiele.h"
#include "meister/bewertung.h"
#include "meister/profil.h"
#include "meister/tt.h"
#include "meister/zeitplan.h"
#include "stellung/stellung.h"
#include "stellung/zuege.h"

namespace lindenhof::meister {

// Everything above SiegGrenze is a forced result.
inline constexpr int SiegGrenze = Sieg - 1000;

// The deepest the search goes, in plies (one ply = one whole turn).
inline constexpr int MaxTiefe = 100;

// A repeated position, for the player to move in it: the opponent repeated.
inline constexpr int WiederholungsWert = SteinWert / 5;

// How many mill closures in a row the quiescence search follows.
inline constexpr int RuheTiefe = 4;

struct Ergebnis {
    Zug zug;
    int wert = 0;   // for the player to move
    int tiefe = 0;  // last iteration searched in full
    std::uint64_t knoten = 0;
};

class Suche {
public:
    // The table and the turn lists take their memory at the first search.
    explicit Suche(std::size_t tabelleMegabytes = 16, const Profil& profil = Profil::Voll(),
                   std::uint32_t saat = 1);

    void SetzeProfil(const Profil& p);
    bool TabelleBelegt() const { return tabelle.Belegt(); }

    // The best turn found within the limits; always a legal one when one exists (a
    // zero turn only when the player to move has none). `vorher` are the game's earlier
    // positions, oldest first, for the repetition test.
    Ergebnis Finde(const Stellung& s, const Grenzen& grenzen, const std::atomic<bool>& abbruch,
                   std::span<const Stellung> vorher = {});

    // Forgets everything learned: the table, killers and history.
    void Vergessen();

    // The line the table expects from `s`, at most `laenge` turns: each position's stored
    // best turn, as long as it is legal there and the game goes on. Right after a search
    // from `s` it is that search's principal variation as far as the table kept it.
    std::vector<Zug> Linie(const Stellung& s, int laenge) const;

    // The solved endings (the caller keeps them alive), or nullptr for none. With them,
    // and when the profile allows, a covered position takes its exact value, and at the
    // root the table chooses: the quickest win, a draw, the longest loss.
    void SetzeEndspiele(const endspiel::Endspiele* e) { endspiele = e; }

private:
    // Makes ready for a search from `s`: memory, the trail of earlier positions, fresh
    // killers and halved history.
    void Beginne(const Stellung& s, std::span<const Stellung> vorher);
    // The root's turns, best first by the table's turn and the move ordering.
    std::vector<Zug> Wurzelzuege(const Stellung& s, const Zug* wurzel, int n);
    // One iteration of depth `tiefe` over the root's turns: each turn's value in
    // `wurzelWerte` (below every value where the search stopped first), the best value
    // returned and its turn's index in `bestIndex` (-1 when none was searched in full).
    int Iteration(const Stellung& s, const std::vector<Zug>& zuege, int tiefe,
                  std::vector<int>& wurzelWerte, int& bestIndex);
    int Alphabeta(const Stellung& s, int tiefe, int alpha, int beta, int ply);
    int Ruhe(const Stellung& s, int alpha, int beta, int ply, int rest);
    int Blatt(const Stellung& s) const;
    void Streue(const Stellung& s, Ergebnis& e, const std::vector<Zug>& zuege,
                const std::vector<int>& werte);
    bool Wiederholt(const Stellung& s, int ply) const;
    void Ordne(const Stellung& s, Zug* zuege, int* werte, int n, std::uint32_t ttZug, int ply);
    // The tables' value of the position, when they cover it.
    std::optional<int> AusTafeln(const Stellung& s, int ply) const {
        if (endspiele == nullptr || !profil.endspiele || !endspiel::Gibt(s.Steine[0], s.Steine[1]))
            return std::nullopt;
        const auto w = endspiele->Probe(s);
        if (!w) return std::nullopt;
        if (*w == endspiel::Remis) return 0;
        const int ende = ply + endspiel::Halbzuege(*w);
        return endspiel::IstGewinn(*w) ? Sieg - ende : -(Sieg - ende);
    }
    bool NachTafeln(const Stellung& s, const Zug* zuege, int n, Ergebnis& e) const;

    struct Spur {
        std::uint64_t schluessel;
        int stand;
    };

    Profil profil;
    std::mt19937 zufall;
    Transpositionstabelle tabelle;
    std::vector<Zug> zugSpeicher;  // MaxZuege per ply
    std::vector<int> wertSpeicher;
    std::vector<Spur> spur;     // earlier positions, then one per ply of the search
    std::size_t spurBasis = 0;  // index of the root in spur
    std::array<std::array<std::uint32_t, 2>, 128> killer{};  // per ply
    std::array<std::array<int, 33>, 33> historie{};

    const endspiel::Endspiele* endspiele = nullptr;
    Zeitplan plan;
    std::uint64_t knoten = 0;
    bool abgebrochen = false;
};

}  // namespace lindenhof::meister
