/*
 * Keeps a game as two parallel lists, the positions at the turn starts and the turns between them,
 * with one position more than turns. What a turn did is worked out by comparing its two
 * neighbouring positions; only the order of removals is logged on the side, through Entfernt, and
 * used up when Neuer closes the turn. Beginne or Lade has to supply a first position, for until
 * then ZugWechsel and SpielVorbei do nothing. A take-back asks Ruecknahmeziel for an index,
 * restores that position and then lets KuerzeAuf cut both lists.
 */
#include "verlauf.h"

#include <algorithm>

#include "tabellen.h"
#include "texte.h"

namespace lindenhof {
namespace {

// Compares the boards from the side of the player to move at a. If 9 lost that player's stone and
// 12 gained one, Von is 9 and Nach 12; a plain placement leaves Von at 0. The positions may be at
// most one turn apart, since a later differing point overwrites an earlier one.
TZugInfo ZugZwischen(const TStellung& a, const TStellung& b) {
    TZugInfo zug;
    const int s = a.Spieler;
    zug.Spieler = s;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const bool vorher = a.Feld[p] == s;
        const bool nachher = b.Feld[p] == s;
        if (vorher && !nachher) zug.Von = static_cast<std::uint8_t>(p);
        if (!vorher && nachher) zug.Nach = static_cast<std::uint8_t>(p);
        if (a.Feld[p] == 3 - s && b.Feld[p] == 0) zug.Weg.push_back(static_cast<std::uint8_t>(p));
    }
    // The phase must come from a, as b may already hold the phase of the other player.
    zug.Sprung = a.Phase == 3;
    return zug;
}

// A column of the move list: the text and blanks up to the width, counted in characters.
constexpr std::size_t Spalte = 15;
std::string Aufgefuellt(const std::string& text) {
    std::size_t zeichen = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so an umlaut counts as one character. "9-12
    // x4" has 7 and gets 8 blanks; a text of 15 or more still gets one, which keeps the columns
    // apart.
    for (unsigned char c : text) zeichen += (c & 0xC0) != 0x80 ? 1 : 0;
    return text + std::string(zeichen < Spalte ? Spalte - zeichen : 1, ' ');
}

// The removals of a turn in the order they were taken; any the log missed (a record
// loaded in the middle of a turn) follow in point order.
void OrdneNach(std::vector<std::uint8_t>& weg, const std::vector<std::uint8_t>& reihenfolge) {
    // With weg {4, 9, 17} and the log {17, 4} the result is {17, 4, 9}. Logged points that are not
    // in weg are dropped, and a repeated one counts once.
    std::vector<std::uint8_t> geordnet;
    for (std::uint8_t p : reihenfolge)
        if (std::find(weg.begin(), weg.end(), p) != weg.end() &&
            std::find(geordnet.begin(), geordnet.end(), p) == geordnet.end())
            geordnet.push_back(p);
    for (std::uint8_t p : weg)
        if (std::find(geordnet.begin(), geordnet.end(), p) == geordnet.end()) geordnet.push_back(p);
    weg = std::move(geordnet);
}

// Whether the player to move has done anything of the turn that began at the position.
bool TurnBegonnen(const TStellung& jetzt, const TStellung& beginn) {
    return jetzt.Feld != beginn.Feld || jetzt.Phase != beginn.Phase ||
           jetzt.Spieler != beginn.Spieler || jetzt.AnzahlEntfernen != beginn.AnzahlEntfernen;
}

}  // namespace

TStellung TStellung::Aus(const TDaten& d) {
    TStellung s;
    s.Feld = d.Feld;
    // During a drag the origin is empty on the board. Putting the stone back in the copy keeps a
    // mere pick-up from looking like a begun turn to TurnBegonnen.
    if (d.MausZiehen == 1 && d.VonFeld >= 1 && d.VonFeld <= AnzahlFelder && d.Feld[d.VonFeld] == 0)
        s.Feld[d.VonFeld] = d.Spieler;
    s.Muehle = d.Muehle;
    s.AnzahlEntfernen = d.AnzahlEntfernen;
    s.Entfernbar = d.Entfernbar;
    s.Vorrat = d.Vorrat;
    s.Steine = d.Steine;
    s.Spieler = d.Spieler;
    s.Phase = d.Phase;
    s.ZuegeOhneMuehle = d.ZuegeOhneMuehle;
    return s;
}

void TStellung::SchreibeIn(TTurnier& t) const {
    t.Feld = Feld;
    t.Muehle = Muehle;
    t.AnzahlEntfernen = AnzahlEntfernen;
    t.Entfernbar = Entfernbar;
    t.Vorrat = Vorrat;
    t.Steine = Steine;
    t.Spieler = Spieler;
    t.Phase = Phase;
}

void TStellung::SchreibeIn(TDaten& d) const {
    SchreibeIn(d.Turnier());
    d.ZuegeOhneMuehle = ZuegeOhneMuehle;
}

TZugInfo TZugInfo::Zwischen(const TStellung& a, const TStellung& b) {
    return ZugZwischen(a, b);
}

std::string TZugInfo::Text() const {
    std::string text;
    if (Von != 0) text = std::to_string(Von) + (Sprung ? ":" : "-");
    if (Nach != 0) text += std::to_string(Nach);
    for (std::uint8_t p : Weg) {
        if (!text.empty()) text += ' ';
        text += 'x' + std::to_string(p);
    }
    return text;
}

