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
#include <span>
#include <string>
#include <vector>

#include "endspiel/endspiele.h"
#include "meister/suche.h"
#include "rules/uebersetzer.h"
#include "rules/verlauf.h"

namespace lindenhof::analyse {

// How bad a turn was, by the winning chances it gave away.
enum class Marke : std::uint8_t { Keine, Ungenau, Fehler, GroberFehler };

// A worth of the search as the mover's expected score (a win 1, a draw 1/2, a loss 0):
// 1 / (1 + exp(-wert / KurveK)), wert in hundredths of a stone. The constant is fitted
// to the Meister's own games against itself (`lindenhof_tuner kurve`): what its values
// turned into at the end of those games.
inline constexpr double KurveK = 140.0;

// The thresholds of the marks: the expected score a turn gives away. A turn that turns
// a won position into a draw or a loss is always a "Grober Fehler", however the search
// values it, unless the search still sees the position after it won nearly as surely
// (at least 1 - FehlerAb); where the solved endings cover the position the score is
// exact (1, 1/2, 0),
// keeping the outcome is all that counts and a draw turned into a loss is a "Grober
// Fehler" too. A forced loss the search finds only after the turn counts as a score of
// 0 against the worth before it (a position far behind gives little away).
inline constexpr double UngenauAb = 0.08;
inline constexpr double FehlerAb = 0.15;
inline constexpr double GroberFehlerAb = 0.30;

// A turn that the search at the usual budget would mark at all outside the tables is
// weighed again before the mark stands: the positions after the best turn
// found and after the played one, each one whole turn deeper than at first, at this many
// times the nodes. The mark then goes by these two figures (where they would not make it
// worse than the first look did): both turns weighed alike (in
// the search of the position before, the opponent's answers to a later turn are looked
// at less deeply), and a loss the first search saw only at its horizon does not become
// a mistake the player is shown.
inline constexpr std::uint64_t NachsehFaktor = 6;

// How many turns the line behind a turn shows: what the Meister expects to follow.
inline constexpr int FolgeLaenge = 4;

// The share of a turn's chances kept, as a percentage, from the expected score it gave
// away (0 to 1): 103.1668 * exp(-4.354 * verlust) - 3.1669, within 0 and 100, as chess
// analysis boards count it. 100 for a turn that gives nothing away, 80 for a
// twentieth of the score, 64 for a tenth, 8 for a half.
double Genauigkeit(double verlust);

// What a position is worth for one player: the search's value, and the exact outcome
// where the solved endings cover the position.
struct Wertung {
    int wert = 0;
    std::optional<endspiel::Ausgang> exakt;

