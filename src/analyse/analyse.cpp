#include "analyse/analyse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "meister/meister.h"
#include "rules/tabellen.h"
#include "rules/turnierdatei.h"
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
    info.Sprung = z.von != 0 && s.Phase() == 3;
    info.Weg.assign(z.weg.begin(), z.weg.begin() + z.anzahlWeg);
    return info;
}

// "1,3": hundredths as a number with one decimal, German style.
std::string Zehntel(int hundertstel) {
    const int zehntel = (std::abs(hundertstel) + 5) / 10;
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
}

// "1 ungenauer Zug", "2 ungenaue Züge": a count with its noun in singular or plural.
std::string Anzahl(int n, const char* einer, const char* mehrere) {
    return std::to_string(n) + " " + (n == 1 ? einer : mehrere);
}

}  // namespace

Wertung Wertung::Gegenseite() const {
    Wertung g{-wert, std::nullopt};
    if (exakt) {
        g.exakt = *exakt;
        if (exakt->art == Art::Gewinn) g.exakt->art = Art::Verlust;
        else if (exakt->art == Art::Verlust) g.exakt->art = Art::Gewinn;
    }
    return g;
}

double Wertung::Erwartung() const {
    switch (Klasse(*this)) {
        case 1: return 1.0;
        case -1: return 0.0;
        default: break;
    }
    if (exakt) return 0.5;
    return 1.0 / (1.0 + std::exp(-wert / KurveK));
}

double Genauigkeit(double verlust) {
    return std::clamp(103.1668 * std::exp(-4.354 * std::max(0.0, verlust)) - 3.1669, 0.0, 100.0);
}

std::string Wertung::Text() const {
    if (exakt) return endspiel::AusgangText(*exakt);
    if (wert > SiegGrenze) return "Gewinn";
    if (wert < -SiegGrenze) return "Verlust";
    const std::string betrag = Zehntel(wert);
    if (betrag == "0,0") return betrag;
    return (wert > 0 ? "+" : "-") + betrag;
}

std::string MarkeText(Marke m) {
    switch (m) {
        case Marke::Ungenau: return "Ungenau";
        case Marke::Fehler: return "Fehler";
        case Marke::GroberFehler: return "Grober Fehler";
        case Marke::Keine: break;
    }
    return "";
}

Marke MarkeFuer(const Wertung& vorher, const Wertung& nachher, bool bester) {
    if (bester) return Marke::Keine;
    const int vor = Klasse(vorher), nach = Klasse(nachher);
    // A win thrown away, or a position not lost that is now lost by force.
    if (nach < vor && (vor == 1 || nach == -1)) return Marke::GroberFehler;
    // Where the tables tell the outcome, keeping it is all that counts.
    if (vorher.exakt) return Marke::Keine;
    const double verlust = vorher.Erwartung() - nachher.Erwartung();
    if (verlust >= GroberFehlerAb) return Marke::GroberFehler;
    if (verlust >= FehlerAb) return Marke::Fehler;
    if (verlust >= UngenauAb) return Marke::Ungenau;
    return Marke::Keine;
}

Analyse::Analyse(std::vector<TStellung> stellungen_, std::vector<TZugInfo> zuege_,
                 const endspiel::Endspiele* tafeln_, std::uint64_t knotenJeStellung)
    : stellungen(std::move(stellungen_)),
      zuege(std::move(zuege_)),
      tafeln(tafeln_),
      knoten(knotenJeStellung) {
    // A course is n + 1 positions and the n turns between them; anything else is cut
    // to what fits together.
    if (stellungen.size() > zuege.size() + 1) stellungen.resize(zuege.size() + 1);
    if (zuege.size() + 1 > stellungen.size()) zuege.resize(stellungen.empty() ? 0 : stellungen.size() - 1);
    positionen = meister::AusStellungen(stellungen);
    suche.SetzeEndspiele(tafeln);
}

std::optional<Analyse::Gewogen> Analyse::Werte(std::size_t i, const meister::Stellung& s,
                                               int tiefe, const std::atomic<bool>& abbruch) {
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
        const auto danach = WerteNach(vorher, nach, tiefe - 1, abbruch);
        if (!danach) return std::nullopt;
        g.wertung.wert = nach.AmZug == s.AmZug ? *danach : -*danach;
        g.bester = alle.front();
        g.tiefe = tiefe;
        return g;
    }
    const std::span<const meister::Stellung> vorher(positionen.data(), i);
    const meister::Ergebnis e =
        suche.Finde(s, meister::Grenzen{0, knoten, std::min(tiefe, 64)}, abbruch, vorher);
    if (abbruch.load()) return std::nullopt;
    g.bester = e.zug;
    g.wertung.wert = e.wert;
    g.tiefe = e.tiefe;
    return g;
}

