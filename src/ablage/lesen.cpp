#include "ablage/lesen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace lindenhof {

std::optional<QByteArray> LiesRegulaereDatei(const QString& pfad, qint64 hoechstens) {
    const QByteArray name = QFile::encodeName(pfad);
    // Non-blocking, so that opening a pipe returns at once; the type is then checked on
    // what was opened, so nothing can be swapped in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> inhalt;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= hoechstens) {
        QByteArray gelesen;
        gelesen.resize(static_cast<qsizetype>(st.st_size));
        qsizetype da = 0;
        while (da < gelesen.size()) {
            const ssize_t n =
                ::read(fd, gelesen.data() + da, static_cast<size_t>(gelesen.size() - da));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            da += n;
        }
        // One byte more than fstat said means the file grew meanwhile: not read whole.
        char mehr = 0;
        if (da == gelesen.size() && ::read(fd, &mehr, 1) == 0) inhalt = std::move(gelesen);
    }
    ::close(fd);
    return inhalt;
}

bool FehltOderRegulaer(const QString& pfad) {
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

}  // namespace lindenhof