void TVerlauf::Beginne(const TDaten& d) {
    // Runs while lists, names and beendet still describe the old game, so the callback can read
    // them.
    if (Endet && !zuege.empty()) Endet();
    const TStellung beginn = TStellung::Aus(d);
    if (!vorgemerkteStellungen.empty() && vorgemerkteStellungen.back() == beginn &&
        vorgemerkteZuege.size() + 1 == vorgemerkteStellungen.size()) {
        stellungen = std::move(vorgemerkteStellungen);
        zuege = std::move(vorgemerkteZuege);
    } else {
        stellungen.assign(1, beginn);
        zuege.clear();
    }
    // Cleared in both cases, so a kept course is offered to one Beginne only.
    vorgemerkteStellungen.clear();
    vorgemerkteZuege.clear();
    entfernt.clear();
    name1 = d.Name1.Utf8();
    // The name the board shows for player 2, so the game is called the same everywhere.
    name2 = d.Gegner == 0 && d.Staerke <= MaxStaerke ? std::string(ComputerName[d.Staerke])
                                                     : d.Name2.Utf8();
    beendet = false;
    Melde();
}

// Takes the lists unchecked: the caller must pass one position more than turns. Unlike Beginne it
// does not call Endet.
void TVerlauf::Lade(std::vector<TStellung> s, std::vector<TZugInfo> z, std::string n1,
                    std::string n2, bool ende) {
    stellungen = std::move(s);
    zuege = std::move(z);
    entfernt.clear();
    name1 = std::move(n1);
    name2 = std::move(n2);
    beendet = ende;
    Melde();
}

void TVerlauf::Vormerken(std::vector<TStellung> s, std::vector<TZugInfo> z) {
    vorgemerkteStellungen = std::move(s);
    vorgemerkteZuege = std::move(z);
}

void TVerlauf::ZugWechsel(const TDaten& d) {
    if (stellungen.empty() || beendet) return;
    Neuer(TStellung::Aus(d));
    Melde();
}

void TVerlauf::Entfernt(std::uint8_t feld) {
    entfernt.push_back(feld);
}

// Needs a position already in the list, the start of the turn. It leaves Melde to its callers, so
// that SpielVorbei can set beendet before anyone is told.
void TVerlauf::Neuer(const TStellung& ende) {
    stellungen.push_back(ende);
    zuege.push_back(ZugZwischen(stellungen[stellungen.size() - 2], ende));
    OrdneNach(zuege.back().Weg, entfernt);
    entfernt.clear();
}

void TVerlauf::SpielVorbei(const TDaten& d) {
    if (stellungen.empty() || beendet) return;
    const TStellung ende = TStellung::Aus(d);
    // A game that ends without a stone changed (a loaded record whose player to move is
    // blocked) adds no turn.
    if (ende.Feld != stellungen.back().Feld) Neuer(ende);
    beendet = true;
    Melde();
}

std::vector<std::string> TVerlauf::Zeilen() const {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < zuege.size();) {
        const std::string nummer = std::to_string(zeilen.size() + 1) + ".";
        std::string zeile =
            std::string(nummer.size() < 4 ? 4 - nummer.size() : 0, ' ') + nummer + " ";
        if (zuege[i].Spieler != 2) {
            zeile += Aufgefuellt(zuege[i].Text());
            ++i;
        } else {
            zeile += Aufgefuellt("...");
        }
        // This also consumes the turn behind a "...", so each pass advances i and the loop ends.
        if (i < zuege.size() && zuege[i].Spieler == 2) zeile += zuege[i++].Text();
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::string TVerlauf::Text(const Uebersetzer& u) const {
    // The five blanks match the number column of Zeilen, such as "  1. ".
    std::string text = "     " + Aufgefuellt(AngezeigterName(u, name1)) + AngezeigterName(u, name2);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    for (const std::string& zeile : Zeilen()) text += "\n" + zeile;
    return text;
}

std::vector<std::uint8_t> TVerlauf::LetzterZugFelder(const TDaten& d) const {
    if (zuege.empty() || d.Blinken != 0) return {};
    if (TurnBegonnen(TStellung::Aus(d), stellungen.back())) return {};
    const TZugInfo& zug = zuege.back();
    std::vector<std::uint8_t> felder;
    if (zug.Von != 0) felder.push_back(zug.Von);
    if (zug.Nach != 0) felder.push_back(zug.Nach);
    felder.insert(felder.end(), zug.Weg.begin(), zug.Weg.end());
    return felder;
}

// With five positions and two people, a begun turn gives 4 and an untouched one 3. Against the
// computer, with the person to move at 4 and the computer at 3, the search gives 2.
std::optional<std::size_t> TVerlauf::Ruecknahmeziel(const TDaten& d) const {
    if (stellungen.empty() || beendet) return std::nullopt;
    const std::size_t letzte = stellungen.size() - 1;
    if (TurnBegonnen(TStellung::Aus(d), stellungen[letzte])) return letzte;
    if (letzte == 0) return std::nullopt;
    if (d.Gegner != 0) return letzte - 1;
    // Starts at letzte - 1 and stops after 0 without wrapping the unsigned index.
    for (std::size_t i = letzte; i-- > 0;)
        if (stellungen[i].Spieler == 1) return i;
    return std::nullopt;
}

void TVerlauf::KuerzeAuf(std::size_t i) {
    if (i >= stellungen.size()) return;
    // For i = 2 three positions and two turns remain. Even when i is the last position, the
    // removal log must go, or removals taken back would order the next turn.
    stellungen.resize(i + 1);
    zuege.resize(i);
    entfernt.clear();
    beendet = false;
    Melde();
}

}  // namespace lindenhof
