#include "endspiel/ablage.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdlib>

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
    struct statvfs info {};
    if (::statvfs(ordner.c_str(), &info) != 0) return false;
    const std::uint64_t frei = std::uint64_t{info.f_bavail} * info.f_frsize;
    const std::uint64_t noetig = Index(e, f).Groesse() + Index(f, e).Groesse();
    return frei >= noetig + PlatzReserve;
}

}  // namespace

std::string CacheOrdner() {
    // The game's cache folder, as Qt names it for the organisation and program
    // "Lindenhof" (QStandardPaths::CacheLocation).
    const std::string unten = "/Lindenhof/Lindenhof/endspiele";
    if (const char* c = std::getenv("XDG_CACHE_HOME"); c != nullptr && c[0] == '/')
        return std::string(c) + unten;
    const char* heim = std::getenv("HOME");
    return std::string(heim != nullptr ? heim : ".") + "/.cache" + unten;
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
