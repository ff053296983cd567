#include "endspiel/tafel.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "datei/schreiben.h"

namespace lindenhof::endspiel {
namespace {

constexpr char Kennung[8] = {'L', 'H', 'E', 'N', 'D', 'S', 'P', '1'};

struct Kopf {
    char kennung[8];
    std::uint32_t eigen;
    std::uint32_t fremd;
    std::uint64_t slots;
    std::uint64_t pruefsumme;
};
static_assert(sizeof(Kopf) == 32);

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
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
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

bool Tafel::Speichere(const std::string& pfad) const {
    const std::uint64_t n = index->Groesse();
    Kopf k{};
    std::memcpy(k.kennung, Kennung, 8);
    k.eigen = static_cast<std::uint32_t>(index->Eigen());
    k.fremd = static_cast<std::uint32_t>(index->Fremd());
    k.slots = n;
    k.pruefsumme = Pruefsumme(daten, n);
    const datei::Stueck stuecke[] = {{&k, sizeof k}, {daten, n}};
    return datei::SchreibeSicher(pfad, stuecke, datei::Neu::NebenZiel, 0644);
}

std::optional<Tafel> Tafel::Lade(const std::string& pfad, int eigen, int fremd) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    Kopf k{};
    auto index = std::make_unique<Index>(eigen, fremd);
    const std::uint64_t n = index->Groesse();
    if (::fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) != sizeof k + n ||
        ::pread(fd, &k, sizeof k, 0) != static_cast<ssize_t>(sizeof k) ||
        std::memcmp(k.kennung, Kennung, 8) != 0 || k.eigen != static_cast<std::uint32_t>(eigen) ||
        k.fremd != static_cast<std::uint32_t>(fremd) || k.slots != n) {
        ::close(fd);
        return std::nullopt;
    }
    void* a = ::mmap(nullptr, sizeof k + n, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (a == MAP_FAILED) return std::nullopt;
    Tafel t;
    t.index = std::move(index);
    t.abbild = a;
    t.abbildGroesse = sizeof k + n;
    t.daten = static_cast<const Wert*>(a) + sizeof k;
    if (Pruefsumme(t.daten, n) != k.pruefsumme) return std::nullopt;
    return t;
}

}  // namespace lindenhof::endspiel
