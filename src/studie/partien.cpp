/*
 * Finished and opened games lie in one vector in the order they were added, and an index into it
 * names a game; an index outside it stands for the running game. Beende and Oeffne append an entry
 * and show it, Waehle moves the shown index, and Vergiss erases an entry and corrects that index.
 * Appending or erasing can invalidate references that Verlauf, Kopf and Bekannt gave out, and
 * erasing shifts the later indices.
 */
#include "studie/partien.h"

#include "rules/texte.h"

namespace lindenhof {

int TPartien::Beende(TPartieKopf kopf) {
    // The course is copied because the running one belongs to the caller; the analysis is moved.
    // Number 0 keeps Oeffne and Vergiss from ever matching this entry.
    partien.push_back(TEintrag{laufend, std::move(laufendBekannt), std::move(kopf), 0, {}});
    partien.back().verlauf.Geaendert = nullptr;
    partien.back().verlauf.Endet = nullptr;
    // A moved-from vector has no guaranteed content, so it is emptied for the next game.
    laufendBekannt.clear();
    gezeigt = static_cast<int>(partien.size()) - 1;
    return gezeigt;
}

int TPartien::Oeffne(std::uint32_t nummer, const TVerlauf& verlauf,
                     std::vector<analyse::Bekannt> bekannt, TPartieKopf kopf, std::string titel) {
    // On a match the arguments are dropped and the stored entry keeps its own analysis and title.
    // Number 0 matches nothing and is appended each time.
    for (std::size_t i = 0; i < partien.size(); ++i)
        if (nummer != 0 && partien[i].nummer == nummer) {
            gezeigt = static_cast<int>(i);
            return gezeigt;
        }
    partien.push_back(
        TEintrag{verlauf, std::move(bekannt), std::move(kopf), nummer, std::move(titel)});
    partien.back().verlauf.Geaendert = nullptr;
    partien.back().verlauf.Endet = nullptr;
    gezeigt = static_cast<int>(partien.size()) - 1;
    return gezeigt;
}

void TPartien::Vergiss(std::uint32_t nummer) {
    if (nummer == 0) return;
    for (std::size_t i = 0; i < partien.size(); ++i) {
        if (partien[i].nummer != nummer) continue;
        const int index = static_cast<int>(i);
        partien.erase(partien.begin() + static_cast<std::ptrdiff_t>(i));
        // With game 2 shown, erasing 0 makes it 1, erasing 2 shows the running game, and erasing 3
        // changes nothing.
        if (gezeigt == index)
            gezeigt = Laufende;
        else if (gezeigt > index)
            --gezeigt;
        return;
    }
}

int TPartien::Gezeigt() const {
    return Gueltig(gezeigt) ? gezeigt : Laufende;
}

void TPartien::Waehle(int index) {
    gezeigt = Gueltig(index) ? index : Laufende;
}

int TPartien::Auswahl() const {
    const int g = Gezeigt();
    // With three stored games the running one gives 3, its line in Titel().
    return g == Laufende ? static_cast<int>(partien.size()) : g;
}

const TVerlauf& TPartien::Verlauf(int partie) const {
    return Gueltig(partie) ? partien[static_cast<std::size_t>(partie)].verlauf : laufend;
}

const TPartieKopf& TPartien::Kopf(int partie) const {
    return Gueltig(partie) ? partien[static_cast<std::size_t>(partie)].kopf : laufendKopf;
}

std::vector<analyse::Bekannt>& TPartien::Bekannt(int partie) {
    return Gueltig(partie) ? partien[static_cast<std::size_t>(partie)].bekannt : laufendBekannt;
}

const std::vector<analyse::Bekannt>& TPartien::Bekannt(int partie) const {
    return Gueltig(partie) ? partien[static_cast<std::size_t>(partie)].bekannt : laufendBekannt;
}

std::vector<std::string> TPartien::Titel(const Uebersetzer& u) const {
    std::vector<std::string> titel;
    int nr = 0;
    // Only entries without a title raise the number: an opened game between two of this run gives
    // "Partie 1", its own title, "Partie 2".
    for (const TEintrag& p : partien)
        titel.push_back(
            !p.titel.empty()
                ? p.titel
                : Einsetzen(u.Uebersetzt("Partien", "Partie %1: %2 \u2013 %3"),
                            {std::to_string(++nr), AngezeigterName(u, p.verlauf.Name1()),
                             AngezeigterName(u, p.verlauf.Name2())}));
    titel.push_back(u.Uebersetzt("Partien", "Laufende Partie"));
    return titel;
}

}  // namespace lindenhof
