/*
 * Keeps the running tournament under one path, leaving the record's format to SpeichereTurnier and
 * LadeTurnier, and turns SIGTERM and SIGINT into a plain call on the event loop. A signal handler
 * may use only a few system calls, so it just writes one byte to a socket pair. A QSocketNotifier
 * on the other end then runs the callback, where Qt may be used freely. BeendeBeiSignal needs the
 * application object to exist, as it owns the notifier.
 */
#include "shell/sicherung.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>

#include "shell/turnierdialoge.h"

namespace lindenhof {

QString TSicherung::StandardPfad() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(ordner).filePath(QStringLiteral("laufendes-turnier.sav"));
}

bool TSicherung::Schreibe(const TTurnier& t) const {
    QDir().mkpath(QFileInfo(pfad_).absolutePath());
    return SpeichereTurnier(pfad_, t);
}

bool TSicherung::Vorhanden() const {
    return QFileInfo::exists(pfad_);
}

bool TSicherung::LadeIn(TDaten& d) const {
    return Vorhanden() && LadeTurnier(pfad_, d);
}

void TSicherung::Entferne() const {
    QFile::remove(pfad_);
}

namespace {

int signalPaar[2] = {-1, -1};

extern "C" void SignalAngekommen(int) {
    const char zeichen = 1;
    [[maybe_unused]] const auto n = ::write(signalPaar[0], &zeichen, 1);
}

}  // namespace

void BeendeBeiSignal(std::function<void()> beenden) {
    // The pair is made once and kept; if it cannot be made, the signals keep their former
    // handling.
    if (signalPaar[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPaar) != 0) return;
    auto* melder = new QSocketNotifier(signalPaar[1], QSocketNotifier::Read,
                                       QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder,
                     [melder, beenden = std::move(beenden)] {
                         char zeichen = 0;
                         [[maybe_unused]] const auto n = ::read(signalPaar[1], &zeichen, 1);
                         // One signal is enough: a second one must not start the ending again.
                         melder->setEnabled(false);
                         beenden();
                     });
    struct sigaction aktion {};
    aktion.sa_handler = SignalAngekommen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &aktion, nullptr);
    sigaction(SIGINT, &aktion, nullptr);
}

}  // namespace lindenhof
