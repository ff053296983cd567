// A translator for tests that shows where every text came from: each text looked up
// comes back in brackets, values inserted into it stay bare. A sentence the rules
// composed then shows its template and its parts; a German word outside brackets went
// past the translation.
#pragma once

#include <string>

#include "rules/uebersetzer.h"

namespace lindenhof::test {

inline std::string InKlammern(const char* quelle) {
    return "[" + std::string(quelle) + "]";
}

class KlammerUebersetzer : public Uebersetzer {
public:
    std::string Uebersetzt(const char*, const char* quelle) const override {
        return InKlammern(quelle);
    }
};

}  // namespace lindenhof::test
