/*
 * Lists the turns of a position the tables cover, each with its outcome for the mover. Turns are
 * first brought to a normal form so that duplicates can be dropped, then carried out, and the
 * value found for the opponent is turned round. One missing value gives up the whole list, never a
 * part of it.
 */
#include "endspiel/zugtafel.h"

#include <algorithm>
#include <tuple>

#include "rules/verlauf.h"

namespace lindenhof::endspiel {

namespace {

// Removals in ascending order, so that one effect reached by two orders is one turn.
meister::Zug Geordnet(meister::Zug z) {
    auto& w = z.weg;
    const auto tausche = [&](std::size_t i, std::size_t j) {
        if (j < z.anzahlWeg && w[j] < w[i]) std::swap(w[i], w[j]);
    };
    // Sorts up to three removals: 9, 5, 2 becomes 5, 9, 2, then 5, 2, 9, then 2, 5, 9. Entries
    // from anzahlWeg on stay untouched.
    tausche(0, 1);
    tausche(1, 2);
    tausche(0, 1);
    return z;
}

std::string ZugText(const meister::Stellung& s, const meister::Zug& z) {
    TZugInfo info;
    info.Spieler = s.Spieler();
    info.Von = z.von;
    info.Nach = z.nach;
    info.Sprung = s.Phase() == 3;
    info.Weg.assign(z.weg.begin(), z.weg.begin() + z.anzahlWeg);
    return info.Text();
}

// Smaller is better for the player making the turn.
std::tuple<int, int> Rang(const Ausgang& a) {
    switch (a.art) {
        case Ausgang::Art::Gewinn:
            return {0, a.zuege};
        case Ausgang::Art::Remis:
            return {1, 0};
        case Ausgang::Art::Verlust:
            break;
    }
    // Negated so that the longer loss comes first: -9 sorts before -2.
    return {2, -a.zuege};
}

bool Vorher(const ZugtafelZeile& a, const ZugtafelZeile& b) {
    const auto punkte = [](const meister::Zug& z) {
        return std::tuple(z.von, z.nach, z.weg[0], z.weg[1], z.weg[2]);
    };
    return std::tuple(Rang(a.ausgang), punkte(a.zug)) < std::tuple(Rang(b.ausgang), punkte(b.zug));
}

}  // namespace

// A stored 5, a loss in 4 plies, becomes 6, a win in 3 turns. A draw must skip the addition, since
// 0 + 1 would read as a loss.
Ausgang NachZug(Wert danach) {
    // One more ply, made by the other side: a loss there in h plies is a win here in
    // h + 1.
    return Deute(danach == Remis ? Remis : static_cast<Wert>(danach + 1));
}

std::optional<std::vector<ZugtafelZeile>> Zugtafel(const Endspiele& e, const meister::Stellung& s,
                                                   const Uebersetzer& u) {
    if (!e.Probe(s)) return std::nullopt;
    std::vector<meister::Zug> zuege = meister::Zuege(s);
    std::transform(zuege.begin(), zuege.end(), zuege.begin(), Geordnet);
    std::vector<ZugtafelZeile> zeilen;
    zeilen.reserve(zuege.size());
    for (const meister::Zug& z : zuege) {
        const bool schonDa = std::any_of(zeilen.begin(), zeilen.end(),
                                         [&](const ZugtafelZeile& r) { return r.zug == z; });
        if (schonDa) continue;
        const meister::Stellung danach = meister::Ausfuehren(s, z);
        // A finished game gets its value without the tables: 1, which NachZug makes 2, a win in 1
        // turn.
        std::optional<Wert> w = meister::Verloren(danach) ? NachHalbzuegen(0) : e.Probe(danach);
        if (!w) return std::nullopt;
        const Ausgang a = NachZug(*w);
        zeilen.push_back({z, ZugText(s, z), a, AusgangText(a, u)});
    }
    std::sort(zeilen.begin(), zeilen.end(), Vorher);
    return zeilen;
}

}  // namespace lindenhof::endspiel
