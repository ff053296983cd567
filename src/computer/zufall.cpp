/*
 * Derives a seed from the system clock.
 */
#include "computer/zufall.h"

#include <chrono>

namespace lindenhof {

std::uint32_t TageszeitMillisekunden() {
    using namespace std::chrono;
    const auto jetzt = system_clock::now();
    // Midnight here is UTC, not local; the result stays below 86,400,000 and so fits 32 bits.
    const auto seitMitternacht = jetzt - floor<days>(jetzt);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(seitMitternacht).count());
}

}  // namespace lindenhof
