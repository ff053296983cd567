// Writing a game as text: the tags, then the turns in lines of at most 78 characters.
#include <algorithm>

#include "nachspiel.h"
#include "partietext.h"
#include "tabellen.h"

namespace lindenhof {
namespace {

// The limit counts the blanks between pieces but not the line break; a single piece longer than
// this would still go out whole, on a line of its own.
constexpr std::size_t Zeilenbreite = 78;

// A tag's value between quotes: backslash and quote escaped, a control character
// (a line break in a name) as a blank, so that a tag never spans lines.
std::string Tag(std::string_view name, std::string_view wert) {
    std::string text = "[" + std::string(name) + " \"";
    for (char c : wert) {
        if (c == '\\' || c == '"') text += '\\';
        // The cast matters where char is signed: without it the bytes of a UTF-8 umlaut would be
        // negative, compare below 0x20 and turn into blanks.
        text += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
    return text + "\"]\n";
}

// Blanks separate the pieces in the written game, so a turn must hold none itself.
std::string Kompakt(const TZugInfo& zug) {
    std::string text = zug.Text();
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The turns in pieces a line never splits: "1. 4" (a number with player 1's turn),
// "5" (the answer), "1. ... 5" where player 2 begins.
std::vector<std::string> Marken(const std::vector<TZugInfo>& zuege) {
    std::vector<std::string> marken;
    int zeile = 0;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        // Only a turn of player 2 that is not the first goes without a number. Turns by players 2,
        // 1, 2 give "1. ... a", "2. b", "c".
        if (zuege[i].Spieler != 2 || i == 0)
            marken.push_back(std::to_string(++zeile) + (zuege[i].Spieler == 2 ? ". ... " : ". ") +
                             Kompakt(zuege[i]));
        else
            marken.push_back(Kompakt(zuege[i]));
    }
    return marken;
}

// A finished course counts as won by whoever made its last turn; an unfinished or empty one keeps
// the result handed in.
std::string ErgebnisDesVerlaufs(const std::vector<TZugInfo>& zuege, bool beendet,
                                const std::string& gegeben) {
    if (!beendet || zuege.empty()) return gegeben;
    return zuege.back().Spieler == 1 ? "1-0" : "0-1";
}

}  // namespace

bool BrauchtStellung(const TStellung& start, bool mitZuegen) {
    const TStellung leer = LeererStart(start.Spieler == 2 ? 2 : 1);
    if (!GleicheStellung(start, leer)) return true;
    // With turns present, the leading "1. ..." already tells that player 2 begins; without them
    // only the tag can.
    return start.Spieler == 2 && !mitZuegen;
}

// One character per point from 1 to 32, then the player to move and both stocks: an empty start
// gives 32 dots and " 1 12/12". Two pending removals in phase 4 append " x2".
std::string StellungsText(const TStellung& s) {
    std::string text;
    for (int p = 1; p <= AnzahlFelder; ++p) {
        const std::int32_t w = s.Feld[static_cast<std::size_t>(p)];
        text += w == 1 ? '1' : w == 2 ? '2' : '.';
    }
    text += ' ' + std::to_string(s.Spieler == 2 ? 2 : 1) + ' ' + std::to_string(s.Vorrat[1]) + '/' +
            std::to_string(s.Vorrat[2]);
    if (s.Phase == 4 && s.AnzahlEntfernen > 0) text += " x" + std::to_string(s.AnzahlEntfernen);
    return text;
}

std::string SchreibePartie(const TPartieKopf& kopf, const std::vector<TStellung>& stellungen,
                           const std::vector<TZugInfo>& zuege, bool beendet) {
    const std::string ergebnis = ErgebnisDesVerlaufs(zuege, beendet, kopf.Ergebnis);
    std::string text = Tag("Spieler1", kopf.Spieler1) + Tag("Spieler2", kopf.Spieler2);
    if (!kopf.Gegner.empty()) text += Tag("Gegner", kopf.Gegner);
    if (!kopf.Staerke.empty()) text += Tag("Staerke", kopf.Staerke);
    text += Tag("Datum", kopf.Datum) + Tag("Ergebnis", ergebnis);
    if (!stellungen.empty() && BrauchtStellung(stellungen.front(), !zuege.empty()))
        text += Tag("Stellung", StellungsText(stellungen.front()));
    for (const auto& [name, wert] : kopf.Weitere) text += Tag(name, wert);
    text += '\n';
    std::string zeile;
    std::vector<std::string> marken = Marken(zuege);
    // The result closes the turns as a last piece, so it wraps like them and matches the tag.
    marken.push_back(ergebnis);
    for (const std::string& marke : marken) {
        // The 1 is the joining blank: after 75 characters a piece of 2 still fits (78), one of 3
        // starts a new line.
        if (!zeile.empty() && zeile.size() + 1 + marke.size() > Zeilenbreite) {
            text += zeile + '\n';
            zeile.clear();
        }
        zeile += (zeile.empty() ? "" : " ") + marke;
    }
    return text + zeile + '\n';
}

std::string SchreibePartie(const TPartieKopf& kopf, const TVerlauf& verlauf) {
    return SchreibePartie(kopf, verlauf.Stellungen(), verlauf.Zuege(), verlauf.Beendet());
}

std::string SchreibePartie(const TPartie& partie) {
    return SchreibePartie(partie.Kopf, partie.Stellungen, partie.Zuege, partie.Beendet);
}

}  // namespace lindenhof
