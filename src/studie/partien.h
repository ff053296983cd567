// The games a run can study: the finished games of the run, the first first, each with
// what its analysis knows; the running game's analysis; and which game the move list and
// the analysis show. A game that has just ended is shown until the player picks another,
// so the next game's first turn does not take it away. No widgets: the panel and the
// main window read and change it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "rules/verlauf.h"

namespace lindenhof {

class TPartien {
public:
    // The index that names the running game.
    static constexpr int Laufende = -1;

    // The running game's course, read where the running game is shown.
    explicit TPartien(const TVerlauf& laufend) : laufend(laufend) {}

    std::size_t Anzahl() const { return partien.size(); }

    // The running course has ended and joins the finished games (a copy, deaf to the
    // rules), with what its analysis knew; it is the game shown now. Its index.
    int Beende();

    // The game shown: Laufende, or an index of the finished games.
    int Gezeigt() const;
    // The player picks a game: an index of the finished ones, anything else the running one.
    void Waehle(int index);
    // The shown game as an index of Titel(): the running game is the last line.
    int Auswahl() const;

    const TVerlauf& Verlauf(int partie) const;
    // What the analysis knows of a game's positions.
    std::vector<analyse::Bekannt>& Bekannt(int partie);
    const std::vector<analyse::Bekannt>& Bekannt(int partie) const;

    // A line per game to choose from, "Partie 1: Anna – Bert", and "Laufende Partie" last.
    std::vector<std::string> Titel() const;

private:
    struct TPartie {
        TVerlauf verlauf;
        std::vector<analyse::Bekannt> bekannt;
    };
    bool Gueltig(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < partien.size();
    }

    const TVerlauf& laufend;
    std::vector<TPartie> partien;
    std::vector<analyse::Bekannt> laufendBekannt;
    int gezeigt = Laufende;
};

}  // namespace lindenhof
