#include "datei/schreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace lindenhof::datei {
namespace {

std::string OrdnerVon(const std::string& pfad) {
    const auto schnitt = pfad.find_last_of('/');
    if (schnitt == std::string::npos) return ".";
    return schnitt == 0 ? "/" : pfad.substr(0, schnitt);
}

// Every byte, however the kernel splits the write: a signal that interrupts it or a
// short write goes on where it stopped; only a real error (a full disk) ends it.
bool SchreibeGanz(int fd, const char* daten, std::size_t laenge) {
    constexpr std::size_t HoechstensEinmal = std::size_t{1} << 30;
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, laenge < HoechstensEinmal ? laenge : HoechstensEinmal);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

bool SynceDatei(const std::string& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The folder's entry of the renamed file reaches the disk too. Some file systems cannot
// sync a folder; the file itself is synced already.
void SynceOrdner(const std::string& pfad) {
    const int fd = ::open(OrdnerVon(pfad).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Umbenenne(const std::string& temporaer, const std::string& ziel) {
    if (::rename(temporaer.c_str(), ziel.c_str()) != 0) return false;
    SynceOrdner(ziel);
    return true;
}

}  // namespace

std::string NeuNebenZiel(const std::string& ziel) {
    return ziel + ".neu-" + std::to_string(::getpid());
}

std::string NeuImOrdner(const std::string& ziel) {
    static std::atomic<unsigned> zaehler{0};
    return OrdnerVon(ziel) + "/.lindenhof-" + std::to_string(::getpid()) + "-" +
           std::to_string(zaehler.fetch_add(1)) + ".neu";
}

std::string Ziel(const std::string& pfad) {
    constexpr int MaxGlieder = 40;  // as the system's own limit for a path
    std::string ziel = pfad;
    for (int i = 0; i < MaxGlieder; ++i) {
        struct stat st {};
        if (::lstat(ziel.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return ziel;
        std::string verweis(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(ziel.c_str(), verweis.data(), verweis.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= verweis.size()) return ziel;
        verweis.resize(static_cast<std::size_t>(n));
        // A relative link is read from its own folder.
        ziel = verweis[0] == '/' ? verweis : OrdnerVon(ziel) + "/" + verweis;
    }
    return {};
}

bool SchreibeSicher(const std::string& pfad, std::span<const Stueck> stuecke, Neu name,
                    mode_t modus) {
    const std::string ziel = Ziel(pfad);
    if (ziel.empty()) return false;
    const std::string temporaer = name == Neu::NebenZiel ? NeuNebenZiel(ziel) : NeuImOrdner(ziel);
    ::unlink(temporaer.c_str());
    const int fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
    if (fd < 0) return false;
    // A file replaced keeps who may read it.
    struct stat alt {};
    bool ok = ::stat(ziel.c_str(), &alt) != 0 || ::fchmod(fd, alt.st_mode & 07777) == 0;
    for (const Stueck& s : stuecke)
        ok = ok && SchreibeGanz(fd, static_cast<const char*>(s.daten), s.laenge);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || !Umbenenne(temporaer, ziel)) {
        ::unlink(temporaer.c_str());
        return false;
    }
    return true;
}

bool Uebernimm(const std::string& temporaer, const std::string& pfad) {
    const std::string ziel = Ziel(pfad);
    if (ziel.empty() || !SynceDatei(temporaer) || !Umbenenne(temporaer, ziel)) {
        ::unlink(temporaer.c_str());
        return false;
    }
    return true;
}

}  // namespace lindenhof::datei
