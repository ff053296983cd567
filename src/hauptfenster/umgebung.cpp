/*
 * Asks Qt, the kernel and the user database directly, keeping no state of its own; only
 * SichereHeimordner changes something, the process's environment.
 */
#include "hauptfenster/umgebung.h"

#include <pwd.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <vector>

namespace lindenhof {

namespace {
// File system magic numbers of linux/magic.h.
constexpr unsigned long Iso9660Magie = 0x9660;
constexpr unsigned long UdfMagie = 0x15013346;
}  // namespace

Bildschirm PrimaererBildschirm() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen all values stay 0, so ErfuelltAnforderungen fails.
    if (!screen) return {};
    const QRect r = screen->geometry();
    return {r.width(), r.height(), screen->depth()};
}

bool ErfuelltAnforderungen(const Bildschirm& b) {
    // Logical pixels count: 1366 x 768 at scale factor 2 arrives as 683 x 384, and 384 is below
    // 465.
    return b.breite >= MindestBreite && b.hoehe >= MindestHoehe && b.farbtiefe >= 16;
}

bool AufOptischemDatentraeger(const QString& verzeichnis) {
    struct statfs info {};
    if (statfs(verzeichnis.toLocal8Bit().constData(), &info) != 0) return false;
    const auto typ = static_cast<unsigned long>(info.f_type);
    return typ == Iso9660Magie || typ == UdfMagie;
}

bool SichereHeimordner() {
    const char* heim = std::getenv("HOME");
    if (heim && *heim) return true;
    // sysconf gives -1 when it knows no limit; 16384 bytes serve then.
    long laenge = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puffer(static_cast<std::size_t>(laenge > 0 ? laenge : 16384));
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    // A user without an entry yields 0 with gefunden null, so both are tested.
    if (::getpwuid_r(::getuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) != 0 ||
        !gefunden || !gefunden->pw_dir || !*gefunden->pw_dir)
        return false;
    return ::setenv("HOME", gefunden->pw_dir, 1) == 0;
}

}  // namespace lindenhof
