#include "endspiel/erzeuger.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "stellung/zuege.h"

namespace lindenhof::endspiel {
namespace {

using meister::Bit;
using meister::Zug;

// The counter of a slot that holds no position.
constexpr std::uint8_t Unbenutzt = 0xFF;

meister::Stellung Bewegung(Maske am, Maske gegen) {
    meister::Stellung s;
    s.Brett = {am, gegen};
    s.Steine = {static_cast<std::uint8_t>(meister::Anzahl(am)),
                static_cast<std::uint8_t>(meister::Anzahl(gegen))};
    return s;
}

// The position a turn leads to, seen from the opponent, who is then to move.
struct Folge {
    Maske am, gegen;
};

Folge Nach(Maske am, Maske gegen, const Zug& z) {
    Maske weg = 0;
    for (int i = 0; i < z.anzahlWeg; ++i) weg |= Bit(z.weg[static_cast<std::size_t>(i)]);
    return {gegen & ~weg, (am & ~Bit(z.von)) | Bit(z.nach)};
}

// One of the two tables of a run with its counters: per position the turns into the
// other table whose value is not known yet.
struct Teil {
    Tafel& tafel;
    std::vector<std::uint8_t> offen;
    Teil* gegenueber = nullptr;
};

// The value of a turn's result: won on the spot when the opponent keeps two stones.
Wert FolgeWert(const Endspiele& fertig, const Folge& f) {
    if (meister::Anzahl(f.am) < MinSteine) return NachHalbzuegen(0);
    return *fertig.Probe(f.am, f.gegen);
}

// What a position's turns lead to, seen from the mover: the quickest win, whether a
// draw is in reach and the longest loss, in plies.
struct Bilanz {
    int gewinn = MaxHalbzuege + 1;
    int verlust = 0;
    bool remis = false;

