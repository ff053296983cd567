/*
 * Measures the room left on a disk and derives the cache path from the environment. FreierPlatz
 * climbs to an existing folder before it asks, and HatPlatzFuer holds the answer against the need
 * plus the reserve.
 */
#include "datei/platz.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstdlib>

namespace lindenhof::datei {
namespace {

std::string BestehenderOrdner(std::string ordner) {
    struct stat st {};
    while (ordner.size() > 1 && !(::stat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
        while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
        const auto schnitt = ordner.find_last_of('/');
        if (schnitt == std::string::npos) return ".";
        // With "/a" the slash is at 0, and one character stays so that the root is asked, not an
        // empty path.
        ordner.resize(schnitt == 0 ? 1 : schnitt);
    }
    return ordner;
}

}  // namespace

std::int64_t FreierPlatz(const std::string& ordner) {
    struct statvfs info {};
    if (::statvfs(BestehenderOrdner(ordner).c_str(), &info) != 0) return -1;
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

bool HatPlatzFuer(const std::string& ordner, std::uint64_t bytes) {
    const std::int64_t frei = FreierPlatz(ordner);
    // A -1 is caught before the cast, which would turn it into a huge number.
    return frei >= 0 && static_cast<std::uint64_t>(frei) >= bytes + PlatzReserve;
}

std::string CacheOrdner() {
    const std::string unten = "/Lindenhof/Lindenhof";
    if (const char* c = std::getenv("XDG_CACHE_HOME"); c != nullptr && c[0] == '/')
        return std::string(c) + unten;
    const char* heim = std::getenv("HOME");
    return std::string(heim != nullptr ? heim : ".") + "/.cache" + unten;
}

}  // namespace lindenhof::datei
