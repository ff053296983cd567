// The computer opponent as the main window uses it, and the hint. The three table
// strengths answer at once; the Meister (Staerke 3, its levels 4 and up) and the hint
// plan in a worker thread while the window goes on, with the Meister's own planning
// (meister::Planer, as self-play measures it), and the turn is handed to the rules on
// the window's thread; the search's table takes its memory only at the first search.
// A search result is used only when the game still stands where the search began;
// anything else (a new tournament, a load, a take-back, the end of the program) cancels
// the search and its late answer acts on nothing. The program's end stops every worker
// at once and waits for the slowest.
//
// The solved endings, where their tables lie in the user's cache folder, are read in a
// worker of their own at start. Those that are missing are made there at the first
// need (the first search of the Meister or the hint), by a worker of the lowest
// priority; until they are there the Meister and the hint search as they always did.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "arbeit/arbeiter.h"
#include "endspiel/endspiele.h"
#include "meister/meister.h"
#include "rules/daten.h"
#include "rules/spiel.h"
#include "rules/verlauf.h"

namespace lindenhof {

// How missing tables of the solved endings are made: at all, up to how many stones a
// side, and whether at the lowest priority (the game's way) or at the window's own. The
// game makes all six endings, 3 v 5 and 5 v 3 last: a player meets them in every game
// that comes down to three stones against five, and they cost no more than the disk
// room Bereite checks for and some 600 MB of memory while they are made.
struct EndspielBau {
    bool an = false;
    int hoechstens = endspiel::MaxSteine;
    bool niedrig = true;
};

class TDenker : public QObject, public ComputerGegner {
    Q_OBJECT
public:
    // daten are the game's data, which an answer is checked against; weiter asks the
    // rules for the computer's action again (Spiel::Computerzug) once the Meister has
    // found its turn.
    TDenker(const TDaten& daten, ComputerGegner& tabelle, std::function<void()> weiter,
            QObject* parent = nullptr);
    ~TDenker() override;

    void SetzeVerlauf(const TVerlauf* v) { verlauf = v; }
    void SetzeDenkzeiten(int meisterMs, int tippMs) {
        meisterZeit = meisterMs;
        tippZeit = tippMs;
    }

    // ComputerGegner: the next part of the computer's turn, or false while the Meister
    // is still thinking (it then calls weiter when it has found the turn).
    bool Zug(TDaten& d) override;
    // The table strengths offer the draw as the rules say; the Meister as its last
    // value says (meister::BietetRemis).
    bool BietetRemis(const TDaten& d) override;

    // The best turn for the person to move, found within the hint's time; fertig runs
    // on the window's thread, and only when the position is still the one asked about.
    void Tipp(const TDaten& d, std::function<void(const meister::Zug&)> fertig);

    // Reads the solved endings of the folder in the background; the searches begun once
    // they are read use them. Missing or damaged tables are not used; with bau.an they
    // are made anew in the folder at the first search, where the disk has room for
    // them, and used from the search after.
    void LadeEndspiele(const std::string& ordner, EndspielBau bau = {});
    bool HatEndspiele() const { return endspiele != nullptr; }
    // The tables read so far, for the analysis of a game (nullptr before any).
    std::shared_ptr<const endspiel::Endspiele> Endspiele() const { return endspiele; }
    // The exact outcome of the position for the player to move, in words ("Gewinn in 5
    // Zügen", "Remis", "Verlust in 9 Zügen"), where a solved ending covers it.
    std::optional<std::string> Ausgang(const TDaten& d) const;

    // Stops every search at once; no answer of it will arrive.
    void Abbrechen();
    bool Denkt() const { return denkt; }

signals:
    void DenkenGeaendert(bool denkt);
    // The solved endings have been read and are used from the next search on.
    void EndspieleBereit();

private:
    // Where a search began, which its answer must still fit.
    struct Beginn {
        TStellung stellung;
        std::uint32_t partie = 0;
    };
    bool Passt(const Beginn& b, const TDaten& d) const;
    void Starte(const TDaten& d, int millisekunden, const meister::Profil& profil,
                std::function<void(const meister::Ergebnis&)> fertig);
    void SetzeDenkt(bool wert);
    void Uebernimm(std::shared_ptr<endspiel::Endspiele> gelesen);
    void BaueBeiBedarf();

    ComputerGegner& tabelle;
    std::function<void()> weiter;
    const TDaten& daten;
    const TVerlauf* verlauf = nullptr;
    int meisterZeit = 1500;
    int tippZeit = 1000;

    meister::Planer planer;  // the Meister's and the hint's, used by one search at a time
    std::shared_ptr<const endspiel::Endspiele> endspiele;
    // The tables the running search reads: kept alive until the next search begins,
    // however often newer ones arrive meanwhile.
    std::shared_ptr<const endspiel::Endspiele> inDerSuche;
    std::string endspielOrdner;
    EndspielBau bau;
    bool lesen = false;         // the reader has been started
    bool gelesen = false;       // the reader has finished
    bool vollstaendig = false;  // every table up to bau.hoechstens was there
    bool gebraucht = false;     // a search has begun
    bool gebaut = false;        // the maker has been started
    std::optional<Beginn> laufend;
    bool denkt = false;

    // The Meister's turn being shown, part after part.
    meister::Uebergabe uebergabe;
    // The Meister's last search, of the game letztesIn, since the last Abbrechen: what
    // its draw offer goes by.
    std::optional<meister::Ergebnis> letztes;
    std::uint32_t letztesIn = 0;

    // Last, so that they are stopped before anything they use goes.
    TArbeiter sucher{this};  // the Meister's and the hint's search
    TArbeiter leser{this};   // reads the solved endings
    TArbeiter bauer{this};   // makes the missing ones
};

}  // namespace lindenhof