    void Nimm(Wert w) {
        if (w == Remis)
            remis = true;
        else if (IstVerlust(w))
            gewinn = std::min(gewinn, Halbzuege(w) + 1);
        else
            verlust = std::max(verlust, Halbzuege(w) + 1);
    }
    bool Gewinnt() const { return gewinn <= MaxHalbzuege; }
};

// The positions `am` against `gegen` is reached from by a turn that removes nothing:
// the opponent's stone came from an empty point. They all lie in the block of `am`,
// turned alike, so each has a slot of its own, unless the stones of `am` are symmetric:
// then turned copies of one position share a slot, which is named once.
struct Vorgaenger {
    std::uint64_t slot;
    Maske am, gegen;  // turned as the slot stores it
};

int Rueckwaerts(const Index& idx, Maske am, Maske gegen, Vorgaenger* ziel) {
    const bool springt = meister::Anzahl(gegen) == MinSteine;
    const Maske leer = ~(am | gegen);
    // Every stone of `am` in a closed mill: a mill closed by the opponent took nothing.
    const bool geschuetzt = (am & ~meister::InGeschlossenenMuehlen(am)) == 0;
    const std::uint8_t drehungen = idx.DrehungenVon(am);
    const bool symmetrisch = (drehungen & (drehungen - 1)) != 0;
    const int k = std::countr_zero(drehungen);
    const Maske amGedreht = Drehe(am, k);
    const std::uint64_t basis = static_cast<std::uint64_t>(idx.BlockVon(am)) * idx.BlockGroesse();
    // Each point's rank among the points `am` leaves free, in the turned frame.
    std::array<std::uint8_t, 32> rang{};
    for (int p = 0, r = 0; p < 32; ++p)
        if ((amGedreht >> p & 1) == 0)
            rang[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(r++);
    int n = 0;
    for (Maske a = gegen; a != 0; a &= a - 1) {
        const int q = meister::ErstesFeld(a);
        if (!geschuetzt && meister::MuehlenDurch(gegen, q) > 0) continue;
        const Maske von =
            springt ? leer : meister::NachbarMasken[static_cast<std::size_t>(q)] & leer;
        for (Maske b = von; b != 0; b &= b - 1) {
            if (symmetrisch) {
                Vorgaenger& v = ziel[n++];
                v.slot = idx.Slot((gegen & ~Bit(q)) | (b & (~b + 1)), am);
                idx.Entschluessele(v.slot, v.am, v.gegen);
                continue;
            }
            const Maske vorher = Drehe((gegen & ~Bit(q)) | (b & (~b + 1)), k);
            std::uint64_t slot = basis;
            int i = 1;
            for (Maske m = vorher; m != 0; m &= m - 1, ++i)
                slot += Binom(rang[static_cast<std::size_t>(std::countr_zero(m))], i);
            ziel[n++] = {slot, vorher, amGedreht};
        }
    }
    if (!symmetrisch) return n;
    std::sort(ziel, ziel + n,
              [](const Vorgaenger& x, const Vorgaenger& y) { return x.slot < y.slot; });
    return static_cast<int>(
        std::unique(ziel, ziel + n,
                    [](const Vorgaenger& x, const Vorgaenger& y) { return x.slot == y.slot; }) -
        ziel);
}

// The longest a position holds out whose turns that remove nothing all lead to wins of
// the opponent by at most `bisher` plies: its removals may last longer.
Wert Verlust(const Endspiele& fertig, Maske am, Maske gegen, int bisher) {
    thread_local std::vector<Zug> zuege(meister::MaxZuege);
    const int n = meister::ErzeugeZuege(Bewegung(am, gegen), zuege.data());
    int verlust = bisher;
    for (int i = 0; i < n; ++i)
        if (zuege[static_cast<std::size_t>(i)].anzahlWeg > 0)
            verlust = std::max(
                verlust,
                Halbzuege(FolgeWert(fertig, Nach(am, gegen, zuege[static_cast<std::size_t>(i)]))) +
                    1);
    return NachHalbzuegen(verlust);
}

// Counts the results of turns into the other table and takes what the removals decide:
// a win by a removal now, or a loss when the position has no other turn. Two turns'
// results share a slot only when the opponent's stones are symmetric; such a slot
// counts once, as its turns back name this position once.
// The first count, block by block; false when `gestoppt` said stop between two blocks.
template <typename Halt>
bool Beginne(Teil& t, const Endspiele& fertig, const Halt& gestoppt) {
    const Index& idx = t.tafel.Slots();
    Wert* wert = t.tafel.Schreibbar();
    const Index& gIdx = t.gegenueber->tafel.Slots();
    std::vector<Zug> zuege(meister::MaxZuege);
    std::vector<std::uint64_t> kinder;
    for (std::size_t b = 0; b < idx.Bloecke(); ++b) {
        if (gestoppt()) return false;
        const std::uint8_t d = idx.DrehungenVon(idx.Vertreter(b));
        const bool symmetrisch = (d & (d - 1)) != 0;
        idx.JedeStellung(b, [&](std::uint64_t slot, Maske am, Maske gegen) {
            if (symmetrisch && !idx.Benutzt(slot, am, gegen)) {
                t.offen[slot] = Unbenutzt;
                return;
            }
            const int n = meister::ErzeugeZuege(Bewegung(am, gegen), zuege.data());
            int anzahl = 0;
            kinder.clear();
            Bilanz bilanz;
            for (int i = 0; i < n; ++i) {
                const Folge f = Nach(am, gegen, zuege[static_cast<std::size_t>(i)]);
                if (zuege[static_cast<std::size_t>(i)].anzahlWeg == 0) {
                    if (symmetrisch)
                        kinder.push_back(gIdx.Slot(f.am, f.gegen));
                    else
                        ++anzahl;
                    continue;
                }
                bilanz.Nimm(FolgeWert(fertig, f));
            }
            if (symmetrisch) {
                std::sort(kinder.begin(), kinder.end());
                anzahl =
                    static_cast<int>(std::unique(kinder.begin(), kinder.end()) - kinder.begin());
            }
            t.offen[slot] = static_cast<std::uint8_t>(anzahl + (bilanz.remis ? 1 : 0));
            if (bilanz.Gewinnt())
                wert[slot] = NachHalbzuegen(bilanz.gewinn);
            else if (t.offen[slot] == 0)
                wert[slot] = NachHalbzuegen(bilanz.verlust);
        });
    }
    return true;
}

}  // namespace

Wert NachNachfolgern(const Endspiele& fertig, Maske am, Maske gegen) {
    thread_local std::vector<Zug> zuege(meister::MaxZuege);
    const int n = meister::ErzeugeZuege(Bewegung(am, gegen), zuege.data());
    Bilanz bilanz;
    for (int i = 0; i < n; ++i)
        bilanz.Nimm(FolgeWert(fertig, Nach(am, gegen, zuege[static_cast<std::size_t>(i)])));
    if (bilanz.Gewinnt()) return NachHalbzuegen(bilanz.gewinn);
    return bilanz.remis ? Remis : NachHalbzuegen(bilanz.verlust);
}

bool Erzeuge(Endspiele& fertig, int eigen, int fremd, const Meldung& meldung,
             const std::atomic<bool>* abbruch) {
    auto gestoppt = [&] { return abbruch != nullptr && abbruch->load(std::memory_order_relaxed); };
    // The tables of the run join the finished ones at once: the values they decide
    // are final, and the losses are checked against them.
    fertig.Setze(Tafel(eigen, fremd));
    if (eigen != fremd) fertig.Setze(Tafel(fremd, eigen));
    std::vector<Teil> teile;
    teile.reserve(2);
    teile.push_back({*fertig.Veraenderbar(eigen, fremd), {}, nullptr});
    if (eigen != fremd) teile.push_back({*fertig.Veraenderbar(fremd, eigen), {}, nullptr});
    teile.front().gegenueber = &teile.back();
    teile.back().gegenueber = &teile.front();
    // A run stopped, or one whose distances do not fit a byte, leaves nothing behind.
    auto verwerfen = [&] {
        fertig.Entferne(eigen, fremd);
        fertig.Entferne(fremd, eigen);
        return false;
    };
    for (Teil& t : teile) {
        t.offen.assign(t.tafel.Slots().Groesse(), 0);
        if (!Beginne(t, fertig, gestoppt)) return verwerfen();
    }
    if (meldung) meldung("gezählt");

    std::vector<Vorgaenger> vor(meister::MaxZuege);
    int hoechste = 0;  // the longest distance of any value set so far
    for (const Teil& t : teile)
        for (std::uint64_t i = 0; i < t.tafel.Slots().Groesse(); ++i)
            hoechste = std::max(hoechste, Halbzuege(t.tafel.Lies(i)));
    for (int d = 0; d <= hoechste; ++d) {
        if (gestoppt() || hoechste >= MaxHalbzuege) return verwerfen();
        const Wert jetzt = NachHalbzuegen(d);
        for (Teil& t : teile) {
            const Index& idx = t.tafel.Slots();
            Teil& g = *t.gegenueber;
            Wert* gWert = g.tafel.Schreibbar();
            const Wert* wert = t.tafel.Daten();
            for (std::uint64_t slot = 0; slot < idx.Groesse(); ++slot) {
                // A stop is heard within a few milliseconds, not only between two depths.
                if ((slot & 0xfffff) == 0 && gestoppt()) return verwerfen();
                if (wert[slot] != jetzt) continue;
                Maske am, gegen;
                idx.Entschluessele(slot, am, gegen);
                const int n = Rueckwaerts(g.tafel.Slots(), am, gegen, vor.data());
                for (int i = 0; i < n; ++i) {
                    const Vorgaenger& v = vor[static_cast<std::size_t>(i)];
                    Wert& w = gWert[v.slot];
                    if (d % 2 == 0) {  // lost here: won there one ply sooner
                        if (w == Remis || w > NachHalbzuegen(d + 1)) w = NachHalbzuegen(d + 1);
                        hoechste = std::max(hoechste, d + 1);
                    } else if (w == Remis && --g.offen[v.slot] == 0) {
                        w = Verlust(fertig, v.am, v.gegen, d + 1);
                        hoechste = std::max(hoechste, Halbzuege(w));
                    }
                }
            }
        }
        if (meldung) meldung("Tiefe " + std::to_string(d));
    }
    return !gestoppt() || verwerfen();
}

}  // namespace lindenhof::endspiel