    // The same worth for the other player.
    Wertung Gegenseite() const;
    // The mover's expected score: exact where the tables tell, 1 or 0 for a forced
    // result the search found, else by the curve.
    double Erwartung() const;
    // "+1,3", "−0,5", "0,0"; a forced result as "Gewinn" or "Verlust"; the exact
    // outcome as the hint says it ("Gewinn in 7 Zügen", "Remis").
    std::string Text(const Uebersetzer& u) const;
};

// One turn weighed.
struct Zugwertung {
    int spieler = 0;      // 1 or 2
    Wertung vorher;       // the position before the turn, best play
    Wertung nachher;      // after the turn as played
    TZugInfo gespielt;    // the turn as played
    TZugInfo besser;      // the best turn found (equal to gespielt's effect when bester)
    bool bester = false;  // no turn better than the played one by the same search
    double verlust = 0;   // expected score given away, at least 0
    Marke marke = Marke::Keine;
    // The turns the Meister expects to follow, after the better turn and after the
    // played one (the latter alone where the best turn was played); empty where the
    // search left no line, as for a record read from a file.
    std::vector<TZugInfo> folgeBesser;
    std::vector<TZugInfo> folgeGespielt;
    // Where the turn was weighed again before its mark: what the first look and what
    // the deeper one gave away, each with the mark its bands alone would give.
    struct Blick {
        double verlust = 0;
        Marke marke = Marke::Keine;
    };
    std::optional<Blick> erst, tief;
};

// "Ungenau", "Fehler", "Grober Fehler"; empty for none.
std::string MarkeText(Marke m, const Uebersetzer& u);

// The mark of a turn from the worth before and after it.
Marke MarkeFuer(const Wertung& vorher, const Wertung& nachher, bool bester);

// Until this many stones stand on the board a placement is marked for a forced result
// only: on a board that empty the search's values of the points differ by what its
// evaluation guesses, not by what the game shows (every first stone of each player was
// marked in most games of the Meister's own checks).
inline constexpr int EroeffnungSteine = 4;

// The mark of the turn from position `vor`, the first placements spared as above.
Marke MarkeFuer(const meister::Stellung& vor, const Wertung& vorher, const Wertung& nachher,
                bool bester);

// What a "Fehler" or "Grober Fehler" says of a turn is meant to hold when the Meister
// looks deeper still. The estimate a mark goes by (the deeper look before a mark) and
// a look at ten times the nodes differ by 0.04 in the median and 0.084 in the
// standard deviation (524 marked turns of 299 games of the Meister against Stufe 3 and
// Stufe 5 and against itself); of the turns less than 0.08 past the edge of "Fehler",
// 21 of 98 fell below it at ten times the nodes. So a turn is named "Fehler" or "Grober
// Fehler" only where its estimate clears the band's lower edge by this margin, about
// one standard deviation of that spread; within the margin it gets the next lower mark
// and stays marked. The bands keep their meaning: 84 of the 90 turns named so gave
// away at least the band's edge at ten times the nodes (161 of 188 without the margin;
// a margin of 0.05 left 109 of 120). A forced result, from the tables or found by the
// search, is no estimate and keeps its mark.
inline constexpr double MarkenSpielraum = 0.08;

// The mark the analysis names for the turn from position `vor`: as MarkeFuer, with the
// margin above the edges of "Fehler" and "Grober Fehler".
Marke BenannteMarke(const meister::Stellung& vor, const Wertung& vorher, const Wertung& nachher,
                    bool bester);

// Per player: how many turns of each mark, and the chances given away per turn.
struct Bilanz {
    int zuege = 0;
    int ungenau = 0;
    int fehler = 0;
    int grob = 0;
    double verlustSumme = 0;      // expected score
    double genauigkeitSumme = 0;  // percent, summed over the turns
    double MittlererVerlust() const { return zuege ? verlustSumme / zuege : 0.0; }
    // The mean of the turns' Genauigkeit, in percent.
    double Genauigkeit() const { return zuege ? genauigkeitSumme / zuege : 0.0; }
};

// A player's line of the summary: "Name: 1 ungenauer Zug, 2 Fehler, 0 grobe Fehler;
// Genauigkeit 87 %, im Mittel 3,2 Prozentpunkte Gewinnerwartung je Zug abgegeben", or "Name: noch
// kein Zug" for a player who has not moved.
std::string BilanzText(const Bilanz& b, const std::string& name, const Uebersetzer& u);

// What an analysis knows of one position of the course: its worth for the player to
// move and the best turn found. Handed to a later analysis of a longer course, or kept
// on disk, it spares that position's search.
struct Bekannt {
    meister::Stellung stellung;
    Wertung wertung;
    meister::Zug bester;
    int tiefe = 0;  // of the search, in whole turns
    // The worth of the turn played from here, for the player to move here, weighed as
    // deep as the best turn; none where the best turn was played or none was weighed.
    std::optional<int> gespielt;
    // The line the search expects from here, beginning with the best turn, and the one
    // after the turn played; kept in memory only.
    std::vector<meister::Zug> linie;
    std::vector<meister::Zug> linieGespielt;
    // Where the played turn was weighed again deeper: both looks' worths after the best
    // turn and after the played one, for the player to move here; in memory only.
    struct Blicke {
        int vorher = 0, gespielt = 0;          // the first look
        int tiefVorher = 0, tiefGespielt = 0;  // the deeper one
    };
    std::optional<Blicke> blicke;
};

// A look at one turn of the course at another budget: what `Analyse::Nachsehen` finds.
struct Nachsicht {
    Wertung vorher;       // the position before the turn, best play
    meister::Zug bester;  // the best turn found there
    int tiefe = 0;        // of that search, in whole turns
    // The worth after the best turn, searched from the position after it as the turns
    // asked about are (so that the two compare fairly), and the line expected there.
    Wertung nachBester;
    std::vector<meister::Zug> linieBester;
    // The worth after each turn asked about, for the same player as `vorher`, and the
    // line expected after it.
    std::vector<Wertung> nach;
    std::vector<std::vector<meister::Zug>> linien;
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
    bool Fertig() const { return bekannt.size() == stellungen.size(); }
    // The turns weighed so far, in the order of the game.
    const std::vector<Zugwertung>& Ergebnisse() const { return ergebnisse; }
    // The course's positions as the search sees them, one per position of the course.
    const std::vector<meister::Stellung>& Positionen() const { return positionen; }

