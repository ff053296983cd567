// Learning from a game: every turn of its course weighed by the Meister. For each turn
// the worth of the position before and after it from the mover's side, the best turn
// the search found there, and a mark where the turn gave value away. Where the solved
// endings cover a position its worth is exact, and a mark there means the outcome
// itself was thrown away. No threads inside: the caller weighs one position at a time
// (in a worker) and may stop between them.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "endspiel/endspiele.h"
#include "meister/suche.h"
#include "rules/verlauf.h"

namespace lindenhof::analyse {

// How bad a turn was, by the value it gave away.
enum class Marke : std::uint8_t { Keine, Ungenau, Fehler, GroberFehler };

// The thresholds of the marks in hundredths of a stone (SteinWert is one stone). A
// turn that turns a won position into a draw or a loss, or a drawn one into a loss, is
// always a "Grober Fehler", however the search values it.
inline constexpr int UngenauAb = 40;
inline constexpr int FehlerAb = 100;
inline constexpr int GroberFehlerAb = 250;

// Values beyond this many stones count as this many in the chart and the averages: a
// forced win is worth far more than any count of stones, but a curve that jumps to the
// end of the scale shows that as well.
inline constexpr int Deckel = 10 * meister::SteinWert;

// What a position is worth for one player: the search's value, and the exact outcome
// where the solved endings cover the position.
struct Wertung {
    int wert = 0;
    std::optional<endspiel::Ausgang> exakt;

    // The same worth for the other player.
    Wertung Gegenseite() const;
    // The value capped at Deckel, for the chart and the averages.
    int Gedeckelt() const;
    // "+1,3", "−0,5", "0,0"; a forced result as "Gewinn" or "Verlust"; the exact
    // outcome as the hint says it ("Gewinn in 7 Zügen", "Remis").
    std::string Text() const;
};

// One turn weighed.
struct Zugwertung {
    int spieler = 0;      // 1 or 2
    Wertung vorher;       // the position before the turn, best play
    Wertung nachher;      // after the turn as played
    TZugInfo gespielt;    // the turn as played
    TZugInfo besser;      // the best turn found (equal to gespielt's effect when bester)
    bool bester = false;  // the played turn leads where the best turn found leads
    int verlust = 0;      // value given away, capped values, at least 0
    Marke marke = Marke::Keine;
};

// "Ungenau", "Fehler", "Grober Fehler"; empty for none.
std::string MarkeText(Marke m);

// The mark of a turn from the worth before and after it.
Marke MarkeFuer(const Wertung& vorher, const Wertung& nachher, bool bester);

// Per player: how many turns of each mark, and the value given away per turn.
struct Bilanz {
    int zuege = 0;
    int ungenau = 0;
    int fehler = 0;
    int grob = 0;
    int verlustSumme = 0;              // hundredths of a stone
    double MittlererVerlust() const {  // in stones
        return zuege ? verlustSumme / double(zuege) / meister::SteinWert : 0.0;
    }
};

// What an analysis knows of one position of the course: its worth for the player to
// move and the best turn found. Handed to a later analysis of a longer course, or kept
// on disk, it spares that position's search.
struct Bekannt {
    meister::Stellung stellung;
    Wertung wertung;
    meister::Zug bester;
};

Bilanz BilanzAus(const std::vector<Zugwertung>& ergebnisse, int spieler);

class Analyse {
public:
    // The course: n + 1 positions at the starts of turns and the n turns between them
    // (as the move list keeps them). `tafeln` may be nullptr.
    Analyse(std::vector<TStellung> stellungen, std::vector<TZugInfo> zuege,
            const endspiel::Endspiele* tafeln, std::uint64_t knotenJeStellung);

    std::size_t AnzahlZuege() const { return zuege.size(); }
    // Weighs the next position; false once every turn is weighed or `abbruch` stopped
    // the search (the position is then weighed anew by the next call).
    bool Schritt(const std::atomic<bool>& abbruch);
    bool Fertig() const { return wertungen.size() == stellungen.size(); }
    // The turns weighed so far, in the order of the game.
    const std::vector<Zugwertung>& Ergebnisse() const { return ergebnisse; }
    // The course's positions as the search sees them, one per position of the course.
    const std::vector<meister::Stellung>& Positionen() const { return positionen; }

    // Everything weighed so far, a record per position from the first on.
    std::vector<Bekannt> Bekannte() const;
    // Takes what an earlier analysis knew, as far as its positions are those this
    // course begins with; before the first Schritt only.
    void Vorwissen(const std::vector<Bekannt>& bekannt);

private:
    Wertung Werte(const meister::Stellung& s, const std::atomic<bool>& abbruch,
                  meister::Zug& bester, bool& fertig);
    void FasseZusammen(std::size_t zug);

    std::vector<TStellung> stellungen;
    std::vector<TZugInfo> zuege;
    std::vector<meister::Stellung> positionen;
    const endspiel::Endspiele* tafeln;
    std::uint64_t knoten;
    meister::Suche suche;
    std::vector<Wertung> wertungen;        // per position, for its player to move
    std::vector<meister::Zug> besteZuege;  // per position
    std::vector<Zugwertung> ergebnisse;
};

// The game's form of a position of the search (no mills marked, nothing to remove
// marked): enough for a course to weigh.
TStellung AlsTStellung(const meister::Stellung& s);

// The analysis as text for the clipboard: a line per turn (number, player, turn, worth
// before and after, mark, the best turn found), then each player's marks and average loss.
std::string AlsText(const std::vector<Zugwertung>& ergebnisse, const std::string& name1,
                    const std::string& name2);

}  // namespace lindenhof::analyse
