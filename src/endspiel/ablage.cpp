#include "endspiel/ablage.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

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

// The process that writes `name`, when it is a table being written ("endspiel-3-4.tafel.
// neu-1234", as Speichere names it); 0 for every other name.
pid_t Schreiber(const char* name) {
    constexpr const char* Vorne = "endspiel-";
    constexpr const char* Mitte = ".tafel.neu-";
    if (std::strncmp(name, Vorne, std::strlen(Vorne)) != 0) return 0;
    const char* m = std::strstr(name, Mitte);
    if (m == nullptr) return 0;
    const char* ziffern = m + std::strlen(Mitte);
    if (*ziffern < '1' || *ziffern > '9' || std::strlen(ziffern) > 9) return 0;
    long pid = 0;
    for (const char* c = ziffern; *c != 0; ++c) {
        if (*c < '0' || *c > '9') return 0;
        pid = pid * 10 + (*c - '0');
    }
    return static_cast<pid_t>(pid);
}

enum class Lauf { Gestoppt, Geschrieben, NurImSpeicher };

// Solves an ending and its mirror and writes both; a table that could not be written
// stays in `tafeln`, in memory. The tables written are then taken from their files,
// mapped: the pages the next runs do not read need no memory.
Lauf MacheLauf(const std::string& ordner, Endspiele& tafeln, int e, int f,
               const std::atomic<bool>* abbruch, const Meldung& meldung) {
    const Meldung mit = [&](const std::string& was) {
        if (meldung) meldung(std::to_string(e) + " gegen " + std::to_string(f) + ": " + was);
    };
    mit("beginnt");
    if (!Erzeuge(tafeln, e, f, mit, abbruch)) return Lauf::Gestoppt;
    Lauf lauf = Lauf::Geschrieben;
    for (const auto& [a, b] : {std::pair{e, f}, std::pair{f, e}}) {
        const std::string pfad = ordner + "/" + Tafel::DateiName(a, b);
        if (!tafeln.Von(a, b)->Speichere(pfad)) {
            lauf = Lauf::NurImSpeicher;
            continue;
        }
        if (auto t = Tafel::Lade(pfad, a, b))
            tafeln.Setze(std::move(*t));
        else
            lauf = Lauf::NurImSpeicher;
    }
    return lauf;
}

}  // namespace

void RaeumeAuf(const std::string& ordner) {
    DIR* d = ::opendir(ordner.c_str());
    if (d == nullptr) return;
    while (const dirent* e = ::readdir(d)) {
        const pid_t pid = Schreiber(e->d_name);
        // EPERM: the process lives, under another user.
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

std::string CacheOrdner() {
    return datei::CacheOrdner() + "/endspiele";
}

bool Bereite(const std::string& ordner, Endspiele& tafeln, int hoechstens,
             const std::atomic<bool>* abbruch, const Meldung& meldung) {
    if (!LegeAn(ordner)) return false;
    RaeumeAuf(ordner);
    tafeln.LadeOrdner(ordner);
    // Each run makes an ending and its mirror. 3 v 3 takes its removals nowhere, 3 v 4
    // and 4 v 3 into 3 v 3, 4 v 4 into 3 v 4, 3 v 5 into 4 v 3 (or 3 v 3, when a turn
    // takes two stones); five against three wins by any removal. A table that cannot
    // be written (a folder of the player's in its place) stays in memory for the runs
    // after it, which go on.
    bool alle = true;
    for (const auto& [e, f] : Paarungen) {
        if (e > f || f > hoechstens) continue;  // e > f: made with its mirror
        if (tafeln.Hat(e, f) && tafeln.Hat(f, e)) continue;
        if (!PlatzFuer(ordner, e, f)) return false;
        const Lauf lauf = MacheLauf(ordner, tafeln, e, f, abbruch, meldung);
        if (lauf == Lauf::Gestoppt) return false;
        alle = alle && lauf == Lauf::Geschrieben;
    }
    return alle;
}

}  // namespace lindenhof::endspiel
