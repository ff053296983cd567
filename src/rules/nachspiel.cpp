/*
 * Replays recorded turns through the game's own rules, on a private game with a silent window, to
 * tell whether each can be played as written. Zug checks points and phase, has Tippe and Ziehe
 * pass the turn to a Spiel as mouse or key gestures, then compares what verlauf recorded with what
 * was asked. The gestures share daten, verlauf and the window's Pieps, so turns must come in
 * playing order. The free functions build start positions and compare two positions.
 */
#include "nachspiel.h"

#include "fenster.h"
#include "spiel.h"
#include "stillesfenster.h"
#include "tabellen.h"

namespace lindenhof {

namespace {

// The centre keeps clear of the square's edge pixels, which ErmittleFeld gives to no point.
int MitteX(int p) {
    return FeldKoordinaten[static_cast<std::size_t>(p)].X + FeldGroesse / 2;
}
int MitteY(int p) {
    return FeldKoordinaten[static_cast<std::size_t>(p)].Y + FeldGroesse / 2;
}

// Without the owner test three empty points, being equal, would pass for a mill.
bool Geschlossen(const TBrett& feld, int m) {
    const auto& p = MuehlenTabelle[m];
    const std::int32_t w = feld[p[0]];
    return (w == 1 || w == 2) && feld[p[1]] == w && feld[p[2]] == w;
}

}  // namespace

TNachspiel::TNachspiel(const TStellung& start) : fenster(std::make_unique<TStillesFenster>()) {
    daten.Gegner = 1;  // two people: no computer, no draw offer, player 2 at the keys
    start.SchreibeIn(daten);
    // Unused neighbour slots read this element; a 0 here would count as a free point.
    daten.Feld[0] = -1;
    verlauf.Beginne(daten);
}

TNachspiel::~TNachspiel() = default;

void TNachspiel::Tippe(int feld) {
    Spiel spiel(daten, *fenster);
    spiel.SetzeVerlauf(&verlauf);
    if (daten.Spieler == 1) {
        spiel.SpielfeldMouseDown(Maustaste::Links, MitteX(feld), MitteY(feld));
        spiel.SpielfeldMouseUp(MitteX(feld), MitteY(feld));
    } else {
        daten.CursorFeld = static_cast<std::uint8_t>(feld);
        spiel.FormKeyDown(Taste::Leer);
    }
}

// With von equal to nach the stone goes back without a beep; Zug notices only because no turn was
// added.
void TNachspiel::Ziehe(int von, int nach) {
    Spiel spiel(daten, *fenster);
    spiel.SetzeVerlauf(&verlauf);
    if (daten.Spieler == 1) {
        spiel.SpielfeldMouseDown(Maustaste::Links, MitteX(von), MitteY(von));
        if (fenster->Pieps > 0) return;
        spiel.SpielfeldMouseMove(MitteX(nach), MitteY(nach));
        spiel.SpielfeldMouseUp(MitteX(nach), MitteY(nach));
    } else {
        daten.CursorFeld = static_cast<std::uint8_t>(von);
        spiel.FormKeyDown(Taste::Leer);
        // If a selection was already held, the first Space deselects or moves instead of
        // selecting, so the second must not follow.
        if (fenster->Pieps > 0 || daten.VonFeld != von) return;
        daten.CursorFeld = static_cast<std::uint8_t>(nach);
        spiel.FormKeyDown(Taste::Leer);
    }
}

bool TNachspiel::Geklappt(int phase) const {
    return fenster->Pieps == 0 && !verlauf.Beendet() && daten.Phase == phase;
}

// A false result undoes nothing: actions already played stay in daten, and after a beep later
// turns are refused too.
bool TNachspiel::Zug(const TZugInfo& zug) {
    auto punkt = [](int p) { return p >= 1 && p <= AnzahlFelder; };
    if (verlauf.Beendet() || fenster->Pieps > 0) return false;
    const std::size_t vorher = verlauf.AnzahlZuege();
    if (zug.Nach != 0) {
        if (!punkt(zug.Nach)) return false;
        if (zug.Von == 0) {
            if (!Geklappt(1) || zug.Sprung) return false;
            Tippe(zug.Nach);
        } else {
            // With three stones even a step to a neighbour is phase 3 and needs Sprung set.
            if (!punkt(zug.Von) || !Geklappt(zug.Sprung ? 3 : 2)) return false;
            Ziehe(zug.Von, zug.Nach);
        }
    } else if (zug.Von != 0 || zug.Weg.empty()) {
        return false;
    }
    for (std::uint8_t p : zug.Weg) {
        // Still within the turn: the same player removes, one stone after the other.
        if (!punkt(p) || !Geklappt(4) || verlauf.AnzahlZuege() != vorher) return false;
        Tippe(p);
    }
    // A Weg too short for the removals due leaves the turn open, so the count has not grown.
    if (fenster->Pieps > 0 || verlauf.AnzahlZuege() != vorher + 1) return false;
    const TZugInfo& r = verlauf.Zug(vorher);
    return r.Von == zug.Von && r.Nach == zug.Nach && r.Weg == zug.Weg &&
           (zug.Von == 0 || r.Sprung == zug.Sprung);
}

TStellung RegelStart(const TBrett& feld, int spieler, int vorrat1, int vorrat2, int entfernen) {
    TStellung s;
    s.Feld = feld;
    s.Feld[0] = -1;
    s.Spieler = static_cast<std::int8_t>(spieler);
    s.Vorrat[1] = static_cast<std::uint8_t>(vorrat1);
    s.Vorrat[2] = static_cast<std::uint8_t>(vorrat2);
    for (int k = 1; k <= 2; ++k) {
        int steine = s.Vorrat[k];
        for (int p = 1; p <= AnzahlFelder; ++p) steine += feld[static_cast<std::size_t>(p)] == k;
        s.Steine[k] = static_cast<std::uint8_t>(steine);
    }
    // Mills already standing are flagged here, or the first mill check would count them as newly
    // closed.
    for (int m = 1; m <= AnzahlMuehlen; ++m) s.Muehle[m] = Geschlossen(s.Feld, m) ? 1 : 0;
    s.AnzahlEntfernen = static_cast<std::uint8_t>(entfernen);
    if (entfernen > 0) {
        s.Phase = 4;
        // As the mill check marks them: the opponent's stones outside standing mills.
        for (int p = 0; p <= AnzahlFelder; ++p)
            s.Entfernbar[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(s.Feld[p]);
        for (int m = 1; m <= AnzahlMuehlen; ++m)
            if (s.Muehle[m] == 1)
                for (std::uint8_t p : MuehlenTabelle[m]) s.Entfernbar[p] = 0;
        for (int p = 1; p <= AnzahlFelder; ++p)
            if (s.Entfernbar[static_cast<std::size_t>(p)] == spieler)
                s.Entfernbar[static_cast<std::size_t>(p)] = 0;
    } else {
        const int k = spieler;
        // With an empty reserve four stones give phase 2 and three give phase 3; whether the
        // player is blocked is not tested.
        s.Phase = s.Vorrat[k] > 0 ? 1 : s.Steine[k] > 3 ? 2 : 3;
    }
    return s;
}

TStellung LeererStart(int spieler) {
    TBrett feld{};
    feld[0] = -1;
    return RegelStart(feld, spieler, 12, 12, 0);
}

bool GleicheStellung(const TStellung& a, const TStellung& b) {
    for (int p = 1; p <= AnzahlFelder; ++p)
        if (a.Feld[static_cast<std::size_t>(p)] != b.Feld[static_cast<std::size_t>(p)])
            return false;
    // Outside phase 4 Entfernbar may still hold marks from an earlier removal, so it is ignored
    // there.
    if (a.Phase == 4 || b.Phase == 4)
        for (int p = 1; p <= AnzahlFelder; ++p)
            if ((a.Entfernbar[static_cast<std::size_t>(p)] > 0) !=
                (b.Entfernbar[static_cast<std::size_t>(p)] > 0))
                return false;
    return a.Muehle == b.Muehle && a.AnzahlEntfernen == b.AnzahlEntfernen && a.Vorrat == b.Vorrat &&
           a.Steine == b.Steine && a.Spieler == b.Spieler && a.Phase == b.Phase;
}

}  // namespace lindenhof
