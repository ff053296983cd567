// Fuzzing the tournament file: any byte string either loads as a valid record or is
// refused. A record that loads is played on (spielen.h), the bytes after it drawing the
// actions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "rules/turnierdatei.h"
#include "spielen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace lindenhof;
    const std::span<const std::uint8_t> bytes(daten, groesse);
    const std::optional<TTurnier> t = DekodiereTurnier(bytes);
    if (!t) return 0;
    TDaten d;
    d.Turnier() = *t;
    werkzeug::Spiele(d, bytes.subspan(TurnierGroesse));
    return 0;
}
