#include "endspiel/ablage.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "datei/platz.h"

namespace lindenhof::endspiel {
namespace {

bool LegeAn(const std::string& ordner) {
    for (std::size_t i = 1; i <= ordner.size(); ++i) {
        if (i < ordner.size() && ordner[i] != '/') continue;
        const std::string teil = ordner.substr(0, i);
        if (::mkdir(teil.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Room on the folder's disk for the tables of both sides of an ending, and the reserve.
bool PlatzFuer(const std::string& ordner, int e, int f) {
    return datei::HatPlatzFuer(ordner, Index(e, f).Groesse() + Index(f, e).Groesse());
}

}  // namespace

std::string CacheOrdner() {
    return datei::CacheOrdner() + "/endspiele";
}

bool Bereite(const std::string& ordner, Endspiele& tafeln, int hoechstens,
             const std::atomic<bool>* abbruch, const Meldung& meldung) {
    if (!LegeAn(ordner)) return false;
    tafeln.LadeOrdner(ordner);
    // Each run makes an ending and its mirror. 3 v 3 takes its removals nowhere, 3 v 4
    // and 4 v 3 into 3 v 3, 4 v 4 into 3 v 4, 3 v 5 into 4 v 3 (or 3 v 3, when a turn
    // takes two stones); five against three wins by any removal.
    for (const auto& [e, f] : Paarungen) {
        if (e > f || f > hoechstens) continue;  // e > f: made with its mirror
        if (tafeln.Hat(e, f) && tafeln.Hat(f, e)) continue;
        if (!PlatzFuer(ordner, e, f)) return false;
        const Meldung mit = [&, e = e, f = f](const std::string& was) {
            if (meldung) meldung(std::to_string(e) + " gegen " + std::to_string(f) + ": " + was);
        };
        if (!Erzeuge(tafeln, e, f, mit, abbruch)) return false;
        for (const auto& [a, b] : {std::pair{e, f}, std::pair{f, e}})
            if (!tafeln.Von(a, b)->Speichere(ordner + "/" + Tafel::DateiName(a, b))) return false;
    }
    return true;
}

}  // namespace lindenhof::endspiel
