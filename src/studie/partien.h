// The games a run can study: the finished games of the run, the first first, each with
// what its analysis knows; the running game's analysis; and which game the move list and
// the analysis show. A game that has just ended is shown until the player picks another,
// so the next game's first turn does not take it away. No widgets: the panel and the
// main window read and change it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analyse/analyse.h"
#include "rules/partietext.h"
#include "rules/uebersetzer.h"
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
    // kopf: its tags as it is kept and exported.
    int Beende(TPartieKopf kopf = {});

    // A kept game the player opened: it joins the games to choose from once (opened
    // again, the same entry is shown) and is the game shown now. Its index.
    int Oeffne(std::uint32_t nummer, const TVerlauf& verlauf, std::vector<analyse::Bekannt> bekannt,
               TPartieKopf kopf, std::string titel);
    // A kept game that was deleted: it leaves the games to choose from.
    void Vergiss(std::uint32_t nummer);

    // The game shown: Laufende, or an index of the finished games.
    int Gezeigt() const;
    // The player picks a game: an index of the finished ones, anything else the running one.
    void Waehle(int index);
    // The shown game as an index of Titel(): the running game is the last line.
    int Auswahl() const;

    const TVerlauf& Verlauf(int partie) const;
    // A game's tags; the running game's are set when it begins.
    const TPartieKopf& Kopf(int partie) const;
    TPartieKopf& LaufenderKopf() { return laufendKopf; }
    // What the analysis knows of a game's positions.
    std::vector<analyse::Bekannt>& Bekannt(int partie);
    const std::vector<analyse::Bekannt>& Bekannt(int partie) const;

    // A line per game to choose from, "Partie 1: Anna – Bert" (a kept game opened: its
    // own title), and "Laufende Partie" last.
    std::vector<std::string> Titel(const Uebersetzer& u) const;

private:
    struct TEintrag {
        TVerlauf verlauf;
        std::vector<analyse::Bekannt> bekannt;
        TPartieKopf kopf;
        std::uint32_t nummer = 0;  // of "Meine Partien", where it was opened from there
        std::string titel;         // empty for a game of this run
    };
    bool Gueltig(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < partien.size();
    }

    const TVerlauf& laufend;
    std::vector<TEintrag> partien;
    std::vector<analyse::Bekannt> laufendBekannt;
    TPartieKopf laufendKopf;
    int gezeigt = Laufende;
};

}  // namespace lindenhof