    // Everything weighed so far, a record per position from the first on.
    std::vector<Bekannt> Bekannte() const;
    // Takes what an earlier analysis knew, as far as its positions are those this
    // course begins with; before the first Schritt only.
    void Vorwissen(const std::vector<Bekannt>& bekannt);

    // Position k of the course weighed afresh at `knotenJeStellung` nodes, with the
    // course's earlier positions for the repetitions, and the position after the best
    // turn found and after each of `zuege` (legal turns there) one whole turn less deep
    // at the same budget. Empty when stopped.
    std::optional<Nachsicht> Nachsehen(std::size_t k, std::span<const meister::Zug> zuege,
                                       std::uint64_t knotenJeStellung,
                                       const std::atomic<bool>& abbruch);

private:
    struct Gewogen {
        Wertung wertung;
        meister::Zug bester;
        int tiefe = 0;
        std::vector<meister::Zug> linie;  // from the position, the best turn first
    };
    struct Nach {
        int wert = 0;
        std::vector<meister::Zug> linie;
    };
    // Position i weighed for its player to move, to at most `tiefe` whole turns at
    // `budget` nodes; a position with a single legal turn is weighed through it. Empty
    // when stopped.
    std::optional<Gewogen> Werte(std::size_t i, const meister::Stellung& s, int tiefe,
                                 std::uint64_t budget, const std::atomic<bool>& abbruch);
    // The worth of `s` for its player to move, searched to `tiefe` whole turns (through
    // single legal turns) at `budget` nodes, and the line expected from it; `vorher` are
    // the positions before it. Empty when stopped.
    std::optional<Nach> WerteNach(std::span<const meister::Stellung> vorher,
                                  const meister::Stellung& s, int tiefe, std::uint64_t budget,
                                  const std::atomic<bool>& abbruch);
    // The line the search's table expects from `s` after a search that chose `zug`: at
    // most `laenge` turns, the first one `zug`.
    std::vector<meister::Zug> Linie(const meister::Stellung& s, const meister::Zug& zug,
                                    int laenge) const;
    // Whether the turn from position k still needs its played turn weighed, and that
    // (with the deeper look where it would be marked).
    bool BrauchtGespielt(std::size_t k, const Bekannt& b) const;
    bool WerteGespielt(std::size_t k, Bekannt& b, const std::atomic<bool>& abbruch);
    // The exact worth after the turn from position k, for its mover, where the tables
    // tell it.
    std::optional<endspiel::Ausgang> ExaktDanach(std::size_t k) const;
    // The turn from k weighed again at NachsehFaktor times the nodes where the usual
    // budget would mark it outside the tables.
    bool Vertiefe(std::size_t k, Bekannt& b, const std::atomic<bool>& abbruch);
    void FasseZusammen(std::size_t zug);

    std::vector<TStellung> stellungen;
    std::vector<TZugInfo> zuege;
    std::vector<meister::Stellung> positionen;
    const endspiel::Endspiele* tafeln;
    std::uint64_t knoten;
    meister::Suche suche;
    std::vector<Bekannt> bekannt;  // per position weighed, for its player to move
    std::vector<Zugwertung> ergebnisse;
};

// "9-12 x4, 3-2, 20-19": the turns of a line one after the other (a turn's own text has
// blanks, so commas part them).
std::string FolgeText(const std::vector<TZugInfo>& folge);

// The analysis as text for the clipboard: a line per turn (number, player, turn, worth
// before and after, mark, the better turn, the turns expected after the played one and
// after the best one), then each player's line of the summary.
std::string AlsText(const std::vector<Zugwertung>& ergebnisse, const std::string& name1,
                    const std::string& name2, const Uebersetzer& u);

}  // namespace lindenhof::analyse
