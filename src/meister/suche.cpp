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

// Reorders the turns by their indices as `vorher(a, b)` compares them, ties in list order.
template <class Vorher>
void SortiereNach(std::vector<Zug>& zuege, Vorher vorher) {
    std::vector<int> ordnung(zuege.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::stable_sort(ordnung.begin(), ordnung.end(), vorher);
    std::vector<Zug> sortiert(zuege.size());
    for (std::size_t i = 0; i < zuege.size(); ++i)
        sortiert[i] = zuege[static_cast<std::size_t>(ordnung[i])];
    zuege.swap(sortiert);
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

Suche::Suche(std::size_t tabelleMegabytes, const Profil& p, std::uint32_t saat)
    : profil(p), zufall(saat), tabelle(tabelleMegabytes, p.zweiEintraege) {}

void Suche::SetzeProfil(const Profil& p) {
    if (p.zweiEintraege != profil.zweiEintraege) {
        tabelle.SetzeZweiEintraege(p.zweiEintraege);
        tabelle.Leeren();
    }
    profil = p;
}

void Suche::Vergessen() {
    tabelle.Leeren();
    for (auto& k : killer) k = {};
    for (auto& h : historie) h.fill(0);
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

void Suche::Ordne(const Stellung& s, Zug* zuege, int* werte, int n, std::uint32_t ttZug, int ply) {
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
    if ((++knoten & 1023) == 0 && plan.MussAufhoeren(knoten)) abgebrochen = true;
    if (abgebrochen) return 0;
    if (s.Steine[s.AmZug] < 3) return -(Sieg - ply);
    if (const auto w = AusTafeln(s, ply)) return *w;
    spur[spurBasis + static_cast<std::size_t>(ply)] = {s.Schluessel, s.Stand()};
    // The one who just moved repeated a position: a draw for the old search, a mild loss
    // for the repeater where progress is asked for.
    if (Wiederholt(s, ply)) return profil.wiederholungMeiden ? WiederholungsWert : 0;
    // No line from here can end sooner than a win on the next turn.
    alpha = std::max(alpha, -(Sieg - ply));
    beta = std::min(beta, Sieg - ply - 1);
    if (alpha >= beta) return alpha;
    if (tiefe <= 0 || ply >= MaxTiefe) {
        if (profil.ruhesuche && ply < MaxTiefe) return Ruhe(s, alpha, beta, ply, RuheTiefe);
        const int w = Blatt(s);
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

    // A stone that steps out of a closed mill threatens to close it again: not reduced.
    const Maske offenBar = profil.oeffnenVoll ? InGeschlossenenMuehlen(s.Brett[s.AmZug]) : Maske{0};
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
                           gepackt != kill[1] && werte[i] < (1 << 26) &&
                           (z.von == 0 || (offenBar & Bit(z.von)) == 0);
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
    const Grenze art = best >= beta        ? Grenze::Unten
                       : best > alphaStart ? Grenze::Genau
                                           : Grenze::Oben;
    tabelle.Speichere(s.Schluessel, bestZug, InTabelle(best, ply), tiefe, art);
    return best;
}

int Suche::Blatt(const Stellung& s) const {
    if (profil.gelernt) return BewerteGelernt(s, profil.gewichte ? *profil.gewichte : Gewichte);
    return profil.laufendeMuehlen ? BewerteMitWissen(s) : Bewerte(s);
}

// Past the horizon only the closing of mills is searched, until the position is quiet;
// the player to move may also stand on the static value.
int Suche::Ruhe(const Stellung& s, int alpha, int beta, int ply, int rest) {
    if ((++knoten & 1023) == 0 && plan.MussAufhoeren(knoten)) abgebrochen = true;
    if (abgebrochen) return 0;
    if (s.Steine[s.AmZug] < 3) return -(Sieg - ply);
    if (const auto w = AusTafeln(s, ply)) return *w;
    const int stand = Blatt(s);
    if (stand == -Sieg) return -(Sieg - ply);
    if (rest <= 0 || ply >= MaxTiefe || stand >= beta || s.Entfernen > 0 || !KannSchliessen(s))
        return stand;
    alpha = std::max(alpha, stand);
    const std::size_t basis = static_cast<std::size_t>(ply) * MaxZuege;
    Zug* zuege = zugSpeicher.data() + basis;
    const int n = ErzeugeZuege(s, zuege);
    int best = stand;
    for (int i = 0; i < n; ++i) {
        if (zuege[i].anzahlWeg == 0) continue;
        const int v = -Ruhe(Ausfuehren(s, zuege[i]), -beta, -alpha, ply + 1, rest - 1);
        if (abgebrochen) return 0;
        if (v > best) {
            best = v;
            if (v > alpha) {
                alpha = v;
                if (v >= beta) break;
            }
        }
    }
    return best;
}

// The mills player k could close with its next turn, one bit per mill.
static std::uint32_t Schliessbare(const Stellung& s, std::size_t k) {
    const Maske eigen = s.Brett[k], fremd = s.Brett[1 - k], leer = s.Leer();
    const bool zieht = s.PhaseVon(static_cast<int>(k)) == 2;
    std::uint32_t r = 0;
    for (std::size_t i = 0; i < MuehlenMasken.size(); ++i) {
        const Maske m = MuehlenMasken[i];
        if ((fremd & m) != 0 || !ZweiVonDrei(eigen, m)) continue;
        // Moving, a stone outside the mill must stand next to its empty point.
        if (zieht &&
            (NachbarMasken[static_cast<std::size_t>(ErstesFeld(m & leer))] & eigen & ~m) == 0)
            continue;
        r |= 1u << i;
    }
    return r;
}

// The lower levels grab every mill: they close one whenever they can, and otherwise
// let none be closed with the opponent's next turn where some turn prevents that.
static int GreiftZu(const Stellung& s, Zug* zuege, int n) {
    auto behalte = [&](auto&& gut) {
        int m = 0;
        for (int i = 0; i < n; ++i)
            if (gut(zuege[i])) zuege[m++] = zuege[i];
        return m;
    };
    if (std::any_of(zuege, zuege + n, [](const Zug& z) { return z.anzahlWeg > 0; }))
        return behalte([](const Zug& z) { return z.anzahlWeg > 0; });
    auto blockt = [&](const Zug& z) { return !KannSchliessen(Ausfuehren(s, z)); };
    if (std::any_of(zuege, zuege + n, blockt)) return behalte(blockt);
    return n;
}

// A level never overlooks a mill. When the opponent could close mills with its next
// turn, it blocks all of them or closes one of its own. Otherwise, when it can close a
// mill, it closes one, or puts it off only with a turn after which every answer still
// leaves it a mill to close. The root list keeps only such turns (in their order),
// where there are any; `antworten` has room for the answers.
static int WieEinMensch(const Stellung& s, Zug* zuege, int n, Zug* antworten) {
    const std::size_t ich = s.AmZug, er = 1 - ich;
    const std::uint32_t droht = Schliessbare(s, er);
    const bool kann = std::any_of(zuege, zuege + n, [](const Zug& z) { return z.anzahlWeg > 0; });
    if (droht == 0 && !kann) return n;
    auto bleibtOffen = [&](const Zug& z) {
        const Stellung nach = Ausfuehren(s, z);
        const int m = ErzeugeZuege(nach, antworten);
        for (int i = 0; i < m; ++i)
            if (Schliessbare(Ausfuehren(nach, antworten[i]), ich) == 0) return false;
        return m > 0;
    };
    auto gut = [&](const Zug& z) {
        if (z.anzahlWeg > 0) return true;
        if (droht != 0) return (Schliessbare(Ausfuehren(s, z), er) & droht) == 0;
        return bleibtOffen(z);
    };
    std::vector<Zug> gute;
    for (int i = 0; i < n; ++i)
        if (gut(zuege[i])) gute.push_back(zuege[i]);
    if (gute.empty()) return n;
    std::copy(gute.begin(), gute.end(), zuege);
    return static_cast<int>(gute.size());
}

// The levels below the full Meister: among the turns whose value lies within the noise
// width of the best one, the one with the highest value plus a random share of that
// width is played. A turn that takes fewer stones than the best one is never chosen,
// nor one that lets the opponent close a mill at once when the best one does not, nor
// anything but the best when a forced result is in sight.
void Suche::Streue(const Stellung& s, Ergebnis& e, const std::vector<Zug>& zuege,
                   const std::vector<int>& werte) {
    if (e.wert > SiegGrenze || e.wert < -SiegGrenze) return;
    const bool bestBlockt = !KannSchliessen(Ausfuehren(s, e.zug));
    std::uniform_int_distribution<int> wurf(0, profil.rauschen);
    int bester = -Unendlich;
    const Zug best = e.zug;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        const int w = werte[i];
        if (w < e.wert - profil.rauschen || zuege[i].anzahlWeg < best.anzahlWeg) continue;
        if (bestBlockt && !(zuege[i] == best) && KannSchliessen(Ausfuehren(s, zuege[i]))) continue;
        const int mitWurf = w + wurf(zufall);
        if (mitWurf > bester) {
            bester = mitWurf;
            e.zug = zuege[i];
        }
    }
}

// In a solved ending every turn's result is covered too (or the game is won): the
// turn with the best value, the first of equals.
bool Suche::NachTafeln(const Stellung& s, const Zug* zuege, int n, Ergebnis& e) const {
    if (!AusTafeln(s, 0)) return false;
    e.wert = -Unendlich;
    for (int i = 0; i < n; ++i) {
        const Stellung kind = Ausfuehren(s, zuege[i]);
        const auto w =
            kind.Steine[kind.AmZug] < 3 ? std::optional<int>(-(Sieg - 1)) : AusTafeln(kind, 1);
        if (!w) return false;
        if (-*w > e.wert) {
            e.wert = -*w;
            e.zug = zuege[i];
        }
    }
    e.tiefe = 1;
    e.knoten = static_cast<std::uint64_t>(n);
    return true;
}

void Suche::Beginne(const Stellung& s, std::span<const Stellung> vorher) {
    tabelle.Bereit();
    tabelle.NeueSuche();
    if (zugSpeicher.empty()) {
        zugSpeicher.resize(static_cast<std::size_t>(MaxTiefe + 1) * MaxZuege);
        wertSpeicher.resize(static_cast<std::size_t>(MaxTiefe + 1) * MaxZuege);
    }
    knoten = 0;
    abgebrochen = false;
    spur.clear();
    for (const Stellung& v : vorher) spur.push_back({v.Schluessel, v.Stand()});
    spurBasis = spur.size();
    spur.resize(spurBasis + MaxTiefe + 2, Spur{0, -1});
    spur[spurBasis] = {s.Schluessel, s.Stand()};
    for (auto& k : killer) k = {};
    for (auto& reihe : historie)
        for (int& h : reihe) h /= 2;
}

std::vector<Zug> Suche::Wurzelzuege(const Stellung& s, const Zug* wurzel, int n) {
    // The root list lives apart from the per-ply lists the search overwrites.
    std::vector<Zug> zuege(wurzel, wurzel + n);
    int* werte = wertSpeicher.data();
    const Eintrag* t = tabelle.Finde(s.Schluessel);
    Ordne(s, zuege.data(), werte, n, t != nullptr ? t->zug : 0, 0);
    SortiereNach(zuege, [&](int a, int b) { return werte[a] > werte[b]; });
    return zuege;
}

int Suche::Iteration(const Stellung& s, const std::vector<Zug>& zuege, int tiefe,
                     std::vector<int>& wurzelWerte, int& bestIndex) {
    const int n = static_cast<int>(zuege.size());
    int alpha = -Unendlich;
    int best = -Unendlich;
    bestIndex = -1;
    std::fill(wurzelWerte.begin(), wurzelWerte.end(), -Unendlich);
    for (int i = 0; i < n; ++i) {
        const Stellung kind = Ausfuehren(s, zuege[static_cast<std::size_t>(i)]);
        // With noise, every turn within its width of the best gets an exact value.
        const int a = profil.rauschen > 0 && alpha > -Unendlich
                          ? std::max(-Unendlich + 1, alpha - profil.rauschen - 1)
                          : alpha;
        int v;
        if (i == 0) {
            v = -Alphabeta(kind, tiefe - 1, -Unendlich, -alpha, 1);
        } else {
            v = -Alphabeta(kind, tiefe - 1, -a - 1, -a, 1);
            if (v > a && !abgebrochen) v = -Alphabeta(kind, tiefe - 1, -Unendlich, -a, 1);
        }
        if (abgebrochen) break;
        wurzelWerte[static_cast<std::size_t>(i)] = v;
        if (v > best) {
            best = v;
            bestIndex = i;
            alpha = std::max(alpha, v);
        }
    }
    return best;
}

Ergebnis Suche::Finde(const Stellung& s, const Grenzen& grenzen, const std::atomic<bool>& abbruch,
                      std::span<const Stellung> vorher) {
    // The clock starts before the table takes its memory.
    plan = Zeitplan(grenzen, profil.zeitVoll, abbruch, Zeitplan::Uhr::now());
    Beginne(s, vorher);

    Ergebnis e;
    Zug* wurzel = zugSpeicher.data();
    int n = ErzeugeZuege(s, wurzel);
    if (n == 0) {
        e.wert = -Sieg;
        return e;
    }
    if (NachTafeln(s, wurzel, n, e)) return e;
    if (profil.menschlich)
        n = profil.greiftZu ? GreiftZu(s, wurzel, n)
                            : WieEinMensch(s, wurzel, n, zugSpeicher.data() + MaxZuege);
    if (n == 1) {
        e.zug = wurzel[0];
        e.wert = Blatt(s);
        return e;
    }
    std::vector<Zug> zuege = Wurzelzuege(s, wurzel, n);
    e.zug = zuege[0];
    e.wert = Blatt(s);

    std::vector<int> wurzelWerte(static_cast<std::size_t>(n), -Unendlich);
    std::vector<int> fertigeWerte;  // of the last whole iteration, in the order of zuege then
    std::vector<Zug> fertigeZuege;
    const int maxTiefe = std::clamp(std::min(grenzen.tiefe, profil.tiefe), 1, MaxTiefe);
    for (int tiefe = 1; tiefe <= maxTiefe; ++tiefe) {
        int bestIndex = -1;
        const int best = Iteration(s, zuege, tiefe, wurzelWerte, bestIndex);
        // An unfinished iteration still proves its best turn when that turn is the first
        // one, searched in full, or beat the first one.
        if (bestIndex >= 0) {
            e.zug = zuege[static_cast<std::size_t>(bestIndex)];
            e.wert = best;
        }
        if (abgebrochen) break;
        e.tiefe = tiefe;
        fertigeWerte = wurzelWerte;
        fertigeZuege = zuege;
        tabelle.Speichere(s.Schluessel, Packe(e.zug), best, tiefe, Grenze::Genau);
        // The best turn first, the others by their values of this iteration.
        SortiereNach(zuege, [&](int a, int b) {
            if (a == bestIndex || b == bestIndex) return a == bestIndex && b != bestIndex;
            return wurzelWerte[static_cast<std::size_t>(a)] >
                   wurzelWerte[static_cast<std::size_t>(b)];
        });
        if (best > SiegGrenze || best < -SiegGrenze) {
            if (Sieg - std::abs(best) <= tiefe) break;  // the end of the game is in sight
        }
        if (!plan.NaechsteTiefe(tiefe, Packe(e.zug), best, Zeitplan::Uhr::now())) break;
    }
    if (profil.rauschen > 0 && !fertigeWerte.empty()) Streue(s, e, fertigeZuege, fertigeWerte);
    e.knoten = knoten;
    return e;
}

std::vector<Zug> Suche::Linie(const Stellung& s, int laenge) const {
    std::vector<Zug> linie;
    if (!tabelle.Belegt()) return linie;
    Stellung jetzt = s;
    for (int i = 0; i < laenge && !Verloren(jetzt); ++i) {
        const Eintrag* e = tabelle.Finde(jetzt.Schluessel);
        if (e == nullptr || e->zug == 0) break;
        // A key shared by another position, or an entry overwritten meanwhile, may
        // name a turn this position does not have.
        const Zug z = Entpacke(e->zug);
        const std::vector<Zug> alle = Zuege(jetzt);
        if (std::find(alle.begin(), alle.end(), z) == alle.end()) break;
        linie.push_back(z);
        jetzt = Ausfuehren(jetzt, z);
    }
    return linie;
}

}  // namespace lindenhof::meister
