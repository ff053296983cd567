// Writing on a really full disk: tests/volle_platte.sh mounts a tmpfs of 64 KiB in a
// mount namespace of its own and names it in LINDENHOF_VOLLE_PLATTE; the tests fill it
// to the last byte and then let the program save.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <csignal>
#include <vector>

namespace lindenhof::test {

inline QString VollePlatte() {
    return qEnvironmentVariable("LINDENHOF_VOLLE_PLATTE");
}

#define BRAUCHT_VOLLE_PLATTE()                                          \
    if (::lindenhof::test::VollePlatte().isEmpty())                     \
    GTEST_SKIP() << "needs a tiny file system of its own: run through " \
                    "tests/volle_platte.sh as root (ctest does)"

// Fills the file system until not one more byte fits.
inline void Fuelle(const QString& ordner) {
    const QByteArray pfad = QFile::encodeName(ordner + QStringLiteral("/fuellung"));
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    for (std::size_t groesse = block.size(); groesse > 0; groesse /= 2)
        while (::write(fd, block.data(), groesse) == static_cast<ssize_t>(groesse)) {
        }
    ::close(fd);
}

inline void Leere(const QString& ordner) {
    QFile::remove(ordner + QStringLiteral("/fuellung"));
}

// While it lives, no file of this process may grow beyond the given bytes: a write past
// them fails (EFBIG) as on a full disk, for root too and without a file system of its
// own.
class DateiGrenze {
public:
    explicit DateiGrenze(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &alt);
        altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt;
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateiGrenze() {
        ::setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, altesSignal);
    }
    DateiGrenze(const DateiGrenze&) = delete;
    DateiGrenze& operator=(const DateiGrenze&) = delete;

private:
    rlimit alt{};
    void (*altesSignal)(int) = SIG_DFL;
};

}  // namespace lindenhof::test
