// The tables of the solved endings from the command line:
//   lindenhof_endspiel erzeuge ORDNER [--hoechstens N]   builds them: all six endings, or
//                                                        those up to N stones a side
//                                                        (3: 3 v 3 alone, 4: up to 4 v 4)
//   lindenhof_endspiel wert ORDNER [POSITION]            the value of one position, or of
//                                                        every line of standard input
//   lindenhof_endspiel pruefe ORDNER [--stichprobe N]    the one-step rule over every
//                                                        position of 3 v 3 and about N
//                                                        of each other ending
// A POSITION is 32 characters for the points 1 to 32 ('1', '2', '.' for empty), a space
// and the player to move. The game reads the tables from its cache folder (CacheOrdner,
// printed with the usage): "erzeuge" into that folder makes them the game's.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include "endspiel/ablage.h"
#include "endspiel/erzeuger.h"

namespace lindenhof::endspiel {
namespace {

using Uhr = std::chrono::steady_clock;

int Gebrauch() {
    std::fprintf(stderr,
                 "Aufruf: lindenhof_endspiel erzeuge ORDNER [--hoechstens 3|4|5]\n"
                 "        lindenhof_endspiel wert ORDNER [POSITION]\n"
                 "        lindenhof_endspiel pruefe ORDNER [--stichprobe N]\n"
                 "Das Spiel liest die Tafeln aus %s\n",
                 CacheOrdner().c_str());
    return 2;
}

struct Zahlen {
    std::uint64_t stellungen = 0, gewinne = 0, remis = 0, verluste = 0;
    int laengsterGewinn = 0;  // own turns
};

Zahlen Zaehle(const Tafel& t) {
    Zahlen z;
    const Index& idx = t.Slots();
    for (std::size_t b = 0; b < idx.Bloecke(); ++b)
        idx.JedeStellung(b, [&](std::uint64_t slot, Maske am, Maske gegen) {
            if (!idx.Benutzt(slot, am, gegen)) return;
            ++z.stellungen;
            const Ausgang a = Deute(t.Lies(slot));
            if (a.art == Ausgang::Art::Gewinn) {
                ++z.gewinne;
                z.laengsterGewinn = std::max(z.laengsterGewinn, a.zuege);
            } else if (a.art == Ausgang::Art::Verlust) {
                ++z.verluste;
            } else {
                ++z.remis;
            }
        });
    return z;
}

void Bericht(const Tafel& t) {
    const Zahlen z = Zaehle(t);
    std::printf(
        "%d gegen %d: %llu Stellungen, %llu Gewinne, %llu Remis, %llu Verluste, "
        "längster Gewinn %d Züge, %.3f Byte je Stellung\n",
        t.Slots().Eigen(), t.Slots().Fremd(), static_cast<unsigned long long>(z.stellungen),
        static_cast<unsigned long long>(z.gewinne), static_cast<unsigned long long>(z.remis),
        static_cast<unsigned long long>(z.verluste), z.laengsterGewinn,
        static_cast<double>(t.Slots().Groesse() + 32) / static_cast<double>(z.stellungen));
}

int Erzeuge(const std::string& ordner, int hoechstens) {
    Endspiele tafeln;
    const auto start = Uhr::now();
    auto beginn = start, letzte = start;
    std::string lauf;
    // One progress line per run: what it does, and the seconds since it began.
    const bool gut = Bereite(ordner, tafeln, hoechstens, nullptr, [&](const std::string& was) {
        const std::string name = was.substr(0, was.find(':'));
        if (name != lauf) {
            if (!lauf.empty()) std::fprintf(stderr, "\n");
            beginn = letzte;
            lauf = name;
        }
        letzte = Uhr::now();
        const double s = std::chrono::duration<double>(letzte - beginn).count();
        std::fprintf(stderr, "\r%-30s %6.1f s", was.c_str(), s);
    });
    std::fprintf(stderr, "\n");
    if (!gut) {
        std::fprintf(stderr, "Kann die Tafeln in %s nicht schreiben\n", ordner.c_str());
        return 1;
    }
    for (const auto& [e, f] : Paarungen)
        if (e <= hoechstens && f <= hoechstens) Bericht(*tafeln.Von(e, f));
    std::fprintf(stderr, "Zusammen %.1f s\n",
                 std::chrono::duration<double>(Uhr::now() - start).count());
    return 0;
}

// The masks of a written position, the player to move's first; false when it is none.
bool Lies(const std::string& zeile, Maske& am, Maske& gegen) {
    if (zeile.size() != 34 || zeile[32] != ' ' || (zeile[33] != '1' && zeile[33] != '2'))
        return false;
    Maske m[2] = {0, 0};
    for (int p = 0; p < 32; ++p) {
        const char c = zeile[static_cast<std::size_t>(p)];
        if (c == '1' || c == '2')
            m[c - '1'] |= Maske{1} << p;
        else if (c != '.')
            return false;
    }
    const int k = zeile[33] - '1';
    am = m[k];
    gegen = m[1 - k];
    return true;
}

std::string Antwort(const Endspiele& e, std::string zeile) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    Maske am, gegen;
    if (!Lies(zeile, am, gegen)) return "keine Stellung";
    const auto w = e.Probe(am, gegen);
    if (!w) return "nicht in den Tafeln";
    return AusgangKurz(Deute(*w));
}

int ZeigeWert(const std::string& ordner, const char* position) {
    Endspiele e;
    e.LadeOrdner(ordner);
    if (e.Leer()) {
        std::fprintf(stderr, "Keine Tafeln in %s\n", ordner.c_str());
        return 1;
    }
    if (position != nullptr) {
        std::printf("%s\n", Antwort(e, position).c_str());
        return 0;
    }
    std::string zeile;
    while (std::getline(std::cin, zeile)) std::printf("%s\n", Antwort(e, zeile).c_str());
    return 0;
}

// The one-step rule: every value agrees with the values of its turns' results.
int Pruefe(const std::string& ordner, std::uint64_t stichprobe) {
    Endspiele e;
    e.LadeOrdner(ordner);
    std::mt19937_64 zufall(31);
    std::uint64_t geprueft = 0, fehler = 0;
    for (const auto& [a, b] : Paarungen) {
        const Tafel* t = e.Von(a, b);
        if (t == nullptr) continue;
        const Index& idx = t->Slots();
        const bool ganz = a == 3 && b == 3;
        const std::uint64_t vorher = geprueft, fehlerVorher = fehler;
        const double anteil =
            ganz ? 1.0 : static_cast<double>(stichprobe) / static_cast<double>(idx.Groesse());
        std::bernoulli_distribution nimm(std::min(1.0, anteil));
        for (std::size_t blk = 0; blk < idx.Bloecke(); ++blk)
            idx.JedeStellung(blk, [&](std::uint64_t slot, Maske am, Maske gegen) {
                if ((!ganz && !nimm(zufall)) || !idx.Benutzt(slot, am, gegen)) return;
                ++geprueft;
                if (NachNachfolgern(e, am, gegen) == t->Lies(slot)) return;
                if (++fehler <= 10)
                    std::printf("%d gegen %d, Slot %llu: %d, aus den Folgen %d\n", a, b,
                                static_cast<unsigned long long>(slot), t->Lies(slot),
                                NachNachfolgern(e, am, gegen));
            });
        std::printf("%d gegen %d: %llu geprüft, %llu Fehler\n", a, b,
                    static_cast<unsigned long long>(geprueft - vorher),
                    static_cast<unsigned long long>(fehler - fehlerVorher));
    }
    std::printf("%llu Stellungen geprüft, %llu Fehler\n", static_cast<unsigned long long>(geprueft),
                static_cast<unsigned long long>(fehler));
    return geprueft > 0 && fehler == 0 ? 0 : 1;
}

}  // namespace
}  // namespace lindenhof::endspiel

int main(int argc, char** argv) {
    using namespace lindenhof::endspiel;
    if (argc < 3) return Gebrauch();
    const std::string befehl = argv[1], ordner = argv[2];
    if (befehl == "erzeuge") {
        int hoechstens = MaxSteine;
        if (argc == 5 && std::string(argv[3]) == "--hoechstens")
            hoechstens = std::atoi(argv[4]);
        else if (argc != 3)
            return Gebrauch();
        return Erzeuge(ordner, hoechstens);
    }
    if (befehl == "wert" && argc <= 4) return ZeigeWert(ordner, argc == 4 ? argv[3] : nullptr);
    if (befehl == "pruefe") {
        std::uint64_t n = 1000000;
        if (argc == 5 && std::string(argv[3]) == "--stichprobe")
            n = std::stoull(argv[4]);
        else if (argc != 3)
            return Gebrauch();
        return Pruefe(ordner, n);
    }
    return Gebrauch();
}
