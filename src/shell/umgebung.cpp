/*
 * Reads the primary screen's size and depth, compares them with the minimum, and recognises
 * optical discs by their file system type.
 */
#include "shell/umgebung.h"

#include <sys/vfs.h>

#include <QGuiApplication>
#include <QScreen>

namespace lindenhof {

namespace {
// File system magic numbers of linux/magic.h.
constexpr unsigned long Iso9660Magie = 0x9660;
constexpr unsigned long UdfMagie = 0x15013346;
}  // namespace

Bildschirm PrimaererBildschirm() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen all values are 0, and the depth of 0 fails ErfuelltAnforderungen.
    if (!screen) return {};
    const QRect r = screen->geometry();
    return {r.width(), r.height(), screen->depth()};
}

bool ErfuelltAnforderungen(const Bildschirm& b) {
    return b.breite >= MindestBreite && b.hoehe >= MindestHoehe && b.farbtiefe >= 16;
}

bool AufOptischemDatentraeger(const QString& verzeichnis) {
    struct statfs info {};
    // A directory that cannot be queried counts as not being on a disc.
    if (statfs(verzeichnis.toLocal8Bit().constData(), &info) != 0) return false;
    const auto typ = static_cast<unsigned long>(info.f_type);
    return typ == Iso9660Magie || typ == UdfMagie;
}

}  // namespace lindenhof
