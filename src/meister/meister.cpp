/*
 * Zug carries on the stored plan while a phase-4 record accepts its next removal; otherwise Plane
 * searches a new turn and its first part is written.
 */
#include "meister/meister.h"

namespace lindenhof::meister {

bool MeisterGegner::Plane(TDaten& d) {
    const Stellung s = AusDaten(d);
    // A new game, or a position that cannot follow the ones seen: forget the game.
    if (d.Partie != partie || (!verlauf.empty() && verlauf.back().Stand() < s.Stand())) {
        verlauf.clear();
        suche.Vergessen();
        partie = d.Partie;
    }
    ergebnis = suche.Finde(s, grenzen, abbruch, verlauf);
    plan = ergebnis.zug;
    naechsterTeil = 0;
    if (AnzahlTeile(plan) == 0) return false;
    // The position after the turn goes last, so the next Plane compares its Stand() with the one
    // left by this turn.
    verlauf.push_back(s);
    verlauf.push_back(Ausfuehren(s, plan));
    return true;
}

bool MeisterGegner::Zug(TDaten& d) {
    if (d.Phase == 4 && naechsterTeil > 0 && naechsterTeil < AnzahlTeile(plan) &&
        SchreibeTeil(d, plan, naechsterTeil)) {
        ++naechsterTeil;
        return true;
    }
    if (d.Phase < 1 || d.Phase > 4 || !Plane(d)) return false;
    if (!SchreibeTeil(d, plan, 0)) return false;
    naechsterTeil = 1;
    return true;
}

}  // namespace lindenhof::meister
