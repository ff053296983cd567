/*
 * Checks each write against the armed plan in a fixed order: interruption, failure by number, then
 * shortening.
 */
#include "schreibsperre.h"

#include <cerrno>

extern "C" ssize_t __real_write(int fd, const void* daten, std::size_t laenge);

namespace lindenhof::test {

Schreibplan*& AktiverPlan() {
    static Schreibplan* plan = nullptr;
    return plan;
}

}  // namespace lindenhof::test

extern "C" ssize_t __wrap_write(int fd, const void* daten, std::size_t laenge) {
    lindenhof::test::Schreibplan* plan = lindenhof::test::AktiverPlan();
    if (plan == nullptr) return __real_write(fd, daten, laenge);
    // Interrupted calls use up numbers too: with unterbrochen 1 and scheitertBeim 0, call 0 gets
    // EINTR and ENOSPC never comes.
    const int nr = plan->aufrufe++;
    if (plan->unterbrochen > 0) {
        --plan->unterbrochen;
        errno = EINTR;
        return -1;
    }
    if (nr == plan->scheitertBeim) {
        errno = ENOSPC;
        return -1;
    }
    // The caller sees a short count and must send the rest itself.
    if (plan->hoechstens > 0 && laenge > plan->hoechstens) laenge = plan->hoechstens;
    return __real_write(fd, daten, laenge);
}
