#include "endspiel/tafel.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "datei/schreiben.h"

namespace lindenhof::endspiel {
namespace {

constexpr char Kennung[8] = {'L', 'H', 'E', 'N', 'D', 'S', 'P', '1'};

// Written and read as raw bytes, so the field order and the size of 32 are the file format, with
// numbers in the machine's own byte order.
struct Kopf {
    char kennung[8];
    std::uint32_t eigen;
    std::uint32_t fremd;
    std::uint64_t slots;
    std::uint64_t pruefsumme;
};
static_assert(sizeof(Kopf) == 32);

// The checksum's state after `n` more values; word by word, the bytes after the last
// whole word one by one, so only the last piece of a file read in pieces may end
// inside a word.
std::uint64_t Mische(std::uint64_t h, const Wert* w, std::uint64_t n) {
    std::uint64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, w + i, 8);
        h = (h ^ x) * 0x100000001B3ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ w[i]) * 0x100000001B3ull;
    return h;
}

// The checksum of the `n` values after the header, read through a small buffer rather
// than through the mapping: reading a mapping keeps every page of it resident in the
// program (six tables, over 500 MiB), a read leaves them in the page cache alone.
bool SummeStimmt(int fd, std::uint64_t n, std::uint64_t erwartet) {
    constexpr std::uint64_t Stueck = std::uint64_t{1} << 20;  // a multiple of 8
    std::vector<Wert> puffer(Stueck);
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    for (std::uint64_t gelesen = 0; gelesen < n;) {
        const std::uint64_t k = std::min(Stueck, n - gelesen);
        const ssize_t r = ::pread(fd, puffer.data(), k, static_cast<off_t>(sizeof(Kopf) + gelesen));
        if (r <= 0) return false;
        const auto g = static_cast<std::uint64_t>(r);
        if (g != k && g % 8 != 0) return false;  // a short read inside a word: the file changed
        h = Mische(h, puffer.data(), g);
        gelesen += g;
    }
    return h == erwartet;
}

}  // namespace

Tafel::Tafel(int eigen, int fremd)
    : index(std::make_unique<Index>(eigen, fremd)),
      speicher(index->Groesse(), Remis),
      daten(speicher.data()) {}

Tafel::Tafel(Tafel&& t) noexcept {
    *this = std::move(t);
}

Tafel& Tafel::operator=(Tafel&& t) noexcept {
    if (this == &t) return *this;
    if (abbild != nullptr) ::munmap(abbild, abbildGroesse);
    index = std::move(t.index);
    speicher = std::move(t.speicher);
    abbild = t.abbild;
    abbildGroesse = t.abbildGroesse;
    // A mapped address moves over unchanged; otherwise the pointer is taken afresh from the vector
    // this table now owns.
    daten = abbild != nullptr ? t.daten : speicher.data();
    t.abbild = nullptr;
    t.daten = nullptr;
    return *this;
}

Tafel::~Tafel() {
    if (abbild != nullptr) ::munmap(abbild, abbildGroesse);
}

std::string Tafel::DateiName(int eigen, int fremd) {
    return "endspiel-" + std::to_string(eigen) + "-" + std::to_string(fremd) + ".tafel";
}

std::uint64_t Tafel::Pruefsumme(const Wert* w, std::uint64_t n) {
    return Mische(0x9E3779B97F4A7C15ull ^ n, w, n);
}

bool Tafel::Speichere(const std::string& pfad) const {
    const std::uint64_t n = index->Groesse();
    Kopf k{};
    std::memcpy(k.kennung, Kennung, 8);
    k.eigen = static_cast<std::uint32_t>(index->Eigen());
    k.fremd = static_cast<std::uint32_t>(index->Fremd());
    k.slots = n;
    k.pruefsumme = Pruefsumme(daten, n);
    const datei::Stueck stuecke[] = {{&k, sizeof k}, {daten, n}};
    if (!datei::SchreibeSicher(pfad, stuecke, datei::Neu::NebenZiel, 0644)) return false;
    // Written, the pages are cached in large pieces, which a probe would bring into the
    // program whole; synced, they can go, and Lade reads them back page by page.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
    return true;
}

std::optional<Tafel> Tafel::Lade(const std::string& pfad, int eigen, int fremd) {
    // Without O_NONBLOCK, opening a FIFO in a table's place would wait for a writer for
    // good; whatever is not a regular file is no table.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Without read-ahead, from the first read of the header on, the pages come into the
    // cache one by one: pages cached in large pieces would later come into the program
    // a whole piece (up to 2 MiB) at every probe that touches one.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    Kopf k{};
    auto index = std::make_unique<Index>(eigen, fremd);
    const std::uint64_t n = index->Groesse();
    if (static_cast<std::uint64_t>(st.st_size) != sizeof k + n ||
        ::pread(fd, &k, sizeof k, 0) != static_cast<ssize_t>(sizeof k) ||
        std::memcmp(k.kennung, Kennung, 8) != 0 || k.eigen != static_cast<std::uint32_t>(eigen) ||
        k.fremd != static_cast<std::uint32_t>(fremd) || k.slots != n ||
        !SummeStimmt(fd, n, k.pruefsumme)) {
        ::close(fd);
        return std::nullopt;
    }
    // The mapping is of the very file checked: the tables are only ever replaced by a
    // rename, which leaves this open file as it was.
    void* a = ::mmap(nullptr, sizeof k + n, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (a == MAP_FAILED) return std::nullopt;
    // A probe reads one byte: no read-ahead around it (see SummeStimmt).
    ::madvise(a, sizeof k + n, MADV_RANDOM);
    Tafel t;
    t.index = std::move(index);
    t.abbild = a;
    t.abbildGroesse = sizeof k + n;
    t.daten = static_cast<const Wert*>(a) + sizeof k;
    return t;
}

}  // namespace lindenhof::endspiel
