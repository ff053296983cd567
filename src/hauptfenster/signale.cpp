/*
 * Routes both signals through one process-wide socket pair, whose reading end and notifier stand
 * ready before sigaction installs the handler that writes to the other.
 */
#include "hauptfenster/signale.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace lindenhof {
namespace {

int signalPaar[2] = {-1, -1};

extern "C" void SignalAngekommen(int) {
    const char zeichen = 1;
    [[maybe_unused]] const auto n = ::write(signalPaar[0], &zeichen, 1);
}

}  // namespace

void BeendeBeiSignal(std::function<void()> ende) {
    // A pair already made is reused; if none can be made, both signals keep the action they had.
    if (signalPaar[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPaar) != 0) return;
    auto* melder =
        new QSocketNotifier(signalPaar[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder, [melder, ende = std::move(ende)] {
        char zeichen = 0;
        [[maybe_unused]] const auto n = ::read(signalPaar[1], &zeichen, 1);
        // Off before ende runs, so a second signal cannot call it again from a nested event loop.
        melder->setEnabled(false);
        ende();
    });
    struct sigaction aktion {};
    aktion.sa_handler = SignalAngekommen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &aktion, nullptr);
    sigaction(SIGINT, &aktion, nullptr);
}

}  // namespace lindenhof
