// The room kept free and the cache folder; the full-disk cases run on the tiny tmpfs
// tests/volle_platte.sh mounts (LINDENHOF_VOLLE_PLATTE), and skip elsewhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "datei/platz.h"
#include "datei/schreiben.h"

namespace lindenhof::datei {
namespace {

namespace fs = std::filesystem;

std::string VollePlatte() {
    const char* p = std::getenv("LINDENHOF_VOLLE_PLATTE");
    return p != nullptr ? p : "";
}

#define BRAUCHT_VOLLE_PLATTE()                                          \
    if (VollePlatte().empty())                                          \
    GTEST_SKIP() << "needs a tiny file system of its own: run through " \
                    "tests/volle_platte.sh as root (ctest does)"

// Fills the file system until not one more byte fits.
void Fuelle(const fs::path& datei) {
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(fd, 0);
    const std::vector<char> block(4096, 'f');
    for (std::size_t groesse = block.size(); groesse > 0; groesse /= 2)
        while (::write(fd, block.data(), groesse) == static_cast<ssize_t>(groesse)) {
        }
    ::close(fd);
}

std::string Inhalt(const fs::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// On a disk of 64 KiB the reserve alone does not fit; a folder not yet made is asked
// for through the nearest one that exists.
TEST(PlatzVollePlatte, ReserveUndOrdnerDieNochFehlen) {
    BRAUCHT_VOLLE_PLATTE();
    const std::int64_t frei = FreierPlatz(VollePlatte());
    EXPECT_GT(frei, 0);
    EXPECT_LE(frei, 64 * 1024);
    EXPECT_EQ(FreierPlatz(VollePlatte() + "/noch/nicht/da"), frei);
    EXPECT_FALSE(HatPlatzFuer(VollePlatte(), 0));
    EXPECT_FALSE(fs::exists(VollePlatte() + "/noch"));
}

// A disk full to the last byte: every write fails, the old file stays whole and no
// temporary file is left, whichever name it had.
TEST(SchreibenVollePlatte, DasAlteBleibtUndNichtsBleibtZurueck) {
    BRAUCHT_VOLLE_PLATTE();
    const fs::path ordner = fs::path(VollePlatte()) / "schreiben";
    fs::create_directory(ordner);
    const fs::path ziel = ordner / "partie.sav";
    std::ofstream(ziel, std::ios::binary) << "alt";
    Fuelle(ordner / "fuellung");
    const std::string gross(16 * 1024, 'n');
    for (Neu name : {Neu::ImOrdner, Neu::NebenZiel}) {
        const Stueck s{gross.data(), gross.size()};
        EXPECT_FALSE(SchreibeSicher(ziel, {&s, 1}, name));
        EXPECT_EQ(Inhalt(ziel), "alt");
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename());
        std::sort(namen.begin(), namen.end());
        EXPECT_EQ(namen, (std::vector<std::string>{"fuellung", "partie.sav"}));
    }
    fs::remove_all(ordner);
}

TEST(Platz, DerCacheOrdnerIstDerDesSpiels) {
    const char* altCache = std::getenv("XDG_CACHE_HOME");
    const std::string gemerkt = altCache != nullptr ? altCache : "";
    ::setenv("XDG_CACHE_HOME", "/tmp/zwischen", 1);
    EXPECT_EQ(CacheOrdner(), "/tmp/zwischen/Lindenhof/Lindenhof");
    ::setenv("XDG_CACHE_HOME", "relativ", 1);  // not absolute: ignored, as Qt does
    const char* heim = std::getenv("HOME");
    EXPECT_EQ(CacheOrdner(),
              std::string(heim != nullptr ? heim : ".") + "/.cache/Lindenhof/Lindenhof");
    if (altCache != nullptr)
        ::setenv("XDG_CACHE_HOME", gemerkt.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace lindenhof::datei
