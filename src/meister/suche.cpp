#include "meister/suche.h"

#include <algorithm>
#include <numeric>

#include "meister/bewertung.h"

namespace lindenhof::meister {
namespace {

constexpr int Unendlich = Sieg + 1;

int InTabelle(int wert, int ply) {
    if (wert > SiegGrenze) return wert + ply;
    if (wert < -SiegGrenze) return wert - ply;
    return wert;
}

int AusTabelle(int wert, int ply) {
    if (wert > SiegGrenze) return wert - ply;
    if (wert < -SiegGrenze) return wert + ply;
    return wert;
}

// The open twos of the player with index k: the points of all of them.
Maske OffeneZweien(const Stellung& s, std::size_t k) {
    const Maske eigen = s.Brett[k], fremd = s.Brett[1 - k];
    Maske r = 0;
    for (Maske m : MuehlenMasken)
        if ((fremd & m) == 0 && ZweiVonDrei(eigen, m)) r |= m;
    return r;
}

// Shell sort of the turns by falling value, the two lists in step; no allocation.
void SortiereAbsteigend(Zug* zuege, int* werte, int n) {
    for (int luecke : {57, 23, 10, 4, 1}) {
        for (int i = luecke; i < n; ++i) {
            const int w = werte[i];
            const Zug z = zuege[i];
            int j = i;
            for (; j >= luecke && werte[j - luecke] < w; j -= luecke) {
                werte[j] = werte[j - luecke];
                zuege[j] = zuege[j - luecke];
            }
            werte[j] = w;
            zuege[j] = z;
        }
    }
}

}  // namespace

Suche::Suche(std::size_t tabelleMegabytes)
    : tabelle(tabelleMegabytes),
      zugSpeicher(static_cast<std::size_t>(MaxTiefe + 1) * MaxZuege),
      wertSpeicher(static_cast<std::size_t>(MaxTiefe + 1) * MaxZuege) {}

void Suche::Vergessen() {
    tabelle.Leeren();
    for (auto& k : killer) k = {};
    for (auto& h : historie) h.fill(0);
}

bool Suche::MussAufhoeren() {
    if (stopp != nullptr && stopp->load(std::memory_order_relaxed)) return true;
    if (knotenGrenze != 0 && knoten >= knotenGrenze) return true;
    return mitZeit && std::chrono::steady_clock::now() >= ende;
}

bool Suche::Wiederholt(const Stellung& s, int ply) const {
    if (s.Vorrat[0] != 0 || s.Vorrat[1] != 0) return false;  // placing never repeats
    const int stand = s.Stand();
    for (std::size_t i = spurBasis + static_cast<std::size_t>(ply); i-- > 0;) {
        if (spur[i].stand != stand) return false;  // a stone was placed or taken since
        if (spur[i].schluessel == s.Schluessel) return true;
    }
    return false;
}

void Suche::Ordne(const Stellung& s, Zug* zuege, int* werte, int n, std::uint32_t ttZug,
                  int ply) {
    const std::size_t k = s.AmZug, g = 1 - k;
    const Maske zweien = OffeneZweien(s, g);
    const Maske gegnerLuecken = zweien & ~s.Brett[g];  // where the opponent closes a mill
    const Maske gegnerZwei = zweien & s.Brett[g];      // its stones that threaten it
    const auto& kill = killer[static_cast<std::size_t>(ply)];
    for (int i = 0; i < n; ++i) {
        const Zug& z = zuege[i];
        const std::uint32_t p = Packe(z);
        int w;
        if (p == ttZug) {
            w = 1 << 30;
        } else if (z.anzahlWeg > 0) {
            w = (1 << 28) + (z.anzahlWeg << 24);
            for (int j = 0; j < z.anzahlWeg; ++j)
                w += (gegnerZwei & Bit(z.weg[static_cast<std::size_t>(j)])) ? 4096 : 0;
            if (z.nach != 0 && (gegnerLuecken & Bit(z.nach))) w += 2048;  // blocks as well
        } else if (p == kill[0]) {
            w = 1 << 27;
        } else if (p == kill[1]) {
            w = (1 << 27) - 1;
        } else {
            w = historie[z.von][z.nach];
            if (gegnerLuecken & Bit(z.nach)) w += 1 << 26;  // blocks the opponent's mill
        }
        werte[i] = w;
    }
}

int Suche::Alphabeta(const Stellung& s, int tiefe, int alpha, int beta, int ply) {
    if ((++knoten & 1023) == 0 && MussAufhoeren()) abgebrochen = true;
    if (abgebrochen) return 0;
    if (s.Steine[s.AmZug] < 3) return -(Sieg - ply);
    spur[spurBasis + static_cast<std::size_t>(ply)] = {s.Schluessel, s.Stand()};
    if (Wiederholt(s, ply)) return 0;
    // No line from here can end sooner than a win on the next turn.
    alpha = std::max(alpha, -(Sieg - ply));
    beta = std::min(beta, Sieg - ply - 1);
    if (alpha >= beta) return alpha;
    if (tiefe <= 0 || ply >= MaxTiefe) {
        const int w = Bewerte(s);
        return w == -Sieg ? -(Sieg - ply) : w;
    }

    const bool pv = beta - alpha > 1;
    std::uint32_t ttZug = 0;
    if (const Eintrag* e = tabelle.Finde(s.Schluessel)) {
        ttZug = e->zug;
        const int w = AusTabelle(e->wert, ply);
        if (!pv && e->tiefe >= tiefe &&
            (e->art == Grenze::Genau || (e->art == Grenze::Unten && w >= beta) ||
             (e->art == Grenze::Oben && w <= alpha)))
            return w;
    }

    const std::size_t basis = static_cast<std::size_t>(ply) * MaxZuege;
    Zug* zuege = zugSpeicher.data() + basis;
    int* werte = wertSpeicher.data() + basis;
    const int n = ErzeugeZuege(s, zuege);
    if (n == 0) return -(Sieg - ply);
    Ordne(s, zuege, werte, n, ttZug, ply);

    const int alphaStart = alpha;
    int best = -Unendlich;
    std::uint32_t bestZug = 0;
    auto& kill = killer[static_cast<std::size_t>(ply)];
    for (int i = 0; i < n; ++i) {
        // The first turns are picked one by one, since a cut often comes early; a node
        // that gets past them sorts the rest once.
        if (i < 3) {
            const int j = static_cast<int>(std::max_element(werte + i, werte + n) - werte);
            std::swap(zuege[i], zuege[j]);
            std::swap(werte[i], werte[j]);
        } else if (i == 3) {
            SortiereAbsteigend(zuege + i, werte + i, n - i);
        }
        const Zug z = zuege[i];
        const std::uint32_t gepackt = Packe(z);
        const bool ruhig = z.anzahlWeg == 0 && gepackt != ttZug && gepackt != kill[0] &&
                           gepackt != kill[1] && werte[i] < (1 << 26);
        const Stellung kind = Ausfuehren(s, z);
        if (tiefe >= 2) tabelle.Vorladen(kind.Schluessel);  // the child will look itself up
        int v;
        if (i == 0) {
            v = -Alphabeta(kind, tiefe - 1, -beta, -alpha, ply + 1);
        } else {
            const int r = (ruhig && tiefe >= 3 && i >= 3) ? (i >= 12 && tiefe >= 5 ? 2 : 1) : 0;
            v = -Alphabeta(kind, tiefe - 1 - r, -alpha - 1, -alpha, ply + 1);
            if (v > alpha && r > 0) v = -Alphabeta(kind, tiefe - 1, -alpha - 1, -alpha, ply + 1);
            if (v > alpha && v < beta) v = -Alphabeta(kind, tiefe - 1, -beta, -alpha, ply + 1);
        }
        if (abgebrochen) return 0;
        if (v > best) {
            best = v;
            bestZug = gepackt;
            if (v > alpha) {
                alpha = v;
                if (v >= beta) {
                    if (z.anzahlWeg == 0) {
                        if (kill[0] != gepackt) {
                            kill[1] = kill[0];
                            kill[0] = gepackt;
                        }
                        int& h = historie[z.von][z.nach];
                        h = std::min(h + tiefe * tiefe, 1 << 20);
                    }
                    break;
                }
            }
        }
    }
    const Grenze art = best >= beta ? Grenze::Unten : best > alphaStart ? Grenze::Genau : Grenze::Oben;
    tabelle.Speichere(s.Schluessel, bestZug, InTabelle(best, ply), tiefe, art);
    return best;
}

Ergebnis Suche::Finde(const Stellung& s, const Grenzen& grenzen, const std::atomic<bool>& abbruch,
                      std::span<const Stellung> vorher) {
    const auto start = std::chrono::steady_clock::now();
    stopp = &abbruch;
    knoten = 0;
    abgebrochen = false;
    knotenGrenze = grenzen.knoten;
    mitZeit = grenzen.millisekunden > 0;
    ende = start + std::chrono::milliseconds(grenzen.millisekunden);
    spur.clear();
    for (const Stellung& v : vorher) spur.push_back({v.Schluessel, v.Stand()});
    spurBasis = spur.size();
    spur.resize(spurBasis + MaxTiefe + 2, Spur{0, -1});
    spur[spurBasis] = {s.Schluessel, s.Stand()};
    for (auto& k : killer) k = {};
    for (auto& reihe : historie)
        for (int& h : reihe) h /= 2;

    Ergebnis e;
    Zug* wurzel = zugSpeicher.data();
    int* werte = wertSpeicher.data();
    const int n = ErzeugeZuege(s, wurzel);
    if (n == 0) {
        e.wert = -Sieg;
        return e;
    }
    if (n == 1) {
        e.zug = wurzel[0];
        e.wert = Bewerte(s);
        return e;
    }
    // The root list lives apart from the per-ply lists the search overwrites.
    std::vector<Zug> zuege(wurzel, wurzel + n);
    const Eintrag* t = tabelle.Finde(s.Schluessel);
    Ordne(s, zuege.data(), werte, n, t != nullptr ? t->zug : 0, 0);
    std::vector<int> reihenfolge(static_cast<std::size_t>(n));
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](int a, int b) { return werte[a] > werte[b]; });
    std::vector<Zug> sortiert(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) sortiert[static_cast<std::size_t>(i)] = zuege[static_cast<std::size_t>(reihenfolge[static_cast<std::size_t>(i)])];
    zuege.swap(sortiert);
    e.zug = zuege[0];
    e.wert = Bewerte(s);

    std::vector<int> wurzelWerte(static_cast<std::size_t>(n), -Unendlich);
    const int maxTiefe = std::clamp(grenzen.tiefe, 1, MaxTiefe);
    for (int tiefe = 1; tiefe <= maxTiefe; ++tiefe) {
        int alpha = -Unendlich;
        int best = -Unendlich;
        int bestIndex = -1;
        std::fill(wurzelWerte.begin(), wurzelWerte.end(), -Unendlich);
        for (int i = 0; i < n; ++i) {
            const Stellung kind = Ausfuehren(s, zuege[static_cast<std::size_t>(i)]);
            int v;
            if (i == 0) {
                v = -Alphabeta(kind, tiefe - 1, -Unendlich, -alpha, 1);
            } else {
                v = -Alphabeta(kind, tiefe - 1, -alpha - 1, -alpha, 1);
                if (v > alpha && !abgebrochen) v = -Alphabeta(kind, tiefe - 1, -Unendlich, -alpha, 1);
            }
            if (abgebrochen) break;
            wurzelWerte[static_cast<std::size_t>(i)] = v;
            if (v > best) {
                best = v;
                bestIndex = i;
                alpha = std::max(alpha, v);
            }
        }
        // An unfinished iteration still proves its best turn when that turn is the first
        // one, searched in full, or beat the first one.
        if (bestIndex >= 0) {
            e.zug = zuege[static_cast<std::size_t>(bestIndex)];
            e.wert = best;
        }
        if (abgebrochen) break;
        e.tiefe = tiefe;
        tabelle.Speichere(s.Schluessel, Packe(e.zug), best, tiefe, Grenze::Genau);
        // The best turn first, the others by their values of this iteration.
        std::vector<int> ordnung(static_cast<std::size_t>(n));
        std::iota(ordnung.begin(), ordnung.end(), 0);
        std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) {
            if (a == bestIndex || b == bestIndex) return a == bestIndex && b != bestIndex;
            return wurzelWerte[static_cast<std::size_t>(a)] > wurzelWerte[static_cast<std::size_t>(b)];
        });
        for (int i = 0; i < n; ++i) sortiert[static_cast<std::size_t>(i)] = zuege[static_cast<std::size_t>(ordnung[static_cast<std::size_t>(i)])];
        zuege.swap(sortiert);
        if (best > SiegGrenze || best < -SiegGrenze) {
            if (Sieg - std::abs(best) <= tiefe) break;  // the end of the game is in sight
        }
        if (mitZeit && knotenGrenze == 0) {
            const auto verbraucht = std::chrono::steady_clock::now() - start;
            if (verbraucht * 2 > std::chrono::milliseconds(grenzen.millisekunden)) break;
        }
    }
    e.knoten = knoten;
    return e;
}

}  // namespace lindenhof::meister
