/*
 * Carries the Meister's turn into a side line: a job goes out, a search result comes back. The
 * side line may change in between, so WendeAn compares its Stand() with the one kept in the job
 * before it plays the turn.
 */
#include "meister/nebenlinie.h"

#include <utility>
#include <vector>

namespace lindenhof::meister {

std::optional<NebenlinienAuftrag> AuftragFuer(const TNebenlinie& n) {
    if (!n.MeisterAmZug()) return std::nullopt;
    NebenlinienAuftrag a{AuftragAus(n.Daten(), &n.Verlauf()),
                         Profil::FuerStaerke(n.Daten().Staerke), n.Stand()};
    std::vector<Stellung> vorher = AusStellungen(n.Vorher());
    // The game's positions must come first: the repetition test walks back from the newest and
    // stops at the first differing Stand().
    vorher.insert(vorher.end(), a.auftrag.vorher.begin(), a.auftrag.vorher.end());
    a.auftrag.vorher = std::move(vorher);
    return a;
}

TZugInfo AlsZugInfo(const Zug& z, const TNebenlinie& n) {
    TZugInfo zug;
    // Player and jump are read from n, so n must still stand before the turn.
    zug.Spieler = n.Daten().Spieler;
    zug.Von = z.von;
    zug.Nach = z.nach;
    zug.Sprung = n.Daten().Phase == 3;
    zug.Weg.assign(z.weg.begin(), z.weg.begin() + z.anzahlWeg);
    return zug;
}

bool WendeAn(TNebenlinie& n, const NebenlinienAuftrag& a, const Ergebnis& e) {
    if (n.Stand() != a.stand || !n.MeisterAmZug() || AnzahlTeile(e.zug) == 0) return false;
    return n.Ziehe(AlsZugInfo(e.zug, n)) == TAblehnung::Keine;
}

bool MeisterZieht(TNebenlinie& n, Planer& planer, const Grenzen& grenzen,
                  const std::atomic<bool>& abbruch) {
    const std::optional<NebenlinienAuftrag> a = AuftragFuer(n);
    if (!a) return false;
    planer.SetzeProfil(a->profil);
    return WendeAn(n, *a, planer.Plane(a->auftrag, grenzen, abbruch));
}

}  // namespace lindenhof::meister
