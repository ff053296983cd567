// The Meister as the rules meet it, in two parts. Planer plans a whole turn from a
// position and the game's earlier positions; it is all the search the Meister does,
// whether synchronously here (self-play, the tools) or in the main window's worker
// thread. Uebergabe hands a planned turn to the rules part after part, one on each
// call (the move, then every removal once the rules ask for it in phase 4).
// MeisterGegner puts both together for callers without threads.
//
// The Meister offers a draw (the rules ask after ten turns without a mill) only where
// its own value says the game is not won for it: the solved endings' "Remis" or loss
// where they cover the position, else a last search value of at most RemisAngebotBis.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "meister/aktion.h"
#include "meister/suche.h"
#include "rules/spiel.h"
#include "rules/verlauf.h"

namespace lindenhof::meister {

// The engine's form of positions of the course, in their order (each by AusTStellung).
std::vector<Stellung> AusStellungen(std::span<const TStellung> stellungen);

// What a turn is planned from: the position at its start, the game's earlier positions
// (oldest first, for the repetition test) and the number of the game.
struct Auftrag {
    Stellung stellung;
    std::vector<Stellung> vorher;
    std::uint32_t partie = 0;
};

// The job for the game data as they stand; the earlier positions are those of the
// course but its last, which is the position of d.
Auftrag AuftragAus(const TDaten& d, const TVerlauf* verlauf);

// A last search value of at most a quarter of a stone counts as a level game: the
// Meister does not claim to stand better, so it may offer the draw.
inline constexpr int RemisAngebotBis = SteinWert / 4;

// Whether the Meister, player 2, offers a draw in d after the person's turn: where the
// tables cover the position with the Meister to move, unless they call it won for it;
// elsewhere when `letztes` (its last search in this game, nullptr for none) valued its
// position at most RemisAngebotBis.
bool BietetRemis(const TDaten& d, const Ergebnis* letztes, const endspiel::Endspiele* tafeln);

class Planer {
public:
    explicit Planer(std::size_t tabelleMegabytes = 16, const Profil& profil = Profil::Voll(),
                    std::uint32_t saat = 1)
        : suche(tabelleMegabytes, profil, saat) {}

    void SetzeProfil(const Profil& p) { suche.SetzeProfil(p); }
    // The solved endings it may use (the caller keeps them alive), or nullptr.
    void SetzeEndspiele(const endspiel::Endspiele* e) { suche.SetzeEndspiele(e); }

    // The best turn for the job within the limits. A job of another game than the last
    // one first forgets everything learned, so that every game begins alike.
    Ergebnis Plane(const Auftrag& a, const Grenzen& grenzen, const std::atomic<bool>& abbruch);
    // The next plan begins with nothing learned, as in a new game.
    void Vergiss() { partie.reset(); }

private:
    Suche suche;
    std::optional<std::uint32_t> partie;
};

class Uebergabe {
public:
    void Setze(const Zug& z) {
        plan = z;
        naechsterTeil = 0;
    }
    void Vergiss() { plan.reset(); }
    // Writes the next part of the plan into d: its move first, then a removal each time
    // the rules stand in phase 4. False, and the plan is gone, when it has nothing more
    // that fits the data.
    bool Weiter(TDaten& d);

private:
    std::optional<Zug> plan;
    int naechsterTeil = 0;
};

class MeisterGegner : public ComputerGegner {
public:
    explicit MeisterGegner(Grenzen grenzen = {}, std::size_t tabelleMegabytes = 16,
                           const Profil& profil = Profil::Voll(), std::uint32_t saat = 1)
        : planer(tabelleMegabytes, profil, saat), grenzen(grenzen) {}

    // Applies the next part of the planned turn, planning a new turn when d.Phase is
    // 1..3 or when the plan does not fit a phase-4 record. False when no legal action
    // exists.
    bool Zug(TDaten& d) override;
    bool BietetRemis(const TDaten& d) override;

    // The solved endings it may use (the caller keeps them alive), or nullptr.
    void SetzeEndspiele(const endspiel::Endspiele* e) {
        endspiele = e;
        planer.SetzeEndspiele(e);
    }
    // The game's course, which the earlier positions are then read from as the main
    // window's Meister reads them; without one it remembers the positions it has seen.
    void SetzeVerlauf(const TVerlauf* v) { kurs = v; }

private:
    bool Plane(TDaten& d);

    Planer planer;
    Uebergabe uebergabe;
    Grenzen grenzen;
    const endspiel::Endspiele* endspiele = nullptr;
    const TVerlauf* kurs = nullptr;
    std::atomic<bool> abbruch{false};
    std::optional<Ergebnis> letztes;  // of the game letztesIn
    std::uint32_t letztesIn = 0;
    std::vector<Stellung> gesehen;  // without a course: the positions of this game seen
    std::uint32_t partie = 0;
};

}  // namespace lindenhof::meister
