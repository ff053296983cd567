#include "analyse/analyse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "meister/meister.h"
#include "meister/zuege.h"
#include "rules/tabellen.h"
#include "rules/turnierdatei.h"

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

// "1,3": hundredths of a stone as stones with one decimal, German style.
std::string Steine(int hundertstel) {
    const int zehntel = (std::abs(hundertstel) + 5) / 10;
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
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

int Wertung::Gedeckelt() const {
    return std::clamp(wert, -Deckel, Deckel);
}

std::string Wertung::Text() const {
    if (exakt) return endspiel::AusgangText(*exakt);
    if (wert > SiegGrenze) return "Gewinn";
    if (wert < -SiegGrenze) return "Verlust";
    const std::string betrag = Steine(wert);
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
    const int verlust = vorher.Gedeckelt() - nachher.Gedeckelt();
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

Wertung Analyse::Werte(const meister::Stellung& s, const std::atomic<bool>& abbruch,
                       meister::Zug& bester, bool& fertig) {
    Wertung w;
    if (tafeln)
        if (const auto genau = tafeln->Probe(s)) w.exakt = endspiel::Deute(*genau);
    if (meister::Verloren(s)) {
        w.wert = -meister::Sieg;
        return w;
    }
    const std::size_t i = wertungen.size();
    const std::span<const meister::Stellung> vorher(positionen.data(), i);
    const meister::Ergebnis e = suche.Finde(s, meister::Grenzen{0, knoten, 64}, abbruch, vorher);
    fertig = !abbruch.load();
    bester = e.zug;
    w.wert = e.wert;
    return w;
}

bool Analyse::Schritt(const std::atomic<bool>& abbruch) {
    const std::size_t i = wertungen.size();
    if (i >= positionen.size()) return false;
    meister::Zug bester;
    bool fertig = true;
    const Wertung w = Werte(positionen[i], abbruch, bester, fertig);
    if (!fertig) return false;
    wertungen.push_back(w);
    besteZuege.push_back(bester);
    if (i > 0) FasseZusammen(i - 1);
    return true;
}

void Analyse::FasseZusammen(std::size_t k) {
    const meister::Stellung& vor = positionen[k];
    const meister::Stellung& nach = positionen[k + 1];
    Zugwertung e;
    e.spieler = vor.Spieler();
    e.vorher = wertungen[k];
    // The worth after the turn is that of the next position, for the one to move there.
    e.nachher = nach.AmZug == vor.AmZug ? wertungen[k + 1] : wertungen[k + 1].Gegenseite();
    e.gespielt = zuege[k];
    const meister::Zug& z = besteZuege[k];
    e.besser = AlsZugInfo(vor, z);
    e.bester = Gleich(meister::Ausfuehren(vor, z), nach);
    e.verlust = e.bester ? 0 : std::max(0, e.vorher.Gedeckelt() - e.nachher.Gedeckelt());
    e.marke = MarkeFuer(e.vorher, e.nachher, e.bester);
    ergebnisse.push_back(std::move(e));
}

std::vector<Bekannt> Analyse::Bekannte() const {
    std::vector<Bekannt> b;
    for (std::size_t i = 0; i < wertungen.size(); ++i)
        b.push_back({positionen[i], wertungen[i], besteZuege[i]});
    return b;
}

void Analyse::Vorwissen(const std::vector<Bekannt>& bekannt) {
    if (!wertungen.empty()) return;
    for (std::size_t i = 0; i < bekannt.size() && i < positionen.size(); ++i) {
        if (!Gleich(bekannt[i].stellung, positionen[i]) || !Erlaubt(positionen[i], bekannt[i].bester))
            break;
        wertungen.push_back(bekannt[i].wertung);
        besteZuege.push_back(bekannt[i].bester);
        if (i > 0) FasseZusammen(i - 1);
    }
}

Bilanz BilanzAus(const std::vector<Zugwertung>& ergebnisse, int spieler) {
    Bilanz b;
    for (const Zugwertung& e : ergebnisse) {
        if (e.spieler != spieler) continue;
        ++b.zuege;
        b.verlustSumme += e.verlust;
        if (e.marke == Marke::Ungenau) ++b.ungenau;
        if (e.marke == Marke::Fehler) ++b.fehler;
        if (e.marke == Marke::GroberFehler) ++b.grob;
    }
    return b;
}

TStellung AlsTStellung(const meister::Stellung& s) {
    TStellung st;
    st.Feld[0] = -1;
    for (int p = 1; p <= AnzahlFelder; ++p)
        st.Feld[p] = (s.Brett[0] & meister::Bit(p)) ? 1 : (s.Brett[1] & meister::Bit(p)) ? 2 : 0;
    for (int k = 1; k <= 2; ++k) {
        st.Vorrat[k] = s.Vorrat[k - 1];
        st.Steine[k] = s.Steine[k - 1];
    }
    st.Spieler = static_cast<std::int8_t>(s.Spieler());
    st.Phase = static_cast<std::uint8_t>(s.Phase());
    st.AnzahlEntfernen = s.Entfernen;
    return st;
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
    for (int k = 1; k <= 2; ++k) {
        const Bilanz b = BilanzAus(ergebnisse, k);
        char mittel[32];
        std::snprintf(mittel, sizeof mittel, "%.1f", b.MittlererVerlust());
        std::string m = mittel;
        std::replace(m.begin(), m.end(), '.', ',');
        text += name(k) + ": " + std::to_string(b.ungenau) + " Ungenau, " +
                std::to_string(b.fehler) + " Fehler, " + std::to_string(b.grob) +
                " Grober Fehler; im Mittel " + m + " Steine je Zug abgegeben\n";
    }
    return text;
}

}  // namespace lindenhof::analyse
