#include "analyse/analyse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "meister/meister.h"
#include "rules/tabellen.h"
#include "rules/turnierdatei.h"
#include "stellung/brett.h"
#include "stellung/zuege.h"

namespace lindenhof::analyse {
namespace {

using meister::SiegGrenze;
using Art = endspiel::Ausgang::Art;

// 1 won, -1 lost, 0 drawn or open: exact where the tables tell, else forced values.
int Klasse(const Wertung& w) {
    if (w.exakt) return w.exakt->art == Art::Gewinn ? 1 : w.exakt->art == Art::Verlust ? -1 : 0;
    return w.wert > SiegGrenze ? 1 : w.wert < -SiegGrenze ? -1 : 0;
}

// Two positions the same for play: the stones, the stocks and who is to move.
bool Gleich(const meister::Stellung& a, const meister::Stellung& b) {
    return a.Brett == b.Brett && a.Vorrat == b.Vorrat && a.Steine == b.Steine &&
           a.AmZug == b.AmZug && a.Entfernen == b.Entfernen;
}

// A best turn read from a file is taken only where the position allows it: the search
// gives a legal one, or none where the player to move has lost.
bool Erlaubt(const meister::Stellung& s, const meister::Zug& z) {
    if (z == meister::Zug{}) return meister::Verloren(s) || meister::Zuege(s).empty();
    if (meister::Verloren(s)) return false;
    const std::vector<meister::Zug> alle = meister::Zuege(s);
    return std::find(alle.begin(), alle.end(), z) != alle.end();
}

TZugInfo AlsZugInfo(const meister::Stellung& s, const meister::Zug& z) {
    TZugInfo info;
    info.Spieler = s.Spieler();
    info.Von = z.von;
    info.Nach = z.nach;
    // Phase 3 alone makes no jump: the turn must also start from a field, and von is 0 where it
    // does not.
    info.Sprung = z.von != 0 && s.Phase() == 3;
    info.Weg.assign(z.weg.begin(), z.weg.begin() + z.anzahlWeg);
    return info;
}

// The turns of `linie` from `ab` on, played from `s`, as the move list writes them.
std::vector<TZugInfo> Folge(meister::Stellung s, const std::vector<meister::Zug>& linie,
                            std::size_t ab) {
    std::vector<TZugInfo> folge;
    for (std::size_t i = ab;
         i < linie.size() && folge.size() < static_cast<std::size_t>(FolgeLaenge); ++i) {
        folge.push_back(AlsZugInfo(s, linie[i]));
        s = meister::Ausfuehren(s, linie[i]);
    }
    return folge;
}

// "1,3": hundredths as a number with one decimal, with the language's separator.
std::string Zehntel(int hundertstel, const Uebersetzer& u) {
    const int zehntel = (std::abs(hundertstel) + 5) / 10;
    return std::to_string(zehntel / 10) + Dezimalzeichen(u) + std::to_string(zehntel % 10);
}

// The counted nouns' singular and plural are texts of their own, each in its own context
// (the one their LH_TEXT names): German says "Fehler" for both, English does not.
constexpr const char* Einer = "Analyse (einer)";
constexpr const char* Mehrere = "Analyse (mehrere)";

// "1 ungenauer Zug", "2 ungenaue Züge": a count with its noun in singular or plural.
std::string Anzahl(const Uebersetzer& u, int n, const char* einer, const char* mehrere) {
    return Einsetzen(n == 1 ? u.Uebersetzt(Einer, einer) : u.Uebersetzt(Mehrere, mehrere),
                     {std::to_string(n)});
}

// The clipboard's columns, as the list of turns shows them and a little more.
constexpr const char* Spalten[] = {
    LH_TEXT("Analyse", "Zug"),
    LH_TEXT("Analyse", "Spieler"),
    LH_TEXT("Analyse", "Gespielt"),
    LH_TEXT("Analyse", "Vorher"),
    LH_TEXT("Analyse", "Nachher"),
    LH_TEXT("Analyse", "Bewertung"),
    LH_TEXT("Analyse", "Bester Zug"),
    LH_TEXT("Analyse", "Erwartet danach"),
    LH_TEXT("Analyse", "Erwartet nach dem besten Zug"),
};

}  // namespace

Wertung Wertung::Gegenseite() const {
    Wertung g{-wert, std::nullopt};
    if (exakt) {
        g.exakt = *exakt;
        if (exakt->art == Art::Gewinn)
            g.exakt->art = Art::Verlust;
        else if (exakt->art == Art::Verlust)
            g.exakt->art = Art::Gewinn;
    }
    return g;
}

double Wertung::Erwartung() const {
    switch (Klasse(*this)) {
        case 1:
            return 1.0;
        case -1:
            return 0.0;
        default:
            break;
    }
    if (exakt) return 0.5;
    return 1.0 / (1.0 + std::exp(-wert / KurveK));
}

double Genauigkeit(double verlust) {
    return std::clamp(103.1668 * std::exp(-4.354 * std::max(0.0, verlust)) - 3.1669, 0.0, 100.0);
}

std::string Wertung::Text(const Uebersetzer& u) const {
    if (exakt) return endspiel::AusgangText(*exakt, u);
    if (wert > SiegGrenze) return u.Uebersetzt("Analyse", "Gewinn");
    if (wert < -SiegGrenze) return u.Uebersetzt("Analyse", "Verlust");
    const std::string betrag = Zehntel(wert, u);
    if ((std::abs(wert) + 5) / 10 == 0) return betrag;
    return (wert > 0 ? "+" : "-") + betrag;
}

std::string MarkeText(Marke m, const Uebersetzer& u) {
    switch (m) {
        case Marke::Ungenau:
            return u.Uebersetzt("Analyse", "Ungenau");
        case Marke::Fehler:
            return u.Uebersetzt("Analyse", "Fehler");
        case Marke::GroberFehler:
            return u.Uebersetzt("Analyse", "Grober Fehler");
        case Marke::Keine:
            break;
    }
    return "";
}

Marke MarkeFuer(const Wertung& vorher, const Wertung& nachher, bool bester) {
    if (bester) return Marke::Keine;
    const int vor = Klasse(vorher), nach = Klasse(nachher);
    // A win thrown away. Where the search alone tells, a position after the turn that
    // still promises a win as surely as a "Fehler" would leave it is no such thing: the
    // search from there may just not see as far as the forced win.
    if (nach < vor && vor == 1 && (vorher.exakt || nachher.Erwartung() < 1 - FehlerAb))
        return Marke::GroberFehler;
    if (vorher.exakt) {
        // Where the tables tell the outcome, keeping it is all that counts: a draw
        // turned into a loss is thrown away too.
        return nach < vor && nach == -1 ? Marke::GroberFehler : Marke::Keine;
    }
    // A forced loss after the turn from a position the search saw no forced result in
    // goes by the score given away: the search saw the loss only as far as it looked
    // from after the turn, and a position far behind was most likely lost already.
    const double verlust = vorher.Erwartung() - nachher.Erwartung();
    if (verlust >= GroberFehlerAb) return Marke::GroberFehler;
    if (verlust >= FehlerAb) return Marke::Fehler;
    if (verlust >= UngenauAb) return Marke::Ungenau;
    return Marke::Keine;
}

Marke MarkeFuer(const meister::Stellung& vor, const Wertung& vorher, const Wertung& nachher,
                bool bester) {
    const Marke m = MarkeFuer(vorher, nachher, bester);
    const bool frueh =
        vor.Phase() == 1 && meister::Anzahl(vor.Brett[0] | vor.Brett[1]) < EroeffnungSteine;
    if (!frueh || m == Marke::Keine) return m;
    // A forced result is no guess: that mark stays.
    const bool erzwungen = Klasse(vorher) != 0 || Klasse(nachher) != 0;
    return erzwungen ? m : Marke::Keine;
}

Marke BenannteMarke(const meister::Stellung& vor, const Wertung& vorher, const Wertung& nachher,
                    bool bester) {
    Marke m = MarkeFuer(vor, vorher, nachher, bester);
    if (m == Marke::Keine || vorher.exakt || Klasse(vorher) != 0 || Klasse(nachher) != 0) return m;
    const double verlust = vorher.Erwartung() - nachher.Erwartung();
    if (m == Marke::GroberFehler && verlust < GroberFehlerAb + MarkenSpielraum)
        m = Marke::Fehler;
    else if (m == Marke::Fehler && verlust < FehlerAb + MarkenSpielraum)
        m = Marke::Ungenau;
    return m;
}

Analyse::Analyse(std::vector<TStellung> kursStellungen, std::vector<TZugInfo> kursZuege,
                 const endspiel::Endspiele* geloest, std::uint64_t knotenJeStellung)
    : stellungen(std::move(kursStellungen)),
      zuege(std::move(kursZuege)),
      tafeln(geloest),
      knoten(knotenJeStellung) {
    // A course is n + 1 positions and the n turns between them; anything else is cut
    // to what fits together.
    if (stellungen.size() > zuege.size() + 1) stellungen.resize(zuege.size() + 1);
    if (zuege.size() + 1 > stellungen.size())
        zuege.resize(stellungen.empty() ? 0 : stellungen.size() - 1);
    positionen = meister::AusStellungen(stellungen);
    suche.SetzeEndspiele(tafeln);
}

std::optional<Analyse::Gewogen> Analyse::Werte(std::size_t i, const meister::Stellung& s, int tiefe,
                                               std::uint64_t budget,
                                               const std::atomic<bool>& abbruch) {
    Gewogen g;
    if (tafeln)
        if (const auto genau = tafeln->Probe(s)) g.wertung.exakt = endspiel::Deute(*genau);
    if (meister::Verloren(s)) {
        g.wertung.wert = -meister::Sieg;
        return g;
    }
    // A single legal turn leaves the search nothing to choose and it gives the static
    // value; the position is worth what the one after that turn is worth.
    const std::vector<meister::Zug> alle = meister::Zuege(s);
    if (alle.size() == 1 && tiefe > 1) {
        std::vector<meister::Stellung> weg(positionen.begin(),
                                           positionen.begin() + static_cast<std::ptrdiff_t>(i));
        weg.push_back(s);
        const meister::Stellung nach = meister::Ausfuehren(s, alle.front());
        const std::span<const meister::Stellung> vorher(weg);
        const auto danach = WerteNach(vorher, nach, tiefe - 1, budget, abbruch);
        if (!danach) return std::nullopt;
        g.wertung.wert = nach.AmZug == s.AmZug ? danach->wert : -danach->wert;
        g.bester = alle.front();
        g.tiefe = tiefe;
        g.linie.push_back(alle.front());
        g.linie.insert(g.linie.end(), danach->linie.begin(), danach->linie.end());
        return g;
    }
    const std::span<const meister::Stellung> vorher(positionen.data(), i);
    const meister::Ergebnis e =
        suche.Finde(s, meister::Grenzen{0, budget, std::min(tiefe, 64)}, abbruch, vorher);
    if (abbruch.load()) return std::nullopt;
    g.bester = e.zug;
    g.wertung.wert = e.wert;
    g.tiefe = e.tiefe;
    g.linie = Linie(s, e.zug, FolgeLaenge + 1);
    return g;
}

std::optional<Analyse::Nach> Analyse::WerteNach(std::span<const meister::Stellung> vorher,
                                                const meister::Stellung& s, int tiefe,
                                                std::uint64_t budget,
                                                const std::atomic<bool>& abbruch) {
    if (meister::Verloren(s)) return Nach{-meister::Sieg, {}};
    const std::vector<meister::Zug> alle = meister::Zuege(s);
    if (alle.size() == 1 && tiefe > 1) {
        std::vector<meister::Stellung> weg(vorher.begin(), vorher.end());
        weg.push_back(s);
        const meister::Stellung nach = meister::Ausfuehren(s, alle.front());
        auto danach = WerteNach(weg, nach, tiefe - 1, budget, abbruch);
        if (!danach) return std::nullopt;
        Nach n{nach.AmZug == s.AmZug ? danach->wert : -danach->wert, {alle.front()}};
        n.linie.insert(n.linie.end(), danach->linie.begin(), danach->linie.end());
        if (n.linie.size() > static_cast<std::size_t>(FolgeLaenge)) n.linie.resize(FolgeLaenge);
        return n;
    }
    const meister::Ergebnis e =
        suche.Finde(s, meister::Grenzen{0, budget, std::max(1, tiefe)}, abbruch, vorher);
    if (abbruch.load()) return std::nullopt;
    return Nach{e.wert, Linie(s, e.zug, FolgeLaenge)};
}

std::vector<meister::Zug> Analyse::Linie(const meister::Stellung& s, const meister::Zug& zug,
                                         int laenge) const {
    std::vector<meister::Zug> linie = suche.Linie(s, laenge);
    // A search stopped in the middle of an iteration may return a turn that beat the
    // table's; the line then goes on from that turn.
    if (!linie.empty() && linie.front() == zug) return linie;
    if (zug == meister::Zug{}) return {};
    linie.assign(1, zug);
    const std::vector<meister::Zug> weiter = suche.Linie(meister::Ausfuehren(s, zug), laenge - 1);
    linie.insert(linie.end(), weiter.begin(), weiter.end());
    return linie;
}

bool Analyse::BrauchtGespielt(std::size_t k, const Bekannt& b) const {
    const meister::Stellung& s = positionen[k];
    return k + 1 < positionen.size() && !meister::Verloren(s) && !b.gespielt &&
           !Gleich(meister::Ausfuehren(s, b.bester), positionen[k + 1]);
}

// The turn played from position k, where it is not the best one found, weighed as deep
// as the best one: worth before and after then come from searches that saw equally far.
bool Analyse::WerteGespielt(std::size_t k, Bekannt& b, const std::atomic<bool>& abbruch) {
    if (!BrauchtGespielt(k, b)) return true;
    const meister::Stellung& s = positionen[k];
    const meister::Stellung& nach = positionen[k + 1];
    const std::span<const meister::Stellung> vorher(positionen.data(), k + 1);
    // A kept record of the old file knows no depth: the usual budget then.
    const auto w =
        WerteNach(vorher, nach, b.tiefe > 0 ? std::max(1, b.tiefe - 1) : 64, knoten, abbruch);
    if (!w) return false;
    // Nothing of it is kept until the deeper look, where one is due, is done too.
    Bekannt neu = b;
    neu.gespielt = nach.AmZug == s.AmZug ? w->wert : -w->wert;
    neu.linieGespielt = w->linie;
    if (!Vertiefe(k, neu, abbruch)) return false;
    b = std::move(neu);
    return true;
}

std::optional<endspiel::Ausgang> Analyse::ExaktDanach(std::size_t k) const {
    if (!tafeln || k + 1 >= positionen.size()) return std::nullopt;
    const meister::Stellung& nach = positionen[k + 1];
    const auto genau = tafeln->Probe(nach);
    if (!genau) return std::nullopt;
    Wertung w{0, endspiel::Deute(*genau)};
    return nach.AmZug == positionen[k].AmZug ? w.exakt : w.Gegenseite().exakt;
}

bool Analyse::Vertiefe(std::size_t k, Bekannt& b, const std::atomic<bool>& abbruch) {
    if (!b.gespielt || b.wertung.exakt) return true;
    const Wertung nachher{*b.gespielt, ExaktDanach(k)};
    const meister::Stellung& s = positionen[k];
    const Marke zuerst = MarkeFuer(s, b.wertung, nachher, *b.gespielt >= b.wertung.wert);
    if (zuerst == Marke::Keine) return true;
    // The best turn found and the played one, each weighed from the position after it
    // one whole turn deeper than before, at the larger budget: both alike, and deeper
    // than the first look saw.
    const std::uint64_t budget = knoten * NachsehFaktor;
    const int tiefe = b.tiefe > 0 ? b.tiefe : 64;
    const std::span<const meister::Stellung> weg(positionen.data(), k + 1);
    const meister::Stellung nachBester = meister::Ausfuehren(s, b.bester);
    const auto besser = WerteNach(weg, nachBester, tiefe, budget, abbruch);
    if (!besser) return false;
    const auto gespielt = WerteNach(weg, positionen[k + 1], tiefe, budget, abbruch);
    if (!gespielt) return false;
    const int vorher = nachBester.AmZug == s.AmZug ? besser->wert : -besser->wert;
    const int danach = positionen[k + 1].AmZug == s.AmZug ? gespielt->wert : -gespielt->wert;
    b.blicke = Bekannt::Blicke{b.wertung.wert, *b.gespielt, vorher, danach};
    // A mark stands only as far as both looks agree: where the deeper one finds the turn
    // worse still, the first look's figures stay (its loss, at least, both saw).
    const Wertung tiefer{danach, nachher.exakt};
    if (MarkeFuer(s, Wertung{vorher, std::nullopt}, tiefer, danach >= vorher) > zuerst) return true;
    b.wertung.wert = vorher;
    b.linie.assign(1, b.bester);
    b.linie.insert(b.linie.end(), besser->linie.begin(), besser->linie.end());
    b.gespielt = danach;
    b.linieGespielt = gespielt->linie;
    return true;
}

std::optional<Nachsicht> Analyse::Nachsehen(std::size_t k, std::span<const meister::Zug> welche,
                                            std::uint64_t knotenJeStellung,
                                            const std::atomic<bool>& abbruch) {
    if (k >= positionen.size()) return std::nullopt;
    const meister::Stellung& s = positionen[k];
    const auto g = Werte(k, s, 64, knotenJeStellung, abbruch);
    if (!g) return std::nullopt;
    Nachsicht n;
    n.vorher = g->wertung;
    n.bester = g->bester;
    n.tiefe = g->tiefe;
    n.nachBester = g->wertung;
    std::vector<meister::Stellung> weg(positionen.begin(),
                                       positionen.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    // The position after a turn, searched one whole turn less deep than the position
    // before, for the player to move at k.
    using Danach = std::pair<Wertung, std::vector<meister::Zug>>;
    const auto nachZug = [&](const meister::Zug& z) -> std::optional<Danach> {
        const meister::Stellung nach = meister::Ausfuehren(s, z);
        Wertung w;
        if (tafeln)
            if (const auto genau = tafeln->Probe(nach)) w.exakt = endspiel::Deute(*genau);
        const auto d = WerteNach(weg, nach, std::max(1, g->tiefe - 1), knotenJeStellung, abbruch);
        if (!d) return std::nullopt;
        w.wert = d->wert;
        return std::pair{nach.AmZug == s.AmZug ? w : w.Gegenseite(), d->linie};
    };
    const bool hatZug = !meister::Verloren(s) && !meister::Zuege(s).empty();
    if (hatZug) {
        const auto b = nachZug(g->bester);
        if (!b) return std::nullopt;
        n.nachBester = b->first;
        n.linieBester = b->second;
    }
    for (const meister::Zug& z : welche) {
        if (z == g->bester) {
            n.nach.push_back(n.nachBester);
            n.linien.push_back(n.linieBester);
            continue;
        }
        const auto d = nachZug(z);
        if (!d) return std::nullopt;
        n.nach.push_back(d->first);
        n.linien.push_back(d->second);
    }
    return n;
}

bool Analyse::Schritt(const std::atomic<bool>& abbruch) {
    const std::size_t i = bekannt.size();
    if (i >= positionen.size()) return false;
    // What an earlier analysis knew of the previous position may lack its played turn.
    if (i > 0 && !WerteGespielt(i - 1, bekannt[i - 1], abbruch)) return false;
    const meister::Stellung& s = positionen[i];
    const auto g = Werte(i, s, 64, knoten, abbruch);
    if (!g) return false;
    Bekannt b{s, g->wertung, g->bester, g->tiefe, std::nullopt, g->linie, {}, std::nullopt};
    if (!WerteGespielt(i, b, abbruch)) return false;
    bekannt.push_back(b);
    if (i > 0) FasseZusammen(i - 1);
    return true;
}

void Analyse::FasseZusammen(std::size_t k) {
    const meister::Stellung& vor = positionen[k];
    const meister::Stellung& nach = positionen[k + 1];
    const Bekannt& b = bekannt[k];
    Zugwertung e;
    e.spieler = vor.Spieler();
    e.vorher = b.wertung;
    // The exact outcome after the turn is that of the next position, for the one to
    // move there.
    const Wertung danach =
        nach.AmZug == vor.AmZug ? bekannt[k + 1].wertung : bekannt[k + 1].wertung.Gegenseite();
    e.nachher.exakt = danach.exakt;
    e.gespielt = zuege[k];
    if (!b.gespielt || *b.gespielt >= b.wertung.wert) {
        // The best turn was played, or the played one is as good by the same search.
        e.bester = true;
        e.besser = zuege[k];
        e.nachher.wert = b.gespielt ? *b.gespielt : b.wertung.wert;
        e.vorher.wert = e.nachher.wert;
        e.folgeGespielt = b.gespielt && !b.linieGespielt.empty() ? Folge(nach, b.linieGespielt, 0)
                                                                 : Folge(nach, b.linie, 1);
    } else {
        e.besser = AlsZugInfo(vor, b.bester);
        e.nachher.wert = *b.gespielt;
        e.folgeBesser = Folge(meister::Ausfuehren(vor, b.bester), b.linie, 1);
        e.folgeGespielt = Folge(nach, b.linieGespielt, 0);
    }
    e.verlust = e.bester ? 0.0 : std::max(0.0, e.vorher.Erwartung() - e.nachher.Erwartung());
    e.marke = BenannteMarke(vor, e.vorher, e.nachher, e.bester);
    if (b.blicke) {
        const auto blick = [&](int bester, int gespielt) {
            const Wertung v{bester, std::nullopt}, n{gespielt, e.nachher.exakt};
            const bool keiner = gespielt >= bester;
            return Zugwertung::Blick{keiner ? 0.0 : std::max(0.0, v.Erwartung() - n.Erwartung()),
                                     MarkeFuer(vor, v, n, keiner)};
        };
        e.erst = blick(b.blicke->vorher, b.blicke->gespielt);
        e.tief = blick(b.blicke->tiefVorher, b.blicke->tiefGespielt);
    }
    ergebnisse.push_back(std::move(e));
}

std::vector<Bekannt> Analyse::Bekannte() const {
    return bekannt;
}

void Analyse::Vorwissen(const std::vector<Bekannt>& frueher) {
    if (!bekannt.empty()) return;
    for (std::size_t i = 0; i < frueher.size() && i < positionen.size(); ++i) {
        const meister::Stellung& s = positionen[i];
        Bekannt b = frueher[i];
        if (!Gleich(b.stellung, s) || !Erlaubt(s, b.bester)) break;
        // The played turn's worth belongs to this course only where its turn led where
        // this course's turn leads.
        if (i + 1 >= positionen.size() || i + 1 >= frueher.size() ||
            !Gleich(frueher[i + 1].stellung, positionen[i + 1]))
            b.gespielt.reset();
        bekannt.push_back(b);
        if (i > 0) FasseZusammen(i - 1);
        // Without it the played turn is weighed by the next Schritt, before anything else.
        if (BrauchtGespielt(i, b)) break;
    }
}

Bilanz BilanzAus(const std::vector<Zugwertung>& ergebnisse, int spieler) {
    Bilanz b;
    for (const Zugwertung& e : ergebnisse) {
        if (e.spieler != spieler) continue;
        ++b.zuege;
        b.verlustSumme += e.verlust;
        b.genauigkeitSumme += Genauigkeit(e.verlust);
        if (e.marke == Marke::Ungenau) ++b.ungenau;
        if (e.marke == Marke::Fehler) ++b.fehler;
        if (e.marke == Marke::GroberFehler) ++b.grob;
    }
    return b;
}

std::string BilanzText(const Bilanz& b, const std::string& name, const Uebersetzer& u) {
    if (b.zuege == 0) return Einsetzen(u.Uebersetzt("Analyse", "%1: noch kein Zug"), {name});
    return Einsetzen(u.Uebersetzt("Analyse",
                                  "%1: %2, %3, %4; Genauigkeit %5 %, im Mittel %6 Prozentpunkte "
                                  "Gewinnerwartung je Zug abgegeben"),
                     {name,
                      Anzahl(u, b.ungenau, LH_TEXT("Analyse (einer)", "%1 ungenauer Zug"),
                             LH_TEXT("Analyse (mehrere)", "%1 ungenaue Züge")),
                      Anzahl(u, b.fehler, LH_TEXT("Analyse (einer)", "%1 Fehler"),
                             LH_TEXT("Analyse (mehrere)", "%1 Fehler")),
                      Anzahl(u, b.grob, LH_TEXT("Analyse (einer)", "%1 grober Fehler"),
                             LH_TEXT("Analyse (mehrere)", "%1 grobe Fehler")),
                      std::to_string(static_cast<int>(std::lround(b.Genauigkeit()))),
                      Zehntel(static_cast<int>(std::lround(b.MittlererVerlust() * 10000)), u)});
}

std::string FolgeText(const std::vector<TZugInfo>& folge) {
    std::string text;
    for (const TZugInfo& z : folge) text += (text.empty() ? "" : ", ") + z.Text();
    return text;
}

std::string AlsText(const std::vector<Zugwertung>& ergebnisse, const std::string& name1,
                    const std::string& name2, const Uebersetzer& u) {
    const auto name = [&](int k) { return k == 1 ? name1 : name2; };
    std::string text;
    for (const char* spalte : Spalten)
        text += (text.empty() ? "" : "\t") + u.Uebersetzt("Analyse", spalte);
    text += "\n";
    int nummer = 0;
    for (const Zugwertung& e : ergebnisse) {
        text += std::to_string(++nummer) + "\t" + name(e.spieler) + "\t" + e.gespielt.Text() +
                "\t" + e.vorher.Text(u) + "\t" + e.nachher.Text(u) + "\t" + MarkeText(e.marke, u) +
                "\t" + e.besser.Text() + "\t" + FolgeText(e.folgeGespielt) + "\t" +
                FolgeText(e.folgeBesser) + "\n";
    }
    for (int k = 1; k <= 2; ++k) text += BilanzText(BilanzAus(ergebnisse, k), name(k), u) + "\n";
    return text;
}

}  // namespace lindenhof::analyse
