#include "studie/partien.h"

namespace lindenhof {

int TPartien::Beende() {
    partien.push_back(TPartie{laufend, std::move(laufendBekannt)});
    partien.back().verlauf.Geaendert = nullptr;
    partien.back().verlauf.Endet = nullptr;
    laufendBekannt.clear();
    gezeigt = static_cast<int>(partien.size()) - 1;
    return gezeigt;
}

int TPartien::Gezeigt() const {
    return Gueltig(gezeigt) ? gezeigt : Laufende;
}

void TPartien::Waehle(int index) {
    gezeigt = Gueltig(index) ? index : Laufende;
}

int TPartien::Auswahl() const {
    const int g = Gezeigt();
    return g == Laufende ? static_cast<int>(partien.size()) : g;
}

const TVerlauf& TPartien::Verlauf(int partie) const {
    return Gueltig(partie) ? partien[static_cast<std::size_t>(partie)].verlauf : laufend;
}

std::vector<analyse::Bekannt>& TPartien::Bekannt(int partie) {
    return Gueltig(partie) ? partien[static_cast<std::size_t>(partie)].bekannt : laufendBekannt;
}

const std::vector<analyse::Bekannt>& TPartien::Bekannt(int partie) const {
    return Gueltig(partie) ? partien[static_cast<std::size_t>(partie)].bekannt : laufendBekannt;
}

std::vector<std::string> TPartien::Titel() const {
    std::vector<std::string> titel;
    for (std::size_t i = 0; i < partien.size(); ++i)
        titel.push_back("Partie " + std::to_string(i + 1) + ": " + partien[i].verlauf.Name1() +
                        " \u2013 " + partien[i].verlauf.Name2());
    titel.push_back("Laufende Partie");
    return titel;
}

}  // namespace lindenhof
