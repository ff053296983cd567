// The Meister as the rules' computer opponent, synchronous: at the start of its turn it
// searches the whole turn, then hands it to the rules part after part, one on each call
// (the move, then every removal once the rules ask for it in phase 4). It remembers the
// positions of the game it has seen, so the search can avoid or seek repetitions.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "meister/aktion.h"
#include "meister/suche.h"
#include "rules/spiel.h"

namespace lindenhof::meister {

class MeisterGegner : public ComputerGegner {
public:
    explicit MeisterGegner(Grenzen grenzen = {}, std::size_t tabelleMegabytes = 16,
                           const Profil& profil = Profil::Voll(), std::uint32_t saat = 1)
        : suche(tabelleMegabytes, profil, saat), grenzen(grenzen) {}

    // Applies the next part of the planned turn, planning a new turn when d.Phase is
    // 1..3 or when the plan does not fit a phase-4 record. False when no legal action
    // exists.
    bool Zug(TDaten& d) override;

    const Ergebnis& LetztesErgebnis() const { return ergebnis; }
    // The solved endings it may use (the caller keeps them alive), or nullptr.
    void SetzeEndspiele(const endspiel::Endspiele* e) { suche.SetzeEndspiele(e); }

private:
    bool Plane(TDaten& d);

    Suche suche;
    Grenzen grenzen;
    std::atomic<bool> abbruch{false};
    Ergebnis ergebnis;
    meister::Zug plan;
    int naechsterTeil = 0;
    std::uint32_t partie = 0;
    std::vector<Stellung> verlauf;
};

}  // namespace lindenhof::meister
