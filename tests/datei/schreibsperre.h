// A shim in front of write(2) for the checked write's tests: the test program is linked
// with --wrap=write, so every write of the program's own code (not the C library's
// inner ones) passes here. While a plan is armed it can interrupt a call (EINTR, nothing
// written), cut each call short, or make one call fail as a full disk does.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace lindenhof::test {

struct Schreibplan {
    int unterbrochen = 0;        // so many calls return EINTR first, writing nothing
    std::size_t hoechstens = 0;  // each call writes at most so many bytes (0: all)
    int scheitertBeim = -1;      // the call of this number (from 0) fails with ENOSPC
    int aufrufe = 0;             // calls seen while armed
};

// The plan the shim follows; nothing is changed while it is null.
Schreibplan*& AktiverPlan();

// Arms a plan for its lifetime.
class MitPlan {
public:
    explicit MitPlan(Schreibplan& plan) { AktiverPlan() = &plan; }
    ~MitPlan() { AktiverPlan() = nullptr; }
    MitPlan(const MitPlan&) = delete;
    MitPlan& operator=(const MitPlan&) = delete;
};

}  // namespace lindenhof::test