std::optional<int> Analyse::WerteNach(std::span<const meister::Stellung> vorher,
                                      const meister::Stellung& s, int tiefe,
                                      const std::atomic<bool>& abbruch) {
    if (meister::Verloren(s)) return -meister::Sieg;
    const std::vector<meister::Zug> alle = meister::Zuege(s);
    if (alle.size() == 1 && tiefe > 1) {
        std::vector<meister::Stellung> weg(vorher.begin(), vorher.end());
        weg.push_back(s);
        const meister::Stellung nach = meister::Ausfuehren(s, alle.front());
        const auto danach = WerteNach(weg, nach, tiefe - 1, abbruch);
        if (!danach) return std::nullopt;
        return nach.AmZug == s.AmZug ? *danach : -*danach;
    }
    const meister::Ergebnis e =
        suche.Finde(s, meister::Grenzen{0, knoten, std::max(1, tiefe)}, abbruch, vorher);
    if (abbruch.load()) return std::nullopt;
    return e.wert;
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
    const auto w = WerteNach(vorher, nach, b.tiefe > 0 ? std::max(1, b.tiefe - 1) : 64, abbruch);
    if (!w) return false;
    b.gespielt = nach.AmZug == s.AmZug ? *w : -*w;
    return true;
}

bool Analyse::Schritt(const std::atomic<bool>& abbruch) {
    const std::size_t i = bekannt.size();
    if (i >= positionen.size()) return false;
    // What an earlier analysis knew of the previous position may lack its played turn.
    if (i > 0 && !WerteGespielt(i - 1, bekannt[i - 1], abbruch)) return false;
    const meister::Stellung& s = positionen[i];
    const auto g = Werte(i, s, 64, abbruch);
    if (!g) return false;
    Bekannt b{s, g->wertung, g->bester, g->tiefe, std::nullopt};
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
    } else {
        e.besser = AlsZugInfo(vor, b.bester);
        e.nachher.wert = *b.gespielt;
    }
    e.verlust = e.bester ? 0.0 : std::max(0.0, e.vorher.Erwartung() - e.nachher.Erwartung());
    e.marke = MarkeFuer(e.vorher, e.nachher, e.bester);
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
        if (i + 1 >= positionen.size() || i + 1 >= frueher.size() || !Gleich(frueher[i + 1].stellung, positionen[i + 1]))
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

std::string BilanzText(const Bilanz& b, const std::string& name) {
    if (b.zuege == 0) return name + ": noch kein Zug";
    return name + ": " + Anzahl(b.ungenau, "ungenauer Zug", "ungenaue Züge") + ", " +
           Anzahl(b.fehler, "Fehler", "Fehler") + ", " +
           Anzahl(b.grob, "grober Fehler", "grobe Fehler") + "; Genauigkeit " +
           std::to_string(static_cast<int>(std::lround(b.Genauigkeit()))) + " %, im Mittel " +
           Zehntel(static_cast<int>(std::lround(b.MittlererVerlust() * 10000))) +
           " Prozentpunkte Gewinnerwartung je Zug abgegeben";
}

std::string AlsText(const std::vector<Zugwertung>& ergebnisse, const std::string& name1,
                    const std::string& name2) {
    const auto name = [&](int k) { return k == 1 ? name1 : name2; };
    std::string text = "Zug\tSpieler\tGespielt\tVorher\tNachher\tBewertung\tBester Zug\n";
    int nummer = 0;
    for (const Zugwertung& e : ergebnisse) {
        text += std::to_string(++nummer) + "\t" + name(e.spieler) + "\t" + e.gespielt.Text() + "\t" +
                e.vorher.Text() + "\t" + e.nachher.Text() + "\t" + MarkeText(e.marke) + "\t" +
                e.besser.Text() + "\n";
    }
    for (int k = 1; k <= 2; ++k) text += BilanzText(BilanzAus(ergebnisse, k), name(k)) + "\n";
    return text;
}

}  // namespace lindenhof::analyse
