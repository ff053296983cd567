// The rule operations of one running game: mill check and change of turn, placing,
// moving and removing, the blinking that shows the computer's action, end of game and
// next game, the clock, rule messages, the players' mouse and keyboard actions, and the
// tournament commands (new tournament, return to the game, after loading, resigning,
// draw offers). Spiel changes the game data it is given and reports to the window
// through Fenster; it holds no game state of its own.
#pragma once

#include <cstdint>
#include <string>

#include "daten.h"
#include "fenster.h"
#include "verlauf.h"

namespace lindenhof {

// The computer opponent as the rules see it: it chooses and applies one action to the
// game data (setting Blinken) and returns true, or returns false when it has nothing
// to do for this strength and phase. BietetRemis is asked once the run of turns without
// a mill is long enough for the draw offer; the table strengths always offer, a
// searching opponent may know better.
class ComputerGegner {
public:
    virtual ~ComputerGegner() = default;
    virtual bool Zug(TDaten& d) = 0;
    virtual bool BietetRemis(const TDaten&) { return true; }
};

// True when the player has a stone with an empty neighbouring point.
bool KannZiehen(TBrett feld, int spieler);

// The record fields of a new game (stones, phase, who begins, clocks, an empty board),
// as NextGame sets them; the score and the settings stay.
void BereiteNaechstesSpielVor(TTurnier& t);

// Whether a person may act now with the keys (and has a keyboard frame): player 2 in a
// game of two people, or player 1 against the computer when TastaturSpieler1 is on.
bool TastaturAmZug(const TDaten& d);

// The point whose open hit square holds the board pixel (x, y), or 0.
std::uint8_t ErmittleFeld(int x, int y);

// Windows virtual-key codes the keyboard player uses.
namespace Taste {
inline constexpr std::uint16_t Leer = 32, Links = 37, Hoch = 38, Rechts = 39, Runter = 40;
inline constexpr std::uint16_t Num2 = 98, Num4 = 100, Num5 = 101, Num6 = 102;
}  // namespace Taste

enum class Maustaste { Links, Rechts, Mitte };

class Spiel {
public:
    Spiel(TDaten& daten, Fenster& fenster, ComputerGegner* computer = nullptr)
        : d(daten), f(fenster), computer(computer) {}

    void SetzeComputer(ComputerGegner* c) { computer = c; }
    // The course of the game that take-back, move list and marker read; optional.
    void SetzeVerlauf(TVerlauf* v) { verlauf = v; }

    // Mill detection and change of turn.
    void PruefeMuehle();
    void WechselSpieler();

    // Stone actions.
    void ShowStein(std::uint8_t feld);
    void EntferneStein();
    void ZugAbschliessen();  // a person's move from VonFeld to ZielFeld, once legal
    void SetzenEntfernenStein();

    // End of game and next game.
    void SpielEnde(std::uint8_t sieger);
    void NextGame();

    // The timer tick: a blink step or one second of the clock.
    void UhrTimer();

    // A refused action: beep, selection dropped, message Nr when messages are on.
    void ShowFehler(std::uint8_t nr);

    // The one entry to the computer opponent; after a game has ended, before the next
    // one begins, nobody is asked.
    void Computerzug();

    // Player 1's mouse on the board (board pixels) and player 2's keys.
    void SpielfeldMouseDown(Maustaste taste, int x, int y);
    void SpielfeldMouseMove(int x, int y);
    void SpielfeldMouseUp(int x, int y);
    void FormKeyDown(std::uint16_t key);

    // Tournament commands.
    void NeuesTurnier();  // settings confirmed: score 0 : 0 and the first game
    // Settings dialog left another way: go on with the game; geladen when the dialog
    // loaded a tournament, which then starts as after a load from the menu.
    void ZumSpielZurueck(bool geladen = false);
    void NachDemLaden();  // a record was loaded from the menu: window in line
    void AufgebenClick();
    void UnendschiedenClick();
    void ZughilfeClick();
    void FehlermeldungClick();
    void TonAnClick();

    // Take-back of the last turn (see TVerlauf::Ruecknahmeziel): only while a person is
    // to move and no blink runs, in a game that has not ended.
    bool KannZuruecknehmen() const;
    void ZugZuruecknehmen();

    // Texts the window shows for the current data.
    std::string SpielstandText() const;    // "3 : 1"
    std::string NameSpieler2Text() const;  // Name2, or "Computer Mittel" against the computer

private:
    void Ton(const char* datei);  // only with a sound device and "&Ton an" checked
    void SpielerFarben();         // the player to move red, the other black

    // Change of turn and the run of moves without a mill.
    bool BestimmePhase();              // false when the player to move is blocked and lost
    bool ZugOhneMuehle();              // false when the computer's draw offer was accepted
    void SetzeSpielMenue(bool aktiv);  // Aufgeben, LoadGame and SaveGame
    // After any load: nothing of the replaced game is selected, dragged or shown; then
    // the course starts afresh and a player to move who is blocked loses at once
    // (NeuBegonnen is false when the game ended so).
    void VergissAltesSpiel();
    bool NeuBegonnen();

    // Clock labels Sek1 (player 1) and sek2 (player 2).
    void SetzeUhrText(int spieler, std::int32_t sekunden);
    void ZeigeUhrVon(int spieler);   // that player's label visible, the other hidden
    void StarteUhrNeu(int spieler);  // limit per move: the full time again

    // The blinking of the computer's action and what follows it.
    void ZeigeVorDerAktion();
    void ZeigeNachDerAktion(bool ersterSchritt);
    void BlinkEnde();
    void NachComputerEntfernen();
    std::string SiegerName(int sieger) const;

    // Player 1's mouse and player 2's space bar, by phase.
    void MausSetzen(int x, int y);
    void MausAufnehmen(int x, int y);
    void MausEntfernen(int x, int y);
    void MausAblegen(int x, int y);
    void TasteLeer();
    void TasteWaehlen();
    void TasteZiehen();
    void RahmenNachfuehren();

    TDaten& d;
    Fenster& f;
    ComputerGegner* computer;
    TVerlauf* verlauf = nullptr;
    // Set by the end of a game, cleared when a game begins or is loaded: the input
    // handlers that end a game still look at the player to move afterwards.
    bool spielVorbei = false;
};

}  // namespace lindenhof
