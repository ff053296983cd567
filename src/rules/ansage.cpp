/*
 * Builds German sentences from recorded turns and the current game data. The free functions make
 * one sentence each, choosing verb and possessive by whether the player is addressed as "Du".
 * TAnsager::Neu compares the course with what it has told so far: it first looks for a fresh start
 * or a take-back, then tells completed turns, the unfinished turn, a change of phase and who is to
 * move. Completed turns come before Teilzug because they use up teil, which Teilzug then fills for
 * the next turn.
 */
#include "ansage.h"

namespace lindenhof {
namespace {

bool Du(const TDaten& d, int spieler) {
    return d.Gegner == 0 && spieler == 1;
}

bool PersonAmZug(const TDaten& d) {
    // Player 2 is the computer when Gegner is 0; a Spieler other than 1 or 2 means nobody is to
    // move.
    return (d.Spieler == 1 || d.Spieler == 2) && !(d.Gegner == 0 && d.Spieler == 2);
}

// The verb for the player: "ziehst" for "Du", "zieht" for everyone else.
std::string Verb(const TDaten& d, int spieler, std::string_view du, std::string_view er) {
    return std::string(Du(d, spieler) ? du : er);
}

// Lists the points from index `ab` on, leaving out those already told: 4, 7, 9 gives "4, 7 und 9"
// from 0 and "7 und 9" from 1.
std::string Aufzaehlung(const std::vector<std::uint8_t>& felder, std::size_t ab) {
    std::string text;
    for (std::size_t i = ab; i < felder.size(); ++i) {
        if (i > ab) text += i + 1 == felder.size() ? " und " : ", ";
        text += std::to_string(felder[i]);
    }
    return text;
}

// "setzt auf Punkt 12", "ziehst von 9 nach 12", "springt von 3 nach 17"
std::string Bewegung(const TDaten& d, const TZugInfo& zug) {
    const int k = zug.Spieler;
    // "setzt" fits both "Du" and a name, so it needs no Verb; the same holds for "schließt" in
    // Muehlen.
    if (zug.Von == 0) return "setzt auf Punkt " + std::to_string(zug.Nach);
    return (zug.Sprung ? Verb(d, k, "springst", "springt") : Verb(d, k, "ziehst", "zieht")) +
           " von " + std::to_string(zug.Von) + " nach " + std::to_string(zug.Nach);
}

// "nimmt deinen Stein auf 4", "nimmst die Steine auf 4 und 7"
std::string Wegnahme(const TDaten& d, const TZugInfo& zug, std::size_t ab) {
    const bool mehrere = zug.Weg.size() - ab > 1;
    // 3 - Spieler is the opponent, so "dein" appears only when the computer takes the person's
    // stones.
    const bool deine = Du(d, 3 - zug.Spieler);
    const std::string stein = deine ? (mehrere ? "deine Steine" : "deinen Stein")
                                    : (mehrere ? "die Steine" : "den Stein");
    return Verb(d, zug.Spieler, "nimmst", "nimmt") + " " + stein + " auf " +
           Aufzaehlung(zug.Weg, ab);
}

std::string Muehlen(std::size_t anzahl) {
    return anzahl > 1 ? "schließt zwei Mühlen" : "schließt eine Mühle";
}

// The part of a turn after what was already said of it.
std::string RestSatz(const TDaten& d, const TZugInfo& zug, const TZugInfo& gesagt) {
    // With 4 already told and 4 and 7 now taken, only "nimmst den Stein auf 7" remains; with
    // nothing new the result is empty and Neu drops it.
    if (zug.Weg.size() <= gesagt.Weg.size()) return {};
    return Subjekt(d, zug.Spieler) + " " + Wegnahme(d, zug, gesagt.Weg.size()) + ".";
}

}  // namespace

std::string Subjekt(const TDaten& d, int spieler) {
    if (d.Gegner == 0) return spieler == 1 ? "Du" : "Computer";
    const std::string name = (spieler == 1 ? d.Name1 : d.Name2).Utf8();
    return name.empty() ? "Spieler " + std::to_string(spieler) : name;
}

std::string ZugSatz(const TDaten& d, const TZugInfo& zug) {
    std::string satz = Subjekt(d, zug.Spieler) + " ";
    // A turn without a destination consists of removals alone, so there is no movement to tell.
    if (zug.Nach == 0) return satz + Wegnahme(d, zug, 0) + ".";
    satz += Bewegung(d, zug);
    if (!zug.Weg.empty()) satz += ", " + Muehlen(zug.Weg.size()) + " und " + Wegnahme(d, zug, 0);
    return satz + ".";
}

std::string AmZugSatz(const TDaten& d) {
    if (d.Spieler != 1 && d.Spieler != 2) return {};
    return Subjekt(d, d.Spieler) + (Du(d, d.Spieler) ? " bist am Zug." : " ist am Zug.");
}

std::string SiegerSatz(std::string_view name) {
    return "Spielende. Sieger ist " + std::string(name) + ".";
}

std::string LageSatz(const TDaten& d, const TVerlauf& verlauf) {
    std::string satz = verlauf.AnzahlZuege() == 0
                           ? std::string("Noch kein Zug.")
                           : "Letzter Zug: " + ZugSatz(d, verlauf.Zug(verlauf.AnzahlZuege() - 1));
    if (verlauf.Beendet()) return satz + " Das Spiel ist aus.";
    if (d.Phase == 4 && PersonAmZug(d)) satz += " " + std::string(MuehleAufforderung) + ".";
    const std::string amZug = AmZugSatz(d);
    return amZug.empty() ? satz : satz + " " + amZug;
}

std::vector<std::string> TAnsager::Neu(const TDaten& d, const TVerlauf& verlauf) {
    std::vector<std::string> saetze;
    // A course begun afresh (a new game, a load) is told from its start; after a
    // take-back or the end of a game only whose turn it is.
    bool amZug = false;
    // A different first position marks another course. A new game from the same position is
    // noticed by the next branch instead, when it has fewer turns than were told.
    const bool neuerBeginn =
        !verlauf.Stellungen().empty() && (!begonnen || verlauf.Stellungen().front() != anfang);
    if (neuerBeginn) {
        Beginne(d, verlauf);
        // Beginne has just set zuege to the full count; back at 0, the loop below tells a loaded
        // course from its first turn.
        zuege = 0;
        amZug = true;
    } else if (verlauf.AnzahlZuege() < zuege) {
        Beginne(d, verlauf);
        amZug = true;
    }
    if (verlauf.AnzahlZuege() > zuege) amZug = true;
    for (std::size_t i = zuege; i < verlauf.AnzahlZuege(); ++i) {
        const TZugInfo& zug = verlauf.Zug(i);
        // Only the first untold turn can be the one Teilzug began. The last condition keeps an
        // empty teil from matching a turn of removals alone, which has no destination either.
        const bool fortsetzung = i == zuege && teil.Spieler == zug.Spieler &&
                                 teil.Nach == zug.Nach && (teil.Nach != 0 || !teil.Weg.empty());
        const std::string satz = fortsetzung ? RestSatz(d, zug, teil) : ZugSatz(d, zug);
        if (!satz.empty()) saetze.push_back(satz);
        teil = {};
        aufgefordert = false;
    }
    zuege = verlauf.AnzahlZuege();
    if (verlauf.Beendet()) return saetze;
    Teilzug(d, verlauf, saetze);
    Phase(d, verlauf, saetze);
    if (amZug && !AmZugSatz(d).empty()) saetze.push_back(AmZugSatz(d));
    return saetze;
}

void TAnsager::Beginne(const TDaten& d, const TVerlauf& verlauf) {
    begonnen = true;
    if (!verlauf.Stellungen().empty()) anfang = verlauf.Stellungen().front();
    zuege = verlauf.AnzahlZuege();
    teil = {};
    // After a take-back into phase 4 the request counts as said. Phases already reached are
    // likewise noted below, so that they are not announced as news.
    aufgefordert = d.Phase == 4;
    ziehen = d.Vorrat[1] == 0 && d.Vorrat[2] == 0;
    for (int k = 1; k <= 2; ++k)
        springen[static_cast<std::size_t>(k)] = d.Vorrat[k] == 0 && d.Steine[k] <= 3;
}

// A person's stone set or moved within a turn that goes on (a mill asks for a removal),
// and each removal before the last.
void TAnsager::Teilzug(const TDaten& d, const TVerlauf& verlauf, std::vector<std::string>& saetze) {
    // The last recorded position must be the start of this player's turn, or the comparison below
    // would describe somebody else's stones.
    if (!PersonAmZug(d) || verlauf.Stellungen().empty() ||
        verlauf.Stellungen().back().Spieler != d.Spieler)
        return;
    const TZugInfo jetzt = TZugInfo::Zwischen(verlauf.Stellungen().back(), TStellung::Aus(d));
    if (jetzt.Nach != 0 && jetzt.Nach != teil.Nach) {
        std::string satz = Subjekt(d, d.Spieler) + " " + Bewegung(d, jetzt);
        // Removals owed and removals made together give the mills closed: 1 still owed and 1
        // already made are two mills.
        if (d.Phase == 4) satz += " und " + Muehlen(d.AnzahlEntfernen + jetzt.Weg.size());
        saetze.push_back(satz + ".");
        teil = jetzt;
        // Cleared so that removals already made are told by the next step, in a sentence of their
        // own.
        teil.Weg.clear();
    }
    if (jetzt.Weg.size() > teil.Weg.size()) {
        saetze.push_back(RestSatz(d, jetzt, teil));
        teil.Weg = jetzt.Weg;
    }
    if (d.Phase == 4 && d.AnzahlEntfernen > 0 && !aufgefordert) {
        saetze.push_back(std::string(MuehleAufforderung) + ".");
        aufgefordert = true;
    }
}

// Told with the turn after which it holds: the start of the turn now to be played.
void TAnsager::Phase(const TDaten& d, const TVerlauf& verlauf, std::vector<std::string>& saetze) {
    if (verlauf.Stellungen().empty()) return;
    // Reads the recorded start of the turn, not d: when the last stone set closes a mill, Vorrat
    // in d is already empty, yet the announcement waits until the removal completes the turn.
    const TStellung& beginn = verlauf.Stellungen().back();
    const int k = beginn.Spieler;
    if (k != 1 && k != 2) return;
    if (!ziehen && beginn.Vorrat[1] == 0 && beginn.Vorrat[2] == 0) {
        saetze.push_back("Alle Steine sind gesetzt. Jetzt wird gezogen.");
        ziehen = true;
    }
    // A reference, so setting it below is remembered for this player; the other hears of jumping
    // when their own turn begins.
    auto& gesagt = springen[static_cast<std::size_t>(k)];
    if (!gesagt && beginn.Phase == 3) {
        saetze.push_back(Subjekt(d, k) + (Du(d, k) ? " hast" : " hat") +
                         " nur noch drei Steine und " + (Du(d, k) ? "darfst" : "darf") +
                         " springen.");
        gesagt = true;
    }
}

}  // namespace lindenhof
