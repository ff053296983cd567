/*
 * Turns game data into search jobs, runs them and feeds the chosen turn back part by part. Zug
 * first continues a stored plan; only when nothing of it fits the data does it build a job, search
 * and store a new plan. Each search result is kept with its game number, so that a later draw
 * offer can fall back on it.
 */
#include "meister/meister.h"

#include "endspiel/endspiele.h"

namespace lindenhof::meister {

std::vector<Stellung> AusStellungen(std::span<const TStellung> stellungen) {
    std::vector<Stellung> v;
    v.reserve(stellungen.size());
    for (const TStellung& st : stellungen) v.push_back(AusTStellung(st));
    return v;
}

Auftrag AuftragAus(const TDaten& d, const TVerlauf* verlauf) {
    Auftrag a{AusDaten(d.Turnier()), {}, d.Partie};
    // The test for an empty course keeps size() - 1 from wrapping around; vorher then stays empty.
    if (verlauf && !verlauf->Stellungen().empty()) {
        const std::span<const TStellung> st(verlauf->Stellungen());
        a.vorher = AusStellungen(st.first(st.size() - 1));
    }
    return a;
}

bool BietetRemis(const TDaten& d, const Ergebnis* letztes, const endspiel::Endspiele* tafeln) {
    const Stellung s = AusDaten(d.Turnier());
    if (tafeln) {
        const Stellung amZug = BaueStellung(s.Brett[0], s.Brett[1], s.Vorrat[0], s.Vorrat[1],
                                            s.Steine[0], s.Steine[1], 2, 0);
        if (const auto w = tafeln->Probe(amZug)) return !endspiel::IstGewinn(*w);
    }
    return letztes != nullptr && letztes->wert <= RemisAngebotBis;
}

Ergebnis Planer::Plane(const Auftrag& a, const Grenzen& grenzen, const std::atomic<bool>& abbruch) {
    // An empty partie differs from every number, so the first job and one after Vergiss clear the
    // search too.
    if (partie != a.partie) {
        suche.Vergessen();
        partie = a.partie;
    }
    return suche.Finde(a.stellung, grenzen, abbruch, a.vorher);
}

bool Uebergabe::Weiter(TDaten& d) {
    if (!plan) return false;
    // Part 0 needs no phase 4, later parts do. A plan of three parts can give true three times;
    // the fourth call drops it.
    if (naechsterTeil < AnzahlTeile(*plan) && (naechsterTeil == 0 || d.Phase == 4) &&
        SchreibeTeil(d, *plan, naechsterTeil)) {
        ++naechsterTeil;
        return true;
    }
    plan.reset();
    return false;
}

bool MeisterGegner::Plane(TDaten& d) {
    Auftrag a = AuftragAus(d, kurs);
    if (!kurs) {
        // A new game, or a position that cannot follow the ones seen: forget the game.
        if (d.Partie != partie ||
            (!gesehen.empty() && gesehen.back().Stand() < a.stellung.Stand())) {
            gesehen.clear();
            planer.Vergiss();
            partie = d.Partie;
        }
        a.vorher = gesehen;
    }
    const Ergebnis e = planer.Plane(a, grenzen, abbruch);
    letztes = e;
    letztesIn = d.Partie;
    if (AnzahlTeile(e.zug) == 0) return false;
    if (!kurs) {
        // Both ends of the own turn are stored; the position after the opponent's reply arrives as
        // the start of the next job.
        gesehen.push_back(a.stellung);
        gesehen.push_back(Ausfuehren(a.stellung, e.zug));
    }
    uebergabe.Setze(e.zug);
    return true;
}

bool MeisterGegner::Zug(TDaten& d) {
    if (uebergabe.Weiter(d)) return true;
    if (d.Phase < 1 || d.Phase > 4 || !Plane(d)) return false;
    return uebergabe.Weiter(d);
}

bool MeisterGegner::BietetRemis(const TDaten& d) {
    return meister::BietetRemis(d, letztes && letztesIn == d.Partie ? &*letztes : nullptr,
                                endspiele);
}

}  // namespace lindenhof::meister
