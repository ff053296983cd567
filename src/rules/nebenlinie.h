// A side line: play on from a position of a game (the move list's or the analysis's)
// without the game ever seeing it. It owns its own game data, course and rule
// operations with a quiet window of its own, takes whole turns checked against the
// rules, takes them back, and says when and how its game has ended.
//
// The clock: a side line runs none (its data have no time limit and its window no
// timer). The game's clock is the caller's to stop while a side line is shown and to
// start again on the way back; the side line neither knows nor touches the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "daten.h"
#include "fenster.h"
#include "spiel.h"
#include "stillesfenster.h"
#include "verlauf.h"

namespace lindenhof {

// What a side line takes from the game besides the position: the names, whether
// player 2 is the computer, and its strength (the Meister's level plays the same).
struct TKopf {
    TName Name1;
    TName Name2;
    std::uint8_t Gegner = 1;
    std::uint8_t Staerke = 0;

    static TKopf Aus(const TTurnier& t) { return {t.Name1, t.Name2, t.Gegner, t.Staerke}; }
};

// Why a turn is refused. The rule messages 1..7 keep their numbers.
enum class TAblehnung : std::uint8_t {
    Keine = 0,
    FeldBelegt = 1,        // placing on a stone
    Blockiert = 2,         // moving a stone without a free neighbour
    KeinEigenerStein = 3,  // moving from a point without a stone of the player to move
    KeinGegnerStein = 4,   // removing from a point without an opponent's stone
    InMuehle = 5,          // removing a stone that a closed mill protects
    NichtNachbar = 6,      // moving along the lines to a point that is no neighbour
    ZielBelegt = 7,        // moving or jumping onto a stone
    SpielVorbei,
    NichtAmZug,
    KeinFeld,         // a point outside 1..32
    FalscheArt,       // a placement while moving, a move while placing, a move owed removals
    ZuWenigEntfernt,  // fewer removals than the mills earn
    ZuVielEntfernt,   // removals without a mill, or more than it earns
};

// The reason as the player reads it: the rule message where there is one.
std::string AblehnungsText(TAblehnung a, const Uebersetzer& u);

// How a side line's game ended: the winner and why the other lost.
struct TEnde {
    enum class Grund : std::uint8_t { ZweiSteine, KeinZug };
    int Sieger = 0;
    Grund Warum = Grund::ZweiSteine;
    friend bool operator==(const TEnde&, const TEnde&) = default;
};

// Who plays a side of the side line.
enum class TSpielerArt : std::uint8_t { Hand, Meister };

class TNebenlinie {
public:
    // From a position at the start of a turn (as the course holds it). A position whose
    // player to move has already lost ends the side line at once, without a turn.
    // `vorher` are the game's positions before it, oldest first: the course does not
    // list them, the Meister's repetition test knows them.
    TNebenlinie(const TStellung& beginn, const TKopf& kopf, std::vector<TStellung> vorher = {});
    TNebenlinie(const TNebenlinie&) = delete;
    TNebenlinie& operator=(const TNebenlinie&) = delete;

    // Applies a whole turn of the player to move: the placement, move or jump (none in a
    // position owed removals) and every removal it earns, in order. Checked in full
    // before anything changes; a refused turn leaves the side line as it was. Spieler and
    // Sprung of the turn are not needed (the position says them); a Spieler given must
    // be the one to move.
    TAblehnung Ziehe(const TZugInfo& zug);
    // Takes the last turn back, the end of the game with it. False at the beginning.
    bool Zuruecknehmen();

    TStellung Stellung() const { return TStellung::Aus(daten); }
    const TDaten& Daten() const { return daten; }
    const TVerlauf& Verlauf() const { return verlauf; }
    const std::vector<TStellung>& Stellungen() const { return verlauf.Stellungen(); }
    const std::vector<TZugInfo>& Zuege() const { return verlauf.Zuege(); }
    const std::vector<TStellung>& Vorher() const { return vorher; }
    // Counts every change (a turn, a take-back): an answer planned for an earlier count
    // belongs to another position.
    std::uint64_t Stand() const { return stand; }

    const std::optional<TEnde>& Ende() const { return ende; }
    bool Vorbei() const { return ende.has_value(); }
    // What the rules would have shown since the side line began.
    const TStillesFenster& Gezeigt() const { return fenster; }

    void SetzeSpieler(int spieler, TSpielerArt art) { arten.at(Seite(spieler)) = art; }
    TSpielerArt Spieler(int spieler) const { return arten.at(Seite(spieler)); }
    // The game goes on and the Meister plays the side to move.
    bool MeisterAmZug() const;

private:
    static std::size_t Seite(int spieler) { return spieler == 2 ? 1 : 0; }
    void PruefeBeginn();
    void NachDemZug();

    TDaten daten;
    std::vector<TStellung> vorher;
    TStillesFenster fenster;
    TVerlauf verlauf;
    // Declines every draw offer: nobody in a side line is asked a question.
    class OhneRemis : public ComputerGegner {
    public:
        bool Zug(TDaten&) override { return false; }
        bool BietetRemis(const TDaten&) override { return false; }
    } ohneRemis;
    std::optional<Spiel> spiel;
    std::optional<TEnde> ende;
    std::array<TSpielerArt, 2> arten{TSpielerArt::Hand, TSpielerArt::Hand};
    std::uint64_t stand = 0;
};

}  // namespace lindenhof
