// The Meister playing a side of a side line. The caller runs the search where it likes
// (the main window in its worker): it takes the job while the Meister is to move, plans
// it with a Planer, and hands the answer back; an answer to a position the side line
// has left meanwhile (a take-back, a turn by hand) is dropped.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "meister/meister.h"
#include "meister/profil.h"
#include "rules/nebenlinie.h"

namespace lindenhof::meister {

// The earlier positions of the job are the game's before the side line, then its own.
struct NebenlinienAuftrag {
    Auftrag auftrag;
    Profil profil;            // the level of the game's Meister (its Staerke)
    std::uint64_t stand = 0;  // the side line's Stand() the job was made at
};

// The job for the Meister now: only while the side line goes on and the Meister plays
// the side to move.
std::optional<NebenlinienAuftrag> AuftragFuer(const TNebenlinie& n);

// The Meister's turn in the form of the rules, for the player to move in n.
TZugInfo AlsZugInfo(const Zug& z, const TNebenlinie& n);

// Applies the answer to the job when the side line still stands where the job was made
// and the Meister still plays that side. False when it was dropped or the rules refused
// it (which a turn of the search never is).
bool WendeAn(TNebenlinie& n, const NebenlinienAuftrag& a, const Ergebnis& e);

// Job, plan and answer in one, without a thread (the tests, the tools). False when the
// Meister is not to move or found no turn.
bool MeisterZieht(TNebenlinie& n, Planer& planer, const Grenzen& grenzen,
                  const std::atomic<bool>& abbruch);

}  // namespace lindenhof::meister
